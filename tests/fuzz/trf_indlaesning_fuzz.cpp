// The TRF import against arbitrary text: a refused file leaves the group
// exactly as it was and names its cases; an accepted one gives a group
// inside its type's limits whose games name each other back, whose names
// hold no control character, and which the calculation takes.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "group/gruppetype.h"
#include "group/trf_indlaesning.h"
#include "rating/beregn_alle.h"

namespace {

void Krav(bool opfyldt)
{
    if (!opfyldt) std::abort();
}

// Texts the reports print reach a terminal or a printer: no control characters.
void Krav_Uden_Styretegn(std::string_view tekst)
{
    for (const unsigned char c : tekst) Krav(c >= ' ' && c != 0x7F);
}

void Krav_Sund_Gruppe(const Gruppe_Type& g)
{
    Krav_Uden_Styretegn(g.Turneringsnavn.tekst());
    const auto type = g.Turneringstype.tekst();
    const int n = g.Antal_Spillere;
    if (type == "A") Krav(n >= 3 && n <= 20);
    else if (type == "D") Krav(n >= 3 && n <= 12);
    else Krav(type == "M" && n >= 4 && n <= 80 && g.Antal_Runder >= 2 && g.Antal_Runder <= 19);
    Krav(g.Antal_Runder <= Max_Runder && g.Resultattype == "E" && g.Korrektion == "N");
    for (int i = 1; i <= n; ++i) {
        const Spiller& s = g.Spillertabel[i];
        For_Hver_Streng(s, [](const auto& streng) { Krav(streng.Laengde <= streng.Max); });
        Krav_Uden_Styretegn(s.Navn.tekst());
        for (int k = 1; k <= g.Antal_Runder; ++k) {
            const int o = s.Modstander[k];
            Krav((o >= 0 && o <= n && o != i) || o == 98 || o == 99);
            if (o >= 1 && o <= n) Krav(g.Spillertabel[o].Modstander[k] == i);
        }
    }
}

bool Ens(const Gruppe_Type& a, const Gruppe_Type& b)
{
    return std::memcmp(&a.Spillertabel.post, &b.Spillertabel.post, sizeof a.Spillertabel.post) == 0 &&
           a.Turneringstype.tekst() == b.Turneringstype.tekst() && a.Antal_Spillere == b.Antal_Spillere &&
           a.Antal_Runder == b.Antal_Runder && a.Turneringsnavn.tekst() == b.Turneringsnavn.tekst();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t stoerrelse)
{
    static auto foer = std::make_unique<Gruppe_Type>();
    static auto g = std::make_unique<Gruppe_Type>();
    *g = *foer;
    // the first byte picks --type, or none
    constexpr std::string_view Typer[] = {"", "A", "D", "M"};
    const std::string_view type = stoerrelse > 0 ? Typer[data[0] % 4] : "";
    const std::string_view tekst(reinterpret_cast<const char*>(data), stoerrelse);
    const Trf_Udfald u = Indlaes_Trf(tekst, type, *g);
    if (u.afvisning != Trf_Importafvisning::Ingen) {
        Krav(Ens(*g, *foer));
        Krav(!u.tilfaelde.empty());  // a refusal names what it refuses
        return 0;
    }
    Krav_Sund_Gruppe(*g);
    Saet_Udviklingskoefficienter();
    Beregn_Mulige_Point(*g);
    Beregn_Alle(*g);
    return 0;
}
