// The locale of the terminal's characters: chosen before anything is
// touched, since the terminal speaks UTF-8 whatever the environment says.
#pragma once

#include <string>

namespace terminal {

// The character set from the environment's locale, or from a UTF-8 locale
// when the environment's does not use UTF-8; numbers stay with the full
// stop whatever the locale says. False when no UTF-8 locale can be had.
bool Vaelg_Lokalitet();
// How a locale is looked up: std::setlocale, or a test's stand-in for a
// system without the locales it refuses (nullptr: std::setlocale again).
using Lokalitetsopslag = char* (*)(int kategori, const char* navn);
void Saet_Lokalitetsopslag(Lokalitetsopslag opslag);

// The locale the environment asks for, as the message of a failed choice names it.
std::string Miljoeets_Lokalitet();

}  // namespace terminal
