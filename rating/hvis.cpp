/*
 * Runs the rating and candidate calculations on one assumed score, after setting the group figures
 * that select their rules.
 */
#include "rating/hvis.h"

#include "rating/kandidat.h"
#include "rating/ny_rating.h"
#include "rating/optaelling.h"

namespace {

constexpr int Bred_Gruppe = 999;  // a rating spread far beyond the narrow-group rule

}  // namespace

void Beregn_Hvis(double rating_score, double kandidat_score, Hvis_Forventning forventning, Gruppe_Type& g)
{
    if (forventning == Hvis_Forventning::Som_Gruppen) {
        Beregn_Gruppetal(g);
    } else {
        g.Min_Rating = 0;
        g.Max_Rating = Bred_Gruppe;
    }
    // Comes after Beregn_Gruppetal, which writes Hoejeste_Score too and could switch the guard
    // back on.
    g.Hoejeste_Score = Uopnaaelig_Score;
    Beregn_Ny_Rating(false, Real48::Fra(rating_score), g);
    Beregn_Kandidat(false, Real48::Fra(kandidat_score), g);
}
