// The FIDE Tournament Report File (TRF16) as this program writes and reads
// it: the record codes, the columns of the player record 001, the result
// and colour codes, the type texts, the name order and the birth-date form.
//
// A TRF file is UTF-8, and its columns count characters. A line is turned
// into code page 865 first (tegnsaet::Utf8_Til_Cp865); its columns are then
// bytes, and the texts here are the program's own code page 865 texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Record codes: three characters, a blank, the value from column 5.
inline constexpr std::string_view Trf_Turneringsnavn = "012";
inline constexpr std::string_view Trf_Antal_Spillere = "062";
inline constexpr std::string_view Trf_Turneringstype = "092";
inline constexpr std::string_view Trf_Antal_Runder = "XXR";  // the extension pairing programs read
inline constexpr std::string_view Trf_Antal_Runder_2026 = "142";  // the same in the format's 2026 edition
inline constexpr std::string_view Trf_Spillerpost = "001";
inline constexpr int Trf_Vaerdikolonne = 5;

// A field of the player record: its first column, counted from 1, and its
// width. Numbers stand right-aligned, texts left-aligned.
struct Trf_Felt {
    int Kolonne;
    int Bredde;
};
inline constexpr Trf_Felt Trf_Startnummer{5, 4};
inline constexpr Trf_Felt Trf_Koen{10, 1};
inline constexpr Trf_Felt Trf_Titel{11, 3};
inline constexpr Trf_Felt Trf_Navn{15, 33};
inline constexpr Trf_Felt Trf_Rating{49, 4};
inline constexpr Trf_Felt Trf_Foederation{54, 3};
inline constexpr Trf_Felt Trf_Fide_Nummer{58, 11};
inline constexpr Trf_Felt Trf_Foedselsdato{70, 10};
inline constexpr Trf_Felt Trf_Point{81, 4};  // one decimal: " 3.5"
inline constexpr Trf_Felt Trf_Placering{86, 4};

// The three fields of round r (from 1), ten columns further per round.
constexpr int Trf_Rundeforskydning(int runde) { return 10 * (runde - 1); }
constexpr Trf_Felt Trf_Rundemodstander(int runde) { return {92 + Trf_Rundeforskydning(runde), 4}; }
constexpr Trf_Felt Trf_Rundefarve(int runde) { return {97 + Trf_Rundeforskydning(runde), 1}; }
constexpr Trf_Felt Trf_Runderesultat(int runde) { return {99 + Trf_Rundeforskydning(runde), 1}; }
// A round without a game: opponent 0000 and colour '-'.
inline constexpr std::string_view Trf_Ingen_Modstander = "0000";
inline constexpr char Trf_Ingen_Farve = '-';

// The text of a field in a line, blanks at both ends removed; empty when
// the line is too short.
std::string_view Trf_Felttekst(std::string_view linje, Trf_Felt felt);

// What a round's result code means.
enum class Trf_Rundeart {
    Parti,          // a game played against the opponent
    Uratet_Parti,   // a game of less than one move: not rated
    Afbud,          // won or lost by forfeit against the opponent
    Fri_Runde,      // a round without an opponent
};
struct Trf_Resultatkode {
    char Kode;
    Trf_Rundeart Art;
    int Halve_Point;           // what the round gives, in half points
    std::string_view Resultat;  // the program's nearest round result
};
inline constexpr Trf_Resultatkode Trf_Resultatkoder[] = {
    {'1', Trf_Rundeart::Parti, 2, "1"},
    {'=', Trf_Rundeart::Parti, 1, "\xAB"},  // ½
    {'0', Trf_Rundeart::Parti, 0, "0"},
    {'+', Trf_Rundeart::Afbud, 2, "+"},
    {'-', Trf_Rundeart::Afbud, 0, "-"},
    {'W', Trf_Rundeart::Uratet_Parti, 2, "+"},  // not rated: the program's win without play
    {'D', Trf_Rundeart::Uratet_Parti, 1, "\xAB"},
    {'L', Trf_Rundeart::Uratet_Parti, 0, "-"},
    {'U', Trf_Rundeart::Fri_Runde, 2, "+"},  // pairing-allocated bye, as the program's bye (99)
    {'F', Trf_Rundeart::Fri_Runde, 2, "+"},  // full-point bye
    {'H', Trf_Rundeart::Fri_Runde, 1, "\xAB"},  // half-point bye: the import keeps it as an absence (98)
    {'Z', Trf_Rundeart::Fri_Runde, 0, "-"},  // zero-point bye: known absence, as a withdrawal (98)
};
// The meaning of a code; nothing for a code TRF does not know.
const Trf_Resultatkode* Trf_Find_Resultatkode(char kode);

// Colours: "H" white is 'w', "S" black is 'b', none is '-'.
char Trf_Farvekode(std::string_view farve);
std::string_view Farve_Fra_Trf(char kode);

// The type of a group as record 092 names it (empty for a type the format
// cannot carry), and back: any text that says round robin is "A", double
// round robin "D", anything else "M".
struct Trf_Typenavn {
    std::string_view Type;
    std::string_view Tekst;
};
inline constexpr Trf_Typenavn Trf_Typenavne[] = {
    {"A", "Round robin"},
    {"D", "Double round robin"},
    {"M", "Monrad"},
};
std::string_view Trf_Typetekst(std::string_view turneringstype);
std::string_view Type_Fra_Trf(std::string_view tekst);

// Names: the program holds "Given names Surname", TRF "Surname, Given
// names", with the last word of the name as the surname. A name of one word
// has no comma. Blanks at the ends are dropped. What the program holds after
// a first comma is a club (the player form invites one) and no part of the
// name.
std::string Navn_Til_Trf(std::string_view navn);
std::string Navn_Fra_Trf(std::string_view trf_navn);

// Birth dates: the record's number DDMMYY as "YYYY/MM/DD"; empty for 0 or a
// number that is no date. The two digits of the year are read so that nobody
// is born after the year the file is written (62 is 1962 in 2026): the
// birth-date check's own century rule (62 is 2062) only serves its leap
// years, and a federation's list must not receive birth years to come.
std::string Trf_Dato(std::int32_t foedselsdato, int aar_nu);
// And back, from the forms real files write, YYYY/MM/DD, YYYY.MM.DD and
// YY/MM/DD, as the record's DDMMYY with the last two digits of the year:
// blanks give 0 (no date); nothing for a text that is no date of the
// calendar (1962/00/00, the year alone as rating lists give it, is none).
std::optional<std::int32_t> Foedselsdato_Fra_Trf(std::string_view tekst);
