// The nine form tables through which every value is typed, defined once at
// start-up. A caller clears the table's Esc_Trykket flag, runs it with
// Activate_Table, Vis_Felter and Koer_Formular, and reads the flag afterwards.
#pragma once

#include <array>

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

void Definer_Formularer();

// The insert hook of every table: the mode on the bottom edge of the frame.
void Vis_Indsaet_Tilstand(bool indsaet);
