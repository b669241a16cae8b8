// The help viewer: paged topics from the help files KORNMOD.DAT and KORNMOD.IDX.
#pragma once

#include <string_view>

#include "help/hjaelpefil.h"

// True while both help files are open.
extern bool Hjaelp_Aaben;
// The page last read.
extern Hjaelpepost_Type Hjaelpepost;

// Opens base name + ".DAT" and ".IDX", first as named (the current directory)
// and, when that pair is missing, in the folder of the installed program's
// data. Missing files are not an error: every topic then shows the notice
// that the help text is missing. A damaged header ends the program after
// showing the fault and writing the error report HJAELP.FEJ.
void Aabn_Hjaelpefil(std::string_view basisnavn, int fg, int bg);
void Luk_Hjaelpefil();

// Finds the page key exactly and tells whether it was found. When found, the
// page is read into Hjaelpepost, otherwise the buffer is left as it was.
bool Find_Hjaelpeside(std::string_view noegle);

// Shows the topic in a window, paged with PgUp and PgDn, left with ESC or End;
// the cursor is given back where it was, shown or hidden as it was.
void Vis_Hjaelp(std::string_view emne);
