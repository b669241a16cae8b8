// Text, boxes and the cursor on the 80 x 25 screen.
#include "tui/skaerm.h"

#include <array>
#include <cstdint>

#include "tui/terminal.h"

namespace {

bool Markoer_Synlig = true;

// The frame characters of a box style: corners, horizontal and vertical line.
struct Rammetegn {
    std::uint8_t venstre_top, vandret, hoejre_top, lodret, venstre_bund, hoejre_bund;
};

// 0 blanks, 1 single line, 2 double line, 3 double across and single down,
// 4 single across and double down.
constexpr std::array<Rammetegn, 5> Rammer{{
    {' ', ' ', ' ', ' ', ' ', ' '},
    {218, 196, 191, 179, 192, 217},
    {201, 205, 187, 186, 200, 188},
    {213, 205, 184, 179, 212, 190},
    {214, 196, 183, 186, 211, 189},
}};

}  // namespace

namespace terminal {
bool Markoeren_Er_Synlig() { return Markoer_Synlig; }
}  // namespace terminal

namespace {

void Skriv_Celler(int x, int y, int fg, int bg, bool fremhaevet, std::string_view tekst)
{
    for (std::size_t i = 0; i < tekst.size() && x + static_cast<int>(i) <= terminal::Bredde; ++i)
        terminal::Skriv_Celle(x + static_cast<int>(i), y, static_cast<std::uint8_t>(tekst[i]), fg, bg, fremhaevet);
}

}  // namespace

void Skriv_Tekst(int x, int y, int fg, int bg, std::string_view tekst) { Skriv_Celler(x, y, fg, bg, false, tekst); }

void Skriv_Fremhaevet(int x, int y, int fg, int bg, std::string_view tekst)
{
    Skriv_Celler(x, y, fg, bg, true, tekst);
}

void Skriv_Centreret(int y, int fg, int bg, std::string_view tekst)
{
    Skriv_Tekst(40 - static_cast<int>(tekst.size()) / 2, y, fg, bg, tekst);
}

void Tegn_Boks(int x1, int y1, int x2, int y2, int fg, int bg, int stil)
{
    const Rammetegn& r = Rammer[static_cast<std::size_t>(stil >= 0 && stil < 5 ? stil : 0)];
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            std::uint8_t tegn = ' ';
            const bool top = y == y1, bund = y == y2, venstre = x == x1, hoejre = x == x2;
            if ((top || bund) && (venstre || hoejre))
                tegn = top ? (venstre ? r.venstre_top : r.hoejre_top) : (venstre ? r.venstre_bund : r.hoejre_bund);
            else if (top || bund)
                tegn = r.vandret;
            else if (venstre || hoejre)
                tegn = r.lodret;
            terminal::Skriv_Celle(x, y, tegn, fg, bg);
        }
    }
}

std::string Gentag_Tegn(int n, char tegn)
{
    if (n <= 0) return {};
    return std::string(static_cast<std::size_t>(n > 80 ? 1 : n), tegn);
}

void Ryd_Skaerm()
{
    Tegn_Boks(1, 1, terminal::Bredde, terminal::Hoejde, 7, 0, 0);
    Saet_Markoer(1, 1);
}

void Saet_Markoer(int x, int y) { wmove(terminal::Skaermvindue(), y - 1, x - 1); }

// The terminal shows or hides the cursor with the next update.
void Skjul_Markoer() { Markoer_Synlig = false; }
void Vis_Markoer() { Markoer_Synlig = true; }
