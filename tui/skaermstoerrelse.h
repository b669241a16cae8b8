// The program's screen: 80 columns, 25 rows.
#pragma once

namespace terminal {

inline constexpr int Bredde = 80;
inline constexpr int Hoejde = 25;

}  // namespace terminal
