// Keys as the program sees them.
//
// A typed character is its code page 865 code; an extended key (function
// keys, arrows, ...) is 128 + its PC scan code, F1 = 187 and so on. The two
// ranges overlap (Å is 0x8F = 143, the value of Shift-Tab), so a key carries
// a flag that tells which of the two it is, and the names below compare both.
#pragma once

#include <cstdint>

struct Tast {
    std::uint8_t kode = 0;  // 0 = no key
    bool udvidet = false;   // an extended key rather than a typed character

    constexpr bool operator==(const Tast&) const = default;
    constexpr bool tegn() const { return !udvidet && kode != 0; }
};

constexpr Tast Tegn_Tast(std::uint8_t cp865) { return {cp865, false}; }
constexpr Tast Udvidet_Tast(std::uint8_t kode) { return {kode, true}; }

inline constexpr Tast Ingen_Tast{0, false};
inline constexpr Tast Tast_Enter = Tegn_Tast(13);
inline constexpr Tast Tast_Esc = Tegn_Tast(27);
inline constexpr Tast Tast_Tab = Tegn_Tast(9);
inline constexpr Tast Tast_Backspace = Tegn_Tast(8);
inline constexpr Tast Tast_F1 = Udvidet_Tast(187);
inline constexpr Tast Tast_F10 = Udvidet_Tast(196);
inline constexpr Tast Tast_Shift_Tab = Udvidet_Tast(143);
inline constexpr Tast Tast_Home = Udvidet_Tast(199);
inline constexpr Tast Tast_Op = Udvidet_Tast(200);
inline constexpr Tast Tast_PgUp = Udvidet_Tast(201);
inline constexpr Tast Tast_Venstre = Udvidet_Tast(203);
inline constexpr Tast Tast_Hoejre = Udvidet_Tast(205);
inline constexpr Tast Tast_End = Udvidet_Tast(207);
inline constexpr Tast Tast_Ned = Udvidet_Tast(208);
inline constexpr Tast Tast_PgDn = Udvidet_Tast(209);
inline constexpr Tast Tast_Ins = Udvidet_Tast(210);
inline constexpr Tast Tast_Del = Udvidet_Tast(211);
// F2..F9 are 188..195.
constexpr Tast Funktionstast(int n) { return Udvidet_Tast(static_cast<std::uint8_t>(186 + n)); }
