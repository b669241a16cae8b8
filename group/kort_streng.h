// Short strings: a length byte followed by N characters of code page 865.
//
// Only as many characters as the length byte says are meaningful. The bytes
// behind them keep whatever the field held before, and they are written to
// the group file as they are, so assigning a shorter text never clears them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

template <unsigned N>
struct Kort_Streng {
    static_assert(N >= 1 && N <= 255);
    static constexpr unsigned Max = N;

    std::uint8_t Laengde;
    char Tegn[N];

    // The meaningful characters; a length byte above N (only in a damaged
    // file) is read as N.
    std::string_view tekst() const { return {Tegn, laengde()}; }
    unsigned laengde() const { return Laengde > N ? N : Laengde; }
    bool tom() const { return laengde() == 0; }

    // Stores at most N characters; the bytes behind the new end stay.
    Kort_Streng& operator=(std::string_view ny)
    {
        const unsigned n = ny.size() > N ? N : static_cast<unsigned>(ny.size());
        for (unsigned i = 0; i < n; ++i) Tegn[i] = ny[i];
        Laengde = static_cast<std::uint8_t>(n);
        return *this;
    }
    void toem() { Laengde = 0; }

    bool operator==(std::string_view andet) const { return tekst() == andet; }
    operator std::string() const { return std::string(tekst()); }
};

static_assert(sizeof(Kort_Streng<1>) == 2 && alignof(Kort_Streng<40>) == 1);
