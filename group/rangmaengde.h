// A set of players' ranks (1, 2, ...) packed for the database: the gaps
// between the ranks as variable-length numbers, or a bitmap when that is
// shorter. The look-up intersects the sets of the typed words with them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// `rang` sorted, without repeats, every rank above 0.
std::string Pak_Rangmaengde(const std::vector<std::uint32_t>& rang);

// The ranks of a packed set in order, at most `hoejst` of them. A damaged
// set gives what can be read of it, never more than its bytes can hold.
std::vector<std::uint32_t> Pak_Rangmaengde_Ud(std::string_view pakket, std::size_t hoejst = SIZE_MAX);

// Keeps those of `rang` (sorted) that the packed set holds.
void Behold_Dem_I(std::vector<std::uint32_t>& rang, std::string_view pakket);
