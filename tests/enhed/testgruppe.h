// Groups built for the calculation's tests and benchmarks. Results are
// written in UTF-8 ("½") and stored in code page 865 as the program holds
// them.
#pragma once

#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "group/gruppe.h"
#include "group/tekst.h"
#include "rating/kandidat.h"
#include "rating/ny_rating.h"
#include "rating/optaelling.h"

namespace testgruppe {

// A fresh group with the band coefficients set, every record cleared.
inline std::unique_ptr<Gruppe_Type> Ny(std::string_view type, std::string_view resultattype, int spillere,
                                       int partier, int runder, std::string_view korrektion = "N")
{
    Saet_Udviklingskoefficienter();
    auto g = std::make_unique<Gruppe_Type>();
    g->Turneringstype = type;
    g->Resultattype = resultattype;
    g->Korrektion = korrektion;
    g->Antal_Spillere = static_cast<std::int16_t>(spillere);
    g->Antal_Partier = static_cast<std::uint8_t>(partier);
    g->Antal_Runder = static_cast<std::uint8_t>(runder);
    return g;
}

// Ratings of the records fra, fra + 1, ...
inline void Ratings(Gruppe_Type& g, const std::vector<int>& ratings, int fra = 1)
{
    for (int r : ratings) g.Spillertabel[fra++].Rating = static_cast<std::int16_t>(r);
}

inline void Point(Gruppe_Type& g, int spiller, double point) { g.Spillertabel[spiller].Turn_Resultat = point; }

// One player's side of a round only.
inline void Runde(Gruppe_Type& g, int spiller, int runde, int modstander, std::string_view resultat,
                  std::string_view farve = " ")
{
    Spiller& s = g.Spillertabel[spiller];
    s.Modstander[runde] = static_cast<std::int16_t>(modstander);
    s.Resultat[runde] = tegnsaet::Utf8_Til_Cp865(resultat);
    s.Farve[runde] = farve;
}

// The other side's result of a game.
inline std::string Modsat(std::string_view resultat)
{
    if (resultat == "1") return "0";
    if (resultat == "0") return "1";
    if (resultat == "+") return "-";
    if (resultat == "-") return "+";
    return std::string(resultat);  // "½", " " and the empty string
}

// A game between two players in one round, both sides.
inline void Parti(Gruppe_Type& g, int runde, int hvid, int sort, std::string_view hvid_resultat)
{
    Runde(g, hvid, runde, sort, hvid_resultat, "H");
    Runde(g, sort, runde, hvid, Modsat(hvid_resultat), "S");
}

// A player's games against the records 2, 3, ... as a single-player group
// holds them: the opponent of round k is record k + 1.
inline std::unique_ptr<Gruppe_Type> Enkeltspiller(int rating, const std::vector<int>& modstandere, double point)
{
    const int partier = static_cast<int>(modstandere.size());
    auto g = Ny("E", "T", 1, partier, partier);
    Ratings(*g, {rating});
    Ratings(*g, modstandere, 2);
    for (int k = 1; k <= partier; ++k) Runde(*g, 1, k, k + 1, "");
    Point(*g, 1, point);
    return g;
}

// An all-vs-all group from its cross table: row i, column j is player i's
// result against player j (the diagonal is ignored). Player i meets his
// opponents in ascending order; an odd group ends with the free round, no
// opponent and a blank result, as the schedule builds it.
inline std::unique_ptr<Gruppe_Type> Alle_Mod_Alle(const std::vector<int>& ratings,
                                                  std::vector<std::vector<std::string>> krydstabel,
                                                  std::string_view resultattype = "E", std::string_view korrektion = "N")
{
    const int n = static_cast<int>(ratings.size());
    auto g = Ny("A", resultattype, n, n - 1, n % 2 == 1 ? n : n - 1, korrektion);
    Ratings(*g, ratings);
    for (int i = 1; i <= n; ++i) {
        int runde = 0;
        for (int j = 1; j <= n; ++j)
            if (j != i) Runde(*g, i, ++runde, j, krydstabel[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)]);
        if (n % 2 == 1) Runde(*g, i, n, 0, " ");
    }
    return g;
}

// Turns an all-vs-all group into a double one: the second half repeats the
// rounds with the same results.
inline void Fordobl(Gruppe_Type& g)
{
    const int R = g.Antal_Runder;
    for (int i = 1; i <= g.Antal_Spillere; ++i) {
        Spiller& s = g.Spillertabel[i];
        for (int d = 1; d <= R; ++d) {
            s.Modstander[d + R] = s.Modstander[d];
            s.Resultat[d + R] = s.Resultat[d];
        }
    }
    g.Turneringstype = "D";
    g.Antal_Partier = static_cast<std::uint8_t>(2 * g.Antal_Partier);
    g.Antal_Runder = static_cast<std::uint8_t>(2 * R);
}

// A Monrad group of an even number of players with individual results for
// every game: ratings 1200..2500, pairings by the circle method (no pair
// meets twice), about one game in forty decided by forfeit. The same seed
// gives the same group.
inline std::unique_ptr<Gruppe_Type> Monrad(int spillere, int runder, unsigned froe, std::string_view korrektion = "J")
{
    auto g = Ny("M", "E", spillere, runder, runder, korrektion);
    std::mt19937 tilfaeldig(froe);
    for (int i = 1; i <= spillere; ++i)
        g->Spillertabel[i].Rating = static_cast<std::int16_t>(1200 + tilfaeldig() % 1301);
    const int roterende = spillere - 1;
    const char* udfald[] = {"1", "1", "1", "½", "½", "0", "0", "0"};
    for (int r = 0; r < runder; ++r) {
        for (int k = 0; k < spillere / 2; ++k) {
            int a = k == 0 ? spillere : (r + k) % roterende + 1;
            int b = (r - k + roterende) % roterende + 1;
            if ((r + k) % 2 == 1) std::swap(a, b);
            const bool uden_spil = tilfaeldig() % 40 == 0;
            Parti(*g, r + 1, a, b, uden_spil ? "+" : udfald[tilfaeldig() % 8]);
        }
    }
    return g;
}

// What the round table's rows and the Monrad last-round table's columns do
// to the computed fields: what-if runs for the scores 0, trin / 2, ... up to
// every game won, then one with the rating range rule off.
inline void Hvad_Hvis_Koersler(Gruppe_Type& g, int trin = 1)
{
    for (int halve = 0; halve <= 2 * g.Antal_Partier; halve += trin) {
        Beregn_Gruppetal(g);
        g.Hoejeste_Score = 999.0;
        Beregn_Ny_Rating(false, Real48::Fra(halve / 2.0), g);
        Beregn_Kandidat(false, Real48::Fra(halve / 2.0), g);
    }
    g.Min_Rating = 0;
    g.Max_Rating = 999;
    Beregn_Ny_Rating(false, Real48::Fra(1.5), g);
}

}  // namespace testgruppe
