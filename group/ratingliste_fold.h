// How names from a rating list are compared: one fold for the list's names
// and for what the director types, so Jørgensen, Joergensen and Jorgensen
// are the same name, and so are Bækgaard and Baekgaard.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The folded form of a UTF-8 text: lower case; æ ø å ä ö ü written out as
// ae oe aa ae oe ue; other accents dropped; then aa ae oe ue read as a a o u.
// Characters that are neither letters nor digits become blanks.
std::string Foldet(std::string_view utf8);

// The folded words of a UTF-8 text, in their order.
std::vector<std::string> Foldede_Ord(std::string_view utf8);

// Each word of `soeg` is the beginning of a word of `ord` of its own (any
// order): "hans hansen" is Hans Hansen, not Bo Hansen.
bool Ordene_Passer(const std::vector<std::string>& soeg, const std::vector<std::string>& ord);
