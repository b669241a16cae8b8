// Little-endian integers as they lie in a record.
//
// The player record is also the record of the group file, so its integers
// sit at odd offsets without padding. These types hold the bytes themselves
// (alignment 1) and convert on every read and write, so the record is exact
// on disk and safe to address in memory.
#pragma once

#include <cstdint>
#include <type_traits>

template <typename T>
struct Lille_Endian {
    std::uint8_t byte[sizeof(T)];

    constexpr operator T() const
    {
        using U = std::make_unsigned_t<T>;
        U v = 0;
        for (unsigned i = 0; i < sizeof(T); ++i) v = static_cast<U>(v | (U{byte[i]} << (8 * i)));
        return static_cast<T>(v);
    }
    constexpr Lille_Endian& operator=(T vaerdi)
    {
        using U = std::make_unsigned_t<T>;
        const U v = static_cast<U>(vaerdi);
        for (unsigned i = 0; i < sizeof(T); ++i) byte[i] = static_cast<std::uint8_t>(v >> (8 * i));
        return *this;
    }
};

using Heltal = Lille_Endian<std::int16_t>;   // signed 16-bit
using Langtal = Lille_Endian<std::int32_t>;  // signed 32-bit

static_assert(sizeof(Heltal) == 2 && alignof(Heltal) == 1);
static_assert(sizeof(Langtal) == 4 && alignof(Langtal) == 1);
