// The colour pairs: the 16 PC colours as curses' colour pairs, made as they
// are first asked for, and the terminal colours behind each pair made.
#pragma once

#include <curses.h>

#include "tui/skaermtegner.h"

namespace terminal {

// The curses attributes (colour pair included) of a PC colour pair, 0..15
// each. What must stand out (fremhaevet: the chosen item, the active field)
// shows on a terminal without colours in reverse video, or bold where it
// has no reverse video.
struct Udseende {
    attr_t attributter;
    short par;
};
Udseende Farver(int fg, int bg, bool fremhaevet = false);
// The same as one attribute value, for the menu and form libraries.
attr_t Farveattribut(int fg, int bg, bool fremhaevet = false);

// Whether colours are asked of curses: only while the session runs.
void Brug_Farver(bool brug);

// A blank cell in the terminal colours of a colour pair (0: the terminal's own).
Tegncelle Parrets_Farver(short par);

}  // namespace terminal
