/*
 * Checks how round results are counted into points, rated games and forfeits, and how a group's
 * highest score and rating range are found. Each case builds a fresh group with the testgruppe
 * helpers, fills in rounds or totals, runs the counting function and reads the figures back from
 * the player records and the group. The second argument to Ny decides where points come from: with
 * "E" they are summed from the rounds, with "T" the entered total stands and the rounds only take
 * forfeits out of it. Players are numbered from 1.
 */
#include "rating/optaelling.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/enhed/testgruppe.h"

namespace {

using testgruppe::Ny;
using testgruppe::Parti;
using testgruppe::Runde;

// A blank " " and an empty "" are different results: against a player of the group the blank
// counts as a game, the empty one as nothing.
struct Rundeudfald {
    int modstander;
    const char* resultat;
};

// The points and the rated games are those of player 1, while ikke_ratede is the count for the
// whole group.
struct Enkelttilfaelde {
    const char* navn;
    std::vector<Rundeudfald> runder;
    double turn_resultat, ratet_resultat;
    int ratede_partier, ikke_ratede;
};

// One player's rounds in a Monrad group with individual results; the other
// players have no rounds and score nothing.
TEST(Optaelling, IndividualResultsOfOnePlayer)
{
    // In "mixed" the tournament result is 1 + ½ + 1 for the forfeit win = 2.5, and the rated
    // result leaves that win out, 1.5. Rated games are 1, ½, 0 and the blank, 4 in all; + and -
    // make the 2 unrated ones, and the empty result adds to neither.
    const Enkelttilfaelde tilfaelde[] = {
        {"mixed", {{2, "1"}, {3, "½"}, {4, "+"}, {5, "0"}, {6, " "}, {7, "-"}, {8, ""}}, 2.5, 1.5, 4, 2},
        {"blank against a player is a game", {{5, " "}, {6, " "}}, 0.0, 0.0, 2, 0},
        {"blank without opponent, withdrawn or bye is none", {{0, " "}, {98, " "}, {99, " "}, {90, " "}}, 0, 0, 0, 0},
        {"bye and withdrawal count as forfeits once", {{99, "+"}, {98, "-"}}, 1.0, 0.0, 0, 2},
        {"results count whatever the opponent", {{0, "1"}, {0, "½"}, {0, "0"}}, 1.5, 1.5, 3, 0},
        {"empty results count nothing", {{2, ""}, {3, ""}}, 0, 0, 0, 0},
        {"unknown characters count nothing", {{2, "x"}, {3, "*"}}, 0, 0, 0, 0},
    };
    for (const auto& t : tilfaelde) {
        // Ten players, so that opponents 2 to 8 in the cases are real players, and as many rounds
        // as the case has results.
        auto g = Ny("M", "E", 10, static_cast<int>(t.runder.size()), static_cast<int>(t.runder.size()));
        testgruppe::Ratings(*g, std::vector<int>(10, 1500));
        for (std::size_t k = 0; k < t.runder.size(); ++k)
            Runde(*g, 1, static_cast<int>(k) + 1, t.runder[k].modstander, t.runder[k].resultat);
        g->Spillertabel[1].Turn_Resultat = 7.0;  // recounted, not kept
        Optael_Resultater(*g);
        const Spiller& s = g->Spillertabel[1];
        EXPECT_EQ(t.turn_resultat, s.Turn_Resultat.Vaerdi()) << t.navn;
        EXPECT_EQ(t.ratet_resultat, s.Ratet_Resultat.Vaerdi()) << t.navn;
        EXPECT_EQ(t.ratede_partier, s.Ratede_Partier) << t.navn;
        EXPECT_EQ(t.ikke_ratede, g->Ikke_Ratede_Partier) << t.navn;
        // Nobody else has results, so the group's sums must equal the figures of player 1.
        EXPECT_EQ(t.turn_resultat, g->Registrerede_Points.Vaerdi()) << t.navn;
        EXPECT_EQ(t.ratet_resultat, g->Ratede_Points.Vaerdi()) << t.navn;
    }
}

TEST(Optaelling, TotalPointsLoseForfeitsFromTheRatedCount)
{
    auto g = Ny("M", "T", 10, 9, 9);
    testgruppe::Ratings(*g, std::vector<int>(10, 1500));
    // Meets opponents 2 to 10 in turn. Rounds 3, 5 and 7 are then set again, so those lines have
    // to follow the loop.
    for (int k = 1; k <= 9; ++k) Runde(*g, 1, k, k + 1, " ");
    Runde(*g, 1, 3, 4, "+");
    Runde(*g, 1, 5, 6, "-");
    Runde(*g, 1, 7, 8, "");  // a forfeit undone: played as normal
    g->Spillertabel[1].Turn_Resultat = 5.5;
    g->Spillertabel[2].Turn_Resultat = 3.0;
    Optael_Resultater(*g);
    const Spiller& s = g->Spillertabel[1];
    EXPECT_EQ(5.5, s.Turn_Resultat.Vaerdi());
    // The forfeit win in round 3 is worth a point that is not rated: 5.5 - 1 = 4.5. The loss in
    // round 5 takes no points but is no rated game either, leaving 9 - 2 = 7.
    EXPECT_EQ(4.5, s.Ratet_Resultat.Vaerdi());
    EXPECT_EQ(7, s.Ratede_Partier);
    // Player 2 has no rounds entered, so nothing is deducted: he keeps all 9 games and all 3
    // points.
    EXPECT_EQ(9, g->Spillertabel[2].Ratede_Partier);
    EXPECT_EQ(3.0, g->Spillertabel[2].Ratet_Resultat.Vaerdi());
    // Sums over both players: 5.5 + 3.0 registered and 4.5 + 3.0 rated.
    EXPECT_EQ(8.5, g->Registrerede_Points.Vaerdi());
    EXPECT_EQ(7.5, g->Ratede_Points.Vaerdi());
    EXPECT_EQ(2, g->Ikke_Ratede_Partier);
}

TEST(Optaelling, AForfeitBetweenTwoPlayersCountsOnce)
{
    for (const char* resultattype : {"E", "T"}) {
        auto g = Ny("M", resultattype, 8, 2, 2);
        // This forfeit concerns both player 7 and player 3 but adds one to the count; the bye
        // below has no second player and adds one more, which gives 2 with either result type.
        Parti(*g, 1, 7, 3, "-");  // player 3 won by forfeit
        Runde(*g, 2, 2, 99, "+");
        Optael_Resultater(*g);
        EXPECT_EQ(2, g->Ikke_Ratede_Partier) << resultattype;
    }
}

TEST(Optaelling, SinglePlayerGroupCountsRecordOneOnly)
{
    auto g = testgruppe::Enkeltspiller(2000, {2100, 2200, 2300}, 2.5);
    // Record 2 holds an opponent here. It gets a point and a result so that counting it by mistake
    // would show, with 3.5 registered points instead of 2.5.
    g->Spillertabel[2].Turn_Resultat = 1.0;
    g->Spillertabel[2].Resultat[1] = "1";
    // Copied after record 2 is filled in and before the count, or the comparison at the end would
    // prove nothing.
    const Spiller modstander_foer = g->Spillertabel[2];
    Optael_Resultater(*g);
    EXPECT_EQ(3, g->Spillertabel[1].Ratede_Partier);
    EXPECT_EQ(2.5, g->Spillertabel[1].Ratet_Resultat.Vaerdi());
    EXPECT_EQ(2.5, g->Registrerede_Points.Vaerdi());
    EXPECT_EQ(2.5, g->Ratede_Points.Vaerdi());
    EXPECT_EQ(0, g->Ikke_Ratede_Partier);
    // Compares the whole record byte for byte, so a write to any field of the opponent is noticed.
    EXPECT_EQ(0, std::memcmp(&modstander_foer, &g->Spillertabel[2], sizeof(Spiller)));
}

// The two lists must be equally long: the loop takes its length from ratings and indexes point
// with it.
struct Gruppetalstilfaelde {
    const char* type;
    std::vector<int> ratings;
    std::vector<double> point;
    double hoejeste;
    int min, max;
};

TEST(Optaelling, GroupStatisticsByTypeAndSize)
{
    // The highest score and the rating range are decided separately. All-vs-all with four players
    // gets both from the records, Monrad gets its highest score but keeps 0 to 9999 as range, and
    // three players or a single one get the fixed figures for both.
    const Gruppetalstilfaelde tilfaelde[] = {
        {"A", {1500, 1600, 1700}, {1, 1, 1}, 999.0, 0, 9999},
        {"A", {1700, 1600, 1550, 1500}, {1, 2.5, 2.5, 0}, 2.5, 1500, 1700},
        {"D", {1500, 1800, 1400, 1600}, {3, 1, 0.5, 4.5}, 4.5, 1400, 1800},
        {"M", {1500, 1600, 1700, 1800, 1900, 2000, 2100, 2200, 2300, 2400}, {1, 2, 3, 4, 5, 4.5, 3, 2, 1, 0}, 5.0, 0, 9999},
        {"M", {1500, 1600, 1700, 1800}, {0, 0, 0, 0}, 0.0, 0, 9999},
        {"E", {1500}, {3}, 999.0, 0, 9999},
        // a rating never entered is no rating of the group's range
        {"A", {1500, 0, 1550, 1600}, {1, 2.5, 2.5, 0}, 2.5, 1500, 1600},
    };
    for (const auto& t : tilfaelde) {
        const int n = static_cast<int>(t.ratings.size());
        auto g = Ny(t.type, "T", n, n - 1, n - 1);
        for (int i = 1; i <= n; ++i) {
            // The lists count from 0 and the players from 1, hence i - 1.
            g->Spillertabel[i].Rating = static_cast<std::int16_t>(t.ratings[static_cast<std::size_t>(i - 1)]);
            g->Spillertabel[i].Turn_Resultat = t.point[static_cast<std::size_t>(i - 1)];
        }
        Beregn_Gruppetal(*g);
        EXPECT_EQ(t.hoejeste, g->Hoejeste_Score.Vaerdi()) << t.type << n;
        EXPECT_EQ(t.min, g->Min_Rating) << t.type << n;
        EXPECT_EQ(t.max, g->Max_Rating) << t.type << n;
    }
}

}  // namespace
