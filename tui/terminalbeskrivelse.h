// The terminal's description (terminfo, through the curses session): the
// control strings the screen writer sends and the keys the terminal names.
#pragma once

#include <string>

#include "tui/skaermtegner.h"
#include "tui/tastafkoder.h"

namespace terminal {

// Whether the description holds the control string (not absent, not cancelled).
bool Gyldig(const char* streng);

// A control string as the bytes to send; its padding ($<5>) is left out, as
// the terminals of today keep pace without it.
std::string Som_Bytes(const char* streng);

// The capability of that name as bytes; empty when the description lacks it.
std::string Evne(const char* navn);
// The cursor placed at row and column, counted from 0.
std::string Markoer_Til(int linje, int kolonne);

Terminalevner Laes_Evner();

// Teaches the decoder the keys as the description names them, beside the usual ones.
void Kend_Beskrivelsens_Taster(Tastafkoder& afkoder);

}  // namespace terminal
