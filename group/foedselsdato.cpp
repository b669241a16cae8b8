/*
 * Converts between the DDMMYY number and a Dato, with Gyldig_Dato as the one test both directions
 * pass through. Nothing is stored between calls.
 */
#include "group/foedselsdato.h"

#include <array>

bool Gyldig_Dato(const Dato& d)
{
    static constexpr std::array<int, 13> Dage{0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (d.Maaned < 1 || d.Maaned > 12 || d.Dag < 1 || d.Dag > Dage[static_cast<std::size_t>(d.Maaned)]) return false;
    // 29 February 2001 is refused, as 2001 % 4 is 1.
    return !(d.Maaned == 2 && d.Dag == 29 && d.Aar % 4 != 0);
}

std::optional<Dato> Foedselsdato_Som_Dato(std::int32_t dato)
{
    if (dato <= 0 || dato > 999999) return std::nullopt;
    const Dato d{dato / 10000, dato / 100 % 100, Fuldt_Aarstal(dato % 100)};
    if (!Gyldig_Dato(d)) return std::nullopt;
    return d;
}

bool Gyldig_Foedselsdato(std::int32_t dato) { return dato == 0 || Foedselsdato_Som_Dato(dato).has_value(); }

std::optional<std::int32_t> Foedselsdato_Fra_Dato(const Dato& d)
{
    // Reading the two digits back guards the century: 1945 gives 45, which reads as 2045, so that
    // date gets no number.
    if (!Gyldig_Dato(d) || Fuldt_Aarstal(d.Aar % 100) != d.Aar) return std::nullopt;
    return d.Dag * 10000 + d.Maaned * 100 + d.Aar % 100;
}
