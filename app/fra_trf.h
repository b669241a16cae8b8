// --fra-trf: the group file GRUPPENAVN.TUR in the current folder, made from
// a pairing program's TRF file and written as the screens write it.
#pragma once

#include <ostream>
#include <string_view>

struct Trf_Bestilling {
    std::string_view fil;         // the TRF file as named on the command line, for the messages
    std::string_view tekst;       // its bytes
    std::string_view gruppenavn;  // as typed, UTF-8
    std::string_view type;        // "A", "D", "M", or empty: from the file
    bool erstat = false;          // an existing group file of that name may be replaced
    bool fra_liste = false;       // ratings and birth dates from the imported rating list
};

// Refusals and warnings go to `fejl`, in Danish and UTF-8, the file written
// to `ud`. Returns the exit status of the command line.
int Opret_Gruppe_Fra_Trf(const Trf_Bestilling& b, std::ostream& ud, std::ostream& fejl);
