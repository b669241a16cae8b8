// Entering results round by round (table 9) with its continue menu.
#pragma once

#include <cstdint>
#include <string_view>

#include "group/gruppe.h"
#include "tui/menu.h"

extern Menu Resultatmenu;
void Definer_Resultatmenu();

// The screen: walks through a round's pairings (all-vs-all) or takes the
// pairings as typed (Monrad); every game is stored in both records at once.
void Indtast_Runderesultater();

void Kontrol_Runderesultat(int& felt, int& visning);

// The result the opponent gets for a result; a forfeit loss against a player
// who also forfeited stays a loss for both.
std::string_view Modresultat(std::string_view resultat, std::string_view modstanders_resultat);

// Stores a game of round k: earlier pairings of both players in that round
// are removed first, then white and black name each other with their
// results and colours.
void Gem_Parti(int k, int hvid, int sort, std::string_view hvid_resultat, std::string_view sort_resultat,
               Gruppe_Type& g = Gruppe);

// A Monrad player's withdrawal (98) or bye (99) in round k, in place of any
// earlier pairing of that round.
void Gem_Udgaaet_Eller_Oversidder(int k, int spiller, int nummer, Gruppe_Type& g = Gruppe);
