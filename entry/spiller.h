// Entering or correcting one player (the rules of names and birth dates are
// group/spillernavn.h and group/foedselsdato.h).
#pragma once

// Types or corrects one player in the edit buffer Aktuel_Spiller and stores
// it in the player table when every step was completed. nummer 0 lets the
// director choose the player; otherwise the caller has copied that player
// into the buffer. On return nummer is the player edited. ESC in any of its
// forms stores nothing and makes it return true.
bool Inddater_Spiller(int& nummer);

// The check behind the player form (table 2).
void Kontrol_Spiller(int& felt, int& visning);
