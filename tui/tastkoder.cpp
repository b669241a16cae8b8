/*
 * Turns what curses reports for one key press into the program's own Tast. The status picks the
 * path: a key code goes through two direct tests and then a table search, an ordinary character
 * through the code page lookup. No state is kept between calls; besides the returned key there is
 * just the afvist flag.
 */
#include "tui/tastkoder.h"

#include <curses.h>

#include <array>
#include <utility>

#include "group/tekst.h"

namespace terminal {

namespace {

// curses function and cursor keys and their extended codes (128 + scan code).
const std::array<std::pair<int, Tast>, 21> Udvidede_Taster{{
    {KEY_F(1), Tast_F1},
    {KEY_F(2), Funktionstast(2)},
    {KEY_F(3), Funktionstast(3)},
    {KEY_F(4), Funktionstast(4)},
    {KEY_F(5), Funktionstast(5)},
    {KEY_F(6), Funktionstast(6)},
    {KEY_F(7), Funktionstast(7)},
    {KEY_F(8), Funktionstast(8)},
    {KEY_F(9), Funktionstast(9)},
    {KEY_F(10), Tast_F10},
    {KEY_BTAB, Tast_Shift_Tab},
    {KEY_HOME, Tast_Home},
    {KEY_UP, Tast_Op},
    {KEY_PPAGE, Tast_PgUp},
    {KEY_LEFT, Tast_Venstre},
    {KEY_RIGHT, Tast_Hoejre},
    {KEY_END, Tast_End},
    {KEY_DOWN, Tast_Ned},
    {KEY_NPAGE, Tast_PgDn},
    {KEY_IC, Tast_Ins},
    {KEY_DC, Tast_Del},
}};

Tast Funktionsknap(int kode)
{
    if (kode == KEY_ENTER) return Tast_Enter;
    if (kode == KEY_BACKSPACE) return Tast_Backspace;
    for (const auto& [curses, tast] : Udvidede_Taster)
        if (curses == kode) return tast;
    return Ingen_Tast;  // resize events and keys the program does not use
}

Tast Tegn(std::uint32_t tegn, bool& afvist)
{
    // Line feed and carriage return both count as Enter, so the result does not depend on whether
    // the terminal driver translates one into the other.
    if (tegn == '\n' || tegn == '\r') return Tast_Enter;
    if (tegn == 127) return Tast_Backspace;  // the terminal's backspace key
    const auto kode = tegnsaet::Fra_Unicode(static_cast<char32_t>(tegn));
    if (!kode) {
        afvist = true;  // the code page lacks it
        return Ingen_Tast;
    }
    // Code 0 gives no key but leaves afvist false, so it is dropped silently.
    return *kode == 0 ? Ingen_Tast : Tegn_Tast(*kode);
}

}  // namespace

Tast Oversaet_Tast(int status, std::uint32_t vaerdi, bool& afvist)
{
    // Cleared before any path is chosen, so a rejection from an earlier call cannot linger.
    afvist = false;
    if (status == KEY_CODE_YES) return Funktionsknap(static_cast<int>(vaerdi));
    if (status == OK) return Tegn(vaerdi, afvist);
    return Ingen_Tast;
}

}  // namespace terminal
