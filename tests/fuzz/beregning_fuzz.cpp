// The calculation on whatever a group file that loads may hold: ratings,
// results, points and computed fields of any bytes. It must stay inside the
// tables, a second recalculation must change nothing, and the recalculation
// after the reports' what-if runs must restore every field.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "group/gruppefil.h"
#include "rating/beregn_alle.h"
#include "rating/placering.h"
#include "tests/enhed/testgruppe.h"

namespace {

void Krav(bool opfyldt)
{
    if (!opfyldt) std::abort();
}

struct Beregnet {
    Spillertabel_Type tabel;
    Real48 registrerede, ratede, hoejeste;
    std::int16_t ikke_ratede, max_rating, min_rating;
};

void Gem(const Gruppe_Type& g, Beregnet& b)
{
    b.tabel = g.Spillertabel;
    b.registrerede = g.Registrerede_Points;
    b.ratede = g.Ratede_Points;
    b.hoejeste = g.Hoejeste_Score;
    b.ikke_ratede = g.Ikke_Ratede_Partier;
    b.max_rating = g.Max_Rating;
    b.min_rating = g.Min_Rating;
}

bool Ens(const Gruppe_Type& g, const Beregnet& b)
{
    const auto ens = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    return ens(g.Spillertabel.post, b.tabel.post) && ens(g.Registrerede_Points, b.registrerede) &&
           ens(g.Ratede_Points, b.ratede) && ens(g.Hoejeste_Score, b.hoejeste) && g.Ikke_Ratede_Partier == b.ikke_ratede &&
           g.Max_Rating == b.max_rating && g.Min_Rating == b.min_rating;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t stoerrelse)
{
    static auto g = std::make_unique<Gruppe_Type>();
    static auto foer = std::make_unique<Beregnet>();
    *g = Gruppe_Type{};
    if (Indlaes_Gruppe_Fra_Bytes({data, stoerrelse}, *g) != Indlaesning::Indlaest) return 0;
    Saet_Udviklingskoefficienter();

    Beregn_Alle(*g);
    Gem(*g, *foer);
    Beregn_Alle(*g);
    Krav(Ens(*g, *foer));

    testgruppe::Hvad_Hvis_Koersler(*g, 3);
    Beregn_Alle(*g);
    Krav(Ens(*g, *foer));

    Beregn_Placering(*g);
    for (int i = 1; i <= g->Antal_Spillere; ++i) {
        const Spiller& s = g->Spillertabel[i];
        Krav(s.Placering_Fra >= 1 && s.Placering_Fra <= s.Placering_Til && s.Placering_Til <= g->Antal_Spillere);
    }
    return 0;
}
