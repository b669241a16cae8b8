// A group made from a FIDE Tournament Report File (TRF16), the file every
// pairing program writes: its players, their ratings and birth dates, and
// every game, bye and absence, placed in the group as if they had been
// typed into the screens. Only the rules live here; the command line says
// what came of it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "group/gruppe.h"

// Why a file cannot become a group. Nothing of a refused file reaches the
// group. A refusal is of the first kind the checks find, and names every
// case of that kind in the file (Trf_Tilfaelde).
enum class Trf_Importafvisning {
    Ingen,
    Ingen_Spillere,         // no player record 001
    Ulaeseligt_Startnummer, // spiller: the place among the 001 records of one whose start number is no number
    Gentaget_Startnummer,   // spiller: a number that appears more than once
    Hul_I_Startnumre,       // spiller: a number missing from 1..n
    Graense,                // one case: a limit of the group type; meddelelse: its message (4-8),
                            // runde: the file's rounds when they are what passes the limit
    Uratet_Remis,           // spiller, runde: an unrated draw (D)
    Ulaeselig_Runde,        // spiller, runde: a result or colour code the file format lacks
    Ugyldig_Modstander,     // spiller, runde: no such player, or the player himself
    Runde_Efter_Rundeantal, // spiller, runde: the last round of a record behind the rounds the file gives
    Uenige_Sider,           // spiller, modstander, runde: the two sides of a game disagree (once a pair)
    Moedes_For_Ofte,        // spiller, modstander: more games than the schedule has for the pair
};

struct Trf_Tilfaelde {
    int spiller = 0;
    int modstander = 0;
    int runde = 0;
};

enum class Trf_Advarselsart {
    Rating,       // spiller: rating missing or outside 1000-3000
    Point,        // spiller: the file's points differ from the results
    Omplaceret,   // the games were placed in the rounds of the group's own schedule
    Halvpoint_Fri,  // spiller, runde: a half-point bye (H), in the group an absence (98 "-")
    Styretegn,    // spiller (0: the tournament name): control characters replaced by blanks
};

struct Trf_Advarsel {
    Trf_Advarselsart art;
    int spiller = 0;
    int filens_tiendedele = 0;   // Point: the points the file gives, in tenths
    int talte_tiendedele = 0;    // Point: the points the results give, in tenths
    int runde = 0;               // Halvpoint_Fri
};

struct Trf_Udfald {
    Trf_Importafvisning afvisning = Trf_Importafvisning::Ingen;
    std::vector<Trf_Tilfaelde> tilfaelde;  // by player and round
    std::uint8_t meddelelse = 0;
    // The players' names as the group holds them (code page 865), by start
    // number (element 0 is empty), for the texts of refusals and warnings.
    std::vector<std::string> navne;
    // The FIDE identity numbers of an imported file by start number (0 where
    // a record has none), to find the players in a rating list.
    std::vector<std::int64_t> fide_numre;
    std::vector<Trf_Advarsel> advarsler;
};

// Reads the text of a TRF file (lines ended by CR, LF or CR LF; each line
// UTF-8, or Latin-1 when it is not valid UTF-8) and, when it can be used,
// fills the group with its settings, players and games: type `type` ("A",
// "D", "M"; empty: from record 092), result type "E", correction "N", the
// tournament name. Control characters in the names and the tournament name
// become blanks. The names of the
// group and of its file, Mulige_Point and the computed fields are left to
// the caller. A refused file leaves the group as it was.
Trf_Udfald Indlaes_Trf(std::string_view tekst, std::string_view type, Gruppe_Type& g = Gruppe);
