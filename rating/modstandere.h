// What the rating change and the candidate examination need from a player's
// opponents, gathered in one pass over the rounds. The rounds are the bulk of
// the recalculation's work, and it needs both.
#pragma once

#include <array>
#include <cstdint>

#include "group/gruppe.h"
#include "group/real48.h"

struct Modstanderoversigt {
    // Only opponents with a rating count, and none for a player without one.
    // the games against players that were not forfeited
    int forventet = 0;  // hundredths, game by game
    std::int64_t ratingsum = 0;
    // every opponent 1..97, forfeits included; withdrawals and byes have no rating
    int kandidat_ratingsum = 0;
    int kandidat_antal = 0;
};

// By player number 1..Antal_Spillere.
using Modstanderoversigter = std::array<Modstanderoversigt, Spillertabel_Stoerrelse + 1>;

enum class Til { Rating, Kandidat, Begge };

Modstanderoversigter Gennemgaa_Modstandere(const Gruppe_Type& g, Til formaal);

// The rating change and the candidate marks on an oversight of the same group.
void Beregn_Ny_Rating(bool Egne_Resultater, Real48 Antaget_Resultat, Gruppe_Type& g, const Modstanderoversigter& o);
void Beregn_Kandidat(bool Egne_Resultater, Real48 Antaget_Resultat, Gruppe_Type& g, const Modstanderoversigter& o);
