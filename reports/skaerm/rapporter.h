// The reports as the print menu and the group menu start them.
#pragma once

#include "reports/rapportart.h"

// A report to the destination the director chooses.
void Udskriv_Rapport(Rapportart art);

// The rating list: printed (".RAT") and on screen.
void Ratingliste();
void Vis_Ratingliste();
// The round table of an all-vs-all group (".TAB").
void Ratingtabel();
// The Monrad last-round table (".TAB").
void Sidsterundetabel();
// The round cards (".RND").
void Rundekort();
