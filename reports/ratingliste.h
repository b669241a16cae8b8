// The rating calculation list: one block per player in player-number order,
// printed (Ratingliste) or shown in the work area (Vis_Ratingliste).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "group/gruppe.h"
#include "reports/rapport.h"

// The texts of a player block that both forms share.
std::string Foedselsdatotekst(const Spiller& s);
std::string Korrektionstekst(const Spiller& s, const Gruppe_Type& g = Gruppe);
std::string Placeringstekst(const Spiller& s, const Gruppe_Type& g = Gruppe);
// The entry of one round, or nothing when the round yields none.
std::optional<std::string> Rundefelt_Tekst(const Spiller& s, int runde, const Gruppe_Type& g = Gruppe);

// The printed list with the values the player records hold (the caller has
// computed the places). No players: nothing at all.
void Skriv_Ratingliste(Rapport& r, const Gruppe_Type& g = Gruppe);

// The screen form, page by page: what goes where in the work area.
struct Skaermtekst {
    int x;
    int y;
    std::string tekst;
    bool operator==(const Skaermtekst&) const = default;
};
using Skaermside = std::vector<Skaermtekst>;
std::vector<Skaermside> Ratingliste_Skaermsider(const Gruppe_Type& g = Gruppe);
