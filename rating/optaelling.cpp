#include "rating/optaelling.h"

#include <array>

#include "group/gruppetype.h"
#include "group/resultat.h"
#include "rating/afrunding.h"
#include "rating/partier.h"

namespace {

// Whether a player's games count for the rating: not when either side
// lacks a rating.
struct Uratede {
    const Ratingliste& ratings;
    bool egen_uratet;
    bool Taeller(int m) const
    {
        return !egen_uratet && !(Er_Ratet_Modstander(m) && !Har_Rating(ratings[static_cast<std::size_t>(m)]));
    }
};

Uratede Uratede_For(const Spiller& s, const Ratingliste& ratings) { return {ratings, !Har_Rating(s.Rating)}; }

// The rounds of a player that are no rated game because a rating is missing.
int Partier_Uden_Rating(const Spiller& s, int runder, const Uratede& u)
{
    int partier = 0;
    for (int k = 1; k <= runder; ++k)
        if (!u.Taeller(s.Modstander[k])) ++partier;
    return partier;
}

// A single-player group: record 1 only; the opponents' records hold nothing
// but their ratings. Only the total is entered, so a game against an
// opponent without a rating comes off the games while the points stay.
void Optael_Enkeltspiller(Gruppe_Type& g, const Ratingliste& ratings)
{
    Spiller& s = g.Spillertabel[1];
    const Uratede u = Uratede_For(s, ratings);
    if (u.egen_uratet) {
        s.Ratede_Partier = 0;
        s.Ratet_Resultat = 0.0;
    } else {
        s.Ratede_Partier = static_cast<std::uint8_t>(g.Antal_Partier - Partier_Uden_Rating(s, Runder_I_Brug(g), u));
        s.Ratet_Resultat = s.Turn_Resultat;
    }
    g.Registrerede_Points = s.Turn_Resultat;
    g.Ratede_Points = s.Ratet_Resultat;
    g.Ikke_Ratede_Partier = 0;
}

// A player's tournament and rated points, for the group's totals.
struct Pointsum {
    double turnering, ratede;
};

// Total points entered: every forfeit takes a game, a forfeit win also its
// point, from the rated count. A game against a player without a rating
// takes its game too; its points are not known apart from the total. A
// player without a rating has no rated games.
Pointsum Optael_Totalpoint(Spiller& s, int nummer, int runder, int& ikke_ratede, const Uratede& uratede)
{
    int partier = s.Ratede_Partier;
    int vundet_uden_spil = 0;
    for (int k = 1; k <= runder; ++k) {
        const Partiudfald u = Udfald_Af(s.Resultat[k]);
        if (!Uden_Spil(u)) {
            if (!uratede.Taeller(s.Modstander[k])) --partier;
            continue;
        }
        --partier;
        if (u == Partiudfald::Vundet_Uden_Spil) ++vundet_uden_spil;
        if (s.Modstander[k] > nummer) ++ikke_ratede;
    }
    const double turnering = s.Turn_Resultat.Vaerdi();
    if (uratede.egen_uratet) {
        s.Ratede_Partier = 0;
        s.Ratet_Resultat = 0.0;
        return {turnering, 0.0};
    }
    s.Ratede_Partier = static_cast<std::uint8_t>(partier);
    s.Ratet_Resultat = s.Turn_Resultat;
    if (vundet_uden_spil > 0) s.Ratet_Resultat = turnering - vundet_uden_spil;
    return {turnering, turnering - vundet_uden_spil};
}

// What one round adds to a player's count of individual results, by
// Partiudfald, beside its points (Halve_Point), which a game without play
// adds to the tournament points only. A blank against a player is a game
// whose result is not yet entered; against no opponent, a withdrawal or a bye
// it is no game. Blanks and forfeits also depend on the opponent.
struct Bidrag {
    unsigned parti;
    bool se_paa_modstander;
};

constexpr std::array<Bidrag, Antal_Udfald> Bidragstabel{{
    {0, false},  // empty: no result
    {1, false},  // "1"
    {1, false},  // "½"
    {1, false},  // "0"
    {0, true},   // " "
    {0, true},   // "+"
    {0, true},   // "-"
    {0, false},  // anything else
}};

// The tournament points of a contribution alone: a game against a player
// without a rating counts in the tournament but not for the rating.
constexpr std::uint32_t Kun_Turneringspoint = 0xFF;

// The same by the result's character, the three counts packed a byte each
// into one word, so that a round is one lookup and one addition (no count
// reaches 256 in 22 rounds). The top byte marks the rounds that look at the
// opponent, which are rare.
constexpr std::uint32_t Se_Paa_Modstander = 1u << 24;

constexpr std::array<std::uint32_t, 257> Byg_Pakket_Bidrag()
{
    std::array<std::uint32_t, 257> pakket{};
    for (std::size_t tegn = 0; tegn < pakket.size(); ++tegn) {
        const Partiudfald u = partier_detalje::Udfaldstabel[tegn];
        const Bidrag& b = Bidragstabel[static_cast<std::size_t>(u)];
        const char resultat = static_cast<char>(tegn);
        const auto turneringshalve =
            tegn < 256 ? static_cast<unsigned>(Halve_Point(std::string_view(&resultat, 1)).value_or(0)) : 0u;
        const unsigned ratede_halve = Uden_Spil(u) ? 0u : turneringshalve;
        pakket[tegn] = turneringshalve | ratede_halve << 8 | b.parti << 16 | (b.se_paa_modstander ? Se_Paa_Modstander : 0);
    }
    return pakket;
}
constexpr auto Pakket_Bidrag = Byg_Pakket_Bidrag();

Pointsum Optael_Enkeltresultater(Spiller& s, int nummer, int runder, int& ikke_ratede, const Uratede& uratede)
{
    std::uint32_t taellere = 0;
    int partier = 0;
    for (int k = 1; k <= runder; ++k) {
        const std::uint32_t bidrag = Pakket_Bidrag[Tegnindeks(s.Resultat[k])];
        const bool ratet = uratede.Taeller(s.Modstander[k]);
        taellere += ratet ? bidrag : bidrag & Kun_Turneringspoint;
        if (!(bidrag & Se_Paa_Modstander)) [[likely]]
            continue;
        const int m = s.Modstander[k];
        const Partiudfald u = Udfald_Af(s.Resultat[k]);
        if (u == Partiudfald::Blank && Er_Ratet_Modstander(m) && ratet) ++partier;
        if (Uden_Spil(u) && m > nummer) ++ikke_ratede;
    }
    const auto turneringshalve = static_cast<int>(taellere & 0xFF);
    const auto ratede_halve = static_cast<int>(taellere >> 8 & 0xFF);
    partier += static_cast<int>(taellere >> 16 & 0xFF);
    s.Turn_Resultat = Real48_Af_Dele(turneringshalve, Halve);
    s.Ratet_Resultat = Real48_Af_Dele(ratede_halve, Halve);
    s.Ratede_Partier = static_cast<std::uint8_t>(partier);
    return {turneringshalve / 2.0, ratede_halve / 2.0};
}

}  // namespace

void Optael_Resultater(Gruppe_Type& g)
{
    const Ratingliste ratings = Ratings_Af(g);
    if (Er_Enkeltspiller(g)) {
        Optael_Enkeltspiller(g, ratings);
        return;
    }
    const int runder = Runder_I_Brug(g);
    const bool totalpoint = Er_Totalresultat(g);
    const bool enkeltresultater = Er_Enkeltresultat(g);
    double registrerede = 0.0;
    double ratede = 0.0;
    int ikke_ratede = 0;
    for (int i = 1; i <= Spillere_I_Brug(g); ++i) {
        Spiller& s = g.Spillertabel[i];
        s.Ratede_Partier = g.Antal_Partier;
        Pointsum sum{};
        const Uratede u = Uratede_For(s, ratings);
        if (totalpoint) sum = Optael_Totalpoint(s, i, runder, ikke_ratede, u);
        else if (enkeltresultater) sum = Optael_Enkeltresultater(s, i, runder, ikke_ratede, u);
        else sum = {s.Turn_Resultat.Vaerdi(), s.Ratet_Resultat.Vaerdi()};
        registrerede += sum.turnering;
        ratede += sum.ratede;
    }
    g.Registrerede_Points = registrerede;
    g.Ratede_Points = ratede;
    g.Ikke_Ratede_Partier = static_cast<std::int16_t>(ikke_ratede);
}

void Beregn_Gruppetal(Gruppe_Type& g)
{
    const bool stor_nok = g.Antal_Spillere >= 4;
    if ((Er_Alle_Mod_Alle(g) || Er_Monrad(g)) && stor_nok) {
        g.Hoejeste_Score = 0.0;
        double hoejeste = 0.0;
        for (int i = 1; i <= Spillere_I_Brug(g); ++i) {
            const Real48& point = g.Spillertabel[i].Turn_Resultat;
            const double vaerdi = point.Vaerdi();
            if (vaerdi <= hoejeste) continue;
            g.Hoejeste_Score = point;
            hoejeste = vaerdi;
        }
    } else {
        g.Hoejeste_Score = Uopnaaelig_Score;
    }
    g.Min_Rating = 0;
    g.Max_Rating = 9999;
    if (Er_Alle_Mod_Alle(g) && stor_nok) {
        g.Min_Rating = 9999;
        g.Max_Rating = 0;
        for (int i = 1; i <= Spillere_I_Brug(g); ++i) {
            const std::int16_t rating = g.Spillertabel[i].Rating;
            // a rating never entered is no rating of the group's range
            if (!Har_Rating(rating)) continue;
            if (rating < g.Min_Rating) g.Min_Rating = rating;
            if (rating > g.Max_Rating) g.Max_Rating = rating;
        }
    }
}
