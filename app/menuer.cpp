#include "app/menuer.h"

#include <initializer_list>
#include <string_view>

#include "app/farver.h"
#include "help/hjaelp.h"
#include "tui/tegnsaet.h"

Menu Hovedmenu;

namespace {

// Each menu's hook opens its help topic on F1 and leaves every key as it is.
template <const char* Emne>
void Hjaelpekrog(Tast& tast, int)
{
    if (tast == Tast_F1) Vis_Hjaelp(Emne);
}

constexpr char Emne_Hoved[] = "M-Hoved";

}  // namespace

void Definer_Skalmenu(Menu& menu, std::string_view titel, std::initializer_list<std::string_view> punkter,
                      Menukrog krog)
{
    Nulstil_Menu(menu);
    menu.Titel = titel;
    for (const std::string_view punkt : punkter) menu.Punkt[static_cast<std::size_t>(menu.Antal++)] = punkt;
    menu.Kolonner = 1;
    menu.Valgstil = 1;
    menu.X = 0;
    menu.Y = 5;
    menu.Rammestil = 5;
    menu.Margen = 5;
    menu.Farver = Farveopsaetning.Farve_Menu;
    menu.Esc_Afslutter = true;
    menu.Krog = krog;
}

void Definer_Menuer()
{
    Definer_Skalmenu(Hovedmenu, "U d v æ l g "_cp,
                     {"   Start/hent/slet gruppe",
                      "   Find forventet score for 2 spillere",
                      "   Vis beskrivelse af systemet",
                      "   Afslut ratingberegning"},
                     Hjaelpekrog<Emne_Hoved>);
}
