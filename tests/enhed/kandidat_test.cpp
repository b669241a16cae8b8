/*
 * Checks how a player earns the candidate mark, from the percentage for an average rating, through
 * the score required in tenths of a point, to the "K" or blank left in Spillertabel. The two
 * helper functions are tested alone first. The later tests build a group with player 1 as the one
 * examined, run Beregn_Alle or Beregn_Kandidat, and read the mark back. Beregn_Alle works from the
 * points and results in the group, while Beregn_Kandidat can be given an assumed score.
 */
#include "rating/kandidat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rating/beregn_alle.h"
#include "tests/enhed/testgruppe.h"

namespace {

using testgruppe::Runde;

TEST(Kandidat, PercentageAtBothBoundsOfEveryBracket)
{
    EXPECT_EQ(0, Kandidatprocent_For(0));
    int fra = 0;
    // Til is the inclusive top of a bracket, so the next one starts at Til + 1: 2050 still gives
    // 100 and 2051 gives 85. As fra starts at 0, the first bracket has to be the one with 0
    // percent.
    for (const auto& r : Kandidatprocent) {
        EXPECT_EQ(r.Procent, Kandidatprocent_For(fra)) << fra;
        EXPECT_EQ(r.Procent, Kandidatprocent_For(r.Til)) << r.Til;
        fra = r.Til + 1;
    }
    EXPECT_EQ(100, Kandidatprocent_For(1900));
    EXPECT_EQ(100, Kandidatprocent_For(2050));
    EXPECT_EQ(85, Kandidatprocent_For(2051));
    EXPECT_EQ(40, Kandidatprocent_For(2450));
    EXPECT_EQ(36, Kandidatprocent_For(2451));
}

TEST(Kandidat, RequiredScoreRoundsToTheNearestHalfPoint)
{
    struct Tilfaelde {
        int partier, procent, tiendele;
    };
    // The product is first rounded to whole tenths, and its last digit then decides: 1 and 2 go
    // down to the full point, 3 and 4 up to the half, 6 and 7 down to the half, 8 and 9 up to the
    // next point.
    const Tilfaelde tilfaelde[] = {
        {8, 83, 65},    // 6.64: 66, digit 6
        {9, 85, 75},    // 7.65: 77 (76.5 up), digit 7
        {15, 85, 130},  // 12.75: 128, digit 8
        {7, 100, 70},   // digit 0
        {7, 73, 50},    // 5.11: 51, digit 1
        {8, 40, 30},    // 3.2: 32, digit 2
        {7, 76, 55},    // 5.32: 53, digit 3
        {12, 53, 65},   // 6.36: 64, digit 4
        {10, 36, 35},   // 3.6: 36, digit 6
        {19, 47, 90},   // 8.93: 89, digit 9
        {11, 57, 65},   // 6.27: 63, digit 3
        {19, 50, 95},   // 9.5: digit 5
    };
    for (const auto& t : tilfaelde)
        EXPECT_EQ(t.tiendele, Kandidat_Tiendele(t.partier, t.procent)) << t.partier << " games, " << t.procent << " %";
}

// A Monrad group with total points: player 1 and his opponents in rounds
// 1..runder as records 2, 3, ...
std::unique_ptr<Gruppe_Type> Monradgruppe(int spillere, int runder, int rating, int modstander, double point)
{
    auto g = testgruppe::Ny("M", "T", spillere, runder, runder);
    // One rating for player 1 and one per round for the opponents; record 1 gets its own rating
    // afterwards, so the order of these two lines matters.
    testgruppe::Ratings(*g, std::vector<int>(static_cast<std::size_t>(runder) + 1, modstander));
    g->Spillertabel[1].Rating = static_cast<std::int16_t>(rating);
    for (int k = 1; k <= runder; ++k) Runde(*g, 1, k, k + 1, " ");
    testgruppe::Point(*g, 1, point);
    return g;
}

TEST(Kandidat, MarkByScoreAgainstTheFieldsStrength)
{
    struct Tilfaelde {
        const char* navn;
        int rating, modstander;
        double point;
        const char* kandidat;
    };
    // The average includes the player's own rating, hence 9 ratings for 8 games. At 2051 the
    // demand is 85 % of 8, 6.8 and so 7.0; an average left at 2050 would demand all 8.
    const Tilfaelde tilfaelde[] = {
        {"18 800 / 9 is 2089: 83 %, 6.5 required", 2000, 2100, 6.5, "K"},
        {"one half point short", 2000, 2100, 6.0, " "},
        // 18 450 / 9 = 2050 exactly still rounds up to 2051: 85 %, 7.0
        {"exact average rounds up", 2050, 2050, 7.0, "K"},
        {"1900 to 2050 requires every game", 1950, 1950, 7.5, " "},
        {"every game won", 1950, 1950, 8.0, "K"},
    };
    for (const auto& t : tilfaelde) {
        auto g = Monradgruppe(9, 8, t.rating, t.modstander, t.point);
        Beregn_Alle(*g);
        EXPECT_EQ(t.kandidat, g->Spillertabel[1].Kandidat.tekst()) << t.navn;
    }
}

TEST(Kandidat, OnlyGroupsOfSomeSizeAreExamined)
{
    struct Tilfaelde {
        const char* type;
        int spillere, partier;
        bool undersoegt;
    };
    const Tilfaelde tilfaelde[] = {
        {"M", 8, 7, true}, {"M", 7, 7, false}, {"M", 8, 6, false}, {"A", 7, 6, false},
        {"E", 1, 7, true}, {"E", 1, 6, false}, {"A", 8, 7, true},
    };
    for (const auto& t : tilfaelde) {
        auto g = testgruppe::Ny(t.type, "T", t.spillere, t.partier, t.partier);
        // The "E" groups have one player but opponents in records 2 to 8, so ratings are filled in
        // beyond the group's own size.
        for (int i = 1; i <= 20; ++i) g->Spillertabel[i].Rating = 2100;
        for (int k = 1; k <= t.partier; ++k) Runde(*g, 1, k, k + 1, " ");
        g->Spillertabel[1].Kandidat = "K";  // a mark from an earlier examination; no points now
        Beregn_Kandidat(true, Real48{}, *g);
        // An examined player without points loses the old "K" to a blank; where the group is too
        // small or has too few games the "K" stays, which tells "not examined" from "failed".
        EXPECT_EQ(t.undersoegt ? " " : "K", g->Spillertabel[1].Kandidat.tekst()) << t.type << t.spillere << "/" << t.partier;
    }
}

TEST(Kandidat, WeakFieldLeavesThePreviousMark)
{
    for (const char* foer : {"K", " ", ""}) {
        // 2000 + 7 × 1883 = 15 181; 15 181 / 8 is 1897.6, rounded up 1898
        auto g = Monradgruppe(8, 7, 2000, 1883, 7.0);
        // All games are won here, so only the low average can keep the mark from being given.
        g->Spillertabel[1].Kandidat = foer;
        Beregn_Alle(*g);
        EXPECT_EQ(foer, g->Spillertabel[1].Kandidat.tekst());
    }
    // 2000 + 7 × 1886 = 15 202; / 8 = 1900.25, rounded up 1901: examined
    auto g = Monradgruppe(8, 7, 2000, 1886, 7.0);
    Beregn_Alle(*g);
    EXPECT_EQ("K", g->Spillertabel[1].Kandidat.tekst());
}

TEST(Kandidat, ForfeitOpponentsCountByesAndWithdrawalsDoNot)
{
    // six opponents rated 2100, one beaten by forfeit, and a bye: 14 600 / 7
    // is 2085.7, 2086: 83 % of 7 games is 6.0 points; four wins, the forfeit
    // win and the bye give 6.0 tournament points but 4.0 rated points
    auto g = testgruppe::Ny("M", "E", 8, 7, 7);
    testgruppe::Ratings(*g, {2000, 2100, 2100, 2100, 2100, 2100, 2100, 2100});
    const char* resultater[] = {"1", "1", "1", "1", "0", "+"};
    for (int k = 1; k <= 6; ++k) testgruppe::Parti(*g, k, 1, k + 1, resultater[k - 1]);
    Runde(*g, 1, 7, 99, "+");  // record 99 rated 0 would drop the average below 1900
    Beregn_Alle(*g);
    EXPECT_EQ(6.0, g->Spillertabel[1].Turn_Resultat.Vaerdi());
    EXPECT_EQ("K", g->Spillertabel[1].Kandidat.tekst());
    // The withdrawal takes the bye's point away: 5.0 against the 6.0 required, with the average
    // unchanged.
    Runde(*g, 1, 7, 98, "-");
    Beregn_Alle(*g);
    EXPECT_EQ(" ", g->Spillertabel[1].Kandidat.tekst());
}

TEST(Kandidat, DoubleAllVsAllCountsThePlayersOwnRatingTwice)
{
    // 2 × 2400 + 14 × 2000 = 32 800; / 16 = 2050, rounded up 2051: 85 % of
    // 14 games is 11.9, 12.0 required (counted once: 2027 and 100 %)
    auto g = testgruppe::Ny("D", "T", 8, 14, 14);
    testgruppe::Ratings(*g, {2400, 2000, 2000, 2000, 2000, 2000, 2000, 2000});
    // Rounds 1 to 7 meet records 2 to 8 and rounds 8 to 14 meet them again.
    for (int k = 1; k <= 14; ++k) Runde(*g, 1, k, (k - 1) % 7 + 2, " ");
    testgruppe::Point(*g, 1, 12.0);
    Beregn_Alle(*g);
    EXPECT_EQ("K", g->Spillertabel[1].Kandidat.tekst());
}

TEST(Kandidat, WhatIfComparesTheAssumedScore)
{
    // The group itself holds 0.0 points, so a "K" can come only from the assumed score.
    auto g = Monradgruppe(9, 8, 2000, 2100, 0.0);
    for (double antaget : {6.0, 6.5, 8.0}) {
        Beregn_Kandidat(false, Real48::Fra(antaget), *g);
        EXPECT_EQ(antaget >= 6.5 ? "K" : " ", g->Spillertabel[1].Kandidat.tekst()) << antaget;
    }
}

}  // namespace
