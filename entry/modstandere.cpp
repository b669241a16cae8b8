#include "entry/modstandere.h"

// Not written yet: the cursor follows the links.
void Kontrol_Modstandere(int&, int&) {}
void Kontrol_Modstanderratings(int&, int&) {}
