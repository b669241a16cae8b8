// The checks behind the opponent forms: numbers (table 3) and ratings (table 4).
#pragma once

void Kontrol_Modstandere(int& felt, int& visning);
void Kontrol_Modstanderratings(int& felt, int& visning);
