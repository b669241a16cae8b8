/*
 * Checks the table of expected scores and the two functions that use it. A row gives the
 * lower-rated player's share in hundredths for rating differences up to its upper bound, and the
 * higher-rated player gets the rest of 100. The tests go from the shape of the table, over lookups
 * at its bounds and beyond them, to the stored Real48 value.
 */
#include "rating/forventning.h"

#include <gtest/gtest.h>

#include <cstring>

#include "rating/afrunding.h"

namespace {

TEST(Forventning, TableHas51ContiguousBracketsFallingByOneHundredth)
{
    ASSERT_EQ(51u, Forventningstabel.size());
    for (std::size_t k = 0; k < Forventningstabel.size(); ++k) {
        EXPECT_EQ(50 - static_cast<int>(k), Forventningstabel[k].Lavere) << k;
        if (k > 0) {
            EXPECT_LT(Forventningstabel[k - 1].Til, Forventningstabel[k].Til) << k;
        }
    }
    // Row 38 belongs to 50 - 38 = 12 hundredths: a difference of 342 still gives 12, and 343 gives
    // 11.
    EXPECT_EQ(342, Forventningstabel[38].Til);
    EXPECT_EQ(735, Forventningstabel[49].Til);
    EXPECT_EQ(9999, Forventningstabel[50].Til);
}

// Both bounds of every bracket, from either side of the board.
TEST(Forventning, BothBoundsOfEveryBracket)
{
    int fra = 0;
    for (const auto& raekke : Forventningstabel) {
        // The last row's bound of 9999 is only a catch-all, so the largest difference tried is
        // capped.
        const int til = raekke.Til < Stoerste_Forskel ? raekke.Til : Stoerste_Forskel;
        for (int forskel : {fra, til}) {
            EXPECT_EQ(raekke.Lavere, Forventet_Hundrededele(1000, 1000 + forskel)) << forskel;
            const int hoejere = forskel == 0 ? 50 : 100 - raekke.Lavere;
            EXPECT_EQ(hoejere, Forventet_Hundrededele(1000 + forskel, 1000)) << forskel;
        }
        // The rows hold no lower bound; a bracket begins one above the end of the one before.
        fra = raekke.Til + 1;
    }
}

TEST(Forventning, BothPlayersOfAGameAddUpToOne)
{
    for (int forskel = 0; forskel <= 2000; ++forskel)
        EXPECT_EQ(100, Forventet_Hundrededele(1000, 1000 + forskel) + Forventet_Hundrededele(1000 + forskel, 1000));
}

TEST(Forventning, DifferencesBeyondTheTableTakeTheLastBracket)
{
    EXPECT_EQ(0, Forventet_Hundrededele(1000, 3001));
    EXPECT_EQ(100, Forventet_Hundrededele(9999, 0));
    // The difference is 65535, which does not fit in 16 bits, so it must be formed in a wider
    // type.
    EXPECT_EQ(0, Forventet_Hundrededele(-32768, 32767));
    EXPECT_EQ(100, Forventet_Hundrededele(32767, -32768));
}

TEST(Forventning, BeregnForventetGivesTheStoredHundredths)
{
    struct Tilfaelde {
        std::int16_t egen, modstander;
        int hundrededele;
    };
    const Tilfaelde tilfaelde[] = {
        {1500, 1500, 50}, {1500, 1503, 50}, {1503, 1500, 50}, {1500, 1504, 49}, {1504, 1500, 51},
        {1500, 1842, 12}, {1842, 1500, 88}, {1500, 1843, 11}, {1843, 1500, 89}, {1500, 2235, 1},
        {2235, 1500, 99}, {1500, 2236, 0},  {2236, 1500, 100}, {1000, 3000, 0}, {3000, 1000, 100},
        {1500, 1600, 36}, {1600, 1500, 64},
    };
    for (const auto& t : tilfaelde) {
        const Real48 r = Beregn_Forventet(t.egen, t.modstander);
        const Real48 vent = Real48_Af_Dele(t.hundrededele, Hundrededele);
        // Comparing the six bytes demands the identical stored number, not merely one close to it.
        EXPECT_EQ(0, std::memcmp(vent.byte, r.byte, 6)) << t.egen << " - " << t.modstander;
    }
}

}  // namespace
