// The check behind the player form (table 2).
#pragma once

void Kontrol_Spiller(int& felt, int& visning);
