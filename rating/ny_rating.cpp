#include "rating/ny_rating.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "group/gruppetype.h"
#include "rating/afrunding.h"
#include "rating/forventning.h"
#include "rating/modstandere.h"
#include "rating/partier.h"

namespace {

// The rating bands, numbered as Udviklingskoefficient: the inclusive upper
// rating of each and the boundary that the band correction uses for it.
struct Ratingbaand {
    int Til;
    int Graense;
};
constexpr Ratingbaand Ratingbaande[] = {{1599, 1600}, {1999, 2000}, {2399, 2400}, {9999, 0}};
constexpr int Antal_Baande = static_cast<int>(std::size(Ratingbaande));

int Koefficient(int rating)
{
    int baand = 1;
    while (baand < Antal_Baande && rating > Ratingbaande[baand - 1].Til) ++baand;
    return Udviklingskoefficient[static_cast<std::size_t>(baand)];
}

// The boundary of the band whose coefficient is the larger of the two.
int Baandgraense(int stoerste_koefficient)
{
    int baand = 1;
    while (baand < Antal_Baande - 1 && Udviklingskoefficient[static_cast<std::size_t>(baand)] != stoerste_koefficient)
        ++baand;
    return Ratingbaande[baand - 1].Graense;
}

// A narrow all-vs-all group takes the expected score against the group's
// average instead of game by game; each player also meets himself once (or
// twice in a double group) in the average, and that share comes off again.
int Forventet_Mod_Gennemsnit(int rating, std::int64_t sum, int partier, int gange_selv)
{
    sum += std::int64_t{gange_selv} * rating;
    const int deltagere = partier + gange_selv;
    const auto Ratinggennemsnit = static_cast<int>(Afrund_Broek<std::int64_t>(sum, deltagere));
    return deltagere * Forventet_Hundrededele(rating, Ratinggennemsnit) - 50 * gange_selv;
}

struct Gruppens_Regler {
    int gange_selv;  // 0: game by game; 1 all-vs-all, 2 double all-vs-all average
    double hoejeste_score;
};

void Beregn_Spiller(Spiller& s, const Modstanderoversigt& o, int halve_point, int partier, const Gruppens_Regler& regler)
{
    const int rating = s.Rating;
    int forventet = o.forventet;  // hundredths
    if (regler.gange_selv > 0) forventet = Forventet_Mod_Gennemsnit(rating, o.ratingsum, partier, regler.gange_selv);
    forventet = Juster_Sidste_Ciffer(forventet);

    const int K = Koefficient(rating);
    const std::int64_t point = 50 * std::int64_t{halve_point};  // hundredths
    // the threshold above the expected score is 1.5 up to five games and
    // grows by a half for every two games more
    const int taerskeltrin = partier > 5 ? (partier - 5 + 1) / 2 : 0;
    const std::int64_t bonus = std::max<std::int64_t>(0, point - (forventet + 150) - 50 * taerskeltrin);

    const std::int64_t samme_real = 100 * std::int64_t{rating} + K * (point - forventet + bonus);  // hundredths
    auto ny_rating = Afrund_Broek<std::int64_t>(samme_real, 100);
    s.Tilvaekst = static_cast<std::int16_t>(ny_rating - rating);

    // the part of the change beyond a band boundary is rescaled to the new
    // band's coefficient
    const int K2 = Koefficient(static_cast<int>(ny_rating));
    if (K2 != K) {
        const int T = Baandgraense(std::max(K, K2));
        ny_rating = Afrund_Broek<std::int64_t>(std::int64_t{T} * K + (ny_rating - T) * K2, K);
    }
    ny_rating = std::max<std::int64_t>(ny_rating, Laveste_Rating);
    // every player who shares the top score keeps at least his rating
    if (ny_rating < rating && s.Turn_Resultat.Vaerdi() == regler.hoejeste_score) ny_rating = rating;

    s.Ny_Rating = static_cast<std::int16_t>(ny_rating);
    s.Forventet = Real48_Af_Dele(forventet, Hundrededele);
    s.Bonus = Real48_Af_Dele(static_cast<int>(bonus), Hundrededele);
}

// No new rating is computed from a rating never entered: every figure of
// the change is 0 until it is entered.
void Uden_Ny_Rating(Spiller& s)
{
    s.Forventet = 0.0;
    s.Bonus = 0.0;
    s.Tilvaekst = 0;
    s.Ny_Rating = 0;
}

Gruppens_Regler Regler_For(const Gruppe_Type& g)
{
    int gange_selv = 0;
    if (g.Max_Rating - g.Min_Rating < 201 && Er_Alle_Mod_Alle(g)) gange_selv = Er_Dobbelt(g) ? 2 : 1;
    return {gange_selv, g.Hoejeste_Score.Vaerdi()};
}

}  // namespace

void Beregn_Ny_Rating(bool Egne_Resultater, Real48 Antaget_Resultat, Gruppe_Type& g, const Modstanderoversigter& o)
{
    const Gruppens_Regler regler = Regler_For(g);
    const int antaget_halve = Dele_Af(Antaget_Resultat, Halve);
    for (int i = 1; i <= Spillere_I_Brug(g); ++i) {
        Spiller& s = g.Spillertabel[i];
        if (!Har_Rating(s.Rating)) {
            Uden_Ny_Rating(s);
            continue;
        }
        const Modstanderoversigt& egne = o[static_cast<std::size_t>(i)];
        if (Egne_Resultater) Beregn_Spiller(s, egne, Dele_Af(s.Ratet_Resultat, Halve), s.Ratede_Partier, regler);
        else Beregn_Spiller(s, egne, antaget_halve, g.Antal_Partier, regler);
    }
}

void Beregn_Ny_Rating(bool Egne_Resultater, Real48 Antaget_Resultat, Gruppe_Type& g)
{
    Beregn_Ny_Rating(Egne_Resultater, Antaget_Resultat, g, Gennemgaa_Modstandere(g, Til::Rating));
}
