// Recalculation of every computed field of the group from the entered data.
#pragma once

#include "group/gruppe.h"

// Counting, group statistics, rating change and candidate marks, in this
// order, each on the values the one before has just written. Places are not
// part of it: the rating lists compute them when they are produced.
void Beregn_Alle(Gruppe_Type& g = Gruppe);
