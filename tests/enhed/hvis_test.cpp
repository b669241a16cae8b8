#include "rating/hvis.h"

#include <gtest/gtest.h>

#include <cmath>

#include "rating/beregn_alle.h"
#include "testgruppe.h"

namespace {

using namespace testgruppe;

// Four players rated 1800..2400, a spread too wide for the average rule;
// player 1 wins everything.
std::unique_ptr<Gruppe_Type> Bred_Gruppe()
{
    return Alle_Mod_Alle({1800, 2000, 2200, 2400},
                         {{"", "1", "1", "1"}, {"0", "", "½", "1"}, {"0", "½", "", "½"}, {"0", "0", "½", ""}});
}

TEST(Beregn_Hvis, TheTopScorersGuardIsOffAndTheRealFiguresComeBack)
{
    auto g = Bred_Gruppe();
    Beregn_Alle(*g);
    const Spiller foer = g->Spillertabel[1];

    // nobody keeps his rating on no points, not even the top scorer
    Beregn_Hvis(0.0, 0.0, Hvis_Forventning::Som_Gruppen, *g);
    for (int i = 1; i <= 4; ++i) EXPECT_LT(g->Spillertabel[i].Ny_Rating, g->Spillertabel[i].Rating) << i;
    EXPECT_EQ(g->Spillertabel[1].Turn_Resultat.Vaerdi(), foer.Turn_Resultat.Vaerdi());

    Beregn_Alle(*g);
    EXPECT_EQ(g->Spillertabel[1].Ny_Rating, foer.Ny_Rating);
    EXPECT_EQ(g->Spillertabel[1].Tilvaekst, foer.Tilvaekst);
}

// In a narrow all-vs-all group the round table keeps the average rule (1.20
// for player 1), the last-round table counts game by game (1.25).
TEST(Beregn_Hvis, OnlyTheRoundTableKeepsTheNarrowGroupsAverage)
{
    auto snaever = Alle_Mod_Alle({2000, 2000, 2000, 2200},
                                 {{"", "1", "1", "1"}, {"0", "", "½", "1"}, {"0", "½", "", "½"}, {"0", "0", "½", ""}});
    const auto hundrededele = [&] { return std::lround(snaever->Spillertabel[1].Forventet.Vaerdi() * 100); };
    Beregn_Alle(*snaever);
    EXPECT_EQ(hundrededele(), 120);
    Beregn_Hvis(1.5, 1.5, Hvis_Forventning::Som_Gruppen, *snaever);
    EXPECT_EQ(hundrededele(), 120);
    Beregn_Hvis(1.5, 1.5, Hvis_Forventning::Parti_For_Parti, *snaever);
    EXPECT_EQ(hundrededele(), 125);
}

}  // namespace
