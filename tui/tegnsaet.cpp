#include "tui/tegnsaet.h"

namespace tegnsaet {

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

std::string Utf8_Til_Cp865(std::string_view utf8)
{
    std::string ud;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto byte = Fra_Unicode(Laes_Utf8(utf8, pos));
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

}  // namespace tegnsaet
