/*
 * Writes each message as one line to the caller's stream, its Danish text in UTF-8 without the _cp
 * conversion.
 */
#include "app/kommandosvar.h"

void Meld(std::ostream& fejl, std::string_view hvad, std::string_view tekst)
{
    fejl << Programnavn << ": " << hvad << ": " << tekst << '\n';
}

void Meld_Brugsfejl(std::ostream& fejl, std::string_view tekst)
{
    fejl << Programnavn << ": " << tekst << "\nPrøv --help\n";
}
