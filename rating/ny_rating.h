// The rating change: expected score, bonus, growth and new rating of every
// player of the group.
#pragma once

#include "group/gruppe.h"
#include "group/real48.h"

// Egne_Resultater: each player on the player's own Ratet_Resultat and
// Ratede_Partier, counted just before. Otherwise as if every player had
// scored Antaget_Resultat in Antal_Partier games against the player's own
// opponents. Writes Forventet, Bonus, Tilvaekst and Ny_Rating only.
void Beregn_Ny_Rating(bool Egne_Resultater, Real48 Antaget_Resultat, Gruppe_Type& g = Gruppe);
