// The terminal's line discipline: the shell's mode, kept to be put back,
// and the program's own, in which keys arrive one by one.
#pragma once

#include <termios.h>

namespace terminal {

struct Tastaturtilstande {
    termios skal{};
    termios program{};
    bool kendt = false;  // false when standard input is no terminal
};

// The shell's mode as it is now and the program's made from it: no echo,
// keys one by one, a read that returns at once with what has come. The
// interrupt and quit keys (Ctrl-C, Ctrl-\) reach the program as keys
// instead of ending it, so one key never throws typed work away; the stop
// key (Ctrl-Z) keeps its job control.
Tastaturtilstande Laes_Tastaturtilstande();

// Puts the mode in force once what was written has gone out.
void Saet_Tastaturtilstand(const Tastaturtilstande& t, const termios& tilstand);

}  // namespace terminal
