// Windows that save and restore what lies beneath them, and the one-line notice.
#include <vector>

#include "tui/skaerm.h"
#include "tui/terminal.h"

namespace {

// A saved rectangle of whole cells: character and colours.
class Gemte_Celler {
public:
    Gemte_Celler(int x1, int y1, int x2, int y2)
        : x1(std::max(x1, 1)), y1(std::max(y1, 1)), x2(std::min(x2, terminal::Bredde)),
          y2(std::min(y2, terminal::Hoejde))
    {
        for (int y = this->y1; y <= this->y2; ++y)
            for (int x = this->x1; x <= this->x2; ++x) celler.push_back(terminal::Laes_Celle(x, y));
    }

    void Gendan() const
    {
        std::size_t i = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) terminal::Saet_Celle(x, y, celler[i++]);
    }

private:
    int x1, y1, x2, y2;
    std::vector<cchar_t> celler;
};

}  // namespace

void Vis_Besked(int x, int y, int fg, int bg, std::string_view tekst)
{
    int cy = 0, cx = 0;
    getyx(terminal::Skaermvindue(), cy, cx);
    const Gemte_Celler under(x, y, x + static_cast<int>(tekst.size()) - 1, y);
    Skriv_Tekst(x, y, fg, bg, tekst);
    Laes_Tast();
    under.Gendan();
    wmove(terminal::Skaermvindue(), cy, cx);
}
