// The rating list on the command line: importing it, saying which one is
// imported, and looking players up in it.
#pragma once

#include <cstddef>
#include <ostream>
#include <span>
#include <string_view>

// --indlaes-ratingliste FIL: replaces the list with the file's and prints
// one line of what came of it. Returns the exit status.
int Indlaes_Ratingliste(std::string_view fil, std::ostream& ud, std::ostream& fejl);

// --ratingliste: which list is imported, when, and how many players it holds.
int Vis_Ratingliste(std::ostream& ud, std::ostream& fejl);

// --soeg TEKST...: the players that match, one per line as the player
// form's look-up shows them, at most `hoejst`.
int Soeg_I_Ratingliste(std::span<const std::string_view> ord, std::size_t hoejst, std::ostream& ud, std::ostream& fejl);
