// The nine form tables through which every value is typed, by number, and
// the variables they edit; entry/formulartabeller defines them at start-up.
// A caller clears the table's Esc_Trykket flag, runs it with Activate_Table,
// Vis_Felter and Koer_Formular, and reads the flag afterwards.
#pragma once

#include <array>
#include <cstdint>

#include "group/kort_streng.h"

inline constexpr int Tabel_Ny_Gruppe = 1;         // settings of a new group
inline constexpr int Tabel_Spiller = 2;           // one player
inline constexpr int Tabel_Modstandere = 3;       // opponent numbers
inline constexpr int Tabel_Modstanderratings = 4; // opponent ratings of a single player
inline constexpr int Tabel_Ikke_Ratet = 5;        // one unrated game
inline constexpr int Tabel_Navne = 6;             // group and tournament name
inline constexpr int Tabel_To_Ratings = 7;        // the two-player expected score
inline constexpr int Tabel_Gruppe = 8;            // settings of a loaded group
inline constexpr int Tabel_Runderesultat = 9;     // one round result

// Set by a table's key hook when ESC ended its input; by table number.
extern std::array<bool, 10> Esc_Trykket;

// The work variables of tables 5 and 9; the other tables edit the group
// settings, the edit buffer Aktuel_Spiller and Spiller2_Rating.
extern std::int16_t Parti_Spiller1;     // one unrated game
extern std::int16_t Parti_Spiller2;
extern Kort_Streng<1> Parti_Resultat1;  // "*" normal, "+" won, "-" lost without play
extern Kort_Streng<1> Parti_Resultat2;
extern std::uint8_t Rundenummer;        // one game of a round
extern std::int16_t Hvid_Nummer;
extern std::int16_t Sort_Nummer;
extern Kort_Streng<1> Hvid_Resultat;    // "1" "½" "0" "+" "-" " "
extern Kort_Streng<1> Sort_Resultat;
