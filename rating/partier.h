// Reading a player's rounds: opponents and results.
#pragma once

#include <array>
#include <cstdint>

#include "group/gruppe.h"
#include "group/tekst.h"

// The start ratings of records 0..99 (0 unused), read once per pass: every
// round of every player looks one up.
using Ratingliste = std::array<int, Spillertabel_Stoerrelse + 1>;
inline Ratingliste Ratings_Af(const Gruppe_Type& g)
{
    Ratingliste ratings{};
    for (int i = 1; i <= Spillertabel_Stoerrelse; ++i) ratings[static_cast<std::size_t>(i)] = g.Spillertabel[i].Rating;
    return ratings;
}

// An opponent the rating change and the tie-break count as a player.
inline bool Er_Ratet_Modstander(int modstander) { return modstander >= 1 && modstander <= Hoejeste_Ratede_Modstander; }

enum class Partiudfald : std::uint8_t { Intet, Gevinst, Remis, Tab, Blank, Vundet_Uden_Spil, Tabt_Uden_Spil, Ukendt };
inline constexpr int Antal_Udfald = 8;

// A result's character as an index 0..255, and 256 for the empty string.
inline unsigned Tegnindeks(const Kort_Streng<1>& resultat)
{
    return resultat.tom() ? 256u : static_cast<unsigned char>(resultat.Tegn[0]);
}

namespace partier_detalje {
// The outcome by the result's character; the last entry is the empty
// string, which is no result at all and distinct from the blank " ".
constexpr std::array<Partiudfald, 257> Byg_Udfaldstabel()
{
    std::array<Partiudfald, 257> tabel{};
    tabel.fill(Partiudfald::Ukendt);
    tabel['1'] = Partiudfald::Gevinst;
    tabel[static_cast<unsigned char>("½"_cp[0])] = Partiudfald::Remis;
    tabel['0'] = Partiudfald::Tab;
    tabel[' '] = Partiudfald::Blank;
    tabel['+'] = Partiudfald::Vundet_Uden_Spil;
    tabel['-'] = Partiudfald::Tabt_Uden_Spil;
    tabel[256] = Partiudfald::Intet;
    return tabel;
}
inline constexpr auto Udfaldstabel = Byg_Udfaldstabel();
}  // namespace partier_detalje

// A table lookup rather than a chain of tests: results vary from game to
// game, and the calculation reads every round of every player.
inline Partiudfald Udfald_Af(const Kort_Streng<1>& resultat) { return partier_detalje::Udfaldstabel[Tegnindeks(resultat)]; }

inline constexpr bool Uden_Spil(Partiudfald u) { return u == Partiudfald::Vundet_Uden_Spil || u == Partiudfald::Tabt_Uden_Spil; }

namespace partier_detalje {
constexpr std::array<bool, 257> Byg_Spillet_Tabel()
{
    std::array<bool, 257> tabel{};
    for (std::size_t i = 0; i < tabel.size(); ++i) tabel[i] = !Uden_Spil(Udfaldstabel[i]);
    return tabel;
}
inline constexpr auto Spillet_Tabel = Byg_Spillet_Tabel();
}  // namespace partier_detalje

// Anything but a forfeit, also a blank or no result: the game counts for the
// expected score.
inline bool Spillet(const Kort_Streng<1>& resultat) { return partier_detalje::Spillet_Tabel[Tegnindeks(resultat)]; }
