// The group file: `Gruppefil` in the current directory, a plain sequence of
// 238-byte player records without header, count or checksum. Records 1..N
// are the players (N = 22 for a single-player group, else Antal_Spillere)
// with the group's settings copied into each; one more record repeats
// record N with the tournament name in its name field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <string>
#include <vector>

#include "group/gruppe.h"

// 99 players and the name record.
inline constexpr int Max_Poster_I_Gruppefil = Spillertabel_Stoerrelse + 1;
// A single-player group always writes 22 records and the name record.
inline constexpr int Poster_Til_Enkeltspiller = 22;

// How a load ended. Every outcome but Indlaest leaves the group in memory
// exactly as it was; the shell shows it as message 10.
enum class Indlaesning {
    Indlaest,
    Ingen_Poster,
    For_Mange_Poster,           // more than the player table holds and the name record
    Ukendt_Turneringstype,      // record 1 holds no type A, D, M or E
    Umuligt_Spillerantal,       // no group of the type has that many players
    Umuligt_Rundeantal,         // more rounds or games than the round arrays hold
    Ugyldig_Modstander,         // an opponent number outside 0..99 in a round in use
    Ufuldstaendig_Post,         // the length is no whole number of records: a file cut short
    Ikke_Gruppefilnavn,         // the name is not GRUPPENAVN.TUR
    Ulaeselig,                  // the file cannot be read
};

// Why a load was refused, as a message says it ("filen er tom"), in UTF-8.
std::string Aarsag(Indlaesning udfald);

// How a load by the file's name ended, and why not, as a message says it.
struct Hentning {
    Indlaesning udfald = Indlaesning::Indlaest;
    std::string aarsag;  // empty when loaded
};

// What the group is loaded for: to be read only (the command line), or to
// be corrected and saved again (the screens), which the file must allow.
enum class Hentes_Til { Laesning, Rettelse };

// Records 1..N (as the file holds them) get the group's Antal_Partier in
// their copy at once, not only when the group is written: the lists print
// that copy after the points.
void Opdater_Partiantal_I_Posterne(Gruppe_Type& g = Gruppe);

// What the director entered into the group, as its file keeps it: the
// settings, the tournament name and the entered fields of records 1..N
// (names to colours; no setting copy and no computed field). Equal contents
// mean that nothing was entered in between.
std::vector<std::uint8_t> Indtastet_Indhold(const Gruppe_Type& g = Gruppe);

// Whether the group has a file this visit loaded it from or saved it to
// (`Gruppefil`); a file of its name that another run wrote is not its own.
bool Har_Gruppefil(const Gruppe_Type& g = Gruppe);

// Writes the whole group to its file (Gruppefilens_Navn), Aktuel_Spiller as
// write buffer, and keeps that name as `Gruppefil`. The old file is
// replaced only once the new one is complete on the disk; a failure ends the
// program with the run-time error and leaves the old file.
void Gem_Gruppe(Gruppe_Type& g = Gruppe);
// The same to the file of that name on the disk, which then is `Gruppefil`.
void Gem_Gruppe_Som(const std::string& navn, Gruppe_Type& g = Gruppe);

// Loads the group file at `sti` (a folder may stand before its name
// GRUPPENAVN.TUR in any letter case): reads it whole, at most the largest
// group's size, and rebuilds the group from it. Loaded, `Gruppenavn` is the
// name upper-cased, `Gruppefil` is `sti` and `Fil_Aaben` tells that the group
// came from its file; refused, the group is exactly as it was. For the
// screens (Rettelse) a file the director may not write is run-time error 5
// before anything is read; a damaged file is refused as on the command line. Totals, `Mulige_Point` and the computed
// fields are the caller's to recompute (rating/beregn_alle.h).
Hentning Hent_Gruppefil(std::string_view sti, Hentes_Til til, Gruppe_Type& g = Gruppe);

// The same from the bytes of a file in memory.
Indlaesning Indlaes_Gruppe_Fra_Bytes(std::span<const std::uint8_t> indhold, Gruppe_Type& g = Gruppe);

// Erases the group file and, of the report files (Rapportfilnavn) ".RAT",
// ".TAB" and ".RND", those that exist; a file already gone counts as erased,
// any other failure is the run-time error. Only a group with a file
// (Har_Gruppefil) has files to erase; the end menu asks that first.
void Slet_Gruppe(Gruppe_Type& g = Gruppe);
