// What every entry screen does with its form table.
#pragma once

#include <cstdint>

// Runs a form table: clears its Esc_Trykket flag, activates it, shows its
// fields and runs input from the field given. True when it ended without ESC.
bool Koer_Tabel(int tabel, int foerste_felt = 1);

// A leave-field hook's refusal: the numbered message, then the cursor stays
// on the field and the field is shown again.
void Afvis(std::uint8_t meddelelse, int& felt, int& visning);
