// The candidate result: a score that meets the norm of the field's strength.
#pragma once

#include <array>

#include "group/gruppe.h"
#include "group/real48.h"

// The required share of the games in percent by the average rating of the
// player and his opponents (rounded up), bounds inclusive; 0: no candidate
// result possible.
struct Kandidatraekke {
    int Til;
    int Procent;
};

inline constexpr std::array<Kandidatraekke, 19> Kandidatprocent{{
    {1899, 0},  {2050, 100}, {2075, 85}, {2100, 83}, {2125, 81}, {2150, 78}, {2175, 76},
    {2200, 73}, {2225, 70},  {2250, 67}, {2275, 63}, {2300, 60}, {2325, 57}, {2350, 53},
    {2375, 50}, {2400, 47},  {2425, 43}, {2450, 40}, {9999, 36},
}};

int Kandidatprocent_For(int Kandidat_Gnsn);

// The required score in tenths of a point, rounded to the nearest half point.
int Kandidat_Tiendele(int Antal_Partier, int procent);

// Egne_Resultater: each player's score is his Turn_Resultat; otherwise it is
// Antaget_Resultat. Sets Kandidat to "K" or " " for the players examined and
// leaves every other mark as it was.
void Beregn_Kandidat(bool Egne_Resultater, Real48 Antaget_Resultat, Gruppe_Type& g = Gruppe);
