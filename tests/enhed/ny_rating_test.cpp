/*
 * Checks the rating calculation from expected score and bonus to the change and the new rating.
 * Most tests fill a group and run Beregn_Alle. Those that need to alter a group figure first call
 * Optael_Resultater and Beregn_Gruppetal, change the figure, and then call Beregn_Ny_Rating, which
 * works from what the other two left in the group. A change made before Beregn_Gruppetal would be
 * lost for the figures it works out itself.
 */
#include "rating/ny_rating.h"

#include <gtest/gtest.h>

#include <vector>

#include "rating/beregn_alle.h"
#include "rating/optaelling.h"
#include "tests/enhed/testgruppe.h"

namespace {

using testgruppe::Parti;

struct Formeltilfaelde {
    const char* navn;
    int rating;
    std::vector<int> modstandere;
    double point;
    // forventet is given after rounding to the nearest 0.05, so a sum of 2.48 is listed as 2.50.
    double forventet, bonus;
    int tilvaekst, ny_rating;
};

// A single player's games: the expected score game by game, then bonus,
// rounding, band correction and floor.
TEST(Ny_Rating, RatingChangeOfOnePlayer)
{
    const std::vector<int> ti_mod_1504(10, 1504);
    // A point above or below the expected score is worth 45 in band 1, 30 in band 2, 20 in band 3
    // and 10 in band 4. The first row: 3.5 - 2.45 = 1.05, times 45 is 47.25, so 47. The bonus is
    // what the gain has above the threshold: with seven games 7.0 - 3.5 = 3.5, less 2.0 is 1.5,
    // and (3.5 + 1.5) × 20 = 100.
    const Formeltilfaelde tilfaelde[] = {
        {"example 1597", 1550, {1500, 1600, 1550, 1700, 1450}, 3.5, 2.45, 0, 47, 1597},
        {"bonus above 6.5 in nine games", 2100, {2100, 2100, 2100, 2100, 2100, 2100, 2100, 2100, 2900}, 7.5, 4.00, 1.0, 90, 2190},
        {"threshold 1.5 for five games", 2100, {2100, 2100, 2100, 2100, 2100}, 5.0, 2.50, 1.0, 70, 2170},
        {"threshold 2.0 for six games", 2100, std::vector<int>(6, 2100), 6.0, 3.00, 1.0, 80, 2180},
        {"threshold 2.0 for seven games", 2100, std::vector<int>(7, 2100), 7.0, 3.50, 1.5, 100, 2200},
        {"threshold 2.5 for eight games", 2100, std::vector<int>(8, 2100), 8.0, 4.00, 1.5, 110, 2210},
        {"threshold 3.0 for ten games", 2100, std::vector<int>(10, 2100), 10.0, 5.00, 2.0, 140, 2240},
        {"threshold 3.5 for eleven games", 2100, std::vector<int>(11, 2100), 11.0, 5.50, 2.5, 160, 2260},
        {"score at the threshold gives no bonus", 2100, std::vector<int>(6, 2100), 5.0, 3.00, 0, 40, 2140},
        {"1504.5 is 1505", 1500, ti_mod_1504, 5.0, 4.90, 0, 5, 1505},
        {"1601.5 is 1602", 1600, {1633, 1600}, 1.0, 0.95, 0, 2, 1602},
        {"1598.5 is 1599 before and after the band correction", 1600, {1567, 1600}, 1.0, 1.05, 0, -1, 1599},
        {"up from band 1", 1580, {1580, 1580}, 2.0, 1.00, 0, 45, 1617},
        {"down into band 1", 1610, {1645, 1645, 1645}, 0.0, 1.35, 0, -40, 1555},
        {"up from band 2", 1990, {1990, 1990}, 2.0, 1.00, 0, 30, 2013},
        {"down into band 2", 2010, {2010, 2010}, 0.0, 1.00, 0, -20, 1985},
        {"up from band 3", 2390, {2390, 2390}, 2.0, 1.00, 0, 20, 2405},
        {"down into band 3", 2405, {2405, 2405}, 0.0, 1.00, 0, -10, 2390},
        {"1599 is band 1", 1599, {1632, 1599}, 1.0, 0.95, 0, 2, 1601},
        {"staying in band 4", 2600, {2600, 2600}, 2.0, 1.00, 0, 10, 2610},
        {"floor", 1030, {1030, 1030}, 0.0, 1.00, 0, -45, 1000},
        {"forventet rounds 2.48 up", 1500, {1500, 1500, 1500, 1500, 1511}, 3.0, 2.50, 0, 23, 1523},
    };
    for (const auto& t : tilfaelde) {
        auto g = testgruppe::Enkeltspiller(t.rating, t.modstandere, t.point);
        Beregn_Alle(*g);
        const Spiller& s = g->Spillertabel[1];
        // Steps of 0.05 are not exact in binary, so the expected figure goes through the same
        // Real48 conversion before the two are compared for equality.
        EXPECT_EQ(Real48::Fra(t.forventet).Vaerdi(), s.Forventet.Vaerdi()) << t.navn;
        EXPECT_EQ(Real48::Fra(t.bonus).Vaerdi(), s.Bonus.Vaerdi()) << t.navn;
        // The change is taken before band correction and floor, so it need not equal the
        // difference between the ratings. From 1580 a gain of 45 reaches 1625; the 25 points above
        // 1600 are rescaled by 30/45 to 17, giving 1617. Downwards, 1610 falls to 1570 with a
        // change of -40, and the 30 points below 1600 grow to 45, giving 1555.
        EXPECT_EQ(t.tilvaekst, s.Tilvaekst) << t.navn;
        EXPECT_EQ(t.ny_rating, s.Ny_Rating) << t.navn;
    }
}

TEST(Ny_Rating, OwnResultsOfAMonradPlayer)
{
    struct Tilfaelde {
        const char* navn;
        std::vector<int> ratings;
        std::vector<const char*> resultater;  // player 1 against players 2, 3, ...
        double forventet;
        int tilvaekst, ny_rating;
    };
    const Tilfaelde tilfaelde[] = {
        {"example 1597", {1550, 1500, 1600, 1550, 1700, 1450}, {"1", "½", "1", "0", "1"}, 2.45, 47, 1597},
        // forfeits add no expected score, a loss, a blank and an empty result
        // do: 3 × 0.36 = 1.08, 1.10; 1451 is lifted by the top score, which
        // player 1 shares with the forfeit winners
        {"forfeits", {1500, 1600, 1600, 1600, 1600, 1600}, {"+", "-", "0", " ", ""}, 1.10, -49, 1500},
    };
    for (const auto& t : tilfaelde) {
        const int runder = static_cast<int>(t.resultater.size());
        auto g = testgruppe::Ny("M", "E", runder + 1, runder, runder);
        testgruppe::Ratings(*g, t.ratings);
        // Player 1 meets record k + 1 in round k, so the results stand in the order of the
        // opponents' ratings.
        for (int k = 1; k <= runder; ++k) Parti(*g, k, 1, k + 1, t.resultater[static_cast<std::size_t>(k - 1)]);
        Beregn_Alle(*g);
        const Spiller& s = g->Spillertabel[1];
        EXPECT_EQ(Real48::Fra(t.forventet).Vaerdi(), s.Forventet.Vaerdi()) << t.navn;
        EXPECT_EQ(t.tilvaekst, s.Tilvaekst) << t.navn;
        EXPECT_EQ(t.ny_rating, s.Ny_Rating) << t.navn;
    }
}

// All-vs-all of 1500, 1525, 1550 and 1625 (range 125) with every result
// entered; the expected score against the group's average replaces the game
// by game one while the rating range stays below 201.
std::unique_ptr<Gruppe_Type> Smal_Gruppe()
{
    // Rows are players and columns their opponents; the two cells of a pairing must add up to one
    // point, and the diagonal is empty.
    return testgruppe::Alle_Mod_Alle({1500, 1525, 1550, 1625}, {
                                                                  {"", "½", "0", "1"},
                                                                  {"½", "", "1", "0"},
                                                                  {"1", "0", "", "½"},
                                                                  {"0", "1", "½", ""},
                                                              });
}

TEST(Ny_Rating, GroupAverageRuleForAllVsAll)
{
    struct Tilfaelde {
        int max_rating;  // with Min_Rating 1500
        double spiller1, spiller2;
    };
    // The average is 6200 / 4 = 1550 with the player himself included. The formula therefore
    // counts four games, one of them against himself, and takes the 0.5 for that one off again.
    const Tilfaelde tilfaelde[] = {
        {1625, 1.20, 1.40},  // 4 × 0.43 - 0.5 = 1.22; 4 × 0.47 - 0.5 = 1.38
        {1700, 1.20, 1.40},  // range 200: the rule still holds
        {1701, 1.25, 1.35},  // range 201: game by game, 1.23 and 1.36
    };
    for (const auto& t : tilfaelde) {
        auto g = Smal_Gruppe();
        Optael_Resultater(*g);
        Beregn_Gruppetal(*g);
        EXPECT_EQ(1625, g->Max_Rating);
        // Set after Beregn_Gruppetal, which has just worked out 1625, so that only the rating
        // range changes and the players' ratings stay as they are.
        g->Max_Rating = static_cast<std::int16_t>(t.max_rating);
        Beregn_Ny_Rating(true, Real48{}, *g);
        EXPECT_EQ(Real48::Fra(t.spiller1).Vaerdi(), g->Spillertabel[1].Forventet.Vaerdi()) << t.max_rating;
        EXPECT_EQ(Real48::Fra(t.spiller2).Vaerdi(), g->Spillertabel[2].Forventet.Vaerdi()) << t.max_rating;
    }
}

TEST(Ny_Rating, GroupAverageRuleForDoubleAllVsAll)
{
    auto g = Smal_Gruppe();
    // With each pairing played twice the player counts twice in the average, so a whole point is
    // taken off instead of a half.
    testgruppe::Fordobl(*g);
    Beregn_Alle(*g);
    // player 1: 12 400 / 8 = 1550, 8 × 0.43 - 1 = 2.44; player 2: 8 × 0.47 - 1 = 2.76
    EXPECT_EQ(Real48::Fra(2.45).Vaerdi(), g->Spillertabel[1].Forventet.Vaerdi());
    EXPECT_EQ(Real48::Fra(2.75).Vaerdi(), g->Spillertabel[2].Forventet.Vaerdi());
    // the range rule off: game by game 2.46 and 2.72
    g->Max_Rating = 1701;
    // Only the last step is run again; Beregn_Alle would work out the highest rating anew and
    // bring the range back below 201.
    Beregn_Ny_Rating(true, Real48{}, *g);
    // 2.44 and 2.46 both round to 2.45, so player 1 looks the same under either rule and player 2
    // is the one that shows the switch.
    EXPECT_EQ(Real48::Fra(2.45).Vaerdi(), g->Spillertabel[1].Forventet.Vaerdi());
    EXPECT_EQ(Real48::Fra(2.70).Vaerdi(), g->Spillertabel[2].Forventet.Vaerdi());
}

TEST(Ny_Rating, GroupAverageRoundsHalfUp)
{
    // 1602 + 3 × 1616 = 6450; 6450 / 4 = 1612.5 is 1613, a difference of 11:
    // 4 × 0.48 - 0.5 = 1.42 (1612 would give 0.49 and 1.46)
    std::vector<std::vector<std::string>> remis(4, std::vector<std::string>(4, "½"));
    auto g = testgruppe::Alle_Mod_Alle({1602, 1616, 1616, 1616}, remis);
    Beregn_Alle(*g);
    // The wrong average would give 1.46, rounded to 1.45, so the result tells the two roundings
    // apart.
    EXPECT_EQ(Real48::Fra(1.40).Vaerdi(), g->Spillertabel[1].Forventet.Vaerdi());
}

TEST(Ny_Rating, FreeRoundOfAnOddGroupIsNoGameInTheAverage)
{
    // 7700 / 5 = 1540: 5 × 0.44 - 0.5 = 1.70; counting the free round would
    // divide by 6 instead
    std::vector<std::vector<std::string>> remis(5, std::vector<std::string>(5, "½"));
    auto g = testgruppe::Alle_Mod_Alle({1500, 1520, 1540, 1560, 1580}, remis);
    Beregn_Alle(*g);
    EXPECT_EQ(4, g->Spillertabel[1].Ratede_Partier);
    EXPECT_EQ(Real48::Fra(1.70).Vaerdi(), g->Spillertabel[1].Forventet.Vaerdi());
}

TEST(Ny_Rating, TopScoreGuardProtectsEveryPlayerWithTheTopScore)
{
    struct Tilfaelde {
        const char* runde2_1_mod_4;
        int ny_rating1, tilvaekst1, ny_rating2, tilvaekst2;
    };
    // Player 2 scores 1.5 where 2.00 is expected: -0.5 × 10 is -5, and the guard keeps his rating
    // at 2400 while the change still shows -5. Player 1 with 1.0 point loses 10 to 2390, and the
    // 10 points below 2400 are doubled by the band correction, giving 2380.
    const Tilfaelde tilfaelde[] = {
        {"½", 2380, -10, 2400, -5},  // player 2 alone on top with 1.5
        {"1", 2400, -5, 2400, -5},   // players 1 and 2 share it
    };
    for (const auto& t : tilfaelde) {
        auto g = testgruppe::Ny("M", "E", 4, 2, 2);
        testgruppe::Ratings(*g, {2400, 2400, 1500, 1500});
        Parti(*g, 1, 1, 3, "½");
        Parti(*g, 1, 2, 4, "1");
        Parti(*g, 2, 1, 4, t.runde2_1_mod_4);
        Parti(*g, 2, 2, 3, "½");
        Beregn_Alle(*g);
        EXPECT_EQ(t.ny_rating1, g->Spillertabel[1].Ny_Rating) << t.runde2_1_mod_4;
        EXPECT_EQ(t.tilvaekst1, g->Spillertabel[1].Tilvaekst) << t.runde2_1_mod_4;
        EXPECT_EQ(t.ny_rating2, g->Spillertabel[2].Ny_Rating) << t.runde2_1_mod_4;
        EXPECT_EQ(t.tilvaekst2, g->Spillertabel[2].Tilvaekst) << t.runde2_1_mod_4;
    }
}

TEST(Ny_Rating, TopScoreGuardComparesTournamentPointsWithForfeitWins)
{
    // player 2 tops the group with a forfeit win, so his rated points are
    // below everyone's tournament points
    auto g = testgruppe::Ny("M", "E", 4, 2, 2);
    testgruppe::Ratings(*g, {1500, 2400, 1500, 1500});
    Parti(*g, 1, 2, 4, "+");
    Parti(*g, 1, 1, 3, "½");
    Parti(*g, 2, 2, 3, "½");
    Parti(*g, 2, 1, 4, "½");
    Beregn_Alle(*g);
    EXPECT_EQ(1.5, g->Hoejeste_Score.Vaerdi());
    // Only the drawn game is rated: 0.5 against an expected 1.0 is -5. The 1.5 tournament points
    // match the top score, so the rating itself is kept.
    EXPECT_EQ(-5, g->Spillertabel[2].Tilvaekst);
    EXPECT_EQ(2400, g->Spillertabel[2].Ny_Rating);
}

// Player 1 rated 2100 in six rounds against 2100s, the sixth lost by forfeit,
// 5.0 points entered.
std::unique_ptr<Gruppe_Type> Gruppe_Med_Tabt_Uden_Spil()
{
    auto g = testgruppe::Ny("M", "T", 8, 6, 6);
    testgruppe::Ratings(*g, {2100, 2100, 2100, 2100, 2100, 2100, 2100, 2100});
    // The forfeit in round six adds nothing to the expected score, but the round still counts when
    // all games of the group are counted.
    for (int k = 1; k <= 6; ++k) testgruppe::Runde(*g, 1, k, k + 1, k == 6 ? "-" : " ");
    testgruppe::Point(*g, 1, 5.0);
    return g;
}

TEST(Ny_Rating, WhatIfCountsAllGamesOfTheGroupWithTheAssumedScore)
{
    struct Tilfaelde {
        bool egne;
        double antaget;
        double bonus;
        int ny_rating;
    };
    // The rated games give 2.50 expected. With the player's own 5.0 points the gain is 2.5, the
    // bonus 1.0, and 3.5 × 20 = 70. As an assumed score over six games the same 5.0 has the higher
    // threshold, so the bonus is 0.5 and the change 60.
    const Tilfaelde tilfaelde[] = {
        {true, 0.0, 1.0, 2170},   // own: five games, threshold 1.5
        {true, 3.0, 1.0, 2170},   // the assumed score is not looked at
        {false, 5.0, 0.5, 2160},  // six games, threshold 2.0
        {false, 0.0, 0.0, 2050},
        {false, 6.0, 1.5, 2200},
    };
    for (const auto& t : tilfaelde) {
        auto g = Gruppe_Med_Tabt_Uden_Spil();
        Optael_Resultater(*g);
        Beregn_Gruppetal(*g);
        // No score reaches 999, so the top score guard cannot lift the 2050 of the case with an
        // assumed score of 0.0. It has to be set after Beregn_Gruppetal, which works out the
        // group's figures.
        g->Hoejeste_Score = 999.0;
        Beregn_Ny_Rating(t.egne, Real48::Fra(t.antaget), *g);
        const Spiller& s = g->Spillertabel[1];
        EXPECT_EQ(Real48::Fra(2.50).Vaerdi(), s.Forventet.Vaerdi()) << t.egne << t.antaget;
        EXPECT_EQ(t.bonus, s.Bonus.Vaerdi()) << t.egne << t.antaget;
        EXPECT_EQ(t.ny_rating, s.Ny_Rating) << t.egne << t.antaget;
    }
}

}  // namespace
