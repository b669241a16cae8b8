// The text of a printed report: lines of code page 865 ending in CR LF, a
// form feed and the line end for a page break, and the pieces every report
// shares (the group line, the page header).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "group/gruppe.h"
#include "group/tekst.h"

// The report's bytes as they go to the file or the printer. The date and the
// time come from outside, read at the moment a header is written, so a test
// fixes them.
struct Rapport {
    std::function<std::string()> Dato;
    std::function<std::string()> Klokke;
    std::string Bytes;

    void Skriv(std::string_view tekst) { Bytes += tekst; }
    void Linje(std::string_view tekst = {})
    {
        Bytes += tekst;
        Bytes += "\r\n";
    }
    void Sideskift() { Linje("\f"); }
};

// The page budget of the paginated reports, in lines.
inline constexpr int Sidelaengde = 66;

// Players, rounds and score rows are grouped by three: an empty line comes
// before numbers 1, 4, 7, ...
constexpr bool Foer_Tregruppe(int nummer) { return nummer % 3 == 1; }

// Turneringsnavn, " / " when both names are there, Gruppenavn.
std::string Gruppelinje(const Gruppe_Type& g = Gruppe);

// The four header lines: title with "d." in columns 69-70 and the date,
// "kl." in columns 68-70 and the time, the group line, an empty line.
void Skriv_Sidehoved(Rapport& r, std::string_view titel, const Gruppe_Type& g = Gruppe);

