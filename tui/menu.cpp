// Pop-up menus, run by the curses menu library inside a window of the screen.
#include "tui/menu.h"

#include <menu.h>

#include <algorithm>
#include <string>
#include <vector>

#include "group/tekst.h"
#include "tui/skaerm.h"
#include "tui/terminal.h"

namespace {

// With numbered items the number stands in the item's leading blanks
// ("   Opret ny gruppe" shows as " 1 Opret ny gruppe"); an item without
// room for it gets the number in front.
std::string Vist_Punkt(const Menu& menu, int nummer)
{
    // Items count from 1, the array from 0. The cut at 40 bytes is a cut at 40 characters, since
    // code page 865 has one byte for each.
    std::string tekst = menu.Punkt[static_cast<std::size_t>(nummer - 1)].substr(0, 40);
    // A pick is a single key press, so item 10 and later stay without a number.
    if (menu.Valgstil != 1 || nummer > 9) return tekst;
    const char ciffer = static_cast<char>('0' + nummer);
    if (tekst.size() >= 3 && tekst.compare(0, 3, "   ") == 0)
        tekst[1] = ciffer;
    else
        tekst = std::string{' ', ciffer, ' '} + tekst;
    return tekst;
}

// The geometry of the menu's window.
struct Placering {
    int x1, y1, x2, y2;
};

// Gives the corners of the frame, counted from 1. Four items, the longest 20 characters, with
// Margen 5 and a title of 10 give an inner width of max(25, 12) = 25; centred, x1 = 40 - 13 = 27,
// x2 = 53, y1 = 13 - 3 = 10 and y2 = 15.
Placering Placer(const Menu& menu, const std::vector<std::string>& punkter)
{
    std::size_t laengst = 0;
    for (const auto& p : punkter) laengst = std::max(laengst, p.size());
    // The width inside the frame, at most 78 so that both frame columns fit on the screen.
    const int bredde = std::min(std::max(static_cast<int>(laengst) + menu.Margen,
                                         static_cast<int>(std::max(menu.Titel.size(), menu.Titel2.size())) + 2),
                                terminal::Bredde - 2);
    const int hoejde = static_cast<int>(punkter.size());
    // a menu placed too far right moves left, so its shadow and the screen
    // frame stay visible
    const int x1 = menu.X > 0 ? std::min(menu.X, terminal::Bredde - 3 - bredde) : 40 - (bredde + 2) / 2;
    const int y1 = menu.Y > 0 ? menu.Y : 13 - (hoejde + 2) / 2;
    return {x1, y1, std::min(x1 + bredde + 1, terminal::Bredde), std::min(y1 + hoejde + 1, terminal::Hoejde)};
}

// The titles replace part of the top and bottom frame lines, so this must run after the window is
// drawn. With x1 27, x2 53 and a title of 10, the text starts in column 28 + 15 / 2 = 35.
void Skriv_Titler(const Menu& menu, const Placering& p)
{
    const int bredde = p.x2 - p.x1 - 1;
    const auto midt = [&](const std::string& titel) { return p.x1 + 1 + (bredde - static_cast<int>(titel.size())) / 2; };
    if (!menu.Titel.empty()) Skriv_Tekst(midt(menu.Titel), p.y1, menu.Farver[4], menu.Farver[3], menu.Titel);
    if (!menu.Titel2.empty()) Skriv_Tekst(midt(menu.Titel2), p.y2, menu.Farver[4], menu.Farver[3], menu.Titel2);
}

// The menu library's menu over the items, freed on every way out.
class Curses_Menu {
public:
    Curses_Menu(const std::vector<std::string>& punkter, const Placering& p, const Menu& menu, bool behold)
        : placering(p), behold(behold)
    {
        const int bredde = p.x2 - p.x1 - 1;
        // Padding and cutting come before the conversion, while a byte is still a column; in UTF-8
        // a cut could split a character.
        for (const auto& punkt : punkter) {
            // padded, so the highlight runs across the whole window
            std::string fyldt = punkt + std::string(static_cast<std::size_t>(std::max(0, bredde - static_cast<int>(punkt.size()))), ' ');
            navne.push_back(tegnsaet::Cp865_Til_Utf8(fyldt.substr(0, static_cast<std::size_t>(bredde))));
        }
        // A loop of its own, because an item keeps the pointer to its name: if navne still grew,
        // its strings could move and leave earlier items pointing at freed memory.
        for (const auto& navn : navne) punkter_.push_back(new_item(navn.c_str(), ""));
        // The library finds the end of the items by this null pointer, and the menu goes on using
        // the array, so punkter_ must not change size afterwards.
        punkter_.push_back(nullptr);
        menu_ = new_menu(punkter_.data());
        // Curses counts from 0 and Placering from 1, so y1 and x1 used unchanged land one cell
        // inside the frame.
        vindue = derwin(terminal::Skaermvindue(), p.y2 - p.y1 - 1, bredde, p.y1, p.x1);
        set_menu_win(menu_, vindue);
        set_menu_sub(menu_, vindue);
        // One row for each item; the library's default of 16 rows would make a longer menu scroll.
        // Window and format must be set before the menu is posted.
        set_menu_format(menu_, static_cast<int>(punkter.size()), 1);
        // An empty mark, as the default one would take a column from the padded text.
        set_menu_mark(menu_, "");
        menu_opts_off(menu_, O_SHOWDESC);
        set_menu_fore(menu_, terminal::Farveattribut(menu.Farver[0], menu.Farver[1], true));
        set_menu_back(menu_, terminal::Farveattribut(menu.Farver[2], menu.Farver[3]));
        set_menu_grey(menu_, terminal::Farveattribut(menu.Farver[2], menu.Farver[3]));
        post_menu(menu_);
    }
    // The order matters: the menu is unposted before it is freed, the items are freed only when no
    // menu holds them, and the window goes last. The names are members and so outlive this body.
    ~Curses_Menu()
    {
        // taking the menu down blanks its items; a menu left on screen keeps them
        const terminal::Gemte_Celler punkter(placering.x1 + 1, placering.y1 + 1, placering.x2 - 1, placering.y2 - 1);
        unpost_menu(menu_);
        if (behold) punkter.Gendan();
        free_menu(menu_);
        for (ITEM* punkt : punkter_)
            if (punkt != nullptr) free_item(punkt);
        delwin(vindue);
    }
    Curses_Menu(const Curses_Menu&) = delete;
    Curses_Menu& operator=(const Curses_Menu&) = delete;

    int Aktuelt() const { return item_index(current_item(menu_)) + 1; }
    // Takes 1 up to the number of items; one more would reach the closing null pointer.
    void Vaelg(int nummer) { set_current_item(menu_, punkter_[static_cast<std::size_t>(nummer - 1)]); }
    void Styr(int forespoergsel) { menu_driver(menu_, forespoergsel); }

private:
    Placering placering;
    bool behold;
    std::vector<std::string> navne;
    std::vector<ITEM*> punkter_;
    MENU* menu_ = nullptr;
    WINDOW* vindue = nullptr;
};

// Translates a key to a request for the menu library; 0 means that the key does not move the
// highlight.
int Forespoergsel(const Tast& tast)
{
    if (tast == Tast_Op) return REQ_UP_ITEM;
    if (tast == Tast_Ned) return REQ_DOWN_ITEM;
    if (tast == Tast_Home || tast == Tast_PgUp) return REQ_FIRST_ITEM;
    if (tast == Tast_End || tast == Tast_PgDn) return REQ_LAST_ITEM;
    return 0;
}

}  // namespace

void Nulstil_Menu(Menu& menu) { menu = Menu{}; }

// With fjern false both the window and the items stay on screen, and the window remains open for a
// later Luk_Vindue.
void Vis_Menu(Menu& menu, bool fjern, int& punkt, int& kode)
{
    // An Antal of 0 still shows one item, the first, so there is something to highlight; the upper
    // limit is the size of the array.
    const int antal = std::clamp(menu.Antal, 1, static_cast<int>(menu.Punkt.size()));
    std::vector<std::string> punkter;
    for (int i = 1; i <= antal; ++i) punkter.push_back(Vist_Punkt(menu, i));
    const Placering p = Placer(menu, punkter);

    Aabn_Vindue(p.x1, p.y1, p.x2, p.y2, menu.Farver[2], menu.Farver[3], menu.Rammestil);
    Skjul_Markoer();
    Skriv_Titler(menu, p);
    {
        // The inner block ends the curses menu before Luk_Vindue; the other way round, unposting
        // would blank cells just restored.
        Curses_Menu curses(punkter, p, menu, !fjern);
        curses.Vaelg(std::clamp(punkt, 1, antal));
        for (;;) {
            // Refreshed before each key, so the hook and the caller see the highlighted item, also
            // when ESC ends the menu.
            punkt = curses.Aktuelt();
            Tast tast = Laes_Tast();
            // The hook gets the key by reference, so the tests below see whatever it leaves there.
            if (menu.Krog) menu.Krog(tast, punkt);
            if (tast == Tast_Enter) {
                kode = 0;
                break;
            }
            if (tast == Tast_Esc && menu.Esc_Afslutter) {
                kode = 1;
                break;
            }
            // With four items '4' chooses at once, while '5' falls through and does nothing.
            if (menu.Valgstil == 1 && tast.tegn() && tast.kode >= '1' && tast.kode <= '9' && tast.kode - '0' <= antal) {
                curses.Vaelg(tast.kode - '0');
                punkt = curses.Aktuelt();
                kode = 0;
                break;
            }
            if (const int f = Forespoergsel(tast)) curses.Styr(f);
        }
    }
    if (fjern) Luk_Vindue();
}
