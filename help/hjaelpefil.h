// The layout of the help files KORNMOD.DAT and KORNMOD.IDX: the page record
// and its key. Plain code, which the help viewer and the help-file writer
// share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "group/kort_streng.h"

inline constexpr int Linjer_Pr_Hjaelpeside = 17;
inline constexpr int Tegn_Pr_Hjaelpelinje = 74;
inline constexpr int Hjaelpepost_Laengde = 1292;
inline constexpr int Hjaelpenoegle_Laengde = 12;
inline constexpr int Hjaelpeemne_Laengde = 10;  // the topic's share of the key
inline constexpr int Hoejeste_Hjaelpeside = 99;  // the key holds two digits

// One help page: a record header that the viewer does not read, then the 17
// lines as short strings.
struct Hjaelpepost_Type {
    std::uint8_t Posthoved[17];
    Kort_Streng<Tegn_Pr_Hjaelpelinje> Linje[Linjer_Pr_Hjaelpeside];  // lines 1..17 in Linje[0..16]
};
static_assert(sizeof(Hjaelpepost_Type) == Hjaelpepost_Laengde);

// The key of a topic's page: the topic upper-cased, padded with blanks and
// cut to 10 characters, then the page number in two digits (1..99).
std::string Hjaelpenoegle(std::string_view emne, int side);
