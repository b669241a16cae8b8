// The four printed reports as one table: the print menu and the command line
// refuse the ones that do not suit the group by the same rule and write the
// others by the same steps.
#pragma once

#include <cstdint>
#include <string_view>

#include "group/gruppe.h"
#include "reports/rapport.h"

enum class Rapportart { Ratingliste, Rundetabel, Monradtabel, Rundekort };

// The message that refuses the report for the group, or 0 when the report
// suits it: 12 to 15 for a report of another type of group, and 32 (which
// names the first record Poster_Uden_Rating gives) for a report of new
// ratings while a rating is missing.
std::uint8_t Rapportafvisning(Rapportart art, const Gruppe_Type& g = Gruppe);

// The extension of the report's file: "RAT", "TAB" or "RND".
std::string_view Rapportendelse(Rapportart art);

// The report's text from the group as last computed. The rating list
// computes the places first; the two tables end by recomputing the group.
void Skriv_Rapport(Rapportart art, Rapport& r, Gruppe_Type& g = Gruppe);
