// What the command line answers: its exit statuses and the form of its
// messages, shared by every option.
#pragma once

#include <ostream>
#include <string_view>

// The program's name at the head of every message.
inline constexpr std::string_view Programnavn = "ratingberegning";

// Exit status of a run.
inline constexpr int Status_Udfoert = 0;
inline constexpr int Status_Afvist = 1;   // a group file cannot be used, or the report does not fit it
inline constexpr int Status_Forkert_Brug = 2;

// A message about a file or an argument: "ratingberegning: HVAD: TEKST".
void Meld(std::ostream& fejl, std::string_view hvad, std::string_view tekst);
// A usage error, followed by the hint to --help.
void Meld_Brugsfejl(std::ostream& fejl, std::string_view tekst);
