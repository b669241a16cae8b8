// A stand-in for std::setlocale on a system that has no UTF-8 locale at
// all, for the tests of the start without one.
#pragma once

#include <clocale>
#include <string_view>

inline char* Uden_Utf8_Lokaliteter(int kategori, const char* navn)
{
    const std::string_view n = navn != nullptr ? navn : "";
    if (n.find("UTF-8") != std::string_view::npos || n.find("utf8") != std::string_view::npos) return nullptr;
    return std::setlocale(kategori, navn);
}
