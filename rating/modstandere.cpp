/*
 * Walks each player's rounds once, summing opponents' ratings and expected scores. The purpose
 * given at run time picks one of three template instantiations, so a pass for one purpose does no
 * work for the other.
 */
#include "rating/modstandere.h"

#include "rating/forventning.h"
#include "rating/partier.h"

namespace {

template <bool Rating, bool Kandidat>
Modstanderoversigt Gennemgaa(const Spiller& s, int runder, const Ratingliste& ratings)
{
    Modstanderoversigt o;
    const int egen = s.Rating;
    // a player without a rating has no game that counts
    if (!Har_Rating(egen)) return o;
    for (int k = 1; k <= runder; ++k) {
        const int m = s.Modstander[k];
        // Must come before the lookup, since m indexes the rating list.
        if (m < 1 || m > Kandidatgraense) continue;
        const int rating = ratings[static_cast<std::size_t>(m)];
        if (!Har_Rating(rating)) continue;
        if constexpr (Kandidat) {
            o.kandidat_ratingsum += rating;
            ++o.kandidat_antal;
        }
        if constexpr (Rating) {
            // Tested after the candidate sums, so a forfeited game still counts there.
            if (!Er_Spiller(m) || !Spillet(s.Resultat[k])) continue;
            o.ratingsum += rating;
            // A 1500 player meeting 1600 and 1400 gets 36 + 64 = 100, one expected point.
            o.forventet += Forventet_Hundrededele(egen, rating);
        }
    }
    return o;
}

template <bool Rating, bool Kandidat>
Modstanderoversigter Gennemgaa_Alle(const Gruppe_Type& g)
{
    Modstanderoversigter oversigter;
    const int runder = Runder_I_Brug(g);
    const Ratingliste ratings = Ratings_Af(g);
    // Entry 0 stays zero, keeping indices equal to player numbers.
    for (int i = 1; i <= Spillere_I_Brug(g); ++i)
        oversigter[static_cast<std::size_t>(i)] = Gennemgaa<Rating, Kandidat>(g.Spillertabel[i], runder, ratings);
    return oversigter;
}

}  // namespace

Modstanderoversigter Gennemgaa_Modstandere(const Gruppe_Type& g, Til formaal)
{
    switch (formaal) {
    case Til::Rating: return Gennemgaa_Alle<true, false>(g);
    case Til::Kandidat: return Gennemgaa_Alle<false, true>(g);
    case Til::Begge: break;
    }
    return Gennemgaa_Alle<true, true>(g);
}
