/*
 * Converts text between UTF-8 and code page 865 one character at a time, and builds the file name
 * conversions on that.
 */
#include "tui/tegnsaet.h"

namespace tegnsaet {

// Appends one to three bytes, so kode must lie below 0x10000. For example 0xF8 (ø) takes the
// middle branch: 0xC0 | 3 and 0x80 | 0x38 give C3 B8.
void Tilfoej_Utf8(std::string& ud, char32_t kode)
{
    if (kode < 0x80) {
        ud += static_cast<char>(kode);
    } else if (kode < 0x800) {
        ud += static_cast<char>(0xC0 | (kode >> 6));
        ud += static_cast<char>(0x80 | (kode & 0x3F));
    } else {
        ud += static_cast<char>(0xE0 | (kode >> 12));
        ud += static_cast<char>(0x80 | ((kode >> 6) & 0x3F));
        ud += static_cast<char>(0x80 | (kode & 0x3F));
    }
}

namespace {
bool Gyldig_Utf8(std::string_view tekst)
{
    for (std::size_t pos = 0; pos < tekst.size();)
        if (Laes_Utf8(tekst, pos) == 0xFFFD) return false;
    return true;
}
}  // namespace

std::string Utf8_Til_Cp865(std::string_view utf8)
{
    std::string ud;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto byte = Fra_Unicode(Laes_Utf8(utf8, pos));
        // A character without a place in the code page becomes a question mark, so the way back is
        // lost.
        ud += byte ? static_cast<char>(*byte) : '?';
    }
    return ud;
}

std::string Cp865_Til_Utf8(std::string_view cp865)
{
    std::string ud;
    for (const char c : cp865) Tilfoej_Utf8(ud, Til_Unicode(static_cast<std::uint8_t>(c)));
    return ud;
}

std::string Filnavn_Paa_Disken(std::string_view cp865) { return Cp865_Til_Utf8(cp865); }

std::string Filnavn_Fra_Disken(std::string_view disknavn)
{
    // A name that is not valid UTF-8 keeps its bytes unchanged.
    return Gyldig_Utf8(disknavn) ? Utf8_Til_Cp865(disknavn) : std::string(disknavn);
}

}  // namespace tegnsaet
