// The checks behind the settings and naming forms (tables 1, 8 and 6).
#pragma once

void Kontrol_Ny_Gruppe(int& felt, int& visning);
void Kontrol_Gruppe(int& felt, int& visning);
void Kontrol_Navne(int& felt, int& visning);
