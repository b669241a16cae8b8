// Pop-up menus.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "tui/taster.h"

// Called for every key before the menu handles it (used for F1).
using Menukrog = std::function<void(Tast& tast, int punkt)>;

struct Menu {
    std::string Titel;   // code page 865, at most 40 characters
    std::string Titel2;  // second title; empty but in the print destination menu
    std::array<std::string, 30> Punkt{};  // items numbered from 1 in Punkt[0..]
    int Antal = 0;
    int Kolonner = 1;
    int Valgstil = 1;    // 1: items numbered, a digit chooses
    int X = 0;           // 0 centres
    int Y = 0;
    int Rammestil = 5;   // as Aabn_Vindue
    // chosen item fg, bg; other items and frame fg, bg; title fg
    std::array<int, 5> Farver{15, 1, 5, 2, 3};
    int Margen = 5;
    bool Esc_Afslutter = true;
    Menukrog Krog;
};

void Nulstil_Menu(Menu& menu);
// Highlights `punkt`, moves with the arrows, ends on Enter or a pick key with
// kode 0, on ESC with kode 1; `punkt` holds the highlighted item.
void Vis_Menu(Menu& menu, bool fjern, int& punkt, int& kode);
