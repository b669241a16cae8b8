// The clock and date texts of the header from the program's one clock.
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "tui/skaerm.h"
#include "tui/ur.h"

namespace terminal {

namespace {

timespec Systemur()
{
    timespec nu{};
    clock_gettime(CLOCK_REALTIME, &nu);
    return nu;
}

Urfunktion Uret = Systemur;

// Past the end of a second by this much, so the clock has surely turned.
constexpr long long Margen_Ns = 1'000'000;
constexpr long long Laengste_Ventetid_Ns = 1'000'000'000;

}  // namespace

void Saet_Ur(Urfunktion ur) { Uret = ur != nullptr ? ur : Systemur; }
timespec Nu() { return Uret(); }

void Sekundvisning::Vis(Ventekrog krog)
{
    vist_ = Nu().tv_sec;
    if (krog != nullptr) krog();
}

void Sekundvisning::Vis_Ved_Nyt_Sekund(Ventekrog krog)
{
    if (Nu().tv_sec != vist_) Vis(krog);
}

int Sekundvisning::Ventetid_Ms() const
{
    const timespec nu = Nu();
    const long long sekunder = static_cast<long long>(vist_) + 1 - nu.tv_sec;
    if (sekunder <= 0) return 0;
    // a clock set back is a second that never ends: the wait stops after a
    // second whatever the clock says, and the header shows the time it has now
    const long long tilbage = std::min(sekunder * 1'000'000'000LL - nu.tv_nsec, Laengste_Ventetid_Ns);
    if (tilbage <= 0) return 0;
    return static_cast<int>((tilbage + Margen_Ns + 999'999) / 1'000'000);
}

}  // namespace terminal

std::tm Lokal_Tid()
{
    const std::time_t t = terminal::Nu().tv_sec;
    std::tm tid{};
    localtime_r(&t, &tid);
    return tid;
}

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

std::string Klokke_Tekst() { return Klokke_Tekst(Lokal_Tid()); }
std::string Dato_Tekst() { return Dato_Tekst(Lokal_Tid()); }
