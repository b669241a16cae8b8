// The player record: 238 bytes, which is also the record of the group file.
#pragma once

#include <cstddef>
#include <cstdint>

#include "group/heltal.h"
#include "group/kort_streng.h"
#include "group/real48.h"

inline constexpr int Max_Runder = 22;  // per-round arrays hold rounds 1..22

// Opponent numbers: 0 none, 1..80 a player, and two codes of a Monrad round
// without a game.
inline constexpr int Hoejeste_Spillernummer = 80;
inline constexpr int Udgaar = 98;      // the player withdrew
inline constexpr int Oversidder = 99;  // the player had a bye
// The rules' own bounds, wider than the player numbers and different on
// purpose: the rating change and the tie-break take opponents 1..89 as
// players; the candidate average takes every opponent 1..97, and the entry
// screens show an opponent's own result below 97.
inline constexpr int Hoejeste_Ratede_Modstander = 89;
inline constexpr int Kandidatgraense = 97;

// Start ratings are entered in 1000..3000; no new rating falls below 1000.
inline constexpr int Laveste_Rating = 1000;
inline constexpr int Hoejeste_Rating = 3000;
constexpr bool Gyldig_Rating(int rating) { return rating >= Laveste_Rating && rating <= Hoejeste_Rating; }
// A rating never entered is 0: a player added to the group whose form was
// left with ESC, or an opponent of a single player not yet typed. No figure
// is computed from it; a game against such a player does not count.
constexpr bool Har_Rating(int rating) { return rating != 0; }

// A per-round array numbered from 1, as the rounds are.
template <typename T>
struct Rundefelt {
    T element[Max_Runder];
    T& operator[](int runde) { return element[runde - 1]; }
    const T& operator[](int runde) const { return element[runde - 1]; }
};

struct Spiller {
    Kort_Streng<1> Turneringstype;   // copies of the group settings, refreshed on save
    Kort_Streng<1> Resultattype;
    std::uint8_t Antal_Partier;
    std::uint8_t Antal_Runder;
    Kort_Streng<1> Korrektion;
    Kort_Streng<40> Navn;            // the tournament name in a file's last record
    Langtal Foedselsdato;            // DDMMYY as a decimal number; 0 = none
    Heltal Rating;                   // start rating
    Real48 Turn_Resultat;            // tournament points, forfeit wins included
    Rundefelt<Heltal> Modstander;    // opponent numbers, see above
    Rundefelt<Kort_Streng<1>> Resultat;  // "1" "½" "0" "+" "-" " "
    Rundefelt<Kort_Streng<1>> Farve;     // "H" white, "S" black, " " none
    // Computed by the calculation from the fields above.
    Real48 Ratet_Resultat;
    std::uint8_t Ratede_Partier;
    Real48 Forventet;
    Real48 Bonus;
    Heltal Tilvaekst;
    Heltal Ny_Rating;
    Kort_Streng<1> Kandidat;         // "K" or " "
    Real48 Korrektion_Point;
    Real48 Naestlaveste_Modstander;
    Real48 Laveste_Modstander;
    std::uint8_t Placering_Fra;
    std::uint8_t Placering_Til;
};

inline constexpr std::size_t Spillerstoerrelse = 238;

static_assert(sizeof(Spiller) == Spillerstoerrelse && alignof(Spiller) == 1);
static_assert(offsetof(Spiller, Turneringstype) == 0);
static_assert(offsetof(Spiller, Resultattype) == 2);
static_assert(offsetof(Spiller, Antal_Partier) == 4);
static_assert(offsetof(Spiller, Antal_Runder) == 5);
static_assert(offsetof(Spiller, Korrektion) == 6);
static_assert(offsetof(Spiller, Navn) == 8);
static_assert(offsetof(Spiller, Foedselsdato) == 49);
static_assert(offsetof(Spiller, Rating) == 53);
static_assert(offsetof(Spiller, Turn_Resultat) == 55);
static_assert(offsetof(Spiller, Modstander) == 61);
static_assert(offsetof(Spiller, Resultat) == 105);
static_assert(offsetof(Spiller, Farve) == 149);
static_assert(offsetof(Spiller, Ratet_Resultat) == 193);
static_assert(offsetof(Spiller, Ratede_Partier) == 199);
static_assert(offsetof(Spiller, Forventet) == 200);
static_assert(offsetof(Spiller, Bonus) == 206);
static_assert(offsetof(Spiller, Tilvaekst) == 212);
static_assert(offsetof(Spiller, Ny_Rating) == 214);
static_assert(offsetof(Spiller, Kandidat) == 216);
static_assert(offsetof(Spiller, Korrektion_Point) == 218);
static_assert(offsetof(Spiller, Naestlaveste_Modstander) == 224);
static_assert(offsetof(Spiller, Laveste_Modstander) == 230);
static_assert(offsetof(Spiller, Placering_Fra) == 236);
static_assert(offsetof(Spiller, Placering_Til) == 237);

// Calls f on every short string of the record (Spiller or const Spiller).
template <typename Post, typename F>
void For_Hver_Streng(Post& s, F&& f)
{
    f(s.Turneringstype);
    f(s.Resultattype);
    f(s.Korrektion);
    f(s.Navn);
    for (int k = 1; k <= Max_Runder; ++k) {
        f(s.Resultat[k]);
        f(s.Farve[k]);
    }
    f(s.Kandidat);
}

// Clearing a record sets all 238 bytes to zero: strings empty, numbers 0.
inline void Ryd_Spiller(Spiller& s) { s = Spiller{}; }

// Round k without a game: no opponent, result and colour blank.
inline void Ryd_Runde(Spiller& s, int k)
{
    s.Modstander[k] = 0;
    s.Resultat[k] = " ";
    s.Farve[k] = " ";
}
