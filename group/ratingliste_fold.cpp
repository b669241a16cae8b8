#include "group/ratingliste_fold.h"

#include <algorithm>
#include <array>

#include "group/tekst.h"

namespace {

// Latin-1 and Latin Extended-A letters, U+00C0 to U+017F, without their
// accents (lower case); a blank where the code point is no letter. The
// letters written out with two (æ ø å ä ö ü ß) are Udskrevne below.
constexpr std::string_view Uden_Accent =
    "aaaaaaaceeeeiiiidnooooo ouuuuyts"  // U+00C0-00DF
    "aaaaaaaceeeeiiiidnooooo ouuuuyty"  // U+00E0-00FF
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiiiiijjkkklllllll"  // U+0100-013F
    "lllnnnnnnnnnoooooooorrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";  // U+0140-017F

struct Udskrevet {
    char32_t kode;
    std::string_view tekst;
};
constexpr std::array<Udskrevet, 13> Udskrevne{{
    {U'æ', "ae"}, {U'Æ', "ae"}, {U'ø', "oe"}, {U'Ø', "oe"}, {U'å', "aa"}, {U'Å', "aa"},
    {U'ä', "ae"}, {U'Ä', "ae"}, {U'ö', "oe"}, {U'Ö', "oe"}, {U'ü', "ue"}, {U'Ü', "ue"},
    {U'ß', "ss"},
}};

// One code point in lower case without accents; letters outside the two
// Latin blocks keep their UTF-8 bytes, so they still make words.
void Tilfoej_Foldet(std::string& ud, char32_t kode)
{
    if (kode < 0x80) {
        const char c = static_cast<char>(kode);
        if (c >= 'A' && c <= 'Z') ud += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) ud += c;
        else ud += ' ';
        return;
    }
    for (const Udskrevet& u : Udskrevne)
        if (u.kode == kode) return void(ud += u.tekst);
    if (kode >= 0xC0 && kode - 0xC0 < Uden_Accent.size()) return void(ud += Uden_Accent[kode - 0xC0]);
    if (kode < 0xC0 || kode >= 0xFFFD) return void(ud += ' ');
    tegnsaet::Tilfoej_Utf8(ud, kode);
}

// aa ae oe ue are one letter: a a o u.
std::string Sammentrukket(const std::string& tekst)
{
    std::string ud;
    ud.reserve(tekst.size());
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        ud += tekst[i];
        if (i + 1 >= tekst.size()) break;
        const char a = tekst[i], b = tekst[i + 1];
        if ((a == 'a' && (b == 'a' || b == 'e')) || ((a == 'o' || a == 'u') && b == 'e')) ++i;
    }
    return ud;
}

}  // namespace

std::string Foldet(std::string_view utf8)
{
    std::string ud;
    ud.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) Tilfoej_Foldet(ud, tegnsaet::Laes_Utf8(utf8, pos));
    return Sammentrukket(ud);
}

std::vector<std::string> Foldede_Ord(std::string_view utf8)
{
    std::vector<std::string> ord;
    const std::string foldet = Foldet(utf8);
    std::size_t start = 0;
    while (start < foldet.size()) {
        const std::size_t slut = std::min(foldet.find(' ', start), foldet.size());
        if (slut > start) ord.push_back(foldet.substr(start, slut - start));
        start = slut + 1;
    }
    return ord;
}

bool Ordene_Passer(const std::vector<std::string>& soeg, const std::vector<std::string>& ord)
{
    // the longest first: a shorter word that begins the same name word as a
    // longer one begins every word the longer begins, so it can take another
    std::vector<const std::string*> laengst_foerst;
    for (const std::string& s : soeg) laengst_foerst.push_back(&s);
    std::stable_sort(laengst_foerst.begin(), laengst_foerst.end(), [](auto* a, auto* b) { return a->size() > b->size(); });
    std::vector<bool> brugt(ord.size(), false);
    for (const std::string* s : laengst_foerst) {
        std::size_t i = 0;
        while (i < ord.size() && (brugt[i] || !ord[i].starts_with(*s))) ++i;
        if (i == ord.size()) return false;
        brugt[i] = true;
    }
    return true;
}
