#include "entry/forlad_kroge.h"

// Each moves to the screen's own file when its checks are written there.
void Kontrol_Ny_Gruppe(int&, int&) {}
void Kontrol_Spiller(int&, int&) {}
void Kontrol_Modstandere(int&, int&) {}
void Kontrol_Modstanderratings(int&, int&) {}
void Kontrol_Ikke_Ratet(int&, int&) {}
void Kontrol_Navne(int&, int&) {}
void Kontrol_Gruppe(int&, int&) {}
void Kontrol_Runderesultat(int&, int&) {}
