// The program's command line: the options that print a group's reports or
// export it without ever opening the terminal, beside the screens that start
// when there are no arguments.
#pragma once

#include <ostream>
#include <span>
#include <string_view>

// Exit status of a run.
inline constexpr int Status_Udfoert = 0;
inline constexpr int Status_Afvist = 1;   // a group file cannot be used, or the report does not fit it
inline constexpr int Status_Forkert_Brug = 2;

// Runs the options (not the program's name); what is asked for goes to
// `ud`, every message to `fejl`, in Danish and UTF-8. Only --fra-trf
// writes a group file. Returns the exit status.
int Koer_Kommandolinje(std::span<const std::string_view> argumenter, std::ostream& ud, std::ostream& fejl);

// A message about a file or an argument: "ratingberegning: HVAD: TEKST".
void Meld(std::ostream& fejl, std::string_view hvad, std::string_view tekst);
// A usage error, followed by the hint to --help.
void Meld_Brugsfejl(std::ostream& fejl, std::string_view tekst);
