#include "tui/farvepar.h"

#include <array>
#include <cstddef>

#include "tui/terminalbeskrivelse.h"

namespace terminal {

namespace {

// PC colours 0..7 in curses' numbering; 8..15 are their bright versions.
constexpr std::array<short, 8> Grundfarve{COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                          COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

bool I_Brug = false;
// How a terminal without colours shows what must stand out.
attr_t Fremhaevet_Uden_Farver = A_BOLD;
std::array<std::array<short, 16>, 16> Farvepar_Nummer{};  // 0 = not yet made
short Naeste_Par = 1;
// The terminal colours of each colour pair made; pair 0 is the terminal's own.
std::array<Tegncelle, 256> Farver_Af_Par{};

short Curses_Farve(int pc) { return static_cast<short>(Grundfarve[pc & 7] + (COLORS >= 16 && (pc & 8) ? 8 : 0)); }

short Par_For(int fg, int bg)
{
    short& par = Farvepar_Nummer[fg][bg];
    if (par == 0 && Naeste_Par < COLOR_PAIRS && Naeste_Par < 256) {
        par = Naeste_Par++;
        init_pair(par, Curses_Farve(fg), Curses_Farve(bg));
        Farver_Af_Par[static_cast<std::size_t>(par)] = {U' ', Curses_Farve(fg), Curses_Farve(bg), COLORS < 16 && (fg & 8)};
    }
    return par;
}

}  // namespace

void Brug_Farver(bool brug)
{
    I_Brug = brug;
    // looked up once a session, not for every cell written
    if (brug) Fremhaevet_Uden_Farver = Gyldig(tigetstr("rev")) ? A_REVERSE : A_BOLD;
}

Udseende Farver(int fg, int bg, bool fremhaevet)
{
    fg &= 15;
    bg &= 15;
    if (!I_Brug) return {A_NORMAL, 0};
    if (!has_colors()) return {fremhaevet ? Fremhaevet_Uden_Farver : A_NORMAL, 0};
    const attr_t fed = COLORS < 16 && (fg & 8) ? A_BOLD : A_NORMAL;
    return {fed, Par_For(fg, bg)};
}

attr_t Farveattribut(int fg, int bg, bool fremhaevet)
{
    const Udseende u = Farver(fg, bg, fremhaevet);
    return u.attributter | COLOR_PAIR(u.par);
}

Tegncelle Parrets_Farver(short par)
{
    return par > 0 && par < 256 ? Farver_Af_Par[static_cast<std::size_t>(par)] : Tegncelle{};
}

}  // namespace terminal
