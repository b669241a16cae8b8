// The run-time error: a file operation that fails ends the program at once
// with "Runtime error N" on standard error and exit status N.
#pragma once

// Called once before the text is printed; the terminal layer restores the
// screen through it.
using Gendannelse = void (*)();
void Saet_Gendannelse(Gendannelse gendan);

[[noreturn]] void Koerselsfejl(int nummer);

// The run-time error of a record read short.
inline constexpr int Post_Laest_Kort = 100;

// The error number of a failed file operation, from errno.
int Fejlnummer_Fra_Errno(int fejl);
