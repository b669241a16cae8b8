/*
 * Builds menus with common settings and runs them, turning the menu service's end code into the
 * chosen item or nothing.
 */
#include "entry/menuer.h"

#include <string>
#include <utility>

#include "entry/farver.h"
#include "help/hjaelp.h"

Menu Skalmenu(std::string_view titel, std::initializer_list<std::string_view> punkter, std::string_view hjaelpeemne)
{
    Menu menu;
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
    // The hook owns a copy of the topic, since it runs after this function has returned and the
    // viewed text may be gone.
    menu.Krog = [emne = std::string(hjaelpeemne)](Tast& tast, int) {
        if (tast == Tast_F1) Vis_Hjaelp(emne);
    };
    return menu;
}

std::optional<int> Vaelg_Og_Husk(Menu menu, int& markeret)
{
    constexpr int Esc_Kode = 1;  // how the menu service tells that ESC ended it
    int kode = 0;
    Vis_Menu(menu, true, markeret, kode);
    if (kode == Esc_Kode) return std::nullopt;
    return markeret;
}

// The final highlight lands in the local copy of punkt and is dropped.
std::optional<int> Vaelg_I_Menu(Menu menu, int punkt) { return Vaelg_Og_Husk(std::move(menu), punkt); }
