/*
 * Compares, byte for byte, what a Skaermtegner returns for a new screen with the shortest update
 * expected. Xterm supplies the terminal's strings, Skaerm holds the cells, and Malet paints once
 * so that the next Tegn gives only the differences. The tegner remembers cells, cursor and colours
 * between calls, so the calls within a test depend on their order. Cells count from 0, the
 * terminal's rows and columns from 1.
 */
#include "tui/skaermtegner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using terminal::Skaermtegner;
using terminal::Tegncelle;
using terminal::Terminalevner;

constexpr int Bredde = 10, Hoejde = 3;

std::string Csi(const std::string& s) { return "\x1b[" + s; }

// An xterm's strings, with a marker for the clear so a test can see it.
Terminalevner Xterm(bool med_gentagelse = true, bool sidste_celle_ruller = false)
{
    // cup and hpa take positions from 0 and add 1, while cuf and cub take plain distances. Colours
    // from 8 up use the bright range: 11 gives 90 + 11 - 8 = 93.
    Terminalevner e;
    e.cup = [](int l, int k) { return Csi(std::to_string(l + 1) + ";" + std::to_string(k + 1) + "H"); };
    e.hpa = [](int k) { return Csi(std::to_string(k + 1) + "G"); };
    e.cuf = [](int n) { return Csi(std::to_string(n) + "C"); };
    e.cub = [](int n) { return Csi(std::to_string(n) + "D"); };
    e.setaf = [](short f) { return Csi(std::to_string(f < 8 ? 30 + f : 90 + f - 8) + "m"); };
    e.setab = [](short f) { return Csi(std::to_string(f < 8 ? 40 + f : 100 + f - 8) + "m"); };
    // The character itself is the first of the n, so seven dashes are one dash and a repeat of 6.
    // Being a single char, it cannot be a character of several UTF-8 bytes.
    if (med_gentagelse) e.rep = [](char c, int n) { return std::string(1, c) + Csi(std::to_string(n - 1) + "b"); };
    e.sgr0 = Csi("m");
    e.fed = Csi("1m");
    e.omvendt = Csi("7m");
    e.civis = Csi("?25l");
    e.cnorm = Csi("?25h");
    e.ryd = "<RYD>";
    e.sidste_celle_ruller = sidste_celle_ruller;
    return e;
}

struct Skaerm {
    std::vector<Tegncelle> celler = std::vector<Tegncelle>(Bredde * Hoejde, Tegncelle{U' ', 7, 0, false});

    Skaerm& Skriv(int x, int y, std::u32string tekst, short fg = 7, short bg = 0)
    {
        // The caller keeps the text within the 30 cells; past x 9 it goes on in the next row.
        for (std::size_t i = 0; i < tekst.size(); ++i)
            celler[static_cast<std::size_t>(y * Bredde + x) + i] = {tekst[i], fg, bg, false};
        // Lets calls be chained. On a temporary Skaerm the result must be copied within the same
        // expression, as the tables do.
        return *this;
    }
};

// A tegner that has painted the screen once, so what follows is an update.
Skaermtegner Malet(const Skaerm& s, Terminalevner evner = Xterm())
{
    // The bytes of this paint are dropped. After a blank screen the colours stay at 7 on 0 and the
    // cursor hidden, so later updates in those colours expect no colour string.
    Skaermtegner t(std::move(evner), Bredde, Hoejde);
    t.Tegn(s.celler, 0, 0, false);
    return t;
}

TEST(Skaermtegner, TheFirstPaintClearsAndWritesEveryCellInItsColours)
{
    Skaermtegner t(Xterm(false), Bredde, Hoejde);
    Skaerm s;
    s.Skriv(0, 0, U"╔═", 11, 4);
    const std::string ud = t.Tegn(s.celler, 0, 0, false);
    EXPECT_EQ(ud.substr(0, 14), Csi("m") + "<RYD>" + Csi("?25l"));
    EXPECT_NE(ud.find(Csi("93;44m") + "╔═" + Csi("37;40m") + "        "), std::string::npos) << ud;
    EXPECT_EQ(t.Tegn(s.celler, 0, 0, false), "") << "nothing changed, nothing written";
}

TEST(Skaermtegner, OnlyWhatChangedIsWrittenWithTheShortestMove)
{
    struct Tilfaelde {
        const char* hvad;
        Skaerm foer, efter;
        std::string bytes;
    };
    // colours as the terminal numbers them: 11 bright yellow, 4 blue, 15 bright white
    const Skaerm ur = Skaerm{}.Skriv(2, 1, U"9:35:41", 11, 4);
    // Each case gets its own tegner. The clock starts at x 2, so its last digit is at x 8 and the
    // move is 2;9H. A gap of one blank costs less than a jump; from x 0 to x 7 the cursor already
    // stands at 1, and 1 + 6 = 7.
    const Tilfaelde tilfaelde[] = {
        {"one digit of the clock, its colours set", ur, Skaerm(ur).Skriv(8, 1, U"2", 11, 4),
         Csi("2;9H") + Csi("93;44m") + "2"},
        {"colours that differ in one part only", Skaerm{}.Skriv(0, 2, U"ab", 11, 4), Skaerm{}.Skriv(0, 2, U"ab", 15, 4),
         Csi("3;1H") + Csi("97;44m") + "ab"},
        {"a gap of one cell written over in the same colours", Skaerm{}, Skaerm{}.Skriv(3, 0, U"x").Skriv(5, 0, U"y"),
         Csi("1;4H") + "x y"},
        {"a longer gap jumped", Skaerm{}, Skaerm{}.Skriv(0, 0, U"x").Skriv(7, 0, U"y"),
         Csi("1;1H") + "x" + Csi("6C") + "y"},
        {"at the start of a line", Skaerm{}.Skriv(0, 1, U"qq"), Skaerm{}.Skriv(0, 1, U"pq"),
         Csi("2;1H") + "p"},
        {"a run of one character repeated", Skaerm{}, Skaerm{}.Skriv(1, 2, U"-------"),
         Csi("3;2H") + "-" + Csi("6b")},
        {"a run of a letter beyond ASCII is written out", Skaerm{}, Skaerm{}.Skriv(1, 2, U"═══"),
         Csi("3;2H") + "═══"},
    };
    for (const auto& t : tilfaelde) {
        Skaermtegner tegner = Malet(t.foer);
        EXPECT_EQ(tegner.Tegn(t.efter.celler, 0, 0, false), t.bytes) << t.hvad;
    }
}

TEST(Skaermtegner, TheColoursStaySetBetweenUpdates)
{
    Skaerm s;
    Skaermtegner t = Malet(s);
    s.Skriv(4, 1, U"a", 0, 7);
    EXPECT_EQ(t.Tegn(s.celler, 0, 0, false), Csi("2;5H") + Csi("30;47m") + "a");
    s.Skriv(5, 1, U"b", 0, 7);
    EXPECT_EQ(t.Tegn(s.celler, 0, 0, false), "b") << "the cursor and the colours are where they were left";
}

TEST(Skaermtegner, TheVisibleCursorIsPlacedAfterwardsAndShownOnce)
{
    Skaerm s;
    Skaermtegner t = Malet(s);
    // Tegn takes the column before the row, while the terminal's move has the row first: 3, 2
    // becomes 3;4H.
    EXPECT_EQ(t.Tegn(s.celler, 3, 2, true), Csi("3;4H") + Csi("?25h"));
    s.Skriv(3, 2, U"a", 0, 7);
    EXPECT_EQ(t.Tegn(s.celler, 4, 2, true), Csi("30;47m") + "a") << "typed at the cursor: nothing but the letter";
    EXPECT_EQ(t.Tegn(s.celler, 4, 2, false), Csi("?25l"));
}

TEST(Skaermtegner, BoldAndTheTerminalsOwnColoursComeBackByAReset)
{
    Skaerm s;
    Skaermtegner t = Malet(s);
    // Bold is simply added, but taking it away, or returning to the terminal's own colours (-1),
    // needs a reset. That clears the colours too, so 33;40 must be sent again.
    s.celler[0] = {U'x', 3, 0, true};
    EXPECT_EQ(t.Tegn(s.celler, 0, 0, false), Csi("1;1H") + Csi("1;33m") + "x");
    s.celler[1] = {U'y', 3, 0, false};
    EXPECT_EQ(t.Tegn(s.celler, 0, 0, false), Csi("0;33;40m") + "y");
    s.celler[2] = {U'z', -1, -1, false};
    EXPECT_EQ(t.Tegn(s.celler, 0, 0, false), Csi("0m") + "z");
    s.celler[0] = {U'x', 3, 0, false};
    EXPECT_EQ(t.Tegn(s.celler, 0, 0, false), "\r" + Csi("33;40m") + "x") << "back to the line's start by a carriage return";
}

TEST(Skaermtegner, ReverseVideoIsSetOnceAndComesBackByAReset)
{
    Skaerm s;
    Skaermtegner t = Malet(s);
    // The fifth value is reverse video. The reset in 0;7 is needed because 7 on 0 was set and
    // these cells want the terminal's own colours.
    s.celler[0] = {U'x', -1, -1, false, true};
    s.celler[1] = {U'y', -1, -1, false, true};
    EXPECT_EQ(t.Tegn(s.celler, 0, 0, false), Csi("1;1H") + Csi("0;7m") + "xy");
    s.celler[2] = {U'z', -1, -1, false, false};
    EXPECT_EQ(t.Tegn(s.celler, 0, 0, false), Csi("0m") + "z");
    s.celler[3] = {U'w', -1, -1, true, true};
    EXPECT_EQ(t.Tegn(s.celler, 0, 0, false), Csi("1;7m") + "w") << "bold and reverse together";
    s.celler[2] = {U'z', -1, -1, false, true};
    EXPECT_EQ(t.Tegn(s.celler, 0, 0, false), Csi("2D") + Csi("0;7m") + "z") << "bold off by a reset";
}

TEST(Skaermtegner, BehindTheLastColumnTheCursorIsPlacedAnew)
{
    Skaerm s;
    Skaermtegner t = Malet(s);
    // The two cells are neighbours in the vector, yet b gets a full move: terminals differ in
    // where the cursor stands after a write in the last column.
    s.Skriv(9, 0, U"a").Skriv(0, 1, U"b");
    EXPECT_EQ(t.Tegn(s.celler, 0, 0, false), Csi("1;10H") + "a" + Csi("2;1H") + "b");
}

TEST(Skaermtegner, TheLastCellIsLeftWhereWritingItWouldScroll)
{
    Skaerm s;
    Skaermtegner t = Malet(s, Xterm(true, true));
    s.Skriv(7, 2, U"abc");
    EXPECT_EQ(t.Tegn(s.celler, 0, 0, false), Csi("2D") + "ab") << "the paint stopped before the last cell";
    Skaerm s2;
    Skaermtegner t2 = Malet(s2, Xterm(true, true));
    // Ten cells change but only nine may be written: one character and a repeat of 8.
    s2.Skriv(0, 2, std::u32string(Bredde, U'='));
    EXPECT_EQ(t2.Tegn(s2.celler, 0, 0, false), "\r=" + Csi("8b")) << "a run stops before it";
}

// A terminal whose last cell scrolls, with the means it has of drawing it.
Terminalevner Sidste_Celle_Ruller(std::string margen_fra, std::string margen_til, std::string indsaet_foer,
                                  std::string indsaet_efter = "")
{
    // An empty string means the terminal lacks that means; indsaet_efter is needed only where
    // inserting is a mode to be ended.
    Terminalevner e = Xterm(true, true);
    e.margen_fra = std::move(margen_fra);
    e.margen_til = std::move(margen_til);
    e.indsaet_foer = std::move(indsaet_foer);
    e.indsaet_efter = std::move(indsaet_efter);
    return e;
}

TEST(Skaermtegner, TheLastCellIsDrawnWhereTheTerminalCanWithoutScrolling)
{
    struct Tilfaelde {
        const char* hvad;
        Terminalevner evner;
        Skaerm efter;
        std::string bytes;
    };
    const std::string ich1 = Csi("@"), smir = Csi("4h"), rmir = Csi("4l");
    // Without margins, the last character is written at x 8, the cursor steps back, an insert
    // pushes the character to x 9, and x 8 gets its own content again; hence the b written twice
    // in bc. The first case has both means and uses the margins. The last has half a pair and no
    // insert, so the cell stays undrawn.
    const Tilfaelde tilfaelde[] = {
        {"the margins switched off around it", Sidste_Celle_Ruller(Csi("?7l"), Csi("?7h"), ich1),
         Skaerm{}.Skriv(9, 2, U"c"), Csi("3;10H") + Csi("?7l") + "c" + Csi("?7h")},
        {"written early and pushed over by inserting a character", Sidste_Celle_Ruller("", "", ich1),
         Skaerm{}.Skriv(9, 2, U"c"), Csi("3;9H") + "c" + Csi("1D") + ich1 + " "},
        {"the cell before changed too", Sidste_Celle_Ruller("", "", ich1),
         Skaerm{}.Skriv(8, 2, U"bc"), Csi("3;9H") + "b" + Csi("1D") + "c" + Csi("1D") + ich1 + "b"},
        {"inserted in insert mode", Sidste_Celle_Ruller("", "", smir, rmir),
         Skaerm{}.Skriv(9, 2, U"c"), Csi("3;9H") + "c" + Csi("1D") + smir + " " + rmir},
        {"each of the two cells in its own colours", Sidste_Celle_Ruller("", "", ich1),
         Skaerm{}.Skriv(9, 2, U"╝", 11, 4), Csi("3;9H") + Csi("93;44m") + "╝" + Csi("1D") + Csi("37;40m") + ich1 + " "},
        {"margins switched off only where both strings are known", Sidste_Celle_Ruller(Csi("?7l"), "", ""),
         Skaerm{}.Skriv(9, 2, U"c"), ""},
    };
    for (const auto& t : tilfaelde) {
        Skaermtegner tegner = Malet(Skaerm{}, t.evner);
        EXPECT_EQ(tegner.Tegn(t.efter.celler, 0, 0, false), t.bytes) << t.hvad;
        EXPECT_EQ(tegner.Tegn(t.efter.celler, 0, 0, false), "") << t.hvad << ": drawn once";
    }
}

TEST(Skaermtegner, TheFirstPaintDrawsTheLastCellToo)
{
    Skaerm s;
    s.Skriv(9, 2, U"╝");
    Skaermtegner t(Sidste_Celle_Ruller(Csi("?7l"), Csi("?7h"), ""), Bredde, Hoejde);
    const std::string ud = t.Tegn(s.celler, 0, 0, false);
    EXPECT_NE(ud.find(Csi("?7l") + "╝" + Csi("?7h")), std::string::npos) << ud;
}

TEST(Skaermtegner, AfterGlemEverythingIsPaintedAgain)
{
    Skaerm s;
    s.Skriv(0, 0, U"abc");
    Skaermtegner t = Malet(s);
    // The cells are unchanged, so without Glem the next Tegn would return an empty string.
    t.Glem();
    const std::string ud = t.Tegn(s.celler, 0, 0, false);
    EXPECT_EQ(ud.substr(0, 8), Csi("m") + "<RYD>");
    EXPECT_NE(ud.find("abc"), std::string::npos);
}

}  // namespace
