// Group names and the file names formed from them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "group/gruppe.h"

// A name that may become a file name: after upper-casing only the letters
// A-Z, Æ, Ø and Å, the digits, "-" and "_" (so a name read from the
// directory may hold their lower case). Any other name never touches a file.
bool Sikkert_Gruppenavn(std::string_view navn);

// The group that a file name found on the disk names: the name before
// ".TUR" (in any letter case), upper-cased, when it is a group name; a name
// chosen in lower case names the group in upper case, as the case-blind disks
// of the group files did. Nothing for any other name.
std::optional<std::string> Gruppenavn_Af_Filnavn(std::string_view disknavn);

enum class Navneudfald {
    Uden_Filnavn,   // empty or begins with a blank: kept as typed, never saved
    Ugyldigt_Navn,  // holds a character no file name may hold: refused, kept as typed
    Nyt_Navn,       // upper-cased, no group file of that name: the first save makes it
    Findes,         // a group file of that name exists: refused, kept as typed
};

// The check of a typed group name.
Navneudfald Navngiv_Gruppenavn(Gruppe_Type& g = Gruppe);

// The name on the disk of the file in the current directory that carries
// the code page 865 name `filnavn` in any letter case, as the case-blind
// disks the group files come from compared names: the name's own UTF-8 form
// first, then any other file whose name reads the same upper-cased.
std::optional<std::string> Find_Fil_Uden_Hensyn_Til_Store_Bogstaver(std::string_view filnavn);

// The name on the disk that a save writes and a delete erases: the file
// the group was loaded from or last written to (`Gruppefil`), else, for a
// group named on the naming screen, the UTF-8 form of its name followed by
// ".TUR" while no file of that name exists. Empty for a group without a file
// name, which is never saved.
std::string Gruppefilens_Navn(const Gruppe_Type& g = Gruppe);

// The same as the director reads it, in code page 865.
std::string Filnavn(const Gruppe_Type& g = Gruppe);

// The report file of the group with that extension ("RAT"): Gruppenavn, a
// point and the extension, in code page 865. A name that could lead out of
// the directory, or to another file, forms no file name: the group then
// counts as nameless and the name is the point and the extension alone.
std::string Rapportfilnavn(std::string_view endelse, const Gruppe_Type& g = Gruppe);
