#include "entry/gruppeoplysninger.h"

// The checks of the settings and the names are not written yet: until then
// the cursor follows the links and only ESC ends these forms.
void Kontrol_Ny_Gruppe(int&, int&) {}
void Kontrol_Gruppe(int&, int&) {}
void Kontrol_Navne(int&, int&) {}
