/*
 * Derives the program's input mode from standard input's current one; if that cannot be read,
 * kendt stays false and setting a mode does nothing.
 */
#include "tui/tastaturtilstand.h"

#include <unistd.h>

namespace terminal {

Tastaturtilstande Laes_Tastaturtilstande()
{
    Tastaturtilstande t;
    t.kendt = tcgetattr(STDIN_FILENO, &t.skal) == 0;
    if (!t.kendt) return t;
    t.program = t.skal;
    t.program.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    t.program.c_cc[VINTR] = _POSIX_VDISABLE;
    t.program.c_cc[VQUIT] = _POSIX_VDISABLE;
    // ISTRIP would clear the top bit of UTF-8 bytes, turning 0xC3 into 0x43.
    t.program.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | ISTRIP);
    t.program.c_cc[VMIN] = 0;
    t.program.c_cc[VTIME] = 0;
    return t;
}

void Saet_Tastaturtilstand(const Tastaturtilstande& t, const termios& tilstand)
{
    if (t.kendt) tcsetattr(STDIN_FILENO, TCSADRAIN, &tilstand);
}

}  // namespace terminal
