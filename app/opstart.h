// Start-up, the main menu loop and the way out.
#pragma once

// Runs the program; returns the exit status.
int Koer_Programmet();
