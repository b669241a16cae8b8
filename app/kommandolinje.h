// The program's command line: the options that print a group's reports or
// export it without ever opening the terminal, beside the screens that start
// when there are no arguments.
#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "app/kommandosvar.h"

// Runs the options (not the program's name); what is asked for goes to
// `ud`, every message to `fejl`, in Danish and UTF-8. Only --fra-trf
// writes a group file. Returns the exit status.
int Koer_Kommandolinje(std::span<const std::string_view> argumenter, std::ostream& ud, std::ostream& fejl);
