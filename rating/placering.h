// The final standing: tie-break correction and places, shared where players
// cannot be told apart.
#pragma once

#include "group/gruppe.h"

// Korrektion_Point (Sonneborn-Berger, or for Monrad groups Buchholz without
// the two weakest opponents, those two as the next tie-breaks) when the group
// asks for it, and Placering_Fra..Placering_Til of every player. Reads the
// current Turn_Resultat.
void Beregn_Placering(Gruppe_Type& g = Gruppe);

// The value of a lower Monrad tie-break that is not needed for the standing,
// or of an opponent that is missing.
inline constexpr double Ubrugt_Korrektion = 999.0;
