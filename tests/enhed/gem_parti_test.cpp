/*
 * Checks how one game, bye or withdrawal is stored in a round of a group, where both players'
 * records must tell the same story. The tests store pairings one after another in the same round
 * and read back opponent, result and colour, also for the players who were pushed out. The later
 * ones find the round in which two players met and mark that game as unrated.
 */
#include "entry/gem_parti.h"

#include <gtest/gtest.h>

#include "group/resultat.h"
#include "group/tekst.h"

namespace {

struct Modtilfaelde {
    std::string_view resultat;
    std::string_view modstanders;
    std::string_view forventet;
};

TEST(Modresultat, GivesTheOpponentTheOtherSideOfTheGame)
{
    // A blank result stays blank even when the opponent has one. A minus turns into a plus unless
    // the opponent also has a minus, when both keep theirs.
    const Modtilfaelde tilfaelde[] = {
        {"1", " ", "0"},   {"0", " ", "1"},  {"½"_cp, " ", "½"_cp}, {"+", " ", "-"},
        {"-", " ", "+"},   {"-", "+", "+"},  {"-", "-", "-"},        {" ", "1", " "},
    };
    for (const auto& t : tilfaelde)
        EXPECT_EQ(t.forventet, Modresultat(t.resultat, t.modstanders)) << t.resultat << " " << t.modstanders;
}

Gruppe_Type Monradgruppe()
{
    Gruppe_Type g;
    g.Turneringstype = "M";
    g.Resultattype = "E";
    g.Antal_Spillere = 10;
    g.Antal_Partier = 5;
    g.Antal_Runder = 5;
    return g;
}

TEST(Gem_Parti, AGameReplacesBothPlayersEarlierPairingsOfTheRound)
{
    Gruppe_Type g = Monradgruppe();
    // The arguments are round, White, Black and the two results. The third call pairs 4 with 9,
    // which leaves 2 and 5 without a game.
    Gem_Parti(3, 4, 2, "1", "0", g);
    Gem_Parti(3, 5, 9, "½"_cp, "½"_cp, g);
    Gem_Parti(3, 4, 9, "0", "1", g);
    for (const int tidligere : {2, 5}) {
        EXPECT_EQ(0, g.Spillertabel[tidligere].Modstander[3]) << tidligere;
        EXPECT_EQ(" ", g.Spillertabel[tidligere].Resultat[3].tekst()) << tidligere;
        EXPECT_EQ(" ", g.Spillertabel[tidligere].Farve[3].tekst()) << tidligere;
    }
    EXPECT_EQ(9, g.Spillertabel[4].Modstander[3]);
    EXPECT_EQ("0", g.Spillertabel[4].Resultat[3].tekst());
    EXPECT_EQ("H", g.Spillertabel[4].Farve[3].tekst());
    EXPECT_EQ(4, g.Spillertabel[9].Modstander[3]);
    EXPECT_EQ("1", g.Spillertabel[9].Resultat[3].tekst());
    EXPECT_EQ("S", g.Spillertabel[9].Farve[3].tekst());
}

TEST(Gem_Parti, AByeOrWithdrawalFreesTheEarlierOpponentOfTheRound)
{
    Gruppe_Type g = Monradgruppe();
    Gem_Parti(2, 7, 3, "1", "0", g);
    // 99 is stored with a plus and 98, below, with a minus.
    Gem_Udgaaet_Eller_Oversidder(2, 7, 99, g);
    EXPECT_EQ(99, g.Spillertabel[7].Modstander[2]);
    EXPECT_EQ("+", g.Spillertabel[7].Resultat[2].tekst());
    EXPECT_EQ("H", g.Spillertabel[7].Farve[2].tekst());
    EXPECT_EQ(0, g.Spillertabel[3].Modstander[2]);
    Gem_Udgaaet_Eller_Oversidder(2, 7, 98, g);
    EXPECT_EQ(98, g.Spillertabel[7].Modstander[2]);
    EXPECT_EQ("-", g.Spillertabel[7].Resultat[2].tekst());
}

TEST(Partiets_Runde, IsTheLastRoundInUseInWhichThePlayersMet)
{
    Gruppe_Type g;
    g.Antal_Runder = 22;
    g.Spillertabel[3].Modstander[2] = 8;
    g.Spillertabel[3].Modstander[21] = 8;  // the second cycle of a double group
    EXPECT_EQ(21, Partiets_Runde(3, 8, g));
    EXPECT_EQ(0, Partiets_Runde(3, 5, g));
    // With 11 rounds in use, round 21 no longer counts and the search ends at round 2.
    g.Antal_Runder = 11;
    EXPECT_EQ(2, Partiets_Runde(3, 8, g));
}

TEST(Marker_Ikke_Ratet, MarksBothSidesOfTheGameOrClearsThem)
{
    Gruppe_Type g = Monradgruppe();
    Gem_Parti(4, 2, 6, "1", "0", g);
    // The marks follow the order of the arguments, not the colours: 6 gets the plus though he had
    // Black.
    Marker_Ikke_Ratet(6, 2, "+", "-", g);
    EXPECT_EQ("-", g.Spillertabel[2].Resultat[4].tekst());
    EXPECT_EQ("+", g.Spillertabel[6].Resultat[4].tekst());
    Marker_Ikke_Ratet(2, 6, "", "", g);
    EXPECT_TRUE(g.Spillertabel[2].Resultat[4].tom());
    EXPECT_TRUE(g.Spillertabel[6].Resultat[4].tom());
    Marker_Ikke_Ratet(2, 7, "+", "-", g);  // they never met: nothing changes
    EXPECT_TRUE(g.Spillertabel[7].Resultat[4].tom());
    EXPECT_EQ(6, g.Spillertabel[2].Modstander[4]);
}

}  // namespace
