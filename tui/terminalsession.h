// The terminal session and the keyboard: starting and ending the session,
// reading a key while the idle hook runs, and the beep. The terminal layer
// (tui/terminal.cpp) carries them out.
#pragma once

#include "tui/taster.h"

// Starts and ends the terminal session. Ending restores the terminal; it is
// also done on the run-time error and on SIGTERM and SIGHUP.
void Start_Skaerm();
void Slut_Skaerm();

// Reads one key; while none waits, the idle hook runs whenever the clock's
// second changes (the program sleeps in between).
using Ventekrog = void (*)();
void Saet_Ventekrog(Ventekrog krog);
Tast Laes_Tast();

// The short error beep (frequency in Hz, duration in ms).
void Bip(int hz = 750, int ms = 150);
