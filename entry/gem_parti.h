// Storing what the result screens enter: a game in both players' records,
// the opponent's reverse result, a Monrad withdrawal or bye, and the marks
// of an unrated game. Plain code on the group, without the terminal.
#pragma once

#include <string_view>

#include "group/gruppe.h"

// Stores a game of round k: earlier pairings of both players in that round
// are removed first, then white and black name each other with their
// results and colours.
void Gem_Parti(int k, int hvid, int sort, std::string_view hvid_resultat, std::string_view sort_resultat,
               Gruppe_Type& g = Gruppe);

// A Monrad player's withdrawal (Udgaar) or bye (Oversidder) in round k, in
// place of any earlier pairing of that round.
void Gem_Udgaaet_Eller_Oversidder(int k, int spiller, int nummer, Gruppe_Type& g = Gruppe);

// The round of the game between two players: the last of the group's rounds
// in which the first met the second (the later game of a double all-vs-all
// group); 0 when they never met.
int Partiets_Runde(int spiller1, int spiller2, const Gruppe_Type& g = Gruppe);

// Marks the game between two players as unrated by their results ("+" and
// "-"), or clears the marks with empty results; nothing when they never met.
void Marker_Ikke_Ratet(int spiller1, int spiller2, std::string_view resultat1, std::string_view resultat2,
                       Gruppe_Type& g = Gruppe);
