// The rules a player's name and birth date follow wherever they come from:
// typed into the player form or read from a pairing program's file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Proper-cases a name (code page 865): every word starts with a capital,
// except the Danish particles and abbreviations of the exception list.
std::string Store_Forbogstaver(std::string_view tekst);

// A player's name as the player form stores it: blanks at both ends
// removed, the rest proper-cased.
std::string Spillernavn(std::string_view tekst);

// The four-digit year of a two-digit birth year: 00-77 are 2000-2077,
// 78-99 are 1978-1999.
int Foedselsaar(int to_cifre);

// A birth date DDMMYY as one number; 0 (no date) passes.
bool Gyldig_Foedselsdato(std::int32_t dato);
