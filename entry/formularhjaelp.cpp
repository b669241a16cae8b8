/*
 * Turns a form run into an outcome and gives the leave-field hooks their common refusal; the
 * table's key hook reports ESC through Esc_Trykket.
 */
#include "entry/formularhjaelp.h"

#include "entry/formularer.h"
#include "entry/meddelelser.h"
#include "tui/formular.h"

Afslutning Koer_Tabel(int tabel, int foerste_felt)
{
    // A flag left from an earlier ESC would make this run look abandoned.
    Esc_Trykket[static_cast<std::size_t>(tabel)] = false;
    Activate_Table(tabel);
    Vis_Felter();
    Koer_Formular(foerste_felt);
    return Esc_Trykket[static_cast<std::size_t>(tabel)] ? Afslutning::Afbrudt : Afslutning::Gennemfoert;
}

void Afvis(std::uint8_t meddelelse, int& felt, int& visning)
{
    Vis_Meddelelse(meddelelse);
    felt = 0;
    visning = Visning_Felt;
}
