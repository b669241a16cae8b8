// The numbered messages: shown at column 4 of row 24 until a key is pressed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The text of a message in code page 865; an unknown number gives the
// fallback text followed by the number. A message that names something
// (32) names `indsat`.
std::string Meddelelsestekst(std::uint8_t nummer, std::string_view indsat = {});
// The same text where no key is waited for (the command line): without its
// closing " - tryk på en vilkårlig tast".
std::string Meddelelsestekst_Uden_Tast(std::uint8_t nummer, std::string_view indsat = {});

void Vis_Meddelelse(std::uint8_t nummer, std::string_view indsat = {});
// A message of a text of its own (code page 865), shown as the numbered ones.
void Vis_Meddelelse_Med_Tekst(std::string_view tekst);

// A notice at column 4 of row 24 that waits for no key (code page 865): it
// tells what was just done and stays until Fjern_Oplysning or until the
// message line is cleared.
void Vis_Oplysning(std::string_view tekst);
// Takes a notice still shown away; nothing when none is shown.
void Fjern_Oplysning();
