// Naming a new group and finding a saved one.
#pragma once

// The naming screen (group and tournament name); true when it ended by ESC.
bool Navngiv_Gruppe();

// The pick list of saved groups; loads the chosen group. Gruppenavn stays
// empty when no group was loaded.
void Hent_Gruppe();
