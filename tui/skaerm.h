// Screen services on the 80 x 25 text screen. Positions are column x and row
// y counted from 1; colours are the 16 PC text colours (0 black, 1 blue,
// 2 green, 3 cyan, 5 magenta, 7 light grey, 14 yellow, 15 white). All text
// passed in or out is code page 865; the conversion to and from the
// terminal's UTF-8 happens inside this layer.
#pragma once

#include <string>
#include <string_view>

#include "tui/taster.h"
#include "tui/terminalsession.h"
#include "tui/ur.h"

struct Farvepar {
    int fg;
    int bg;
};

void Skriv_Tekst(int x, int y, int fg, int bg, std::string_view tekst);
// Text that must stand out, as the chosen item and the active field: in its
// colours, and where the terminal has no colours in reverse video (or bold).
void Skriv_Fremhaevet(int x, int y, int fg, int bg, std::string_view tekst);
void Skriv_Centreret(int y, int fg, int bg, std::string_view tekst);
// Style 0 blanks, 1 single line, 2 double line; the inside is cleared.
void Tegn_Boks(int x1, int y1, int x2, int y2, int fg, int bg, int stil);
std::string Gentag_Tegn(int n, char tegn);
void Ryd_Skaerm();

// The terminal session of the program's run: started on construction with a
// cleared screen, the terminal restored on destruction (and on the other
// ways out, see tui/terminalsession.h).
class Terminalsession {
public:
    Terminalsession()
    {
        Start_Skaerm();
        Ryd_Skaerm();
    }
    ~Terminalsession() { Slut_Skaerm(); }
    Terminalsession(const Terminalsession&) = delete;
    Terminalsession& operator=(const Terminalsession&) = delete;
};
void Saet_Markoer(int x, int y);
void Skjul_Markoer();
void Vis_Markoer();
