// The numbered messages: shown at column 4 of row 24 until a key is pressed.
#pragma once

#include <cstdint>
#include <string>

// The text of a message in code page 865; an unknown number gives the
// fallback text followed by the number.
std::string Meddelelsestekst(std::uint8_t nummer);

void Vis_Meddelelse(std::uint8_t nummer);
