// Counting of points and games, and the group statistics that switch rules
// of the rating change on and off. Neither is incremental: each call counts
// again from the entered data.
#pragma once

#include "group/gruppe.h"

// Per player Turn_Resultat (individual results), Ratet_Resultat and
// Ratede_Partier; for the group Registrerede_Points, Ikke_Ratede_Partier and
// Ratede_Points.
void Optael_Resultater(Gruppe_Type& g = Gruppe);

// Hoejeste_Score, Max_Rating and Min_Rating.
void Beregn_Gruppetal(Gruppe_Type& g = Gruppe);
