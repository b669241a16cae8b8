// Unrated games of a group registered by total points (table 5).
#pragma once

#include "group/gruppe.h"

// Lists the unrated games registered so far and marks or unmarks one game.
void Registrer_Ikke_Ratet();

void Kontrol_Ikke_Ratet(int& felt, int& visning);

// The round of the game between two players: the last of the group's rounds
// in which the first met the second (the later game of a double all-vs-all
// group); 0 when they never met.
int Partiets_Runde(int spiller1, int spiller2, const Gruppe_Type& g = Gruppe);
