// Entering results round by round (table 9) with its continue menu.
#pragma once

// The screen: walks through a round's pairings (all-vs-all) or takes the
// pairings as typed (Monrad); every game is stored in both records at once.
void Indtast_Runderesultater();

void Kontrol_Runderesultat(int& felt, int& visning);
