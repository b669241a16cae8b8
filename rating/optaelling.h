// Counting of points and games, and the group statistics that switch rules
// of the rating change on and off. Neither is incremental: each call counts
// again from the entered data.
#pragma once

#include "group/gruppe.h"

// Per player Turn_Resultat (individual results), Ratet_Resultat and
// Ratede_Partier; for the group Registrerede_Points, Ikke_Ratede_Partier and
// Ratede_Points.
void Optael_Resultater(Gruppe_Type& g = Gruppe);

// A score no player reaches: the top scorers' guard then protects nobody.
inline constexpr double Uopnaaelig_Score = 999.0;

// Hoejeste_Score (Uopnaaelig_Score in a group too small or of a type
// without the guard), Max_Rating and Min_Rating.
void Beregn_Gruppetal(Gruppe_Type& g = Gruppe);
