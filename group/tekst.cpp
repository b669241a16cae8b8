/*
 * Carries text between UTF-8 and code page 865 and writes numbers as text. Decoding goes one code
 * point at a time through Laes_Utf8 and the header's table, and encoding goes back through
 * Tilfoej_Utf8. A name from the disk is checked and its letters composed before the table sees it.
 * Integers and decimals are built first and then padded by Hoejrestillet_Tekst. Nothing is kept
 * between calls, but the two functions that strip blanks return views into the caller's text,
 * which must outlive them.
 */
#include "group/tekst.h"

#include <cmath>
#include <cstdio>

namespace tegnsaet {

void Tilfoej_Utf8(std::string& ud, char32_t kode)
{
    if (kode < 0x80) {
        ud += static_cast<char>(kode);
    } else if (kode < 0x800) {
        // Two bytes carry 5 + 6 bits: U+00C5 (Å) becomes C3 85.
        ud += static_cast<char>(0xC0 | (kode >> 6));
        ud += static_cast<char>(0x80 | (kode & 0x3F));
    } else {
        // Three bytes carry 4 + 6 + 6 bits: U+2591 becomes E2 96 91.
        ud += static_cast<char>(0xE0 | (kode >> 12));
        ud += static_cast<char>(0x80 | ((kode >> 6) & 0x3F));
        ud += static_cast<char>(0x80 | (kode & 0x3F));
    }
}

bool Gyldig_Utf8(std::string_view tekst)
{
    // Laes_Utf8 moves pos by at least one byte even on malformed input, so the loop needs no step
    // of its own and still ends.
    for (std::size_t pos = 0; pos < tekst.size();)
        if (Laes_Utf8(tekst, pos) == 0xFFFD) return false;
    return true;
}

std::string Utf8_Til_Cp865(std::string_view utf8)
{
    std::string ud;
    for (std::size_t pos = 0; pos < utf8.size();) {
        // Each decoded code point gives exactly one byte, known or not, so columns counted in
        // characters become byte positions. Malformed input also ends as '?', because U+FFFD is
        // not in the table.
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

std::string Filnavn_Paa_Disken(std::string_view cp865) { return Cp865_Til_Utf8(cp865); }

namespace {

// The letters of the code page that a letter and a combining mark can also
// spell (A + U+030A is Å): some file systems and copy tools write them so.
struct Sammensaetning {
    // All three are Unicode code points, not code page bytes.
    char32_t bogstav, tegn, sammensat;
};
// A pair that is not listed stays two code points, and the mark then turns into '?' in code page
// 865.
constexpr Sammensaetning Sammensaetninger[] = {
    {U'C', U'\u0327', U'\u00C7'},
    {U'u', U'\u0308', U'\u00FC'},
    {U'e', U'\u0301', U'\u00E9'},
    {U'a', U'\u0302', U'\u00E2'},
    {U'a', U'\u0308', U'\u00E4'},
    {U'a', U'\u0300', U'\u00E0'},
    {U'a', U'\u030A', U'\u00E5'},
    {U'c', U'\u0327', U'\u00E7'},
    {U'e', U'\u0302', U'\u00EA'},
    {U'e', U'\u0308', U'\u00EB'},
    {U'e', U'\u0300', U'\u00E8'},
    {U'i', U'\u0308', U'\u00EF'},
    {U'i', U'\u0302', U'\u00EE'},
    {U'i', U'\u0300', U'\u00EC'},
    {U'A', U'\u0308', U'\u00C4'},
    {U'A', U'\u030A', U'\u00C5'},
    {U'E', U'\u0301', U'\u00C9'},
    {U'o', U'\u0302', U'\u00F4'},
    {U'o', U'\u0308', U'\u00F6'},
    {U'o', U'\u0300', U'\u00F2'},
    {U'u', U'\u0302', U'\u00FB'},
    {U'u', U'\u0300', U'\u00F9'},
    {U'y', U'\u0308', U'\u00FF'},
    {U'O', U'\u0308', U'\u00D6'},
    {U'U', U'\u0308', U'\u00DC'},
    {U'a', U'\u0301', U'\u00E1'},
    {U'i', U'\u0301', U'\u00ED'},
    {U'o', U'\u0301', U'\u00F3'},
    {U'u', U'\u0301', U'\u00FA'},
    {U'n', U'\u0303', U'\u00F1'},
    {U'N', U'\u0303', U'\u00D1'},
};

// Returns 0 when the two do not combine; no entry contains 0, so the result is unambiguous.
char32_t Sammensat(char32_t bogstav, char32_t tegn)
{
    for (const auto& s : Sammensaetninger)
        if (s.bogstav == bogstav && s.tegn == tegn) return s.sammensat;
    return 0;
}

}  // namespace

std::string Sammensat_Utf8(std::string_view utf8)
{
    std::string ud;
    char32_t forrige = 0;  // the last code point, not yet written
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t kode = Laes_Utf8(utf8, pos);
        // The composed letter replaces the held one and is not written yet: for A + U+030A, A is
        // held, then Å is held, and Å is written when the next code point or the end comes.
        if (const char32_t sammen = Sammensat(forrige, kode); sammen != 0) {
            forrige = sammen;
            continue;
        }
        if (forrige != 0) Tilfoej_Utf8(ud, forrige);
        forrige = kode;
    }
    // The loop writes a code point only when its successor arrives, so the last one is still held
    // here.
    if (forrige != 0) Tilfoej_Utf8(ud, forrige);
    return ud;
}

std::string Filnavn_Fra_Disken(std::string_view disknavn)
{
    // The check comes first because a lone byte 8F, Å in code page 865, would otherwise decode as
    // malformed and become '?'. Composing must precede the conversion, or A + U+030A would give
    // "A?".
    return Gyldig_Utf8(disknavn) ? Utf8_Til_Cp865(Sammensat_Utf8(disknavn)) : std::string(disknavn);
}

}  // namespace tegnsaet

namespace {

// An exponent of 0 or less gives 1; 18 is the largest whose power fits a long long.
long long Potens_Af_Ti(int eksponent)
{
    long long p = 1;
    while (eksponent-- > 0) p *= 10;
    return p;
}

std::string Fast_Komma(double tal, int decimaler)
{
    // The first call only measures, so numbers of any length fit. The length excludes the
    // terminating zero, hence the extra byte that pop_back removes again.
    const int laengde = std::snprintf(nullptr, 0, "%.*f", decimaler, tal);
    std::string tekst(static_cast<std::size_t>(laengde) + 1, '\0');
    std::snprintf(tekst.data(), tekst.size(), "%.*f", decimaler, tal);
    tekst.pop_back();
    return tekst;
}

}  // namespace

std::string Store_Bogstaver(std::string_view tekst)
{
    std::string ud(tekst);
    for (char& c : ud) c = tegnsaet::Stort_Bogstav(c);
    return ud;
}

std::string_view Uden_Blanke_I_Enderne(std::string_view tekst)
{
    const auto start = tekst.find_first_not_of(' ');
    // A text that is empty or all blanks has no start, and substr would throw on npos. Past this
    // point the search from the end must succeed.
    if (start == std::string_view::npos) return {};
    return tekst.substr(start, tekst.find_last_not_of(' ') - start + 1);
}

std::string_view Uden_Blanke_Til_Sidst(std::string_view tekst)
{
    const auto slut = tekst.find_last_not_of(' ');
    return slut == std::string_view::npos ? std::string_view{} : tekst.substr(0, slut + 1);
}

std::optional<int> Tal_Af_Cifre(std::string_view cifre)
{
    constexpr std::size_t Flest_Cifre = 9;  // 999 999 999 fits any int
    if (cifre.empty() || cifre.size() > Flest_Cifre) return std::nullopt;
    int tal = 0;
    // Signs and blanks are refused like letters, so "-5" and " 5" give nothing.
    for (const char c : cifre) {
        if (c < '0' || c > '9') return std::nullopt;
        tal = tal * 10 + (c - '0');
    }
    return tal;
}

std::string Heltalsdel_Tekst(double tal)
{
    const double hel = std::trunc(tal);
    // Cutting -0.4 gives negative zero, which would print as "-0"; it compares equal to 0.0 and is
    // replaced by plain zero.
    return Fast_Komma(hel == 0.0 ? 0.0 : hel, 0);
}

std::string Hoejrestillet_Tekst(std::string tekst, int bredde)
{
    // The comparison is signed so that a negative width adds nothing instead of turning into a
    // huge unsigned one.
    if (static_cast<int>(tekst.size()) < bredde) tekst.insert(0, bredde - tekst.size(), ' ');
    return tekst;
}

std::string Heltal_Tekst(long long tal, int bredde) { return Hoejrestillet_Tekst(std::to_string(tal), bredde); }

std::string Real_Tekst(double tal, int bredde, int decimaler)
{
    const long long enhed = Potens_Af_Ti(decimaler);
    // a value read from a damaged file may be far beyond any score
    if (std::fabs(tal) * static_cast<double>(enhed) >= 1e15) return Hoejrestillet_Tekst(Fast_Komma(tal, decimaler), bredde);
    // every score is a whole number of hundredths at most, so rounding to
    // integer units first is exact and never prints "-0.00"
    const long long enheder = std::llround(tal * static_cast<double>(enhed));
    // The sign is kept apart because the whole part can be 0: -0.5 with two decimals is -50 units,
    // whose quotient by 100 is 0 and would lose the minus.
    const long long absolut = enheder < 0 ? -enheder : enheder;
    std::string tekst = enheder < 0 ? "-" : "";
    tekst += std::to_string(absolut / enhed);
    if (decimaler > 0) {
        const std::string broek = std::to_string(absolut % enhed);
        tekst += '.';
        // Restores the leading zeros of the fraction: 3.05 is 305 units, the remainder 5 becomes
        // "05".
        tekst.append(static_cast<std::size_t>(decimaler) - broek.size(), '0');
        tekst += broek;
    }
    return Hoejrestillet_Tekst(std::move(tekst), bredde);
}

std::string Fyld(std::string_view tekst, std::size_t bredde)
{
    std::string ud(tekst.substr(0, bredde));
    // The cut above guarantees ud.size() <= bredde, so this unsigned difference cannot wrap.
    ud.append(bredde - ud.size(), ' ');
    return ud;
}
