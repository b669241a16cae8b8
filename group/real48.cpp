/*
 * Converts between double and the six-byte Real48. Storing splits the value into exponent and
 * fraction, rounds, limits the range and packs the bytes; reading reverses the packing.
 */
#include "group/real48.h"

#include <cmath>

namespace {
constexpr int Bias = 129;
constexpr double Fraktionsenhed = 549755813888.0;  // 2^39
}  // namespace

Real48 Real48::Fra(double vaerdi)
{
    // Zero, NaN and the infinities leave as this all-zero record, which reads back as 0.
    Real48 r{};
    if (vaerdi == 0.0 || !std::isfinite(vaerdi)) return r;
    const bool negativ = vaerdi < 0.0;
    int eksponent = 0;
    // frexp gives m in [0.5, 1): value = (2m) * 2^(e-1) with 2m in [1, 2)
    const double m = std::frexp(std::fabs(vaerdi), &eksponent) * 2.0;
    eksponent -= 1;
    // The leading 1 is not stored: -1.5 gives fraction 2^38 and exponent 0, so byte 0 is 129 and
    // byte 5 is 0x40 plus the sign, 0xC0.
    auto fraktion = static_cast<std::uint64_t>(std::llround((m - 1.0) * Fraktionsenhed));
    // Rounding up can fill all 39 bits; the carry goes into the exponent.
    if (fraktion == static_cast<std::uint64_t>(Fraktionsenhed)) {
        fraktion = 0;
        eksponent += 1;
    }
    const int forskudt = eksponent + Bias;
    if (forskudt <= 0) return r;  // below the format's range: zero
    if (forskudt > 255) {         // above it: the largest value
        r.byte[0] = 255;
        fraktion = static_cast<std::uint64_t>(Fraktionsenhed) - 1;
    } else {
        r.byte[0] = static_cast<std::uint8_t>(forskudt);
    }
    for (int i = 1; i <= 5; ++i) r.byte[i] = static_cast<std::uint8_t>(fraktion >> (8 * (i - 1)));
    r.byte[5] = static_cast<std::uint8_t>((r.byte[5] & 0x7F) | (negativ ? 0x80 : 0x00));
    return r;
}

double Real48::Vaerdi() const
{
    if (byte[0] == 0) return 0.0;
    std::uint64_t fraktion = 0;
    for (int i = 1; i <= 5; ++i) fraktion |= std::uint64_t{byte[i]} << (8 * (i - 1));
    // Bit 39 is the sign, not part of the fraction.
    fraktion &= (std::uint64_t{1} << 39) - 1;
    const double m = 1.0 + static_cast<double>(fraktion) / Fraktionsenhed;
    const double v = std::ldexp(m, byte[0] - Bias);
    return (byte[5] & 0x80) ? -v : v;
}
