// Inside the terminal layer only: the keys curses reads, as the program sees
// them.
#pragma once

#include <cstdint>

#include "tui/taster.h"

namespace terminal {

// A key from get_wch (its status and value). Keys the program has no use for
// give Ingen_Tast; a character that code page 865 lacks gives Ingen_Tast with
// `afvist` set, so the caller can beep.
Tast Oversaet_Tast(int status, std::uint32_t vaerdi, bool& afvist);

}  // namespace terminal
