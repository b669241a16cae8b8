// What every entry screen does with its form table.
#pragma once

#include <cstdint>

// How a form, or a screen of forms, ended: completed, or abandoned by ESC.
enum class Afslutning { Gennemfoert, Afbrudt };

// Runs a form table: clears its Esc_Trykket flag, activates it, shows its
// fields and runs input from the field given.
Afslutning Koer_Tabel(int tabel, int foerste_felt = 1);

// A leave-field hook's refusal: the numbered message, then the cursor stays
// on the field and the field is shown again.
void Afvis(std::uint8_t meddelelse, int& felt, int& visning);
