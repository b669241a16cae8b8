/*
 * Checks the integer rounding of fractions, the adjustment of a number's last digit, and the
 * conversion of hundredths and quarters to the six-byte Real48. Two tests walk tables of input and
 * expected output. The conversion tests sweep whole ranges, comparing hundredths with a reference
 * built by integer arithmetic alone, so floating-point error cannot hide in the expected bytes.
 */
#include "rating/afrunding.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

TEST(Afrunding, FractionsRoundHalvesAwayFromZero)
{
    struct Tilfaelde {
        std::int64_t taeller, naevner, afrundet;
    };
    // 6450/4 is 1612.5 and gives 1613, while -6450/4 gives -1613; -149/100 lies short of the half
    // and gives -1.
    const Tilfaelde tilfaelde[] = {
        {150450, 100, 1505}, {150449, 100, 1504}, {-150, 100, -2}, {-149, 100, -1}, {-151, 100, -2},
        {6450, 4, 1613},     {6449, 4, 1612},     {-6450, 4, -1613}, {50, 30, 2},    {-45, 30, -2},
        {-44, 30, -1},       {0, 7, 0},           {18000, 9, 2000},  {2, 3, 1},      {1, 3, 0},
    };
    for (const auto& t : tilfaelde) EXPECT_EQ(t.afrundet, Afrund_Broek(t.taeller, t.naevner)) << t.taeller << "/" << t.naevner;
}

TEST(Afrunding, LastDigitRuleForEveryDigitAndSign)
{
    struct Tilfaelde {
        int foer, efter;
    };
    const Tilfaelde tilfaelde[] = {
        {240, 240}, {241, 240}, {242, 240}, {243, 245}, {244, 245}, {245, 245},
        {246, 245}, {247, 245}, {248, 250}, {249, 250}, {0, 0},     {1, 0},
        {3, 5},     {-26, -27}, {-21, -22}, {-22, -24}, {-23, -21}, {-24, -23},
        {-25, -25}, {-28, -26}, {-50, -50}, {66, 65},   {77, 75},   {128, 130},
    };
    for (const auto& t : tilfaelde) EXPECT_EQ(t.efter, Juster_Sidste_Ciffer(t.foer)) << t.foer;
}

// The correctly rounded Real48 of the exact decimal c / 100, by integers.
std::array<std::uint8_t, 6> Eksakt_Real48_Af_Hundrededele(int c)
{
    std::array<std::uint8_t, 6> byte{};
    if (c == 0) return byte;
    using Stort = unsigned __int128;
    const Stort a = static_cast<Stort>(c < 0 ? -c : c);
    // 2^e <= a / 100 < 2^(e+1)
    int e = -20;
    // Tests 2^eksponent <= a / 100 without dividing; for a negative exponent a is shifted instead.
    const auto mindst = [&](int eksponent) {
        return eksponent >= 0 ? (Stort{100} << eksponent) <= a : Stort{100} <= (a << -eksponent);
    };
    while (mindst(e + 1)) ++e;
    // fraction = round(a * 2^(39 - e) / 100) - 2^39; a / 100 is never a tie
    const Stort skaleret = a << (39 - e);
    // Adding 50 before dividing by 100 rounds to nearest, and subtracting 2^39 drops the implied
    // leading one. For c = 150, e is 0 and the fraction 2^38, so byte 0 is 129 and byte 5 is 0x40.
    Stort fraktion = (skaleret + 50) / 100 - (Stort{1} << 39);
    if (fraktion == (Stort{1} << 39)) {
        fraktion = 0;
        ++e;
    }
    byte[0] = static_cast<std::uint8_t>(e + 129);
    // Low byte first. The fraction is below 2^39, which leaves the top bit of byte 5 free for the
    // sign.
    for (int i = 1; i <= 5; ++i) byte[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(fraktion >> (8 * (i - 1)));
    if (c < 0) byte[5] = static_cast<std::uint8_t>(byte[5] | 0x80);
    return byte;
}

TEST(Afrunding, EveryHundredthIsStoredAsTheCorrectlyRoundedReal48)
{
    // ±3000.00 holds every expected score, bonus, point, quarter and the
    // marker 999.0 that the calculation stores
    int forskellige = 0;
    for (int c = -300000; c <= 300000; ++c) {
        const Real48 r = Real48_Af_Dele(c, Hundrededele);
        const auto eksakt = Eksakt_Real48_Af_Hundrededele(c);
        // The count runs on past five, but just the first five differences are printed.
        if (std::memcmp(r.byte, eksakt.data(), 6) != 0 && ++forskellige <= 5) ADD_FAILURE() << "c = " << c;
    }
    EXPECT_EQ(0, forskellige);
}

TEST(Afrunding, HalvesAndQuartersAreStoredExactly)
{
    for (int q = -4000; q <= 4000; ++q) {
        EXPECT_EQ(q / 4.0, Real48_Af_Dele(q, Kvarte).Vaerdi());
        EXPECT_EQ(q, Dele_Af(Real48_Af_Dele(q, Kvarte), Kvarte));
    }
    EXPECT_EQ(0, std::memcmp(Real48_Af_Dele(999 * 4, Kvarte).byte, Eksakt_Real48_Af_Hundrededele(99900).data(), 6));
}

}  // namespace
