/*
 * Checks that Beregn_Alle depends on the entered data and not on what earlier calculations left
 * behind. The tests take a byte copy of the computed state, disturb that state or simply run
 * again, and compare copies after a new run. Grupper supplies Monrad, all-vs-all, doubled and
 * single-player groups, so the same demands are made of each type. The last test instead checks
 * the totals of a generated group against the number of games.
 */
#include "rating/beregn_alle.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/enhed/testgruppe.h"

namespace {

// Every byte the recalculation may write: the player records, and the group
// totals and statistics.
struct Aftryk {
    // Kept apart because one test compares the totals in full but just the leading part of the
    // records.
    std::vector<std::uint8_t> poster, totaler;
    bool operator==(const Aftryk&) const = default;
};

Aftryk Aftryk_Af(const Gruppe_Type& g)
{
    Aftryk a;
    const auto tilfoej = [](std::vector<std::uint8_t>& til, const void* felt, std::size_t stoerrelse) {
        const auto* b = static_cast<const std::uint8_t*>(felt);
        til.insert(til.end(), b, b + stoerrelse);
    };
    // Takes the whole table, unused records included, which requires post to hold its records
    // inline.
    tilfoej(a.poster, g.Spillertabel.post.data(), sizeof(g.Spillertabel.post));
    tilfoej(a.totaler, &g.Registrerede_Points, sizeof(Real48));
    tilfoej(a.totaler, &g.Ratede_Points, sizeof(Real48));
    tilfoej(a.totaler, &g.Hoejeste_Score, sizeof(Real48));
    for (std::int16_t tal : {g.Ikke_Ratede_Partier, g.Max_Rating, g.Min_Rating}) tilfoej(a.totaler, &tal, sizeof tal);
    return a;
}

std::vector<std::unique_ptr<Gruppe_Type>> Grupper()
{
    std::vector<std::unique_ptr<Gruppe_Type>> grupper;
    grupper.push_back(testgruppe::Monrad(80, 19, 1));
    grupper.push_back(testgruppe::Monrad(10, 9, 2, "N"));
    std::vector<std::vector<std::string>> krydstabel(5, std::vector<std::string>(5, "½"));
    // Player 1 beats player 2 and the rest are draws; the two mirrored cells must agree.
    krydstabel[0][1] = "1";
    krydstabel[1][0] = "0";
    grupper.push_back(testgruppe::Alle_Mod_Alle({1500, 1560, 1620, 1680, 1690}, krydstabel));
    grupper.push_back(testgruppe::Alle_Mod_Alle({1500, 1560, 1620, 1680, 1690}, krydstabel));
    testgruppe::Fordobl(*grupper.back());
    grupper.push_back(testgruppe::Enkeltspiller(2000, {2100, 2200, 2300, 2050, 1990, 2400, 2150}, 5.5));
    return grupper;
}

TEST(Beregn_Alle, ASecondRunChangesNothing)
{
    for (auto& g : Grupper()) {
        Beregn_Alle(*g);
        const auto foer = Aftryk_Af(*g);
        Beregn_Alle(*g);
        EXPECT_TRUE(foer == Aftryk_Af(*g)) << g->Turneringstype.tekst() << g->Antal_Spillere;
    }
}

// The round table's what-if rows and the Monrad last-round table's columns
// overwrite the computed fields; the closing recalculation restores them all.
TEST(Beregn_Alle, RestoresEveryFieldAfterWhatIfRuns)
{
    for (auto& g : Grupper()) {
        Beregn_Alle(*g);
        const auto foer = Aftryk_Af(*g);
        testgruppe::Hvad_Hvis_Koersler(*g);
        // Guards the test itself: if the what-if runs changed nothing, the restoration below would
        // prove nothing.
        EXPECT_FALSE(foer == Aftryk_Af(*g));
        Beregn_Alle(*g);
        EXPECT_TRUE(foer == Aftryk_Af(*g)) << g->Turneringstype.tekst() << g->Antal_Spillere;
    }
}

TEST(Beregn_Alle, RecomputesWhateverTheComputedFieldsHeld)
{
    for (auto& g : Grupper()) {
        Beregn_Alle(*g);
        const auto foer = Aftryk_Af(*g);
        // offsets 193..215; the candidate mark of a player not examined stays
        for (Spiller& s : g->Spillertabel.post)
            std::memset(reinterpret_cast<std::uint8_t*>(&s) + offsetof(Spiller, Ratet_Resultat), 0xA5,
                        offsetof(Spiller, Kandidat) - offsetof(Spiller, Ratet_Resultat));
        // A run that added to these old totals, or left one of them standing, would differ from
        // the first copy.
        g->Registrerede_Points = 123.5;
        g->Hoejeste_Score = -4.0;
        g->Ikke_Ratede_Partier = 77;
        g->Min_Rating = 1;
        g->Max_Rating = 2;
        Beregn_Alle(*g);
        const auto efter = Aftryk_Af(*g);
        // records beyond the group's players are not the calculation's
        const int i_brug = g->Turneringstype == "E" ? 1 : g->Antal_Spillere;
        // Compares the first i_brug records; a group of type "E" has one computed player, however
        // many opponents it lists.
        EXPECT_EQ(0, std::memcmp(foer.poster.data(), efter.poster.data(), static_cast<std::size_t>(i_brug) * sizeof(Spiller)))
            << g->Turneringstype.tekst();
        EXPECT_TRUE(foer.totaler == efter.totaler) << g->Turneringstype.tekst();
    }
}

TEST(Beregn_Alle, GeneratedMonradGroupIsCountedInFull)
{
    // 760 games, each worth one point; a forfeit's point is not rated and
    // the game counts for neither player
    auto g = testgruppe::Monrad(80, 19, 1);
    Beregn_Alle(*g);
    const int uden_spil = g->Ikke_Ratede_Partier;
    // Without a forfeit in the generated group, the subtractions below would go untested.
    EXPECT_GT(uden_spil, 0);
    int partier = 0;
    for (int i = 1; i <= 80; ++i) partier += g->Spillertabel[i].Ratede_Partier;
    // A rated game is counted once for each of its two players. With 10 forfeits the sum would be
    // 2 * 750 = 1500.
    EXPECT_EQ(2 * (760 - uden_spil), partier);
    EXPECT_EQ(760.0, g->Registrerede_Points.Vaerdi());
    EXPECT_EQ(760.0 - uden_spil, g->Ratede_Points.Vaerdi());
}

}  // namespace
