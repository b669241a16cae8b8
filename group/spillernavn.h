// The rule a player's name follows wherever it comes from: typed into the
// player form or read from a pairing program's file.
#pragma once

#include <string>
#include <string_view>

// Proper-cases a name (code page 865): every word starts with a capital,
// except the Danish particles and abbreviations of the exception list.
std::string Store_Forbogstaver(std::string_view tekst);

// A player's name as the player form stores it: blanks at both ends
// removed, the rest proper-cased.
std::string Spillernavn(std::string_view tekst);
