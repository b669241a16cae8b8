// The clock and date texts of the header.
#include <cstdio>
#include <ctime>

#include "tui/skaerm.h"

namespace {

std::tm Nu()
{
    const std::time_t t = std::time(nullptr);
    std::tm tid{};
    localtime_r(&t, &tid);
    return tid;
}

}  // namespace

std::string Klokke_Tekst(const std::tm& tid)
{
    char tekst[40];
    std::snprintf(tekst, sizeof tekst, "%d:%02d:%02d", tid.tm_hour, tid.tm_min, tid.tm_sec);
    return tekst;
}

std::string Dato_Tekst(const std::tm& tid)
{
    char tekst[40];
    std::snprintf(tekst, sizeof tekst, "%2d.%02d.%04d", tid.tm_mday, tid.tm_mon + 1, tid.tm_year + 1900);
    return tekst;
}

std::string Klokke_Tekst() { return Klokke_Tekst(Nu()); }
std::string Dato_Tekst() { return Dato_Tekst(Nu()); }
