#include "entry/runderesultater.h"

std::uint8_t Rundenummer = 0;
std::int16_t Hvid_Nummer = 0;
std::int16_t Sort_Nummer = 0;
Kort_Streng<1> Hvid_Resultat{};
Kort_Streng<1> Sort_Resultat{};

// Not written yet: the cursor follows the links.
void Kontrol_Runderesultat(int&, int&) {}
