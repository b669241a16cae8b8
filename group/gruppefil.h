// The group file: `Gruppefil` in the current directory, a plain sequence of
// 238-byte player records without header, count or checksum. Records 1..N
// are the players (N = 22 for a single-player group, else Antal_Spillere)
// with the group's settings copied into each; one more record repeats
// record N with the tournament name in its name field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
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
    Ufuldstaendig_Post,         // bytes only: a file ends the program with run-time error 100
};

// Records 1..N (as the file holds them) get the group's Antal_Partier in
// their copy at once, not only when the group is written: the lists print
// that copy after the points.
void Opdater_Partiantal_I_Posterne(Gruppe_Type& g = Gruppe);

// What the director entered into the group, as its file keeps it: the
// settings, the tournament name and the entered fields of records 1..N
// (names to colours; no setting copy and no computed field). Equal contents
// mean that nothing was entered in between.
std::vector<std::uint8_t> Indtastet_Indhold(const Gruppe_Type& g = Gruppe);

// Whether the group has a file under its name (Gruppefilens_Navn): loaded
// from it, or saved to it in this visit.
bool Har_Gruppefil(const Gruppe_Type& g = Gruppe);

// Writes the whole group to its file (Gruppefilens_Navn), Aktuel_Spiller as
// write buffer, and keeps that name as `Gruppefil`. The old file is
// replaced only once the new one is complete on the disk; a failure ends the
// program with the run-time error and leaves the old file.
void Gem_Gruppe(Gruppe_Type& g = Gruppe);
// The same to the file of that name on the disk, which then is `Gruppefil`.
void Gem_Gruppe_Som(const std::string& navn, Gruppe_Type& g = Gruppe);

// Loads the group file of that name on the disk: opens it for reading and
// writing (a file the director may not write is run-time error 5), reads it
// whole and closes it again; `Fil_Aaben` then tells that the group came from
// its file, and `Gruppefil` holds the name. A
// length that is not a whole number of records is run-time error 100 before
// anything is read. Totals, `Mulige_Point` and the computed fields are the
// caller's to recompute.
Indlaesning Indlaes_Gruppe(const std::string& disknavn, Gruppe_Type& g = Gruppe);

// The same from the bytes of a file in memory.
Indlaesning Indlaes_Gruppe_Fra_Bytes(std::span<const std::uint8_t> indhold, Gruppe_Type& g = Gruppe);

// Erases the group file and, of the report files (Rapportfilnavn) ".RAT",
// ".TAB" and ".RND", those that exist; a file already gone counts as erased,
// any other failure is the run-time error. Only a group with a file
// (Har_Gruppefil) has files to erase; the end menu asks that first.
void Slet_Gruppe(Gruppe_Type& g = Gruppe);
