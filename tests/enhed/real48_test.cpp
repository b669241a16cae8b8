/*
 * Checks the six-byte real in both directions against fixed byte patterns, and then by round trips
 * through its own encoder and decoder. The patterns pin the byte layout, which a round trip alone
 * would pass even if both directions shared the same mistake.
 */
#include "group/real48.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

struct Byteeksempel {
    double vaerdi;
    std::array<std::uint8_t, 6> byte;
};

const Byteeksempel Eksempler[] = {
    {0.5, {0x80, 0, 0, 0, 0, 0x00}},
    {1.0, {0x81, 0, 0, 0, 0, 0x00}},
    {-1.0, {0x81, 0, 0, 0, 0, 0x80}},
    {100.0, {0x87, 0, 0, 0, 0, 0x48}},
    {999.0, {0x8A, 0, 0, 0, 0xC0, 0x79}},
    {0.0, {0x00, 0, 0, 0, 0, 0x00}},
};

TEST(Real48, EncodesTheFormatsByteExamples)
{
    for (const auto& e : Eksempler) {
        const Real48 r = Real48::Fra(e.vaerdi);
        EXPECT_EQ(0, std::memcmp(r.byte, e.byte.data(), 6)) << e.vaerdi;
        Real48 tilbage;
        std::memcpy(tilbage.byte, e.byte.data(), 6);
        EXPECT_EQ(e.vaerdi, tilbage.Vaerdi()) << e.vaerdi;
    }
}

TEST(Real48, ExponentZeroIsZeroWhateverTheFraction)
{
    const Real48 r{{0x00, 0xFF, 0x12, 0x34, 0x56, 0xFF}};
    EXPECT_EQ(0.0, r.Vaerdi());
}

TEST(Real48, HalvesAndHundredthsSurviveARoundTrip)
{
    // h counts halves, so the loop runs from -200.0 to 200.0; halves are exact in binary, which is
    // why plain equality holds.
    for (int h = -400; h <= 400; ++h) EXPECT_EQ(h * 0.5, Real48::Fra(h * 0.5).Vaerdi());
    // hundredths are not exact in binary; they come back as the nearest
    // 39-bit value, within far less than a thousandth
    for (int c = 0; c <= 2000; ++c) EXPECT_NEAR(c / 100.0, Real48::Fra(c / 100.0).Vaerdi(), 1e-9);
}

}  // namespace
