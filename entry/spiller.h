// Entering or correcting one player, and the proper-casing of names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "entry/formularhjaelp.h"

// Types or corrects one player in the edit buffer Aktuel_Spiller and stores
// it in the player table when every step was completed. nummer 0 lets the
// director choose the player; otherwise the caller has copied that player
// into the buffer. On return nummer is the player edited. ESC in any of its
// forms stores nothing and ends it Afbrudt.
Afslutning Inddater_Spiller(int& nummer);

// The check behind the player form (table 2).
void Kontrol_Spiller(int& felt, int& visning);

// Proper-cases a name (code page 865): every word starts with a capital,
// except the Danish particles and abbreviations of the exception list.
std::string Store_Forbogstaver(std::string_view tekst);

// A birth date DDMMYY as one number; 0 (no date) passes. Two-digit years
// 00-77 are 2000-2077, 78-99 are 1978-1999.
bool Gyldig_Foedselsdato(std::int32_t dato);
