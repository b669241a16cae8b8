/*
 * Normalises the spelling of player names. The text is trimmed and lower-cased, then a single pass
 * capitalises the letter at each word start and lets the exception table change one character
 * there. Thus "anna VON holm" becomes "Anna von Holm".
 */
#include "group/spillernavn.h"

#include <array>

#include "tui/tegnsaet.h"

namespace {

// A text at a word start and the change it gets: character `plads`
// (counted from 1) becomes `nyt`. Compared exactly, after lower-casing.
struct Undtagelse {
    std::string_view tekst;
    int plads;
    char nyt;
};

constexpr std::array<Undtagelse, 16> Undtagelser{{
    {"Der ", 1, 'd'},
    {"Von ", 1, 'v'},
    {"Van ", 1, 'v'},
    {"De ", 1, 'd'},
    {"A/s ", 3, 'S'},
    {"Hk ", 2, 'K'},
    {"Aps. ", 3, 'S'},
    {"Th.", 1, 't'},
    {"Tv.", 1, 't'},
    {"Mf.", 1, 'm'},
    {"Kld.", 1, 'k'},
    {"Vær."_cp, 1, 'v'},
    {"Fr-.", 2, 'R'},
    {"Sf-.", 2, 'F'},
    {"Is-.", 2, 'S'},
    {"Ch-.", 2, 'H'},
}};

void Anvend_Undtagelser(std::string& s, std::size_t i)
{
    // The blank inside an entry's text must match too, so "De " leaves "Dennis" alone, and a name
    // that ends in "Von" keeps its capital.
    for (const auto& u : Undtagelser)
        if (s.compare(i, u.tekst.size(), u.tekst) == 0) s[i + u.plads - 1] = u.nyt;
}

std::string_view Uden_Blanke_I_Enderne(std::string_view tekst)
{
    const auto start = tekst.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    return tekst.substr(start, tekst.find_last_not_of(' ') - start + 1);
}

}  // namespace

std::string Store_Forbogstaver(std::string_view tekst)
{
    std::string s(tekst);
    for (char& c : s) c = tegnsaet::Lille_Bogstav(c);
    bool ordstart = true;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (ordstart) {
            s[i] = tegnsaet::Stort_Bogstav(s[i]);
            // The exceptions must run after the capital is set, because their texts are spelled
            // with it.
            Anvend_Undtagelser(s, i);
        }
        // A hyphen starts a new word as a blank does; a dot does not, so "th.holm" stays in lower
        // case.
        ordstart = s[i] == ' ' || s[i] == '-';
    }
    return s;
}

std::string Spillernavn(std::string_view tekst) { return Store_Forbogstaver(Uden_Blanke_I_Enderne(tekst)); }
