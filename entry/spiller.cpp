#include "entry/spiller.h"

// Not written yet: the cursor follows the links.
void Kontrol_Spiller(int&, int&) {}
