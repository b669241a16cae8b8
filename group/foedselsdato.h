// Birth dates: the player record holds a date as the decimal number DDMMYY
// (12 March 1945 is 120345), 0 for none. The two-digit year is read with one
// century rule wherever a date is checked, shown or converted.
#pragma once

#include <cstdint>
#include <optional>

// 00-77 are 2000-2077, 78-99 are 1978-1999.
constexpr int Fuldt_Aarstal(int to_cifre) { return to_cifre <= 77 ? 2000 + to_cifre : 1900 + to_cifre; }

struct Dato {
    int Dag;
    int Maaned;
    int Aar;  // four digits
    bool operator==(const Dato&) const = default;
};

// A real date of the calendar (February 29 in the years divisible by 4).
bool Gyldig_Dato(const Dato& d);

// 0 (no date) passes; any other number must be a real DDMMYY date.
bool Gyldig_Foedselsdato(std::int32_t dato);

// The date a record's number stands for; nothing for 0 or a number that is
// no date.
std::optional<Dato> Foedselsdato_Som_Dato(std::int32_t dato);

// The record's number of a date; nothing when it is no date or its year
// lies outside what two digits can hold (1978-2077).
std::optional<std::int32_t> Foedselsdato_Fra_Dato(const Dato& d);
