// Reading a rating list: a federation's CSV list or one of FIDE's lists
// (the combined TXT, a single standard TXT, the XML), told apart by their
// content. Only the reading lives here; group/ratingliste_base.h stores
// what is read.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class Listeart { Forbund_Csv, Fide_Txt, Fide_Standard_Txt, Fide_Xml };

// How the summary and --ratingliste name the kind of list.
std::string_view Listeartnavn(Listeart art);

// One player of a list, texts in UTF-8.
struct Listespiller {
    std::string navn;   // "Given Surname", control characters removed
    int dag = 0;        // 0 when the list gives the year only, or nothing
    int maaned = 0;
    int aar = 0;        // 0: no birth year
    int rating = 0;     // 0: none
    std::string klub;   // the club, or FIDE's federation
    std::int64_t nr = 0;       // the federation's number; 0: none
    std::int64_t fide_id = 0;  // 0: none
    bool inaktiv = false;
};

// The lines of one kind of fault that were skipped.
struct Overspringelse {
    std::string aarsag;
    long antal = 0;
    std::vector<long> linjer;  // the first three line numbers
};

struct Listelaesning {
    std::string afvisning;  // empty when the file could be read
    long afvist_linje = 0;
    Listeart art = Listeart::Forbund_Csv;
    long antal = 0;  // players handed on
    std::vector<Overspringelse> sprunget;
};

// Reads the list from `fil` and hands each player that could be read to
// `modtag`, in the file's order. A refused file (empty, binary, an unknown
// layout, a CSV header without a name column, cut off in the middle of a
// line) ends with `afvisning` set; what was handed on must then be thrown
// away. `dette_aar` bounds the birth years.
Listelaesning Laes_Ratingliste(std::FILE* fil, int dette_aar, const std::function<void(Listespiller&&)>& modtag);

// "Surname, Given" as "Given Surname"; a name without a comma as it is.
std::string Fornavn_Foerst(std::string_view navn);
