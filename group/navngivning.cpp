#include "group/navngivning.h"

#include <algorithm>
#include <filesystem>

#include "group/fil.h"
#include "tui/tegnsaet.h"

bool Sikkert_Gruppenavn(std::string_view navn)
{
    return !navn.empty() && std::all_of(navn.begin(), navn.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

std::optional<std::string> Gruppenavn_Til_Fil(std::string_view navn)
{
    if (navn.empty() || navn.front() == ' ') return std::nullopt;
    std::string stort(navn);
    for (char& c : stort) c = tegnsaet::Stort_Bogstav(c);
    if (!Sikkert_Gruppenavn(stort)) return std::nullopt;
    return stort;
}

Navneudfald Navngiv_Gruppenavn(Gruppe_Type& g)
{
    // a name typed again after a free one must not keep that file name
    g.Filnavn.toem();
    const auto navn = Gruppenavn_Til_Fil(g.Gruppenavn.tekst());
    if (!navn) return Navneudfald::Uden_Filnavn;
    g.Gruppenavn = *navn;
    g.Filnavn = *navn + ".TUR";
    if (!Findes(g.Filnavn.tekst())) return Navneudfald::Nyt_Navn;
    g.Gruppenavn.toem();
    g.Filnavn.toem();
    return Navneudfald::Findes;
}

namespace {

std::string Store_Ascii(std::string_view navn)
{
    std::string ud(navn);
    for (char& c : ud)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return ud;
}

}  // namespace

std::vector<std::string> Filer_Med_Navnet(std::string_view filnavn)
{
    std::vector<std::string> ud;
    const std::string soegt = Store_Ascii(filnavn);
    std::error_code fejl;
    for (auto it = std::filesystem::directory_iterator(".", fejl); !fejl && it != std::filesystem::directory_iterator();
         it.increment(fejl)) {
        const std::string navn = it->path().filename().string();
        if (Store_Ascii(navn) == soegt) ud.push_back(navn);
    }
    std::sort(ud.begin(), ud.end());
    return ud;
}
