// The screen frame that stays for the whole run, its live header, and the
// clearing of the work area and the message line.
#pragma once

#include <span>
#include <string_view>

// Clears the screen, draws the frame with its texts and separator lines,
// clears the fields and installs Vis_Hoved as the keyboard's idle hook.
void Tegn_Ramme();

// The idle hook: group name and date on row 2, tournament name and time on
// row 3, so the clock runs and the names follow the group on every screen.
void Vis_Hoved();

// Clears the work area, rows 5..21, and the message line, rows 23..24.
void Ryd_Felter();

// A label or text of the work area, in the text colours.
void Skriv_Arbejdstekst(int x, int y, std::string_view tekst);

// The fixed texts of a screen, as a table.
struct Arbejdstekst {
    int x;
    int y;
    std::string_view tekst;
};
void Skriv_Arbejdstekster(std::span<const Arbejdstekst> tekster);
