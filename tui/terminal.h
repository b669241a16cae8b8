// Inside the terminal layer only: the curses screen and what the services of
// tui/ share about it. Nothing outside tui/ includes this header.
//
// The program's 80 x 25 screen is curses' standard window, exactly 80 x 25
// whatever the terminal's size (a smaller terminal gets a notice of its own
// while the standard window keeps its cells), so it is at all times the
// complete copy of what the screen shows: windows save and restore from it,
// and a resize repaints it. Draw into it, or into windows derived from it
// with derwin(), so that every cell lands there. Curses itself writes to
// nothing: while a key is awaited the terminal layer sends the cells that
// changed (tui/skaermtegner.h) and reads the keys itself
// (tui/tastafkoder.h).
#pragma once

#include <curses.h>

#include <cstdint>
#include <vector>

namespace terminal {

inline constexpr int Bredde = 80;
inline constexpr int Hoejde = 25;

WINDOW* Skaermvindue();

// The character set from the environment's locale, or from a UTF-8 locale
// when the environment's does not use UTF-8; numbers stay with the full
// stop whatever the locale says. False when no UTF-8 locale can be had.
bool Vaelg_Lokalitet();
// How a locale is looked up: std::setlocale, or a test's stand-in for a
// system without the locales it refuses (nullptr: std::setlocale again).
using Lokalitetsopslag = char* (*)(int kategori, const char* navn);
void Saet_Lokalitetsopslag(Lokalitetsopslag opslag);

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

// The cell at column x, row y (from 1) as a code page 865 character in
// colours. The cell services leave the cursor where it is and ignore
// positions off the 80 x 25 screen.
void Skriv_Celle(int x, int y, std::uint8_t tegn, int fg, int bg, bool fremhaevet = false);

// Whole cells (character and colours) for saving and restoring.
cchar_t Laes_Celle(int x, int y);
void Saet_Celle(int x, int y, const cchar_t& celle);

// A saved rectangle of whole cells (clipped to the screen), put back by Gendan.
class Gemte_Celler {
public:
    Gemte_Celler(int x1, int y1, int x2, int y2);
    void Gendan() const;

private:
    int x1, y1, x2, y2;
    std::vector<cchar_t> celler;
};

bool Markoeren_Er_Synlig();

// Sends the pending changes to the terminal.
void Opdater();

}  // namespace terminal
