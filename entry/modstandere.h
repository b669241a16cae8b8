// The checks behind the opponent forms: numbers (table 3) and ratings (table 4).
#pragma once

// Before the opponent numbers of Aktuel_Spiller are entered: remembers the
// numbers each round holds, which a correction takes back.
void Begynd_Modstandere();
void Kontrol_Modstandere(int& felt, int& visning);
void Kontrol_Modstanderratings(int& felt, int& visning);
