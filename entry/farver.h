// The screen colours, set once at start-up.
#pragma once

#include <array>

#include "tui/skaerm.h"

struct Farveopsaetning_Type {
    Farvepar Farve_Ramme;        // frame, its texts, header rows 2 and 3
    Farvepar Farve_Arbejdsfelt;  // clearing the work area, rows 5..21
    Farvepar Farve_Tekst;        // labels and texts in the work area
    Farvepar Farve_Besked;       // message line rows 23..24, help window
    Farvepar Farve_Felt_Aktiv;   // the active form field
    Farvepar Farve_Felt;         // the other form fields
    std::array<int, 5> Farve_Menu;  // chosen fg, bg; others and frame fg, bg; title fg
};

extern Farveopsaetning_Type Farveopsaetning;

void Definer_Farver();
