// A report's pages drawn as a PDF, for a printer that cannot take the report
// file's bytes: the standard Courier font (no font file needed) in
// WinAnsiEncoding, which holds æ ø å Æ Ø Å and ½.
//
// The page rules: Courier 10 pt (12 characters to the inch), 7 lines to the
// inch, 36 pt margins, so an A4 sheet holds 87 columns and 74 lines. A report
// whose widest line is wider gets a smaller font for all of its pages, its
// lines closer by the same measure (more of them to a sheet). Each
// page of the report (ended by its form feed) starts a new sheet, a page
// longer than a sheet goes on on the next, trailing blanks are dropped and a
// report ending in a form feed gets no blank last sheet.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class Papir { A4, Letter };

// The paper named by RATING_PAPIR: "letter" (in any letter case) is Letter,
// anything else A4.
inline constexpr const char* Papirmiljoe = "RATING_PAPIR";
Papir Papir_Fra_Miljoe();

// The measures of a sheet for a report, in points, and what fits on it.
struct Pdf_Sidemaal {
    double Bredde;
    double Hoejde;
    double Skriftstoerrelse;
    int Linjer_Pr_Ark;
};
Pdf_Sidemaal Sidemaal(Papir papir, std::size_t bredeste_linje);

// The sheets of a report: its code page 865 lines, CR LF or LF ended, cut
// into pages by the rules above, without the trailing blanks. A report
// without any text still gets one (empty) sheet.
using Pdf_Ark = std::vector<std::string>;
std::vector<Pdf_Ark> Ark_Af_Rapport(std::string_view cp865, int linjer_pr_ark);

// A code page 865 byte in WinAnsiEncoding; a character the encoding lacks
// (the box-drawing characters, Greek letters) becomes '?'.
char Til_Winansi(char cp865);

// The PDF of the report's bytes, or nothing when the PDF library fails
// (out of memory).
std::optional<std::string> Rapport_Som_Pdf(std::string_view cp865, Papir papir);
