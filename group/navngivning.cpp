/*
 * Decides which typed or found names may become group files, and which file a group is saved to.
 * Names in memory are code page 865 and names on the disk UTF-8, so comparisons convert the disk
 * name first and then upper-case both sides. `Navngiv_Gruppenavn` leaves an accepted name
 * upper-cased, and `Gruppefilens_Navn` later takes that upper case as the condition for forming a
 * new file name.
 */
#include "group/navngivning.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "group/fil.h"
#include "group/tekst.h"

namespace {

constexpr char Store_Danske_Bogstaver[] = {'\x92', '\x9D', '\x8F'};  // Æ Ø Å

bool Tegn_I_Filnavn(char c)
{
    // Expects an upper-cased character. The point and the slash are absent, so an accepted name
    // can hold neither an extension nor a folder.
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           std::find(std::begin(Store_Danske_Bogstaver), std::end(Store_Danske_Bogstaver), c) !=
               std::end(Store_Danske_Bogstaver);
}

bool Samme_Navn(std::string_view disknavn, std::string_view filnavn)
{
    return Store_Bogstaver(tegnsaet::Filnavn_Fra_Disken(disknavn)) == Store_Bogstaver(filnavn);
}

// Whether a group file of the code page 865 name exists in any letter case.
bool Optaget(std::string_view filnavn)
{
    const auto fundet = Find_Fil_Uden_Hensyn_Til_Store_Bogstaver(filnavn);
    return fundet && Findes(*fundet);
}

}  // namespace

bool Sikkert_Gruppenavn(std::string_view navn)
{
    const std::string stort = Store_Bogstaver(navn);
    // `all_of` is true for an empty text, hence the separate test.
    return !stort.empty() && std::all_of(stort.begin(), stort.end(), Tegn_I_Filnavn);
}

std::optional<std::string> Gruppenavn_Af_Filnavn(std::string_view disknavn)
{
    const std::string navn = Store_Bogstaver(tegnsaet::Filnavn_Fra_Disken(disknavn));
    const auto punkt = navn.rfind('.');
    // The last point counts: "klub.tur" gives "KLUB", while "A.B.TUR" leaves "A.B", which the
    // character check refuses.
    if (punkt == std::string::npos || navn.compare(punkt, std::string::npos, ".TUR") != 0) return std::nullopt;
    std::string basis = navn.substr(0, punkt);
    // A longer name would be cut on assignment to `Gruppenavn` and then name another file.
    if (basis.size() > decltype(Gruppe_Type::Gruppenavn)::Max || !Sikkert_Gruppenavn(basis)) return std::nullopt;
    return basis;
}

Navneudfald Navngiv_Gruppenavn(Gruppe_Type& g)
{
    // A copy, because the field it comes from is overwritten below and must be restorable when the
    // name is taken.
    const std::string typet(g.Gruppenavn.tekst());
    if (typet.empty() || typet.front() == ' ') return Navneudfald::Uden_Filnavn;
    if (!Sikkert_Gruppenavn(typet)) return Navneudfald::Ugyldigt_Navn;
    const std::string navn = Store_Bogstaver(typet);
    g.Gruppenavn = navn;
    if (!Optaget(navn + ".TUR")) return Navneudfald::Nyt_Navn;
    // the director corrects the name where he typed it
    g.Gruppenavn = typet;
    return Navneudfald::Findes;
}

std::optional<std::string> Find_Fil_Uden_Hensyn_Til_Store_Bogstaver(std::string_view filnavn)
{
    const std::string eget = tegnsaet::Filnavn_Paa_Disken(filnavn);
    std::error_code fejl;
    // With the error code, `exists` reports a failure as false instead of throwing, and the search
    // goes on through the folder.
    if (std::filesystem::exists(eget, fejl)) return eget;
    for (std::string& navn : Navne_I_Mappen())
        if (Samme_Navn(navn, filnavn)) return std::move(navn);
    return std::nullopt;
}

std::string Gruppefilens_Navn(const Gruppe_Type& g)
{
    // A group that already has a file keeps it, whatever `Gruppenavn` says by now.
    if (!g.Gruppefil.empty()) return g.Gruppefil;
    // the naming screen leaves a free name upper-cased; a file of that name
    // in any letter case is another group's, never written over
    const std::string_view navn = g.Gruppenavn.tekst();
    if (!Sikkert_Gruppenavn(navn) || Store_Bogstaver(navn) != navn) return {};
    const std::string filnavn = std::string(navn) + ".TUR";
    if (Optaget(filnavn)) return {};
    return tegnsaet::Filnavn_Paa_Disken(filnavn);
}

std::string Filnavn(const Gruppe_Type& g) { return tegnsaet::Filnavn_Fra_Disken(Gruppefilens_Navn(g)); }

std::string Rapportfilnavn(std::string_view endelse, const Gruppe_Type& g)
{
    const std::string_view navn = g.Gruppenavn.tekst();
    // A refused name leaves only the extension, for example ".RAT".
    return (Sikkert_Gruppenavn(navn) ? std::string(navn) : std::string()) + "." + std::string(endelse);
}
