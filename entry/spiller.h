// Entering or correcting one player, and the proper-casing of names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "group/foedselsdato.h"  // the birth-date check of the player form

// Types or corrects one player in the edit buffer Aktuel_Spiller and stores
// it in the player table when every step was completed. nummer 0 lets the
// director choose the player; otherwise the caller has copied that player
// into the buffer. On return nummer is the player edited. ESC in any of its
// forms stores nothing and makes it return true.
bool Inddater_Spiller(int& nummer);

// The check behind the player form (table 2).
void Kontrol_Spiller(int& felt, int& visning);

// Proper-cases a name (code page 865): every word starts with a capital,
// except the Danish particles and abbreviations of the exception list.
std::string Store_Forbogstaver(std::string_view tekst);
