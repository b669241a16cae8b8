#include "group/koerselsfejl.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {
Gendannelse Aktuel_Gendannelse = nullptr;
bool Som_Undtagelse = false;
}

void Saet_Gendannelse(Gendannelse gendan) { Aktuel_Gendannelse = gendan; }

Koerselsfejl_Som_Undtagelse::Koerselsfejl_Som_Undtagelse() : tidligere_(std::exchange(Som_Undtagelse, true)) {}
Koerselsfejl_Som_Undtagelse::~Koerselsfejl_Som_Undtagelse() { Som_Undtagelse = tidligere_; }

void Koerselsfejl(int nummer)
{
    if (Som_Undtagelse) throw Koerselsfejl_Undtagelse{nummer};
    if (Gendannelse gendan = Aktuel_Gendannelse) {
        Aktuel_Gendannelse = nullptr;  // a failure while restoring must not loop
        gendan();
    }
    std::fprintf(stderr, "Runtime error %d\n", nummer);
    std::fflush(stderr);
    std::_Exit(nummer);
}

int Fejlnummer_Fra_Errno(int fejl)
{
    switch (fejl) {
    case ENOENT: return 2;    // file not found
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG: return 3;  // path not found
    case EMFILE:
    case ENFILE: return 4;    // too many open files
    case EBADF: return 6;     // invalid file handle
    case EXDEV: return 17;    // not the same device
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return 101;   // disk full: a record written short
    case EIO: return 162;     // hardware failure
    default: return 5;        // access denied
    }
}
