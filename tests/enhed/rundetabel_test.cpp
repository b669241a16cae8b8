/*
 * Checks the pairing table that Byg_Rundetabel works out from a group's type and number of
 * players. Gruppe_Med sets just those two inputs; the builder fills in the counts, opponents,
 * colours and blank results, and the tests read them back from Spillertabel, where players and
 * rounds count from 1. Small groups are compared with written-out tables through Skema, larger
 * ones by rules that need no table. Opponent 0 with a blank colour is a free round.
 */
#include "group/rundetabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

std::unique_ptr<Gruppe_Type> Gruppe_Med(std::string_view type, int spillere)
{
    auto g = std::make_unique<Gruppe_Type>();
    g->Turneringstype = type;
    g->Antal_Spillere = static_cast<std::int16_t>(spillere);
    return g;
}

// One line per player: opponent and colour of each round, "-" for no colour.
std::vector<std::string> Skema(const Gruppe_Type& g)
{
    std::vector<std::string> linjer;
    for (int i = 1; i <= g.Antal_Spillere; ++i) {
        std::string linje;
        for (int k = 1; k <= g.Antal_Runder; ++k) {
            // A free round comes out as "0-", and "4H" is white against player 4.
            const auto farve = g.Spillertabel[i].Farve[k].tekst();
            linje += (k > 1 ? " " : "") + std::to_string(g.Spillertabel[i].Modstander[k]) +
                     (farve == " " ? "-" : std::string(farve));
        }
        linjer.push_back(linje);
    }
    return linjer;
}

// Four players: the fixed place of player 4 and the colour rules in turn;
// three players twice: free rounds, and the second cycle reversing colours.
TEST(Rundetabel, SmallGroupsMeetAsTheScheduleSays)
{
    struct Tilfaelde {
        std::string_view type;
        int spillere, partier, runder;
        std::vector<std::string> skema;
    };
    // In the first group player 1 opens with 4H and player 4 answers with 1S. In the double group
    // of three, player 1's 2H in round 2 returns as 2S in round 5, one cycle later; each player
    // has 2 * (3 - 1) = 4 games over 2 * 3 = 6 rounds.
    const Tilfaelde tilfaelde[] = {
        {"A", 4, 3, 3, {"4H 2H 3S", "3H 1S 4H", "2S 4S 1H", "1S 3H 2S"}},
        {"D", 3, 4, 6, {"0- 2H 3S 0- 2S 3H", "3H 1S 0- 3S 1H 0-", "2S 0- 1H 2H 0- 1S"}},
    };
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(std::string(t.type) + " with " + std::to_string(t.spillere));
        auto g = Gruppe_Med(t.type, t.spillere);
        Byg_Rundetabel(*g);
        EXPECT_EQ(t.partier, g->Antal_Partier);
        EXPECT_EQ(t.runder, g->Antal_Runder);
        EXPECT_EQ(t.skema, Skema(*g));
    }
}

TEST(Rundetabel, AnOddGroupGivesEachPlayerOneFreeRound)
{
    auto g = Gruppe_Med("A", 5);
    Byg_Rundetabel(*g);
    EXPECT_EQ(4, g->Antal_Partier);
    EXPECT_EQ(5, g->Antal_Runder);
    for (int i = 1; i <= 5; ++i)
        for (int k = 1; k <= 5; ++k) {
            // Player i sits out round 2i - 1, taken modulo 5: players 1 to 5 are free in rounds 1,
            // 3, 5, 2 and 4, so no two share a free round.
            const bool fri = (2 * i - 1 - k) % 5 == 0;
            EXPECT_EQ(fri, g->Spillertabel[i].Modstander[k] == 0) << "player " << i << " round " << k;
            if (fri) {
                EXPECT_EQ(" ", g->Spillertabel[i].Farve[k].tekst());
            }
        }
}

// Whatever the size: in every round each player meets one opponent who meets
// him back with the other colour, or has a free round; within a cycle every
// pair meets exactly once.
TEST(Rundetabel, EveryGroupSizeGivesASoundSchedule)
{
    struct Stoerrelse {
        std::string_view type;
        int fra, til;
    };
    for (const auto& [type, fra, til] : {Stoerrelse{"A", 3, 20}, Stoerrelse{"D", 3, 12}})
        for (int n = fra; n <= til; ++n) {
            SCOPED_TRACE(std::string(type) + " with " + std::to_string(n));
            auto g = Gruppe_Med(type, n);
            Byg_Rundetabel(*g);
            // With an odd number somebody sits out each round, so a cycle takes n rounds instead
            // of n - 1: five and six players both need 5.
            const int cyklus = n % 2 == 1 ? n : n - 1;
            const int cykler = type == "D" ? 2 : 1;
            EXPECT_EQ(cykler * (n - 1), g->Antal_Partier);
            EXPECT_EQ(cykler * cyklus, g->Antal_Runder);
            for (int c = 0; c < cykler; ++c) {
                // A new set for each cycle, since a double group rightly pairs the same two again
                // in the second.
                std::set<std::pair<int, int>> par;
                for (int k = c * cyklus + 1; k <= (c + 1) * cyklus; ++k)
                    for (int i = 1; i <= n; ++i) {
                        const Spiller& s = g->Spillertabel[i];
                        const int o = s.Modstander[k];
                        EXPECT_EQ(" ", s.Resultat[k].tekst());
                        if (o == 0) {
                            EXPECT_EQ(" ", s.Farve[k].tekst());
                            continue;
                        }
                        // Ends the test on failure, because o is the index into Spillertabel on
                        // the next line.
                        ASSERT_TRUE(o >= 1 && o <= n && o != i);
                        const Spiller& m = g->Spillertabel[o];
                        EXPECT_EQ(i, m.Modstander[k]);
                        EXPECT_TRUE((s.Farve[k] == "H" && m.Farve[k] == "S") ||
                                    (s.Farve[k] == "S" && m.Farve[k] == "H"))
                            << "round " << k << ": " << i << " against " << o;
                        if (i < o) {
                            EXPECT_TRUE(par.insert({i, o}).second) << i << " and " << o << " meet twice";
                        }
                    }
                // No pair went in twice, so the full count, 10 for five players, proves that none
                // is missing.
                EXPECT_EQ(static_cast<std::size_t>(n * (n - 1) / 2), par.size());
            }
        }
}

TEST(Rundetabel, RebuildingClearsTheRewrittenRoundsAndNothingElse)
{
    auto g = Gruppe_Med("A", 6);
    // Fills one record beyond the six players and every round up to Max_Runder, so that a write
    // outside the schedule shows.
    for (int i = 1; i <= 7; ++i)
        for (int k = 1; k <= Max_Runder; ++k) {
            g->Spillertabel[i].Modstander[k] = 42;
            g->Spillertabel[i].Resultat[k] = "1";
            g->Spillertabel[i].Farve[k] = "H";
        }
    Byg_Rundetabel(*g);
    ASSERT_EQ(5, g->Antal_Runder);
    for (int i = 1; i <= 7; ++i)
        for (int k = 1; k <= Max_Runder; ++k) {
            const Spiller& s = g->Spillertabel[i];
            const bool omskrevet = i <= 6 && k <= 5;
            EXPECT_EQ(omskrevet ? " " : "1", s.Resultat[k].tekst()) << i << "/" << k;
            if (!omskrevet) {
                EXPECT_EQ(42, s.Modstander[k]) << i << "/" << k;
                EXPECT_EQ("H", s.Farve[k].tekst()) << i << "/" << k;
            }
        }
}

}  // namespace
