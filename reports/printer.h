// The printer. There is no parallel port here. RATING_PRINTER with a slash
// names a device or a file, which gets the report's bytes unchanged; without
// a slash it names a destination of the system's print spooler (CUPS), and
// unset the spooler's default destination is used. A raw queue (an old code
// page 865 printer) gets the report's bytes as they are; any other queue a
// PDF of the same pages, which CUPS turns into whatever its printer takes.
// RATING_PRINTERFORMAT=pdf or =cp865 overrides what the spooler tells.
#pragma once

#include <optional>
#include <string>
#include <string_view>

inline constexpr const char* Printermiljoe = "RATING_PRINTER";
inline constexpr const char* Printerformatmiljoe = "RATING_PRINTERFORMAT";

// Whether the printer can take a report now, and, when it cannot, why, in
// code page 865 and naming the printer ("Printeren kontor er stoppet").
struct Printerstatus {
    bool Klar;
    std::string Aarsag;
};
Printerstatus Printer_Status();
inline bool Printer_Klar() { return Printer_Status().Klar; }

// Hands the report to the printer under the title given (the report file's
// name, code page 865). Nothing when it was delivered; otherwise what went
// wrong, in code page 865 and naming the printer. Nothing is ever fatal.
std::optional<std::string> Send_Til_Printer(std::string_view bytes, std::string_view titel);
