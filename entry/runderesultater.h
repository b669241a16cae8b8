// Entering results round by round.
#pragma once

#include <string>
#include <string_view>

#include "group/gruppe.h"

// The result the opponent gets for a result; a forfeit loss against a player
// who also forfeited stays a loss for both.
std::string_view Modresultat(std::string_view resultat, std::string_view modstanders_resultat);

// Stores a game of round k: earlier pairings of both players in that round
// are removed first, then white and black name each other with their
// results and colours.
void Gem_Parti(int k, int hvid, int sort, std::string_view hvid_resultat, std::string_view sort_resultat,
               Gruppe_Type& g = Gruppe);
