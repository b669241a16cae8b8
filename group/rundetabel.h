// The fixed round-robin schedule of the all-vs-all groups ("A" and "D").
#pragma once

#include "group/gruppe.h"

// Fills in every player's opponent and colour for every round from the
// player count alone and sets Antal_Partier and Antal_Runder; a "D" group
// plays the schedule twice, colours reversed. The results of the rounds it
// rewrites are emptied to " "; rounds above Antal_Runder are not touched.
void Byg_Rundetabel(Gruppe_Type& g = Gruppe);
