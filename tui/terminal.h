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

#include "tui/farvepar.h"
#include "tui/skaermstoerrelse.h"

namespace terminal {

WINDOW* Skaermvindue();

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

// The terminal shows or hides the cursor with the next update.
bool Markoeren_Er_Synlig();
void Saet_Markoeren_Synlig(bool synlig);

// Sends the pending changes to the terminal.
void Opdater();

}  // namespace terminal
