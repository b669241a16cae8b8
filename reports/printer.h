// The printer. There is no parallel port here: the report's bytes go to the
// system's print spooler as a raw job (lp -o raw), or, when the environment
// variable RATING_PRINTER names a device or a file, straight into it.
#pragma once

#include <string_view>

inline constexpr const char* Printermiljoe = "RATING_PRINTER";

// True when the destination named by RATING_PRINTER can be written, or, with
// no such setting, when the spooler answers that its default destination is
// ready.
bool Printer_Klar();

// Hands the bytes to the printer unchanged. A failure ends the program with
// the run-time error.
void Send_Til_Printer(std::string_view bytes);
