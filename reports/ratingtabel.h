// The round table of an all-vs-all group: players, the pairings of every
// round, and what every reachable total would give each player.
#pragma once

#include <string>
#include <string_view>

#include "group/gruppe.h"
#include "reports/rapport.h"

// Four characters from the words of a name (a word is a run of non-blanks).
std::string Navneforkortelse(std::string_view navn);

// The score block of players fra..til: column heads, one what-if row per
// reachable total, and the candidate note when a "*" was printed.
void Scoretabel(Rapport& r, int fra, int til, Gruppe_Type& g = Gruppe);

// The whole table; the what-if rows overwrite the computed fields, and the
// table ends by recomputing the group from its real results.
void Skriv_Ratingtabel(Rapport& r, Gruppe_Type& g = Gruppe);
