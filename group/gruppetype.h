// The four group types, one row each, and what the program asks of a
// group's type. Everything that depends on the type asks here rather than
// comparing the letter.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "group/gruppe.h"

struct Gruppetype {
    char Bogstav;                // Turneringstype
    std::string_view Navn;       // on the status screen
    int Faerrest_Spillere;
    int Flest_Spillere;
    std::uint8_t Afvisning;      // the message that refuses another player count; 0: the count is fixed
    bool Alle_Mod_Alle;          // played by the fixed schedule
    bool Dobbelt;                // the schedule twice

    constexpr bool Monrad() const { return Bogstav == 'M'; }
    constexpr bool Enkeltspiller() const { return Bogstav == 'E'; }
};

inline constexpr std::array<Gruppetype, 4> Gruppetyper{{
    {'A', "Alle / alle gruppe", 3, 20, 4, true, false},
    {'D', "Dobbelt - alle / alle gruppe", 3, 12, 5, true, true},
    {'M', "Monradgruppe", 4, Hoejeste_Spillernummer, 6, false, false},
    {'E', "Enkeltresultat", 1, 1, 0, false, false},
}};

// The games (rounds) a group may hold, and the message that refuses another
// count.
inline constexpr int Faerrest_Partier = 2;
inline constexpr int Flest_Partier = 19;
inline constexpr std::uint8_t Partiafvisning = 8;

// The row of a type letter; none for the empty type (no group) or a letter
// of no type.
const Gruppetype* Find_Gruppetype(std::string_view bogstav);
const Gruppetype* Gruppetype_Af(const Gruppe_Type& g);

bool Er_Alle_Mod_Alle(const Gruppe_Type& g);  // single or double
bool Er_Dobbelt(const Gruppe_Type& g);
bool Er_Monrad(const Gruppe_Type& g);
bool Er_Enkeltspiller(const Gruppe_Type& g);  // one player's games against rated opponents

// Sets Mulige_Point from the settings; an empty or unknown type leaves it.
void Beregn_Mulige_Point(Gruppe_Type& g = Gruppe);

// The records whose ratings the calculation reads and that hold none, in
// order: players 1..Antal_Spillere, or a single player's own record 1 and
// the records 2..Antal_Partier + 1 of his opponents.
std::vector<int> Poster_Uden_Rating(const Gruppe_Type& g = Gruppe);
