// The expected score of one game, from the absolute rating difference.
#pragma once

#include <array>
#include <cstdint>

#include "group/real48.h"

// One bracket of absolute rating differences: its inclusive upper bound
// (each lower bound is the previous upper bound plus one, the first is 0)
// and the lower-rated player's expected score in hundredths. The higher-rated
// player gets 1 minus it.
struct Forventningsraekke {
    std::int16_t Til;
    std::int8_t Lavere;
};

inline constexpr std::array<Forventningsraekke, 51> Forventningstabel{{
    {3, 50},   {10, 49},  {17, 48},  {25, 47},  {32, 46},  {39, 45},  {46, 44},  {53, 43},
    {61, 42},  {68, 41},  {76, 40},  {83, 39},  {91, 38},  {98, 37},  {106, 36}, {113, 35},
    {121, 34}, {129, 33}, {137, 32}, {145, 31}, {153, 30}, {162, 29}, {170, 28}, {179, 27},
    {188, 26}, {197, 25}, {206, 24}, {215, 23}, {225, 22}, {235, 21}, {245, 20}, {256, 19},
    {267, 18}, {278, 17}, {290, 16}, {302, 15}, {315, 14}, {328, 13}, {342, 12}, {357, 11},
    {374, 10}, {391, 9},  {411, 8},  {432, 7},  {456, 6},  {484, 5},  {517, 4},  {559, 3},
    {619, 2},  {735, 1},  {9999, 0},
}};

// The ratings the entry forms accept; message 19 refuses the others.
inline constexpr int Mindste_Rating = 1000;
inline constexpr int Stoerste_Rating = 3000;
constexpr bool Er_Gyldig_Rating(int rating) { return rating >= Mindste_Rating && rating <= Stoerste_Rating; }

// No difference of two ratings exceeds 2000; the last bracket holds every
// larger one.
inline constexpr int Stoerste_Forskel = Stoerste_Rating - Mindste_Rating;

namespace forventning_detalje {
// The expected score in hundredths by the signed difference own rating minus
// the opponent's, -2000..2000, offset by 2000: one lookup per game.
constexpr std::array<std::int8_t, 2 * Stoerste_Forskel + 1> Byg_Indeks()
{
    std::array<std::int8_t, 2 * Stoerste_Forskel + 1> indeks{};
    std::size_t raekke = 0;
    for (int forskel = 0; forskel <= Stoerste_Forskel; ++forskel) {
        while (forskel > Forventningstabel[raekke].Til) ++raekke;
        const std::int8_t lavere = Forventningstabel[raekke].Lavere;
        indeks[static_cast<std::size_t>(Stoerste_Forskel - forskel)] = lavere;
        // equal ratings are both the lower one
        if (forskel > 0) indeks[static_cast<std::size_t>(Stoerste_Forskel + forskel)] = static_cast<std::int8_t>(100 - lavere);
    }
    return indeks;
}
inline constexpr auto Indeks = Byg_Indeks();
}  // namespace forventning_detalje

// The expected score in hundredths of the player rated `egen` against one
// rated `modstander`.
inline int Forventet_Hundrededele(int egen, int modstander)
{
    auto indeks = static_cast<unsigned>(egen - modstander + Stoerste_Forskel);
    if (indeks > 2 * Stoerste_Forskel) [[unlikely]]
        indeks = egen < modstander ? 0 : 2 * Stoerste_Forskel;
    return forventning_detalje::Indeks[indeks];
}

Real48 Beregn_Forventet(std::int16_t Egen_Rating, std::int16_t Modstander_Rating);
