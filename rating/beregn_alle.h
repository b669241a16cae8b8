// Recalculation of every computed field of the group from the entered data.
#pragma once

#include <string_view>

#include "group/gruppe.h"
#include "group/gruppefil.h"

// Counting, group statistics, rating change and candidate marks, in this
// order, each on the values the one before has just written. Places are not
// part of it: the rating lists compute them when they are produced.
void Beregn_Alle(Gruppe_Type& g = Gruppe);

// The possible points from the settings, then Beregn_Alle: what a group just
// set up, loaded or imported needs before it is shown, printed or saved.
void Beregn_Gruppen(Gruppe_Type& g = Gruppe);

// Loads the group file (group/gruppefil.h) and computes it as the group menu
// does after a load: the one way the screens and the command line load a group.
Hentning Hent_Og_Beregn(std::string_view sti, Hentes_Til til, Gruppe_Type& g = Gruppe);
