// A rating never entered (0) is no rating: games against such a player do
// not count, and nothing is computed for him.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/gruppeinfo.h"
#include "group/gruppetype.h"
#include "rating/beregn_alle.h"
#include "tests/enhed/testgruppe.h"

namespace {

using testgruppe::Parti;
using testgruppe::Ratings;
using testgruppe::Runde;

// What the rating change leaves in a record.
struct Tal {
    double forventet, bonus, ratet;
    int partier, tilvaekst, ny_rating;
    bool operator==(const Tal&) const = default;
};

Tal Tal_Af(const Spiller& s)
{
    return {s.Forventet.Vaerdi(), s.Bonus.Vaerdi(), s.Ratet_Resultat.Vaerdi(),
            s.Ratede_Partier,     s.Tilvaekst,      s.Ny_Rating};
}

std::string Vis(const Tal& t)
{
    return "forventet " + std::to_string(t.forventet) + " bonus " + std::to_string(t.bonus) + " ratet " +
           std::to_string(t.ratet) + " partier " + std::to_string(t.partier) + " tilvaekst " +
           std::to_string(t.tilvaekst) + " ny " + std::to_string(t.ny_rating);
}

// Six players of an all-vs-all group, the sixth added and never entered:
// players 1 to 5 rated alike drew among themselves and each beat player 6.
std::unique_ptr<Gruppe_Type> Seks_Med_En_Uden_Rating(std::string_view type)
{
    std::vector<std::vector<std::string>> krydstabel(6, std::vector<std::string>(6, "½"));
    for (int i = 0; i < 5; ++i) {
        krydstabel[static_cast<std::size_t>(i)][5] = "1";
        krydstabel[5][static_cast<std::size_t>(i)] = "0";
    }
    auto g = testgruppe::Alle_Mod_Alle({1075, 1075, 1075, 1075, 1075, 0}, krydstabel);
    if (type == "D") testgruppe::Fordobl(*g);
    return g;
}

// The same group without its sixth player: what the five must get.
std::unique_ptr<Gruppe_Type> De_Fem(std::string_view type)
{
    std::vector<std::vector<std::string>> remis(5, std::vector<std::string>(5, "½"));
    auto g = testgruppe::Alle_Mod_Alle({1075, 1075, 1075, 1075, 1075}, remis);
    if (type == "D") testgruppe::Fordobl(*g);
    return g;
}

TEST(Uden_Rating, GamesAgainstAPlayerNeverEnteredCountAsIfNeverPlayed)
{
    // Each of the five showed 3.00 expected (4 × 0.50 against each other and
    // 1.00 against the rating 0), and the 1075 span took the group-average
    // rule away; without the sixth player it is 5 × 0.50 - 0.5 = 2.00.
    struct Tilfaelde {
        const char* type;
        double forventet;
    };
    for (const Tilfaelde& t : {Tilfaelde{"A", 2.00}, Tilfaelde{"D", 4.00}}) {
        auto g = Seks_Med_En_Uden_Rating(t.type);
        auto fem = De_Fem(t.type);
        Beregn_Alle(*g);
        Beregn_Alle(*fem);
        EXPECT_EQ(1075, g->Min_Rating) << t.type;
        EXPECT_EQ(1075, g->Max_Rating) << t.type;
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(t.forventet, g->Spillertabel[i].Forventet.Vaerdi()) << t.type << i;
            const Tal ventet = Tal_Af(fem->Spillertabel[i]);
            const Tal faaet = Tal_Af(g->Spillertabel[i]);
            EXPECT_TRUE(ventet == faaet) << t.type << " player " << i << ": " << Vis(faaet) << ", expected " << Vis(ventet);
        }
        // the wins over him stand in the tournament points, not in the rated ones
        EXPECT_EQ(fem->Spillertabel[1].Turn_Resultat.Vaerdi() + (t.type == std::string("D") ? 2 : 1),
                  g->Spillertabel[1].Turn_Resultat.Vaerdi()) << t.type;
        EXPECT_EQ(fem->Ratede_Points.Vaerdi(), g->Ratede_Points.Vaerdi()) << t.type;
        // nothing is computed for the player himself
        EXPECT_TRUE((Tal{0, 0, 0, 0, 0, 0}) == Tal_Af(g->Spillertabel[6])) << t.type << ": " << Vis(Tal_Af(g->Spillertabel[6]));
    }
}

TEST(Uden_Rating, ASinglePlayersOpponentsNotYetTypedDoNotCount)
{
    // 2.0 of 3 against 2000: 2000 + 20 × (2.0 - 1.50) = 2010. Two more rounds
    // whose opponents' ratings were never typed leave that as it is; counted
    // as rating 0 they gave 2.0 - 3.50 and 1970.
    auto g = testgruppe::Enkeltspiller(2000, {2000, 2000, 2000}, 2.0);
    Beregn_Alle(*g);
    const Tal tre = Tal_Af(g->Spillertabel[1]);
    EXPECT_EQ(2010, tre.ny_rating);
    auto fem = testgruppe::Enkeltspiller(2000, {2000, 2000, 2000, 0, 0}, 2.0);
    Beregn_Alle(*fem);
    const Tal faaet = Tal_Af(fem->Spillertabel[1]);
    EXPECT_TRUE(tre == faaet) << Vis(faaet) << ", expected " << Vis(tre);
    EXPECT_EQ(2.0, fem->Ratede_Points.Vaerdi());

    auto selv = testgruppe::Enkeltspiller(0, {2000, 2000, 2000}, 2.0);
    Beregn_Alle(*selv);
    EXPECT_TRUE((Tal{0, 0, 0, 0, 0, 0}) == Tal_Af(selv->Spillertabel[1])) << Vis(Tal_Af(selv->Spillertabel[1]));
    EXPECT_EQ(2.0, selv->Registrerede_Points.Vaerdi());
    EXPECT_EQ(0.0, selv->Ratede_Points.Vaerdi());
}

// A Monrad group of eight with total points, player 1 rated 2000 against
// seven opponents 2..8 rated 2100 but the last, who was never entered.
std::unique_ptr<Gruppe_Type> Monrad_Med_En_Uden_Rating(std::string_view resultattype)
{
    auto g = testgruppe::Ny("M", resultattype, 8, 7, 7);
    Ratings(*g, {2000, 2100, 2100, 2100, 2100, 2100, 2100, 0});
    for (int k = 1; k <= 7; ++k) Parti(*g, k, 1, k + 1, resultattype == "E" ? "1" : " ");
    Runde(*g, 1, 3, 4, "+");
    Runde(*g, 4, 3, 1, "-");
    return g;
}

TEST(Uden_Rating, TheRatedCountTheExpectedScoreAndTheCandidateAverageLeaveHimOut)
{
    struct Tilfaelde {
        const char* resultattype;
        double turn, ratet;
        int partier;
    };
    const Tilfaelde tilfaelde[] = {
        // six wins and a forfeit win: five rated games of five points
        {"E", 7.0, 5.0, 5},
        // the total entered: the forfeit win comes off, and the game against
        // player 8 takes its game but its points are not known apart
        {"T", 6.0, 5.0, 5},
    };
    for (const auto& t : tilfaelde) {
        auto g = Monrad_Med_En_Uden_Rating(t.resultattype);
        g->Spillertabel[1].Turn_Resultat = t.turn;
        g->Spillertabel[8].Turn_Resultat = 7.0;
        Beregn_Alle(*g);
        const Spiller& s = g->Spillertabel[1];
        EXPECT_EQ(t.turn, s.Turn_Resultat.Vaerdi()) << t.resultattype;
        EXPECT_EQ(t.ratet, s.Ratet_Resultat.Vaerdi()) << t.resultattype;
        EXPECT_EQ(t.partier, s.Ratede_Partier) << t.resultattype;
        // five games against 2100 at 0.36: 1.80; the rating 0 added 1.00
        EXPECT_EQ(Real48::Fra(1.80).Vaerdi(), s.Forventet.Vaerdi()) << t.resultattype;
        // 2000 and six opponents of 2100: 14 600 / 7 = 2085.7, 2086: 83 % of
        // seven games asks 6.0 points; with the rating 0 in it, 1826 and no
        // examination at all
        EXPECT_EQ("K", s.Kandidat.tekst()) << t.resultattype;
        // the player never entered is not examined, whatever he scored
        EXPECT_TRUE(g->Spillertabel[8].Kandidat.tom()) << t.resultattype;
        EXPECT_EQ(0, g->Spillertabel[8].Ny_Rating) << t.resultattype;
    }
}

TEST(Uden_Rating, TheRecordsThatLackARating)
{
    auto alle = Seks_Med_En_Uden_Rating("A");
    EXPECT_EQ(std::vector<int>{6}, Poster_Uden_Rating(*alle));
    alle->Spillertabel[6].Rating = 1500;
    EXPECT_EQ(std::vector<int>{}, Poster_Uden_Rating(*alle));
    // records after the group's players are no players
    alle->Spillertabel[7].Rating = 0;
    EXPECT_EQ(std::vector<int>{}, Poster_Uden_Rating(*alle));

    auto enkelt = testgruppe::Enkeltspiller(0, {2000, 0, 2000, 0}, 2.0);
    EXPECT_EQ((std::vector<int>{1, 3, 5}), Poster_Uden_Rating(*enkelt));
}

// How the status screen and the refusal of a report name them: players in
// runs, a single player's opponents by their rounds.
TEST(Uden_Rating, TheStatusScreenAndTheRefusalNameThem)
{
    struct Tilfaelde {
        const char* type;
        std::vector<int> ratings;  // records 1, 2, ...
        const char* status;
        const char* foerste;
    };
    const Tilfaelde tilfaelde[] = {
        {"M", {1500, 1600, 1700, 1800, 1900, 2000}, "", ""},
        {"M", {1500, 0, 1700, 1800, 1900, 0}, "spiller 2, 6", "Spiller 2"},
        {"M", {1500, 1600, 0, 0, 0, 2000, 0, 0}, "spiller 3-5, 7-8", "Spiller 3"},
        {"E", {2000, 2100, 2100, 0, 0}, "modstanderen i runde 3-4", "Modstanderen i runde 3"},
        {"E", {0, 2100, 0, 2100, 2100}, "spilleren, modstanderen i runde 2", "Spilleren"},
        {"E", {0, 2100, 2100, 2100, 2100}, "spilleren", "Spilleren"},
    };
    for (const auto& t : tilfaelde) {
        const int poster = static_cast<int>(t.ratings.size());
        const bool enkelt = t.type == std::string("E");
        auto g = testgruppe::Ny(t.type, enkelt ? "T" : "E", enkelt ? 1 : poster, enkelt ? poster - 1 : 5, 5);
        Ratings(*g, t.ratings);
        EXPECT_EQ(t.status, Uden_Rating_Tekst(*g)) << t.status;
        EXPECT_EQ(t.foerste, Foerste_Uden_Rating(*g)) << t.status;
    }
    // eighty players added and none entered: the run is one entry
    auto monrad = testgruppe::Ny("M", "T", 80, 5, 5);
    Ratings(*monrad, {1500});
    EXPECT_EQ("spiller 2-80", Uden_Rating_Tekst(*monrad));
}

}  // namespace
