#include "rating/kandidat.h"

#include <cstdint>

#include "group/gruppetype.h"
#include "rating/afrunding.h"
#include "rating/modstandere.h"
#include "rating/partier.h"

namespace {

// Only groups of some size are examined: eight players (or one player's own
// games) and seven games each.
bool Undersoeges(const Gruppe_Type& g)
{
    return (g.Antal_Spillere >= 8 || Er_Enkeltspiller(g)) && g.Antal_Partier >= 7;
}

// The average of the player's own and the opponents' ratings, rounded up:
// Round(sum / count + 0.5).
int Kandidat_Gnsn(const Spiller& s, const Modstanderoversigt& o, int gange_selv)
{
    const int SP_Total = gange_selv * s.Rating + o.kandidat_ratingsum;  // at most 24 ratings of 16 bits
    const int antal = gange_selv + o.kandidat_antal;
    return Afrund_Broek(2 * SP_Total + antal, 2 * antal);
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
    const int Granse_Kandidat = Afrund_Broek(Antal_Partier * procent, 10);
    return Juster_Sidste_Ciffer(Granse_Kandidat);
}

void Beregn_Kandidat(bool Egne_Resultater, Real48 Antaget_Resultat, Gruppe_Type& g, const Modstanderoversigter& o)
{
    if (!Undersoeges(g)) return;
    const int gange_selv = Er_Dobbelt(g) ? 2 : 1;  // the player's own rating
    for (int i = 1; i <= Spillere_I_Brug(g); ++i) {
        Spiller& s = g.Spillertabel[i];
        // a player without a rating is not examined and keeps his mark
        if (!Har_Rating(s.Rating)) continue;
        const int procent = Kandidatprocent_For(Kandidat_Gnsn(s, o[static_cast<std::size_t>(i)], gange_selv));
        if (procent == 0) continue;
        // a multiple of a half, exact in a double as every stored score is
        const double Kandidat_Score = Kandidat_Tiendele(g.Antal_Partier, procent) / 10.0;
        const double score = Egne_Resultater ? s.Turn_Resultat.Vaerdi() : Antaget_Resultat.Vaerdi();
        s.Kandidat = score >= Kandidat_Score ? "K" : " ";
    }
}

void Beregn_Kandidat(bool Egne_Resultater, Real48 Antaget_Resultat, Gruppe_Type& g)
{
    if (Undersoeges(g)) Beregn_Kandidat(Egne_Resultater, Antaget_Resultat, g, Gennemgaa_Modstandere(g, Til::Kandidat));
}
