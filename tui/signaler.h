// The signals of the terminal session. A handler may not call curses nor
// touch the session's state: it sees only whether the session runs, the
// bytes and the line modes prepared while the session started, and the pipe
// through which it wakes the wait for a key.
//
// SIGWINCH and SIGCONT are told through the pipe. Ctrl-Z (SIGTSTP) gives the
// shell its terminal back while the program is stopped, and the program its
// own when it goes on. SIGTERM, SIGHUP, SIGINT and SIGQUIT (sent from
// outside; the keyboard sends no SIGINT or SIGQUIT) put the terminal back
// and end the process as they would have without us; so do the signals of a
// fault, SIGSEGV, SIGBUS, SIGFPE and SIGABRT.
#pragma once

#include <string_view>

#include "tui/tastaturtilstand.h"

namespace terminal {

// The pipe and the handlers; installed before curses starts, so that curses
// leaves these signals to us.
void Installer_Signaler();

// What the handlers write: `gendan` puts the shell's screen back, `genoptag`
// brings the program's own again after a stop. Made ready before the
// session is told active.
void Forbered_Gendannelse(std::string_view gendan, std::string_view genoptag, const Tastaturtilstande& tilstande);
void Saet_Session_Aktiv(bool aktiv);

// The end of the pipe the wait for a key polls.
int Signalroer();
// Empties the pipe; true when the program went on after a stop.
bool Toem_Signalroer();

}  // namespace terminal
