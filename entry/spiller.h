// Entering or correcting one player (the rules of names and birth dates are
// group/spillernavn.h and group/foedselsdato.h).
#pragma once

#include "entry/formularhjaelp.h"

// Types or corrects one player in the edit buffer Aktuel_Spiller and stores
// it in the player table when every step was completed. nummer 0 lets the
// director choose the player; otherwise the caller has copied that player
// into the buffer. On return nummer is the player edited. ESC in any of its
// forms stores nothing and ends it Afbrudt.
Afslutning Inddater_Spiller(int& nummer);

// F2 in the player form: on the name field the look-up in the rating list,
// whose pick fills the buffer and moves on as the form's checks would;
// without a list, the message line says how to import one.
void Soeg_Spiller_I_Ratingliste(int& felt, int& visning);

// The check behind the player form (table 2).
void Kontrol_Spiller(int& felt, int& visning);
