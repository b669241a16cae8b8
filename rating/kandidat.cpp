#include "rating/kandidat.h"

#include <cstdint>

#include "rating/afrunding.h"
#include "rating/partier.h"

namespace {

// Only groups of some size are examined: eight players (or one player's own
// games) and seven games each.
bool Undersoeges(const Gruppe_Type& g)
{
    return (g.Antal_Spillere >= 8 || g.Turneringstype == "E") && g.Antal_Partier >= 7;
}

// The average of the player's own and the opponents' ratings, rounded up:
// Round(sum / count + 0.5). Forfeited games count; withdrawals and byes have
// no rating.
int Kandidat_Gnsn(const Spiller& s, int runder, int gange_selv, const Ratingliste& ratings)
{
    std::int64_t SP_Total = std::int64_t{gange_selv} * s.Rating;
    int antal = gange_selv;
    for (int k = 1; k <= runder; ++k) {
        const int m = s.Modstander[k];
        if (m < 1 || m > 97) continue;
        SP_Total += ratings[static_cast<std::size_t>(m)];
        ++antal;
    }
    return static_cast<int>(Afrund_Broek(2 * SP_Total + antal, 2 * std::int64_t{antal}));
}

}  // namespace

int Kandidatprocent_For(int Kandidat_Gnsn)
{
    for (const Kandidatraekke& r : Kandidatprocent)
        if (Kandidat_Gnsn <= r.Til) return r.Procent;
    return Kandidatprocent.back().Procent;
}

int Kandidat_Tiendele(int Antal_Partier, int procent)
{
    const auto Granse_Kandidat = static_cast<int>(Afrund_Broek(std::int64_t{Antal_Partier} * procent, 10));
    return Juster_Sidste_Ciffer(Granse_Kandidat);
}

void Beregn_Kandidat(bool Egne_Resultater, Real48 Antaget_Resultat, Gruppe_Type& g)
{
    if (!Undersoeges(g)) return;
    const int runder = Runder_I_Brug(g);
    const int gange_selv = g.Turneringstype == "D" ? 2 : 1;  // the player's own rating
    const Ratingliste ratings = Ratings_Af(g);
    for (int i = 1; i <= Spillere_I_Brug(g); ++i) {
        Spiller& s = g.Spillertabel[i];
        const int procent = Kandidatprocent_For(Kandidat_Gnsn(s, runder, gange_selv, ratings));
        if (procent == 0) continue;
        // a multiple of a half, exact in a double as every stored score is
        const double Kandidat_Score = Kandidat_Tiendele(g.Antal_Partier, procent) / 10.0;
        const double score = Egne_Resultater ? s.Turn_Resultat.Vaerdi() : Antaget_Resultat.Vaerdi();
        s.Kandidat = score >= Kandidat_Score ? "K" : " ";
    }
}
