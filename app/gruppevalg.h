// Naming a new group and finding a saved one.
#pragma once

#include "entry/formularhjaelp.h"

// The naming screen (group and tournament name).
Afslutning Navngiv_Gruppe();

// The pick list of saved groups; loads the chosen group. Gruppenavn stays
// empty when no group was loaded.
void Hent_Gruppe();
