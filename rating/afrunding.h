// Exact arithmetic of the rating calculation.
//
// Expected scores, bonus and the unrounded new rating are held as integer
// hundredths, points as halves and tie-break values as quarters, so that a
// value lying exactly halfway between two integers is seen as such. Real48
// is only the form in which a value is stored.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>

#include "group/real48.h"

// Round(taeller / naevner) with halves away from zero; naevner > 0.
template <std::integral T>
constexpr T Afrund_Broek(T taeller, T naevner)
{
    return taeller >= 0 ? (2 * taeller + naevner) / (2 * naevner)
                        : -((2 * -taeller + naevner) / (2 * naevner));
}

// The last-digit rule that rounds hundredths to the nearest 0.05 and tenths
// to the nearest half: 1 and 6 go down one, 2 and 7 down two, 3 and 8 up two,
// 4 and 9 up one. A negative value is judged by its digit as written and
// moved the same way, so -0.26 becomes -0.27.
constexpr int Juster_Sidste_Ciffer(int vaerdi)
{
    constexpr int Justering[10] = {0, -1, -2, 2, 1, 0, -1, -2, 2, 1};
    return vaerdi + Justering[(vaerdi < 0 ? -vaerdi : vaerdi) % 10];
}

// A stored value as a whole number of parts (2: halves, 4: quarters). Points
// are entered and counted in halves, so this is exact for every value the
// program writes; anything else goes to the nearest part.
inline int Dele_Af(const Real48& vaerdi, int dele)
{
    constexpr double Graense = 1e6;  // far beyond any score, keeps the cast defined
    const double dele_i_alt = std::clamp(vaerdi.Vaerdi() * dele, -Graense, Graense);
    return static_cast<int>(dele_i_alt + (dele_i_alt < 0 ? -0.5 : 0.5));
}

inline constexpr int Hundrededele = 100;
inline constexpr int Halve = 2;
inline constexpr int Kvarte = 4;

namespace afrunding_detalje {
inline constexpr int Tabelgraense = 3000;  // hundredths
// Made before main starts; nothing in the program stores a value earlier.
extern const std::array<Real48, 2 * Tabelgraense + 1> Kodninger;
}  // namespace afrunding_detalje

// The nearest Real48 of an exact number of parts (halves, quarters or
// hundredths): Real48::Fra of the quotient, which the tests show to be the
// correctly rounded value of every hundredth. Every recalculation stores
// several values per player, so the encodings of -30.00..30.00 are made once
// and looked up.
inline Real48 Real48_Af_Dele(int antal, int dele)
{
    using namespace afrunding_detalje;
    if (Hundrededele % dele == 0) {
        const long hundrededele = static_cast<long>(antal) * (Hundrededele / dele);
        if (hundrededele >= -Tabelgraense && hundrededele <= Tabelgraense)
            return Kodninger[static_cast<std::size_t>(hundrededele + Tabelgraense)];
    }
    return Real48::Fra(static_cast<double>(antal) / dele);
}
