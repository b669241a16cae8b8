/*
 * Fills the table of stored hundredths once, at start-up.
 */
#include "rating/afrunding.h"

namespace afrunding_detalje {

const std::array<Real48, 2 * Tabelgraense + 1> Kodninger = [] {
    std::array<Real48, 2 * Tabelgraense + 1> t;
    // Hundredth c lands at c + 3000, so -3000 takes index 0.
    for (int c = -Tabelgraense; c <= Tabelgraense; ++c)
        t[static_cast<std::size_t>(c + Tabelgraense)] = Real48::Fra(static_cast<double>(c) / Hundrededele);
    return t;
}();

}  // namespace afrunding_detalje
