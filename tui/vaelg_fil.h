// The pick list of files in the current directory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tui/skaerm.h"

// How the pick list looks: a box with its top left corner at (X, Y), one
// column of names, `Linjer` names at a time.
struct Filvalg {
    int X = 50;
    int Y = 6;
    int Linjer = 12;
    int Rammestil = 1;
    Farvepar Ramme{14, 1};
    int Titelfarve = 14;  // the title's foreground on the frame's background
    std::string Titel;    // code page 865; empty for none
    Farvepar Navne{0, 3};
    Farvepar Valgt{0, 7};
};

// The names of the files in `mappe` that match the pattern ('*' and '?', in
// any letter case), byte for byte as the disk holds them, sorted by the
// names the director reads (tegnsaet::Filnavn_Fra_Disken) without regard to
// letter case.
std::vector<std::string> Filer_Der_Passer(const std::string& mappe, std::string_view moenster);

// Shows the files of the current directory that match the pattern, each by
// its code page 865 name; arrows, PgUp/PgDn, Home/End move, Enter chooses,
// ESC leaves. Returns the bare name chosen as the disk holds it, or an empty text when the list was left without a choice (also
// when no file matches).
std::string Vaelg_Fil(std::string_view moenster, const Filvalg& valg = {});
