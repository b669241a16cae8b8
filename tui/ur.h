// The one clock of the program: the header's time and date, the report
// headers and the moment the header is next redrawn all come from it, so
// the time shown is the system's time whenever it is read. A test puts a
// clock of its own in its place.
#pragma once

#include <ctime>

#include "tui/terminalsession.h"

namespace terminal {

using Urfunktion = timespec (*)();
// nullptr: the system clock again.
void Saet_Ur(Urfunktion ur);
timespec Nu();

// Runs the idle hook when a new second begins, and tells how long the wait
// for a key may sleep before the next one: until just past the end of the
// second last shown, so the redraw is never a second late.
class Sekundvisning {
public:
    // Runs the hook, whatever the second.
    void Vis(Ventekrog krog);
    // Runs the hook when the clock has left the second last shown.
    void Vis_Ved_Nyt_Sekund(Ventekrog krog);
    // Milliseconds to sleep; 0 when the second shown has already passed, and
    // never more than about a second, however the system clock is set.
    int Ventetid_Ms() const;

private:
    std::time_t vist_ = -1;
};

}  // namespace terminal
