// What-if ratings: the figures every player would get by scoring a given
// total, for the round table and the Monrad last-round table.
#pragma once

#include "group/gruppe.h"

// Which rule of the group decides the expected score meanwhile.
enum class Hvis_Forventning {
    Som_Gruppen,   // a narrow all-vs-all group against its average, as the real calculation
    Parti_For_Parti,  // game by game in every group
};

// Overwrites every player's Forventet, Bonus, Tilvaekst, Ny_Rating and
// Kandidat with what a rated score of `rating_score` in Antal_Partier games
// would give, the candidate mark judged on `kandidat_score`. The guard of the
// top scorers stays off, as it would mask the what-if rating. Beregn_Alle
// restores the real figures.
void Beregn_Hvis(double rating_score, double kandidat_score, Hvis_Forventning forventning, Gruppe_Type& g = Gruppe);
