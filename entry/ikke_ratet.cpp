#include "entry/ikke_ratet.h"

std::int16_t Parti_Spiller1 = 0;
std::int16_t Parti_Spiller2 = 0;
Kort_Streng<1> Parti_Resultat1{};
Kort_Streng<1> Parti_Resultat2{};

// Not written yet: the cursor follows the links.
void Kontrol_Ikke_Ratet(int&, int&) {}
