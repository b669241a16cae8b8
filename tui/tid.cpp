// The clock and date texts of the header, and upper case in code page 865.
#include <array>
#include <cstdio>
#include <ctime>
#include <utility>

#include "tui/skaerm.h"

namespace {

std::tm Nu()
{
    const std::time_t t = std::time(nullptr);
    std::tm tid{};
    localtime_r(&t, &tid);
    return tid;
}

// The lower-case letters of code page 865 beyond ASCII that have an upper case.
constexpr std::array<std::pair<unsigned char, unsigned char>, 6> Danske_Bogstaver{{
    {0x91, 0x92},  // æ Æ
    {0x9B, 0x9D},  // ø Ø
    {0x86, 0x8F},  // å Å
    {0x84, 0x8E},  // ä Ä
    {0x94, 0x99},  // ö Ö
    {0x81, 0x9A},  // ü Ü
}};

char Stort(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return static_cast<char>(u - 'a' + 'A');
    for (const auto& [lille, stort] : Danske_Bogstaver)
        if (u == lille) return static_cast<char>(stort);
    return c;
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

std::string Store_Bogstaver(std::string_view tekst)
{
    std::string ud(tekst);
    for (char& c : ud) c = Stort(c);
    return ud;
}
