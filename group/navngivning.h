// Group names and the file names formed from them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The group name a typed name becomes when it may name a file: upper-cased
// and safe. Nothing for an empty name, one that begins with a blank, or
// one that is not safe.
std::optional<std::string> Gruppenavn_Til_Fil(std::string_view navn);

// The check of a typed group name.
Navneudfald Navngiv_Gruppenavn(Gruppe_Type& g = Gruppe);

// The files of the current directory whose names are `filnavn` in any
// letter case: the disks the group files come from did not tell the cases
// apart, so GRUPPE.TUR and gruppe.tur are one group. A directory that
// cannot be read has none.
std::vector<std::string> Filer_Med_Navnet(std::string_view filnavn);
