// Round cards: one card per player with round, opponent, colour, result,
// running score and expected per cent of every round; five to a page.
#pragma once

#include "group/gruppe.h"
#include "reports/rapport.h"

// Reads the group as it stands and changes nothing.
void Skriv_Rundekort(Rapport& r, const Gruppe_Type& g = Gruppe);
