// The reports of computed groups against golden files: the rating list, the
// round table, the Monrad last-round table and the round cards.
#include <gtest/gtest.h>

#include "group/rundetabel.h"
#include "rating/beregn_alle.h"
#include "rating/placering.h"
#include "reports/ratingliste.h"
#include "reports/ratingtabel.h"
#include "reports/rundekort.h"
#include "reports/sidsterundetabel.h"
#include "tests/enhed/rapport_hjaelp.h"

namespace {

using namespace rapporttest;

const char* const Navne[] = {
    "Bent Larsen",       "Jens Ole Hansen", "Kristoffersen", "Bo",
    "J Hansen",          "Søren Ærø Ågård", "Anna Marie Bech Lund Holm", "Peter Nielsen",
    "Lars Bo Fischer",   "Ib Ørum",         "Karen Due",      "Svend Åge Eriksen Skakklub",
    "Hans Jørgen Møller", "Mette Kjær",      "Niels Juel",     "Ole Bjørn",
    "Erik Moos",         "Inge Lind",       "Poul Erik Storm", "Tove Krag",
};

// Every game of the schedule gets a result, from white's side: a win, a
// draw or a loss by the pairing; the rounds from `uspillet_fra` on stay
// unplayed (empty results).
void Spil_Runder(Gruppe_Type& g, int uspillet_fra = 99)
{
    for (int runde = 1; runde <= g.Antal_Runder; ++runde)
        for (int hvid = 1; hvid <= g.Antal_Spillere; ++hvid) {
            Spiller& h = g.Spillertabel[hvid];
            if (h.Farve[runde] != "H") continue;
            const int sort = h.Modstander[runde];
            static const char* const udfald[] = {"1", "½", "0"};
            Parti(g, runde, hvid, sort, runde >= uspillet_fra ? "" : udfald[(hvid + 2 * sort + runde) % 3]);
        }
    for (int nr = 1; nr <= g.Antal_Spillere; ++nr) {
        Spiller& s = g.Spillertabel[nr];
        for (int runde = 1; runde <= g.Antal_Runder; ++runde)
            if (s.Modstander[runde] == 0) s.Resultat[runde] = " ";  // the free round keeps its blank
    }
}

std::unique_ptr<Gruppe_Type> Alle_Mod_Alle(std::string_view type, int n, int foerste_rating, int trin,
                                           std::string_view korrektion = "N")
{
    auto g = Ny_Gruppe(type, "E", korrektion, n, 0, 0);
    for (int nr = 1; nr <= n; ++nr) Ny_Spiller(*g, nr, Navne[nr - 1], foerste_rating + trin * ((nr * 7) % n));
    Byg_Rundetabel(*g);
    for (int nr = 1; nr <= n; ++nr) g->Spillertabel[nr].Antal_Partier = g->Antal_Partier;
    Spil_Runder(*g);
    Beregn_Alle(*g);
    return g;
}

std::string Ratingliste_Af(Gruppe_Type& g)
{
    Beregn_Placering(g);
    Rapport r = Fast_Rapport();
    Skriv_Ratingliste(r, g);
    return r.Bytes;
}

template <typename Skriv>
std::string Rapport_Af(Gruppe_Type& g, Skriv skriv)
{
    Rapport r = Fast_Rapport();
    skriv(r, g);
    return r.Bytes;
}

TEST(Ratingliste_Beregnet, AllVsAllWithCorrectionAndAPageBreak)
{
    auto g = Alle_Mod_Alle("A", 20, 1500, 20, "J");
    g->Spillertabel[3].Foedselsdato = 150365;
    g->Spillertabel[4].Foedselsdato = 50365;
    Sammenlign_Med_Golden(Ratingliste_Af(*g), "alle20.RAT");
}

TEST(Ratingliste_Beregnet, DoubleAllVsAllWritesItsRoundLines)
{
    auto g = Alle_Mod_Alle("D", 4, 1600, 50);
    Sammenlign_Med_Golden(Ratingliste_Af(*g), "dobbelt4.RAT");
}

// One player and the records of the opponents' ratings behind it; a round
// without an opponent number gives no entry.
TEST(Ratingliste_Beregnet, SinglePlayerListsTheOpponentsRatings)
{
    auto g = Ny_Gruppe("E", "T", "N", 1, 12, 12);
    Spiller& s = Ny_Spiller(*g, 1, "Vibeke Sørensen", 2050, 10550);
    s.Turn_Resultat = 8.5;
    for (int k = 1; k <= 12; ++k) {
        s.Modstander[k] = static_cast<std::int16_t>(k + 1);
        g->Spillertabel[k + 1].Rating = static_cast<std::int16_t>(1900 + 37 * k);
    }
    s.Modstander[5] = 0;
    Beregn_Alle(*g);
    Sammenlign_Med_Golden(Ratingliste_Af(*g), "enkelt.RAT");
}

struct Tabeltilfaelde {
    const char* golden;
    std::string_view type;
    int spillere, foerste_rating, trin;
    void (*aendring)(Gruppe_Type&);
};

void Ingen_Aendring(Gruppe_Type&) {}

// A round in which nobody has white shows only its label.
void Ingen_Hvid_I_Runde_2(Gruppe_Type& g)
{
    for (int nr = 1; nr <= g.Antal_Spillere; ++nr) g.Spillertabel[nr].Farve[2] = " ";
}

// Ten games a round never pass column 73; a last round in which every
// player is marked white lists each game twice and wraps.
void Alle_Hvide_I_Sidste_Runde(Gruppe_Type& g)
{
    for (int nr = 1; nr <= g.Antal_Spillere; ++nr) g.Spillertabel[nr].Farve[g.Antal_Runder] = "H";
}

TEST(Ratingtabel, GoldenTables)
{
    const Tabeltilfaelde tilfaelde[] = {
        // 4 players: seven score rows 0.0 to 3.0
        {"alle4.TAB", "A", 4, 1500, 25, Ingen_Hvid_I_Runde_2},
        // double, 4 players: 13 score rows 0.0 to 6.0
        {"dobbelt4.TAB", "D", 4, 1600, 50, Ingen_Aendring},
        // 12 strong players: one block of 79 characters with candidate marks
        {"alle12.TAB", "A", 12, 2150, 20, Ingen_Aendring},
        // 13 weaker players: blocks 1-6 and 7-13, no candidate note
        {"alle13.TAB", "A", 13, 1400, 20, Ingen_Aendring},
        // 20 players: the wrapped pairings, a page break before each block
        {"alle20.TAB", "A", 20, 1500, 20, Alle_Hvide_I_Sidste_Runde},
    };
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(t.golden);
        auto g = Alle_Mod_Alle(t.type, t.spillere, t.foerste_rating, t.trin);
        t.aendring(*g);
        Sammenlign_Med_Golden(Rapport_Af(*g, [](Rapport& r, Gruppe_Type& gr) { Skriv_Ratingtabel(r, gr); }),
                              t.golden);
    }
}

// Eight strong players over seven rounds, paired as an all-vs-all; the
// last round is not yet played, but for player 1's forfeit win and player
// 2 and its opponent left without one.
std::unique_ptr<Gruppe_Type> Monrad_Foer_Sidste_Runde()
{
    auto g = Alle_Mod_Alle("A", 8, 2000, 50);
    g->Turneringstype = "M";
    g->Korrektion = "J";
    Spil_Runder(*g, 7);
    Parti(*g, 7, 1, g->Spillertabel[1].Modstander[7], "+");
    const int m2 = g->Spillertabel[2].Modstander[7];
    Runde(*g, 2, 7, 0, "");
    Runde(*g, m2, 7, 0, "");
    Beregn_Alle(*g);
    return g;
}

TEST(Sidsterundetabel, LossDrawAndWinOfTheLastRound)
{
    auto g = Monrad_Foer_Sidste_Runde();
    Sammenlign_Med_Golden(Rapport_Af(*g, [](Rapport& r, Gruppe_Type& gr) { Skriv_Sidsterundetabel(r, gr); }),
                          "monrad.TAB");
}

TEST(Sidsterundetabel, WeakPlayersGetNoCandidateNote)
{
    auto g = Monrad_Foer_Sidste_Runde();
    for (int nr = 1; nr <= 8; ++nr) g->Spillertabel[nr].Rating = static_cast<std::int16_t>(1500 + 10 * nr);
    const std::string tabel = Rapport_Af(*g, [](Rapport& r, Gruppe_Type& gr) { Skriv_Sidsterundetabel(r, gr); });
    EXPECT_EQ(std::string::npos, tabel.find("Kandidatresultat"));
    EXPECT_EQ(std::string::npos, tabel.find('*', tabel.find("gevinst")));
}

// After the what-if rows the group holds its real values again, and the
// rating list reads as it did before the table.
TEST(Hvis_Beregning, TheRatingListShowsTheRealValuesAfterEachTable)
{
    auto alle = Alle_Mod_Alle("A", 12, 2150, 20);
    const std::string foer = Ratingliste_Af(*alle);
    Rapport_Af(*alle, [](Rapport& r, Gruppe_Type& gr) { Skriv_Ratingtabel(r, gr); });
    EXPECT_EQ(foer, Ratingliste_Af(*alle));

    auto monrad = Monrad_Foer_Sidste_Runde();
    const std::string monrad_foer = Ratingliste_Af(*monrad);
    Rapport_Af(*monrad, [](Rapport& r, Gruppe_Type& gr) { Skriv_Sidsterundetabel(r, gr); });
    EXPECT_EQ(monrad_foer, Ratingliste_Af(*monrad));
}

// Six players of a Monrad group with single results, every card edge in
// it: two draws in a row, a round without an opponent, forfeits, a bye and
// a withdrawal without a per cent, a blank and an empty result that stop
// the running score, and a player without expected score.
std::unique_ptr<Gruppe_Type> Kortgruppe()
{
    auto g = Ny_Gruppe("M", "E", "N", 6, 6, 6);
    const int ratinger[] = {1850, 1720, 1905, 1640, 1790, 1555};
    for (int nr = 1; nr <= 6; ++nr) Ny_Spiller(*g, nr, Navne[nr - 1], ratinger[nr - 1]);
    Parti(*g, 1, 1, 2, "½");
    Parti(*g, 1, 3, 4, "+");
    Runde(*g, 5, 1, 99, "+");
    Runde(*g, 6, 1, 98, "-");
    Parti(*g, 2, 3, 1, "½");
    Runde(*g, 2, 2, 0, "");
    Parti(*g, 2, 4, 5, "1");
    Runde(*g, 6, 2, 99, "+");
    Parti(*g, 3, 1, 4, "1");
    Parti(*g, 3, 2, 5, "1");
    Parti(*g, 3, 3, 6, "+");
    Runde(*g, 1, 4, 99, "+");
    Parti(*g, 4, 2, 3, " ");
    Parti(*g, 4, 4, 5, "½");
    Runde(*g, 6, 4, 98, "-");
    Parti(*g, 5, 5, 1, "1");
    Parti(*g, 5, 2, 3, "1");
    Runde(*g, 4, 5, 99, "+");
    Runde(*g, 6, 5, 0, "");
    Parti(*g, 6, 1, 4, "");
    Parti(*g, 6, 2, 5, "0");
    Parti(*g, 6, 3, 6, "+");
    Beregn_Alle(*g);
    return g;
}

TEST(Rundekort, SixCardsBreakAfterTheFifth)
{
    auto g = Kortgruppe();
    Sammenlign_Med_Golden(Rapport_Af(*g, [](Rapport& r, Gruppe_Type& gr) { Skriv_Rundekort(r, gr); }), "kort6.RND");
}

TEST(Rundekort, FiveCardsEndWithTwoPageBreaks)
{
    auto g = Kortgruppe();
    g->Antal_Spillere = 5;
    const std::string kort = Rapport_Af(*g, [](Rapport& r, Gruppe_Type& gr) { Skriv_Rundekort(r, gr); });
    const std::string seks = Rapport_Af(*Kortgruppe(), [](Rapport& r, Gruppe_Type& gr) { Skriv_Rundekort(r, gr); });
    // the same five cards as in the six-card report, then a second break
    EXPECT_EQ(seks.substr(0, kort.size() - 3), kort.substr(0, kort.size() - 3));
    EXPECT_EQ("\f\r\n\f\r\n", kort.substr(kort.size() - 6));
}

// The expected row of each card, in order.
std::vector<std::string> Forventningslinjer(const std::string& kort)
{
    std::vector<std::string> linjer;
    for (std::size_t i = kort.find("Forv.score :"); i != std::string::npos; i = kort.find("Forv.score :", i + 1))
        linjer.push_back(kort.substr(i, kort.find("\r\n", i) - i));
    return linjer;
}

// Player 4 was never entered: no card shows an expected score from his
// rating 0, and his own card shows none at all.
TEST(Rundekort, NoExpectedScoreFromARatingNeverEntered)
{
    auto g = Kortgruppe();
    g->Spillertabel[4].Rating = 0;
    Beregn_Alle(*g);
    const auto linjer = Forventningslinjer(Rapport_Af(*g, [](Rapport& r, Gruppe_Type& gr) { Skriv_Rundekort(r, gr); }));
    ASSERT_EQ(6u, linjer.size());
    // player 1 met 4 in rounds 3 and 6, player 5 in rounds 2 and 4
    EXPECT_EQ("Forv.score :  68  42          58      1.70", linjer[0]);
    EXPECT_EQ("Forv.score :" + std::string(24, ' '), linjer[3]);
    EXPECT_EQ("Forv.score :          60      42  60  1.60", linjer[4]);
}

}  // namespace
