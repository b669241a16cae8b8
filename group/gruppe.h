// The one group in memory, global as the whole program reads and writes it
// in place. Calculations take the group as a parameter that defaults to the
// global one, so tests can pass a group of their own.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "group/kort_streng.h"
#include "group/real48.h"
#include "group/spiller.h"

inline constexpr int Spillertabel_Stoerrelse = 99;

// 99 player records numbered from 1.
struct Spillertabel_Type {
    std::array<Spiller, Spillertabel_Stoerrelse> post{};
    Spiller& operator[](int nummer) { return post.at(static_cast<std::size_t>(nummer - 1)); }
    const Spiller& operator[](int nummer) const { return post.at(static_cast<std::size_t>(nummer - 1)); }
};

struct Gruppe_Type {
    // settings
    Kort_Streng<1> Turneringstype{};  // "A" "M" "E" "D"; empty = no group
    Kort_Streng<1> Resultattype{};    // "E" single results, "T" total points
    Kort_Streng<1> Korrektion{};      // "J" or "N"
    std::int16_t Antal_Spillere = 0;
    std::uint8_t Antal_Partier = 0;
    std::uint8_t Antal_Runder = 0;
    // totals and statistics
    std::int16_t Mulige_Point = 0;
    Real48 Registrerede_Points{};
    std::int16_t Ikke_Ratede_Partier = 0;
    Real48 Ratede_Points{};
    Real48 Hoejeste_Score{};
    std::int16_t Max_Rating = 0;
    std::int16_t Min_Rating = 0;
    // names
    Kort_Streng<8> Gruppenavn{};
    Kort_Streng<40> Turneringsnavn{};
    // the exact name on the disk of the file this group was loaded from or
    // last written to; empty while it has none. Only the load and the save
    // set it; group/navngivning.h derives every other file name.
    std::string Gruppefil;
    bool Fil_Aaben = false;
    // players
    Spillertabel_Type Spillertabel;
    Spiller Aktuel_Spiller{};       // edit buffer of the player forms, write buffer of the file
    std::int16_t Spillernummer = 1;
    std::uint8_t Naeste_Spiller = 1;
};

extern Gruppe_Type Gruppe;

// The players and rounds in use, never beyond the tables whatever the
// settings hold.
inline int Spillere_I_Brug(const Gruppe_Type& g)
{
    return std::clamp<int>(g.Antal_Spillere, 0, Spillertabel_Stoerrelse);
}
inline int Runder_I_Brug(const Gruppe_Type& g) { return std::min<int>(g.Antal_Runder, Max_Runder); }

// A number that names one of the group's players (not 0, 98 or 99).
inline bool Er_Gruppens_Spiller(int nummer, const Gruppe_Type& g = Gruppe)
{
    return nummer >= 1 && nummer <= g.Antal_Spillere;
}

// Development coefficients of the four rating bands, numbered from 1; set
// at start-up to 45, 30, 20 and 10.
extern std::array<int, 5> Udviklingskoefficient;
void Saet_Udviklingskoefficienter();
