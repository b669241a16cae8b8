// Real48: the 6-byte floating-point format of every non-integer value in
// memory and in the group file.
//
// Byte 0 is the exponent biased by 129 (0 means the value 0, whatever the
// other bytes hold); bytes 1..5 are a 39-bit fraction, byte 1 least
// significant; bit 7 of byte 5 is the sign. Every Real48 value is exact in a
// double, so reading is exact; storing rounds the fraction to the nearest
// 39-bit value.
#pragma once

#include <array>
#include <cstdint>

struct Real48 {
    std::uint8_t byte[6];

    static Real48 Fra(double vaerdi);
    double Vaerdi() const;

    operator double() const { return Vaerdi(); }
    Real48& operator=(double vaerdi) { return *this = Fra(vaerdi); }
};

static_assert(sizeof(Real48) == 6 && alignof(Real48) == 1);
