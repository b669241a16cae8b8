/*
 * Checks how Beregn_Placering ranks players who are level on points, with and without correction.
 * Gruppe_Med_Point builds a group with fixed tournament points, the test adds the rounds that the
 * correction is to be worked out from, and after the call Kontroller compares correction,
 * tie-break levels and shared places. Points must be in place before the call, since a player's
 * correction is made of the points of his opponents. A tie-break level of 999 means that the level
 * was not used.
 */
#include "rating/placering.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/enhed/testgruppe.h"

namespace {

using testgruppe::Runde;

struct Forventet_Staende {
    double korrektion, naestlaveste, laveste;
    int fra, til;
};

// Row i describes player i + 1. The list may be shorter than the group, and the players after its
// end are then not checked.
void Kontroller(const Gruppe_Type& g, const std::vector<Forventet_Staende>& staende)
{
    for (std::size_t i = 0; i < staende.size(); ++i) {
        const Spiller& s = g.Spillertabel[static_cast<int>(i) + 1];
        const Forventet_Staende& f = staende[i];
        EXPECT_EQ(f.korrektion, s.Korrektion_Point.Vaerdi()) << "player " << i + 1;
        EXPECT_EQ(f.naestlaveste, s.Naestlaveste_Modstander.Vaerdi()) << "player " << i + 1;
        EXPECT_EQ(f.laveste, s.Laveste_Modstander.Vaerdi()) << "player " << i + 1;
        EXPECT_EQ(f.fra, s.Placering_Fra) << "player " << i + 1;
        EXPECT_EQ(f.til, s.Placering_Til) << "player " << i + 1;
    }
}

// A group whose tournament points are given; the rounds are set by the test.
std::unique_ptr<Gruppe_Type> Gruppe_Med_Point(const char* type, const char* korrektion, const std::vector<double>& point,
                                              int runder)
{
    const int n = static_cast<int>(point.size());
    // Type "T" marks the points as given, so the few rounds a test enters need not add up to them.
    auto g = testgruppe::Ny(type, "T", n, runder, runder, korrektion);
    for (int i = 1; i <= n; ++i) testgruppe::Point(*g, i, point[static_cast<std::size_t>(i - 1)]);
    return g;
}

TEST(Placering, PlayersLevelOnPointsShareWithoutCorrection)
{
    auto g = Gruppe_Med_Point("M", "N", {5, 4, 4, 4, 2}, 1);
    Runde(*g, 1, 1, 2, "1");  // opponents are not looked at without correction
    // A left-over correction has to be reset to 0 by the call.
    g->Spillertabel[1].Korrektion_Point = 12.0;
    Beregn_Placering(*g);
    // Three players on 4 points share places 2 to 4, and the next one is number 5, not 3.
    Kontroller(*g, {{0, 999, 999, 1, 1}, {0, 999, 999, 2, 4}, {0, 999, 999, 2, 4}, {0, 999, 999, 2, 4}, {0, 999, 999, 5, 5}});
}

TEST(Placering, SonnebornBergerForAllVsAll)
{
    // player 1 beat 3.0 and 2.0, drew with 4.0 and lost to 5.0: 7.0; player 6
    // has the same points and correction and shares, player 7's forfeit win
    // and blank add nothing, and a draw adds a quarter point multiple
    auto g = Gruppe_Med_Point("A", "J", {2.5, 3.0, 2.0, 4.0, 5.0, 2.5, 2.5, 1.5}, 4);
    const std::vector<std::pair<int, const char*>> runder1 = {{2, "1"}, {3, "1"}, {4, "½"}, {5, "0"}};
    // Wins over 5.0 and 2.0 give 7.0; the two losses add nothing.
    const std::vector<std::pair<int, const char*>> runder6 = {{5, "1"}, {3, "1"}, {8, "0"}, {2, "0"}};
    // Only the draw with player 8 counts: half of 1.5 is 0.75.
    const std::vector<std::pair<int, const char*>> runder7 = {{2, "+"}, {5, " "}, {8, "½"}, {4, "-"}};
    // The opponents' own records get no rounds, which is why players 2 to 5 and 8 are expected
    // with correction 0.
    for (int k = 1; k <= 4; ++k) {
        const auto& [m1, r1] = runder1[static_cast<std::size_t>(k - 1)];
        const auto& [m6, r6] = runder6[static_cast<std::size_t>(k - 1)];
        const auto& [m7, r7] = runder7[static_cast<std::size_t>(k - 1)];
        Runde(*g, 1, k, m1, r1);
        Runde(*g, 6, k, m6, r6);
        Runde(*g, 7, k, m7, r7);
    }
    Beregn_Placering(*g);
    Kontroller(*g, {
                       {7.0, 999, 999, 4, 5},
                       {0, 999, 999, 3, 3},
                       {0, 999, 999, 7, 7},
                       {0, 999, 999, 2, 2},
                       {0, 999, 999, 1, 1},
                       {7.0, 999, 999, 4, 5},
                       {0.75, 999, 999, 6, 6},
                       {0, 999, 999, 8, 8},
                   });
}

TEST(Placering, MonradCascadeKeepsOnlyTheLevelsThatWereNeeded)
{
    // players 1 and 6: 2.5 points, correction 7.0 and second-lowest 2.0 both;
    // the lowest opponent (1.0 against 0.5) decides
    auto g = Gruppe_Med_Point("M", "J", {2.5, 3.0, 1.0, 2.0, 4.0, 2.5, 0.5}, 4);
    // The correction is the sum of the opponents' points less the two lowest: 10 - 1 - 2 = 7 for
    // player 1 and 9.5 - 0.5 - 2 = 7 for player 6.
    const int modstandere1[] = {2, 3, 4, 5};  // 3, 1, 2, 4: Buchholz 10
    const int modstandere6[] = {7, 4, 2, 5};  // 0.5, 2, 3, 4: Buchholz 9.5
    for (int k = 1; k <= 4; ++k) {
        // One player wins every game and the other loses every game, yet the corrections agree: in
        // Monrad the opponents' points count, not the result against them.
        Runde(*g, 1, k, modstandere1[k - 1], "1");
        Runde(*g, 6, k, modstandere6[k - 1], "0");
    }
    Beregn_Placering(*g);
    // Players without opponents have the sum 0 and 999 for both missing lowest scores, hence 0 -
    // 999 - 999 = -1998. Their tie-break levels stay at 999 because points alone place them.
    Kontroller(*g, {
                       {7.0, 2.0, 1.0, 3, 3},
                       {-1998, 999, 999, 2, 2},
                       {-1998, 999, 999, 6, 6},
                       {-1998, 999, 999, 5, 5},
                       {-1998, 999, 999, 1, 1},
                       {7.0, 2.0, 0.5, 4, 4},
                       {-1998, 999, 999, 7, 7},
                   });
}

TEST(Placering, MonradSecondLowestDecidesAndTheLowestIsDropped)
{
    auto g = Gruppe_Med_Point("M", "J", {2.0, 2.0, 1.0, 2.5, 4.0, 0.5, 2.0}, 3);
    // 7.5 - 1 - 2.5 = 4 here and 6.5 - 0.5 - 2 = 4 for player 2, so the second-lowest opponent,
    // 2.5 against 2.0, has to separate them.
    const int modstandere1[] = {3, 4, 5};  // 1, 2.5, 4
    const int modstandere2[] = {6, 7, 5};  // 0.5, 2, 4
    for (int k = 1; k <= 3; ++k) {
        Runde(*g, 1, k, modstandere1[k - 1], "½");
        Runde(*g, 2, k, modstandere2[k - 1], "½");
    }
    Beregn_Placering(*g);
    // The lowest opponent was not needed for the decision and must read 999 again.
    Kontroller(*g, {{4.0, 2.5, 999, 3, 3}, {4.0, 2.0, 999, 4, 4}});
    // Player 7 is also on 2.0 points, but his correction without opponents puts him last of the
    // three.
    EXPECT_EQ(-1998.0, g->Spillertabel[7].Korrektion_Point.Vaerdi());
    EXPECT_EQ(5, g->Spillertabel[7].Placering_Fra);
}

TEST(Placering, MonradWithOneOrNoOpponentSubtractsTheMarker)
{
    // player 1: one game, won by forfeit against 3.0 points, and a bye;
    // player 3: no opponent at all; both level with nobody
    auto g = Gruppe_Med_Point("M", "J", {2.0, 3.0, 1.0, 0.0}, 2);
    Runde(*g, 1, 1, 2, "+");
    Runde(*g, 1, 2, 99, "+");
    Runde(*g, 3, 1, 98, "-");
    g->Spillertabel[99].Turn_Resultat = 5.0;  // never looked at
    Beregn_Placering(*g);
    // The forfeited game still supplies an opponent: 3.0 - 3.0 - 999 = -999. Had record 99 counted
    // as a second one, 8.0 - 3.0 - 5.0 would give 0.
    EXPECT_EQ(-999.0, g->Spillertabel[1].Korrektion_Point.Vaerdi());
    EXPECT_EQ(-1998.0, g->Spillertabel[3].Korrektion_Point.Vaerdi());
}

TEST(Placering, MonradWithoutCorrectionComputesPlacesOnly)
{
    auto g = Gruppe_Med_Point("M", "N", {1.0, 1.0}, 1);
    Runde(*g, 1, 1, 2, "0");
    Runde(*g, 2, 1, 1, "1");
    Beregn_Placering(*g);
    // The game between the two does not break the tie, and the correction is 0 rather than a
    // negative marker.
    Kontroller(*g, {{0, 999, 999, 1, 2}, {0, 999, 999, 1, 2}});
}

TEST(Placering, SinglePlayerGroupIsFirst)
{
    auto g = testgruppe::Enkeltspiller(2000, {2100, 2200}, 1.5);
    Beregn_Placering(*g);
    Kontroller(*g, {{0, 999, 999, 1, 1}});
}

}  // namespace
