// The group as a FIDE Tournament Report File (TRF16) for other chess
// programs: the header records, then one player record 001 per player with
// the games round by round. UTF-8 with LF line ends.
#pragma once

#include <string>

#include "group/gruppe.h"

// Only all-vs-all, double all-vs-all and Monrad groups with single results
// have the games the format carries.
enum class Trf_Afvisning { Ingen, Ikke_Turneringstype, Ikke_Enkeltresultater };
Trf_Afvisning Trf_Afvisning_For(const Gruppe_Type& g = Gruppe);

// The file of a group that suits the format, from the group as last
// computed; it computes the places itself. Each round's points are those
// the program counts, so a reader summing the rounds finds the points column.
// The birth years are written as seen from the year `aar_nu`.
std::string Trf_Fil(int aar_nu, Gruppe_Type& g = Gruppe);
