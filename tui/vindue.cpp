/*
 * Opens and closes windows as a stack: opening saves the cells and the cursor beneath before it
 * draws, closing puts the topmost set back. Windows must therefore close in the reverse order of
 * opening, or old cells land over a window still open. Vis_Besked keeps its copy in locals,
 * outside the stack.
 */
#include "tui/vindue.h"

#include <algorithm>
#include <vector>

#include "tui/skaerm.h"
#include "tui/terminal.h"

namespace {

struct Vindue {
    terminal::Gemte_Celler under;
    Markoer markoer;
};

std::vector<Vindue> Aabne_Vinduer;

// The shadow falls two columns to the right and one row below: the cells
// there keep their characters in dark grey on black.
constexpr int Skyggefarve_Fg = 8;
constexpr int Skyggefarve_Bg = 0;

void Skyg_Celle(int x, int y)
{
    if (x > terminal::Bredde || y > terminal::Hoejde) return;
    const cchar_t celle = terminal::Laes_Celle(x, y);
    wchar_t tekst[CCHARW_MAX + 1] = {};
    attr_t attributter = 0;
    short par = 0;
    getcchar(&celle, tekst, &attributter, &par, nullptr);
    const terminal::Udseende skygge = terminal::Farver(Skyggefarve_Fg, Skyggefarve_Bg);
    cchar_t ny;
    setcchar(&ny, tekst, skygge.attributter, skygge.par, nullptr);
    terminal::Saet_Celle(x, y, ny);
}

// For a box from (10, 5) to (20, 8) the right strip is columns 21-22 in rows 6-9 and the lower
// strip columns 12-20 in row 9, so no cell is shaded twice.
void Tegn_Skygge(int x1, int y1, int x2, int y2)
{
    for (int y = y1 + 1; y <= y2 + 1; ++y)
        for (int x = x2 + 1; x <= x2 + 2; ++x) Skyg_Celle(x, y);
    for (int x = x1 + 2; x <= x2; ++x) Skyg_Celle(x, y2 + 1);
}

}  // namespace

Markoer Markoer::Nu()
{
    Markoer m;
    getyx(terminal::Skaermvindue(), m.y, m.x);
    // curses counts from 0, the program from 1.
    ++m.x;
    ++m.y;
    m.synlig = terminal::Markoeren_Er_Synlig();
    return m;
}

void Markoer::Gendan() const
{
    Saet_Markoer(x, y);
    synlig ? Vis_Markoer() : Skjul_Markoer();
}

void Aabn_Vindue(int x1, int y1, int x2, int y2, int fg, int bg, int stil)
{
    const bool skygge = stil >= 5;
    // The saved area takes in the shadow; without that, closing would leave the shadow on the
    // screen.
    Aabne_Vinduer.push_back({terminal::Gemte_Celler(x1, y1, x2 + (skygge ? 2 : 0), y2 + (skygge ? 1 : 0)), Markoer::Nu()});
    Tegn_Boks(x1, y1, x2, y2, fg, bg, skygge ? stil - 5 : stil);
    if (skygge) Tegn_Skygge(x1, y1, x2, y2);
}

void Luk_Vindue()
{
    if (Aabne_Vinduer.empty()) return;
    Aabne_Vinduer.back().under.Gendan();
    Aabne_Vinduer.back().markoer.Gendan();
    Aabne_Vinduer.pop_back();
}

void Vis_Besked(int x, int y, int fg, int bg, std::string_view tekst)
{
    const Markoer markoer = Markoer::Nu();
    const terminal::Gemte_Celler under(x, y, x + static_cast<int>(tekst.size()) - 1, y);
    Skriv_Tekst(x, y, fg, bg, tekst);
    Laes_Tast();
    under.Gendan();
    // Only the place is set back; whether the cursor shows is not touched here.
    Saet_Markoer(markoer.x, markoer.y);
}
