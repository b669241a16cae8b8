// The leave-field hooks of the tables whose checks belong to the group's
// screens. Until a screen brings its checks, its hook lets the cursor follow
// the links, and only ESC ends that table's input.
#pragma once

void Kontrol_Ny_Gruppe(int& felt, int& visning);          // table 1
void Kontrol_Spiller(int& felt, int& visning);            // table 2
void Kontrol_Modstandere(int& felt, int& visning);        // table 3
void Kontrol_Modstanderratings(int& felt, int& visning);  // table 4
void Kontrol_Ikke_Ratet(int& felt, int& visning);         // table 5
void Kontrol_Navne(int& felt, int& visning);              // table 6
void Kontrol_Gruppe(int& felt, int& visning);             // table 8
void Kontrol_Runderesultat(int& felt, int& visning);      // table 9
