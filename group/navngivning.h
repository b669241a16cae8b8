// Group names and the file names formed from them.
#pragma once

#include <string>
#include <string_view>

#include "group/gruppe.h"

// A name that may become a file name: only letters A-Z (a-z in the name of a
// file found in the directory), digits, "-" and "_". Any other name is kept
// and shown but never touches a file.
bool Sikkert_Gruppenavn(std::string_view navn);

enum class Navneudfald {
    Uden_Filnavn,  // empty, begins with a blank, or not a safe name: kept as typed
    Nyt_Navn,      // upper-cased, Filnavn formed, no group file of that name
    Findes,        // a group file of that name exists: both names emptied
};

// The check of a typed group name.
Navneudfald Navngiv_Gruppenavn(Gruppe_Type& g = Gruppe);
