// Placeholder until the help viewer lands: no help files, no window.
#include "help/hjaelp.h"

void Aabn_Hjaelpefil(std::string_view, int, int) {}
void Luk_Hjaelpefil() {}
void Vis_Hjaelp(std::string_view) {}
