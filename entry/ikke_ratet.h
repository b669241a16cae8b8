// Unrated games of a group registered by total points (table 5).
#pragma once

// Lists the unrated games registered so far and marks or unmarks one game.
void Registrer_Ikke_Ratet();

void Kontrol_Ikke_Ratet(int& felt, int& visning);
