/*
 * Answers what kind of group a `Gruppe_Type` is, and from that how many points it can yield and
 * which records lack a rating. Each question goes through the row of the group's type letter in
 * `Gruppetyper`, so a group with an empty or unknown letter answers no to every one.
 */
#include "group/gruppetype.h"

#include <algorithm>

const Gruppetype* Find_Gruppetype(std::string_view bogstav)
{
    // The pointer goes into the constant table and stays valid. The length test makes an empty
    // text or "AM" match no row.
    for (const Gruppetype& type : Gruppetyper)
        if (bogstav.size() == 1 && bogstav[0] == type.Bogstav) return &type;
    return nullptr;
}

const Gruppetype* Gruppetype_Af(const Gruppe_Type& g) { return Find_Gruppetype(g.Turneringstype.tekst()); }

namespace {

// Asks the group's row; a group without a type is none of them.
template <typename Spoergsmaal>
bool Typen_Er(const Gruppe_Type& g, Spoergsmaal spoergsmaal)
{
    const Gruppetype* type = Gruppetype_Af(g);
    return type != nullptr && spoergsmaal(*type);
}

}  // namespace

bool Er_Alle_Mod_Alle(const Gruppe_Type& g)
{
    return Typen_Er(g, [](const Gruppetype& t) { return t.Alle_Mod_Alle; });
}
bool Er_Dobbelt(const Gruppe_Type& g)
{
    return Typen_Er(g, [](const Gruppetype& t) { return t.Dobbelt; });
}
bool Er_Monrad(const Gruppe_Type& g)
{
    return Typen_Er(g, [](const Gruppetype& t) { return t.Monrad(); });
}
bool Er_Enkeltspiller(const Gruppe_Type& g)
{
    return Typen_Er(g, [](const Gruppetype& t) { return t.Enkeltspiller(); });
}

void Beregn_Mulige_Point(Gruppe_Type& g)
{
    // Six players give 6 * 5 / 2 = 15, played double 30. In a Monrad group an odd player count is
    // rounded up first: 7 players and 5 rounds give 5 * 8 / 2 = 20.
    const int n = g.Antal_Spillere;
    int point = 0;
    if (Er_Enkeltspiller(g)) point = g.Antal_Partier;
    else if (Er_Alle_Mod_Alle(g)) point = (Er_Dobbelt(g) ? 2 : 1) * n * (n - 1) / 2;
    else if (Er_Monrad(g)) point = g.Antal_Runder * (n % 2 == 0 ? n : n + 1) / 2;
    else return;
    g.Mulige_Point = static_cast<std::int16_t>(point);
}

std::vector<int> Poster_Uden_Rating(const Gruppe_Type& g)
{
    // Records count from 1. A single player with 5 games has records 1..6; the minimum keeps the
    // index inside the player table.
    const int poster = Er_Enkeltspiller(g) ? std::min(g.Antal_Partier + 1, Spillertabel_Stoerrelse) : Spillere_I_Brug(g);
    std::vector<int> uden;
    for (int i = 1; i <= poster; ++i)
        if (!Har_Rating(g.Spillertabel[i].Rating)) uden.push_back(i);
    return uden;
}
