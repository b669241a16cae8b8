#include "group/navngivning.h"

#include <algorithm>

#include "group/fil.h"
#include "group/tekst.h"

bool Sikkert_Gruppenavn(std::string_view navn)
{
    return !navn.empty() && std::all_of(navn.begin(), navn.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

Navneudfald Navngiv_Gruppenavn(Gruppe_Type& g)
{
    // a name typed again after a free one must not keep that file name
    g.Filnavn.toem();
    std::string navn(g.Gruppenavn.tekst());
    if (navn.empty() || navn.front() == ' ') return Navneudfald::Uden_Filnavn;
    navn = Store_Bogstaver(navn);
    if (!Sikkert_Gruppenavn(navn)) return Navneudfald::Uden_Filnavn;
    g.Gruppenavn = navn;
    g.Filnavn = navn + ".TUR";
    if (!Findes(g.Filnavn.tekst())) return Navneudfald::Nyt_Navn;
    g.Gruppenavn.toem();
    g.Filnavn.toem();
    return Navneudfald::Findes;
}
