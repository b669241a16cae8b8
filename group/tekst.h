// Text in code page 865 (Danish DOS): the one table between the code page
// and Unicode, upper and lower case, and the number texts that the screens
// and the reports share.
//
// The program's text is code page 865 in memory and in every file it writes;
// the terminal speaks UTF-8, and tui/ converts at that boundary with this
// table. The `_cp` literal turns a UTF-8 literal of the source into code page
// 865 bytes at compile time, and refuses to compile a character that the code
// page lacks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tegnsaet {

// Unicode code point of every code page 865 byte. Codes 0..31 and 127 are
// control codes and map to themselves.
constexpr std::array<char32_t, 256> Byg_Tabel()
{
    return {
    0x0000, 0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007,
    0x0008, 0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x000E, 0x000F,
    0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x0016, 0x0017,
    0x0018, 0x0019, 0x001A, 0x001B, 0x001C, 0x001D, 0x001E, 0x001F,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x007F,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00A4,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,    };
}

inline constexpr std::array<char32_t, 256> Tabel = Byg_Tabel();

constexpr char32_t Til_Unicode(std::uint8_t tegn) { return Tabel[tegn]; }

// The code page 865 byte of a code point, or nothing when the code page lacks it.
constexpr std::optional<std::uint8_t> Fra_Unicode(char32_t kode)
{
    if (kode < 0x80) return static_cast<std::uint8_t>(kode);
    for (std::size_t i = 0x80; i < Tabel.size(); ++i)
        if (Tabel[i] == kode) return static_cast<std::uint8_t>(i);
    return std::nullopt;
}

// Decodes one UTF-8 sequence at text[pos]; advances pos. Malformed input
// yields U+FFFD, which no code page 865 byte maps to.
constexpr char32_t Laes_Utf8(std::string_view tekst, std::size_t& pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(tekst[i]); };
    const unsigned char foerste = byte(pos++);
    if (foerste < 0x80) return foerste;
    int antal = foerste >= 0xF0 ? 3 : foerste >= 0xE0 ? 2 : foerste >= 0xC0 ? 1 : -1;
    if (antal < 0) return 0xFFFD;
    char32_t kode = foerste & (0x3F >> antal);
    for (int i = 0; i < antal; ++i) {
        if (pos >= tekst.size() || (byte(pos) & 0xC0) != 0x80) return 0xFFFD;
        kode = (kode << 6) | (byte(pos++) & 0x3F);
    }
    return kode;
}

// Upper and lower case of a code page 865 character: A-Z and the Danish and
// German letters æ ø å ä ö ü; every other character is its own case.
inline constexpr std::array<std::pair<char, char>, 6> Smaa_Og_Store_Bogstaver{{
    {'\x91', '\x92'},  // æ Æ
    {'\x9B', '\x9D'},  // ø Ø
    {'\x86', '\x8F'},  // å Å
    {'\x84', '\x8E'},  // ä Ä
    {'\x94', '\x99'},  // ö Ö
    {'\x81', '\x9A'},  // ü Ü
}};

constexpr char Stort_Bogstav(char c)
{
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    for (const auto& [lille, stort] : Smaa_Og_Store_Bogstaver)
        if (c == lille) return stort;
    return c;
}

constexpr char Lille_Bogstav(char c)
{
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    for (const auto& [lille, stort] : Smaa_Og_Store_Bogstaver)
        if (c == stort) return lille;
    return c;
}

// Whether the bytes are UTF-8 throughout.
bool Gyldig_Utf8(std::string_view tekst);

// Appends the UTF-8 bytes of a code point of the Basic Multilingual Plane.
void Tilfoej_Utf8(std::string& ud, char32_t kode);
// UTF-8 to code page 865; characters the code page lacks become '?'.
std::string Utf8_Til_Cp865(std::string_view utf8);
// Code page 865 to UTF-8.
std::string Cp865_Til_Utf8(std::string_view cp865);

// File names. A name is code page 865 in memory; on the disk it is its
// UTF-8 form, as every other program of the system shows it.
std::string Filnavn_Paa_Disken(std::string_view cp865);
// The code page 865 name of a name found on the disk: its UTF-8 read back,
// or, for a name that is no valid UTF-8 (a file copied from an old disk
// that wrote code page 865), its bytes as they are. A character the code
// page lacks becomes '?'. A letter written as a letter and a combining mark
// (A + U+030A) reads as the one letter (Å), so that both forms are one name.
std::string Filnavn_Fra_Disken(std::string_view disknavn);
// Valid UTF-8 with the code page's letters composed (NFC for them).
std::string Sammensat_Utf8(std::string_view utf8);

template <std::size_t N>
struct Utf8_Kilde {
    char tegn[N];
    constexpr Utf8_Kilde(const char (&s)[N])
    {
        for (std::size_t i = 0; i < N; ++i) tegn[i] = s[i];
    }
};

template <Utf8_Kilde S>
struct Cp865_Literal {
    struct Resultat {
        std::array<char, sizeof(S.tegn)> tegn{};
        std::size_t laengde = 0;
    };
    static constexpr Resultat Lav()
    {
        Resultat r;
        const std::string_view kilde(S.tegn, sizeof(S.tegn) - 1);
        for (std::size_t pos = 0; pos < kilde.size();) {
            const auto byte = Fra_Unicode(Laes_Utf8(kilde, pos));
            if (!byte) throw "character missing from code page 865";
            r.tegn[r.laengde++] = static_cast<char>(*byte);
        }
        return r;
    }
    static constexpr Resultat vaerdi = Lav();
};

}  // namespace tegnsaet

// "Afbrudt - tryk på en vilkårlig tast"_cp is the text in code page 865.
template <tegnsaet::Utf8_Kilde S>
constexpr std::string_view operator""_cp()
{
    return {tegnsaet::Cp865_Literal<S>::vaerdi.tegn.data(), tegnsaet::Cp865_Literal<S>::vaerdi.laengde};
}

// Upper case, the code page 865 letters æ ø å ä ö ü included.
std::string Store_Bogstaver(std::string_view tekst);

// The text without the blanks at both ends.
std::string_view Uden_Blanke_I_Enderne(std::string_view tekst);

// The text without the blanks at its end, as a printed line ends.
std::string_view Uden_Blanke_Til_Sidst(std::string_view tekst);

// The number the decimal digits write; nothing for an empty text, another
// character, or more digits than an int holds.
std::optional<int> Tal_Af_Cifre(std::string_view cifre);

// Blanks put before a shorter text to make it `bredde` characters; a longer
// one is never cut.
std::string Hoejrestillet_Tekst(std::string tekst, int bredde);
// An integer right-aligned in `bredde` characters; a longer number is never
// cut, and width 0 gives the bare digits.
std::string Heltal_Tekst(long long tal, int bredde = 0);
// Fixed point with `decimaler` decimals, rounded with halves away from zero,
// right-aligned in `bredde` characters.
std::string Real_Tekst(double tal, int bredde, int decimaler);
// The whole part, cut toward zero, as bare digits.
std::string Heltalsdel_Tekst(double tal);
// Cut to the width, then filled up with blanks to it.
std::string Fyld(std::string_view tekst, std::size_t bredde);
