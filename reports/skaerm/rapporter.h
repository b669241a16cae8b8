// The reports as the print menu and the group menu start them.
#pragma once

// The rating list: printed (".RAT") and on screen.
void Ratingliste();
void Vis_Ratingliste();
// The round table of an all-vs-all group (".TAB").
void Ratingtabel();
// The Monrad last-round table (".TAB").
void Sidsterundetabel();
// The round cards (".RND").
void Rundekort();
