/*
 * Holds the variables that the form tables edit in place, so values stay from one run to the next.
 */
#include "entry/formularer.h"

// Indexed directly by table number 1..9; entry 0 belongs to no table.
std::array<bool, 10> Esc_Trykket{};

std::int16_t Parti_Spiller1 = 0;
std::int16_t Parti_Spiller2 = 0;
Kort_Streng<1> Parti_Resultat1{};
Kort_Streng<1> Parti_Resultat2{};
std::uint8_t Rundenummer = 0;
std::int16_t Hvid_Nummer = 0;
std::int16_t Sort_Nummer = 0;
Kort_Streng<1> Hvid_Resultat{};
Kort_Streng<1> Sort_Resultat{};
