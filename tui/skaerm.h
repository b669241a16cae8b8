// Screen services on the 80 x 25 text screen. Positions are column x and row
// y counted from 1; colours are the 16 PC text colours (0 black, 1 blue,
// 2 green, 3 cyan, 5 magenta, 7 light grey, 14 yellow, 15 white). All text
// passed in or out is code page 865; the conversion to and from the
// terminal's UTF-8 happens inside this layer.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "tui/taster.h"
#include "tui/terminalsession.h"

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

// The cursor's place and whether it shows, given back as they were when the
// guard goes out of scope: a screen shown over another leaves its cursor
// as it found it.
class Markoer_Vagt {
public:
    Markoer_Vagt();
    ~Markoer_Vagt();
    Markoer_Vagt(const Markoer_Vagt&) = delete;
    Markoer_Vagt& operator=(const Markoer_Vagt&) = delete;

private:
    int x_, y_;
    bool synlig_;
};

// A window saves the cells and the cursor beneath, then draws like
// Tegn_Boks; styles 5..9 are 0..4 with a shadow. At most 10 are open.
void Aabn_Vindue(int x1, int y1, int x2, int y2, int fg, int bg, int stil);
void Luk_Vindue();

// A window closed when the guard goes out of scope, on every path.
class Vindue_Vagt {
public:
    Vindue_Vagt(int x1, int y1, int x2, int y2, int fg, int bg, int stil) { Aabn_Vindue(x1, y1, x2, y2, fg, bg, stil); }
    ~Vindue_Vagt() { Luk_Vindue(); }
    Vindue_Vagt(const Vindue_Vagt&) = delete;
    Vindue_Vagt& operator=(const Vindue_Vagt&) = delete;
};

// Shows the text, waits for a key, restores the cells.
void Vis_Besked(int x, int y, int fg, int bg, std::string_view tekst);

// 9:05:07 (hour unpadded); " 5.07.1993" (day blank-padded, month zero-padded).
std::string Klokke_Tekst();
std::string Dato_Tekst();
// The same for a given time.
std::string Klokke_Tekst(const std::tm& tid);
// The local time of the program's one clock.
std::tm Lokal_Tid();
std::string Dato_Tekst(const std::tm& tid);

