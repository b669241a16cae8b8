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

// The run-time error of a record written short: the disk is full.
inline constexpr int Post_Skrevet_Kort = 101;

// The command line answers every failure in its own words and exit status.
// While a Koerselsfejl_Som_Undtagelse lives, the run-time error is thrown as
// a Koerselsfejl_Undtagelse instead of ending the program. The file
// operation that failed has cleaned up before that (a temporary file is
// gone, the old file untouched), as it does before the program ends.
struct Koerselsfejl_Undtagelse {
    int nummer;
};
class Koerselsfejl_Som_Undtagelse {
public:
    Koerselsfejl_Som_Undtagelse();
    ~Koerselsfejl_Som_Undtagelse();
    Koerselsfejl_Som_Undtagelse(const Koerselsfejl_Som_Undtagelse&) = delete;
    Koerselsfejl_Som_Undtagelse& operator=(const Koerselsfejl_Som_Undtagelse&) = delete;

private:
    bool tidligere_;
};

// The error number of a failed file operation, from errno.
int Fejlnummer_Fra_Errno(int fejl);
