// One unrated game (table 5): its work variables and its check.
#pragma once

#include <cstdint>

#include "group/kort_streng.h"

extern std::int16_t Parti_Spiller1;
extern std::int16_t Parti_Spiller2;
extern Kort_Streng<1> Parti_Resultat1;  // "*" normal, "+" won, "-" lost without play
extern Kort_Streng<1> Parti_Resultat2;

void Kontrol_Ikke_Ratet(int& felt, int& visning);
