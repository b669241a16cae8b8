#include "reports/trf.h"

#include <gtest/gtest.h>

#include <sstream>

#include "group/trf_format.h"
#include "rating/beregn_alle.h"
#include "testgruppe.h"

namespace {

// The round columns of player 1's record in the file.
std::string Runde_1(Gruppe_Type& g)
{
    Beregn_Alle(g);
    std::istringstream fil(Trf_Fil(2026, g));
    std::string linje;
    while (std::getline(fil, linje))
        if (linje.rfind("001    1", 0) == 0) break;
    const Trf_Felt felt = Trf_Rundemodstander(1);
    return linje.size() < static_cast<std::size_t>(felt.Kolonne) ? "" : linje.substr(felt.Kolonne - 1);
}

struct Rundetilfaelde {
    int modstander;
    const char* resultat;
    const char* farve;
    const char* trf;  // columns 92 on, blanks at the end cut
};

// Every round the program can hold, also those only a file from elsewhere
// brings: each keeps the points the program counts for it.
const Rundetilfaelde Runder[] = {
    {2, "1", "H", "   2 w 1"},
    {2, "½", "S", "   2 b ="},
    {2, "0", "H", "   2 w 0"},
    {2, "+", "S", "   2 b +"},
    {2, "-", "H", "   2 w -"},
    {2, " ", "H", ""},          // a game whose result is not entered
    {2, "", "", ""},
    {2, "1", " ", "   2 - 1"},  // a game without a colour
    {99, "+", "H", "0000 - U"},  // the bye the round entry gives
    {99, "½", "H", "0000 - H"},
    {99, " ", "H", ""},
    {98, "-", "H", "0000 - Z"},  // the withdrawal the round entry gives
    {98, "", "", "0000 - Z"},
    {98, "+", "H", "0000 - F"},
    {0, " ", " ", ""},           // the free round of an all-vs-all group
    {0, "1", " ", "0000 - F"},
    {0, "0", " ", "0000 - Z"},
    {5, "1", "H", "0000 - F"},   // a number that names no player of the group
};

TEST(Trf, EveryKindOfRoundKeepsItsPoints)
{
    for (const auto& t : Runder) {
        auto g = testgruppe::Ny("M", "E", 4, 2, 2);
        testgruppe::Ratings(*g, {1500, 1600, 1700, 1800});
        testgruppe::Runde(*g, 1, 1, t.modstander, t.resultat, t.farve);
        EXPECT_EQ(t.trf, Runde_1(*g)) << t.modstander << " '" << t.resultat << "'";
    }
}

// A Monrad round paired and not yet played goes out as the import reads it
// back: opponent and colour, the result blank. Only a pairing both sides
// name is one; an all-vs-all group's schedule is made anew on import.
TEST(Trf, AMonradPairingNotYetPlayedKeepsOpponentAndColour)
{
    struct Tilfaelde {
        const char* type;
        const char* resultat;    // both sides
        int modstanders_modstander;
        const char* trf;
    };
    const Tilfaelde Parringer[] = {
        {"M", " ", 1, "   2 w"},
        {"M", "", 1, "   2 w"},
        {"M", " ", 3, ""},      // the opponent names another player
        {"M", " ", 0, ""},
        {"A", " ", 1, ""},
        {"D", " ", 1, ""},
    };
    for (const auto& t : Parringer) {
        auto g = testgruppe::Ny(t.type, "E", 4, 3, 3);
        testgruppe::Ratings(*g, {1500, 1600, 1700, 1800});
        testgruppe::Runde(*g, 1, 1, 2, t.resultat, "H");
        testgruppe::Runde(*g, 2, 1, t.modstanders_modstander, t.resultat, "S");
        EXPECT_EQ(t.trf, Runde_1(*g)) << t.type << " '" << t.resultat << "' " << t.modstanders_modstander;
    }
}

TEST(Trf, OnlyGroupsWithTheGamesOfEveryPlayerAreWritten)
{
    EXPECT_EQ(Trf_Afvisning::Ingen, Trf_Afvisning_For(*testgruppe::Ny("A", "E", 4, 3, 3)));
    EXPECT_EQ(Trf_Afvisning::Ingen, Trf_Afvisning_For(*testgruppe::Ny("D", "E", 4, 6, 6)));
    EXPECT_EQ(Trf_Afvisning::Ikke_Enkeltresultater, Trf_Afvisning_For(*testgruppe::Ny("M", "T", 4, 3, 3)));
    EXPECT_EQ(Trf_Afvisning::Ikke_Turneringstype, Trf_Afvisning_For(*testgruppe::Ny("E", "T", 1, 3, 3)));
}

TEST(Trf, ANameLongerThanTheColumnIsCutAndAWithoutRatingLeavesItsColumnBlank)
{
    auto g = testgruppe::Ny("A", "E", 3, 2, 3);
    g->Spillertabel[1].Navn = "Hans-Christian Mikkelsen-Rasmussenborg";
    const std::string fil = Trf_Fil(2026, *g);
    const auto linje = fil.substr(fil.find("001    1"));
    EXPECT_EQ("Mikkelsen-Rasmussenborg, Hans-Chr", Trf_Felttekst(linje, Trf_Navn));
    EXPECT_EQ("", Trf_Felttekst(linje, Trf_Rating));
    EXPECT_EQ("0.0", Trf_Felttekst(linje, Trf_Point));
}

}  // namespace
