// A whole file read into memory for a command that must never end the
// program on a bad file: the bytes, or why they cannot be had, said in
// Danish for a message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The file's bytes into `indhold`, or the reason it cannot be read. Reading
// stops one byte past `stoerst`, which is then enough to refuse the file with
// `for_stor`.
std::optional<std::string> Laes_Fil(const std::string& sti, std::vector<std::uint8_t>& indhold, std::size_t stoerst,
                                    std::string_view for_stor);
