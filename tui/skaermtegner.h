// What goes to the terminal: the bytes that bring the terminal's screen from
// what it shows to what the program wants shown.
//
// Only cells that changed are written, the cursor is moved by the shortest
// of the moves the terminal knows (or by rewriting the few cells it passes),
// colours are set only where they change and stay set between updates, and
// a run of one character is sent once with a repeat count where the terminal
// can repeat. The capabilities come from the terminal's description, so
// nothing here touches the terminal itself and a test can read the bytes.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace terminal {

struct Tegncelle {
    char32_t tegn = U' ';
    short fg = -1;  // the terminal's colour numbers; -1 its own default
    short bg = -1;
    bool fed = false;
    bool omvendt = false;  // reverse video

    bool operator==(const Tegncelle&) const = default;
    bool samme_farver(const Tegncelle& c) const
    {
        return fg == c.fg && bg == c.bg && fed == c.fed && omvendt == c.omvendt;
    }
};

// The terminal's control strings. A function left empty is a capability
// the terminal lacks; positions count from 0.
struct Terminalevner {
    std::function<std::string(int linje, int kolonne)> cup;
    std::function<std::string(int kolonne)> hpa;
    std::function<std::string(int n)> cuf, cub;
    std::function<std::string(short farve)> setaf, setab;
    // one printable ASCII character written n times
    std::function<std::string(char tegn, int n)> rep;
    std::string sgr0, fed, omvendt, civis, cnorm, ryd;
    bool sidste_celle_ruller = false;  // writing the last cell of the last line scrolls
    // Where it scrolls, the last cell is written with the automatic margins
    // switched off (both strings given), or else written one cell early and
    // pushed into place by inserting the cell before it: the bytes that go
    // before and after the inserted character. Empty where the terminal
    // has no such means; the cell is then left as it is.
    std::string margen_fra, margen_til;
    std::string indsaet_foer, indsaet_efter;
};

class Skaermtegner {
public:
    Skaermtegner(Terminalevner evner, int bredde, int hoejde);

    // The bytes for the wanted screen (bredde x hoejde cells, row by row)
    // and the cursor at (x, y), shown or hidden.
    std::string Tegn(const std::vector<Tegncelle>& skaerm, int x, int y, bool synlig);

    // What the terminal shows is not known (just started, resized, written
    // over): the next Tegn clears it and paints every cell.
    void Glem();

private:
    struct Position {
        int x = -1, y = -1;  // -1: not known
        bool operator==(const Position&) const = default;
    };

    void Flyt(std::string& ud, int x, int y);
    void Saet_Farver(std::string& ud, const Tegncelle& celle);
    // Writes the changed cells of one row from x on; returns where it stopped.
    int Skriv_Fra(std::string& ud, const std::vector<Tegncelle>& skaerm, int x, int y);
    // The last cell where writing it scrolls; returns the width.
    int Skriv_Sidste_Celle(std::string& ud, const std::vector<Tegncelle>& skaerm);

    Terminalevner evner_;
    int bredde_, hoejde_;
    std::vector<Tegncelle> vist_;
    Position markoer_;
    Tegncelle farver_;       // the colours the terminal writes with now
    bool farver_kendt_ = false;
    int synlig_ = -1;        // the cursor: 1 shown, 0 hidden, -1 not known
    bool glemt_ = true;
};

}  // namespace terminal
