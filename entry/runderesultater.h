// One game of a round (table 9): its work variables and its check.
#pragma once

#include <cstdint>

#include "group/kort_streng.h"

extern std::uint8_t Rundenummer;
extern std::int16_t Hvid_Nummer;
extern std::int16_t Sort_Nummer;
extern Kort_Streng<1> Hvid_Resultat;  // "1" "½" "0" "+" "-" " "
extern Kort_Streng<1> Sort_Resultat;

void Kontrol_Runderesultat(int& felt, int& visning);
