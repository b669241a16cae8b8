// The group file loader against arbitrary bytes: a refused file leaves the
// group exactly as it was, and an accepted one gives a group whose every
// count and opponent number stays inside the tables.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "group/gruppefil.h"

namespace {

// Each input is loaded over a group with known, non-zero contents, and the result picks the check:
// Krav_Sund_Gruppe after a load, Ens against that same starting group otherwise. Every check ends
// in Krav, whose abort the fuzzer records as a crash.
void Krav(bool opfyldt)
{
    if (!opfyldt) std::abort();
}

void Krav_Laengder(const Spiller& s)
{
    For_Hver_Streng(s, [](const auto& streng) { Krav(streng.Laengde <= streng.Max); });
}

bool Ens(const Gruppe_Type& a, const Gruppe_Type& b)
{
    // Comparing raw memory also catches changes in string bytes past the current length, which
    // tekst() would not show.
    return std::memcmp(&a.Spillertabel.post, &b.Spillertabel.post, sizeof a.Spillertabel.post) == 0 &&
           std::memcmp(&a.Aktuel_Spiller, &b.Aktuel_Spiller, sizeof a.Aktuel_Spiller) == 0 &&
           std::memcmp(&a.Turneringsnavn, &b.Turneringsnavn, sizeof a.Turneringsnavn) == 0 &&
           a.Turneringstype.tekst() == b.Turneringstype.tekst() && a.Resultattype.tekst() == b.Resultattype.tekst() &&
           a.Korrektion.tekst() == b.Korrektion.tekst() && a.Antal_Spillere == b.Antal_Spillere &&
           a.Antal_Partier == b.Antal_Partier && a.Antal_Runder == b.Antal_Runder && a.Fil_Aaben == b.Fil_Aaben;
}

void Krav_Sund_Gruppe(const Gruppe_Type& g)
{
    const auto type = g.Turneringstype.tekst();
    const int n = g.Antal_Spillere;
    // The player limits depend on the type; an unknown type fails in the last branch.
    if (type == "A") Krav(n >= 3 && n <= 20);
    else if (type == "D") Krav(n >= 3 && n <= 12);
    else if (type == "M") Krav(n >= 4 && n <= 80);
    else Krav(type == "E" && n == 1);
    // Must precede the loops below, where Antal_Runder bounds the index into Modstander.
    Krav(g.Antal_Runder <= Max_Runder && g.Antal_Partier <= Max_Runder);
    Krav(g.Fil_Aaben);
    Krav_Laengder(g.Aktuel_Spiller);
    for (int i = 1; i <= n; ++i) {
        Krav_Laengder(g.Spillertabel[i]);
        for (int k = 1; k <= g.Antal_Runder; ++k) {
            const int o = g.Spillertabel[i].Modstander[k];
            // The bound is the table size, not n: opponent 6 passes in a group of 5, and so does
            // 0.
            Krav(o >= 0 && o <= Spillertabel_Stoerrelse);
        }
    }
}

const Gruppe_Type& Udgangspunkt()
{
    static const auto g = [] {
        auto u = std::make_unique<Gruppe_Type>();
        auto* b = reinterpret_cast<std::uint8_t*>(&u->Spillertabel.post);
        // The product is cut to a byte, so j = 20 gives 260 - 256 = 4.
        for (std::size_t j = 0; j < sizeof u->Spillertabel.post; ++j) b[j] = static_cast<std::uint8_t>(j * 13);
        u->Turneringstype = "A";
        u->Antal_Spillere = 5;
        u->Turneringsnavn = "Udgangspunkt";
        return u;
    }();
    return *g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t stoerrelse)
{
    // Kept between inputs, so it must be reset before each load.
    static auto g = std::make_unique<Gruppe_Type>();
    *g = Udgangspunkt();
    if (Indlaes_Gruppe_Fra_Bytes({data, stoerrelse}, *g) == Indlaesning::Indlaest) Krav_Sund_Gruppe(*g);
    else Krav(Ens(*g, Udgangspunkt()));
    return 0;
}
