/*
 * Fills in the main menu and calls the functions that define the other menus. Definer_Skalmenu
 * resets a menu before giving it the shared settings, and reads the menu colours at that moment,
 * so Farveopsaetning must be set beforehand.
 */
#include "app/menuer.h"

#include <string>

#include "app/farver.h"
#include "app/gruppebehandling.h"
#include "entry/runderesultater.h"
#include "group/tekst.h"
#include "help/hjaelp.h"
#include "reports/skaerm/udskrift.h"

Menu Hovedmenu;

void Definer_Skalmenu(Menu& menu, std::string_view titel, std::initializer_list<std::string_view> punkter,
                      std::string_view hjaelpeemne)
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
    // The topic is copied into a string because the hook is kept in the menu and called long after
    // `hjaelpeemne`, a mere view, has gone.
    menu.Krog = [emne = std::string(hjaelpeemne)](Tast& tast, int) {
        if (tast == Tast_F1) Vis_Hjaelp(emne);
    };
}

void Definer_Menuer()
{
    Definer_Skalmenu(Hovedmenu, "U d v æ l g "_cp,
                     {"   Start/hent/slet gruppe",
                      "   Find forventet score for 2 spillere",
                      "   Vis beskrivelse af systemet",
                      "   Afslut ratingberegning"},
                     "M-Hoved");
    Definer_Gruppemenuer();
    Definer_Resultatmenu();
    Definer_Printvalgmenu();
}
