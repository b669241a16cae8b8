// The output channel the printed reports share: the choice between printer
// and disk, the notice that names the file, the wait for a ready printer,
// and the delivery of the finished report.
#pragma once

#include <cstdint>
#include <string_view>

#include "group/gruppe.h"
#include "reports/rapport.h"
// 1 printer, 2 disk file, 0 cancelled.
extern std::int16_t Udskriftsvalg;

// Runs the destination menu for a report file of the extension given ("RAT",
// "TAB" or "RND"). Disk: creates (or truncates) the report file and shows
// the notice with its name. ESC: message 1, nothing touched.
void Aabn_Udskrift(std::string_view endelse);
// While the printer is not ready: message 26 and a key, with what is wrong
// in the row above. ESC gives message 1 and cancels the report
// (Udskriftsvalg 0), so the director is never caught.
void Vent_Paa_Printer();
// Opens the channel for the extension and waits for the printer; false
// when the report is not to be produced.
bool Start_Udskrift(std::string_view endelse);
// A report with the clock's date and time.
Rapport Ny_Rapport();
// Sends the finished report to the chosen destination and closes the channel.
// A printer that fails shows what went wrong as a message; the program and
// the group go on as they were.
void Luk_Udskrift(const Rapport& r);
