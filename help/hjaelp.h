// The help viewer: paged topics from the help files KORNMOD.DAT and KORNMOD.IDX.
#pragma once

#include <string_view>

// Opens base name + ".DAT" and ".IDX"; missing files are not an error, every
// topic then shows the notice that the help text is missing.
void Aabn_Hjaelpefil(std::string_view basisnavn, int fg, int bg);
void Luk_Hjaelpefil();

// Shows the topic in a window, paged with PgUp and PgDn, left with ESC or End.
void Vis_Hjaelp(std::string_view emne);
