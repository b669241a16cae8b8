// The rating list, printed and on screen, against golden files.
#include <gtest/gtest.h>

#include "reports/ratingliste.h"
#include "tests/enhed/rapport_hjaelp.h"

namespace {

using namespace rapporttest;

struct Beregnet {
    double turn, ratet;
    int ratede;
    double forventet, bonus;
    int tilvaekst, ny_rating;
    std::string_view kandidat;
    double korrektion, naestlaveste, laveste;
    int fra, til;
};

void Saet_Beregnet(Spiller& s, const Beregnet& b)
{
    s.Turn_Resultat = b.turn;
    s.Ratet_Resultat = b.ratet;
    s.Ratede_Partier = static_cast<std::uint8_t>(b.ratede);
    s.Forventet = b.forventet;
    s.Bonus = b.bonus;
    s.Tilvaekst = static_cast<std::int16_t>(b.tilvaekst);
    s.Ny_Rating = static_cast<std::int16_t>(b.ny_rating);
    s.Kandidat = b.kandidat;
    s.Korrektion_Point = b.korrektion;
    s.Naestlaveste_Modstander = b.naestlaveste;
    s.Laveste_Modstander = b.laveste;
    s.Placering_Fra = static_cast<std::uint8_t>(b.fra);
    s.Placering_Til = static_cast<std::uint8_t>(b.til);
}

// Monrad rounds against the other players in turn, every result played.
void Fyld_Runder(Gruppe_Type& g, int nr, int runder)
{
    static const char* const resultater[] = {"1", "½", "0", "½", "1", "0", "+", "-"};
    Spiller& s = g.Spillertabel[nr];
    for (int l = 1; l <= runder; ++l) {
        const int modstander = (nr + l - 1) % g.Antal_Spillere + 1;
        s.Modstander[l] = static_cast<std::int16_t>(modstander == nr ? 99 : modstander);
        s.Farve[l] = l % 2 ? "H" : "S";
        s.Resultat[l] = tegnsaet::Utf8_Til_Cp865(resultater[(nr + l) % 8]);
    }
}

// Every text of the list set by hand: the correction in half points, shared
// places, the name line's absence, birth dates and wrapping round entries.
std::unique_ptr<Gruppe_Type> Haandsat_Monrad()
{
    auto g = Ny_Gruppe("M", "E", "J", 5, 19, 19);
    for (int nr = 1; nr <= 5; ++nr) Fyld_Runder(*g, nr, 19);
    Saet_Beregnet(Ny_Spiller(*g, 1, "Bent Ærbødig Larsen", 2105, 150365),
                  {12.5, 12.5, 19, 10.45, 0.55, 45, 2150, "K", 12.5, 0.5, 999, 1, 1});
    Spiller& p2 = Ny_Spiller(*g, 2, "Jens Hansen", 1875, 50365);
    Saet_Beregnet(p2, {9.0, 8.0, 9, 8.6, 0, -12, 1863, " ", 0.5, 999, 999, 3, 5});
    for (int l = 10; l <= 19; ++l) p2.Resultat[l] = "";  // paired, not yet played
    p2.Modstander[12] = 0;                                 // no opponent: no entry
    Spiller& p3 = Ny_Spiller(*g, 3, "", 1600);
    Saet_Beregnet(p3, {9.0, 9.0, 19, 9.5, 0, -15, 1585, "", 12.5, 10.5, 9.5, 3, 5});
    p3.Antal_Partier = 0;  // a record not yet saved holds no copy
    Saet_Beregnet(Ny_Spiller(*g, 4, "Åge Øster", 1610),
                  {9.0, 7.5, 17, 8.85, 0, -40, 1555, " ", -999, 999, 999, 3, 5});
    Saet_Beregnet(Ny_Spiller(*g, 5, "", 1500, 10550), {10.0, 10.0, 19, 9.0, 0, 45, 1545, " ", 7, 2, 1, 2, 2});
    return g;
}

TEST(Ratingliste, HandSetTextsOfAMonradGroup)
{
    auto g = Haandsat_Monrad();
    Rapport r = Fast_Rapport();
    Skriv_Ratingliste(r, *g);
    Sammenlign_Med_Golden(r.Bytes, "haandsat.RAT");
}

TEST(Ratingliste, NoPlayersWriteNothingAtAll)
{
    auto g = Ny_Gruppe("M", "E", "J", 0, 5, 5);
    Rapport r = Fast_Rapport();
    Skriv_Ratingliste(r, *g);
    EXPECT_EQ("", r.Bytes);
    EXPECT_TRUE(Ratingliste_Skaermsider(*g).empty());
}

// Blocks of five lines, and one of three that brings the count to exactly
// 66: the page break comes after the block that passes 66, not at 66.
TEST(Ratingliste, ThePageBreaksAfterTheBlockThatPasses66Lines)
{
    auto g = Ny_Gruppe("M", "E", "N", 14, 19, 19);
    for (int nr = 1; nr <= 14; ++nr) {
        Fyld_Runder(*g, nr, 19);
        Saet_Beregnet(Ny_Spiller(*g, nr, "Spiller " + std::to_string(nr), 1500 + 10 * nr),
                      {9.5, 9.5, 19, 9.5, 0, 0, 1500 + 10 * nr, " ", 0, 999, 999, nr, nr});
    }
    Spiller& kort = g->Spillertabel[12];
    kort.Navn = "";  // no name line and a single round line
    for (int l = 12; l <= 19; ++l) kort.Modstander[l] = 0;
    Rapport r = Fast_Rapport();
    Skriv_Ratingliste(r, *g);
    Sammenlign_Med_Golden(r.Bytes, "sideskift.RAT");
}

TEST(Vis_Ratingliste, PagesOfTheWorkAreaBreakBelowRow18)
{
    auto g = Haandsat_Monrad();
    const auto sider = Ratingliste_Skaermsider(*g);
    ASSERT_EQ(2u, sider.size());
    // player 1: name row 8, data row 9, round rows 10-11, empty row 12;
    // player 2 takes rows 13-17, player 3 has no name row: 18-21, and the
    // page ends there as the row has passed 18
    const Skaermside& side = sider[0];
    const auto find = [&](int x, int y) -> std::string {
        for (const auto& t : side)
            if (t.x == x && t.y == y) return t.tekst;
        return "<none>";
    };
    EXPECT_EQ("     Turnering Rating  Resultat Forv.", find(3, 6));
    EXPECT_EQ(std::string("     vækst  efter didat           ring"_cp), find(40, 7));
    EXPECT_EQ(tegnsaet::Utf8_Til_Cp865("15.03.65  Bent Ærbødig Larsen"), find(8, 8));
    EXPECT_EQ("  1", find(4, 9));
    EXPECT_EQ("12.5", find(10, 9));
    EXPECT_EQ("19", find(15, 9));
    EXPECT_EQ("Ja", find(59, 9));
    EXPECT_EQ(tegnsaet::Utf8_Til_Cp865("12½/½"), find(63, 9));
    EXPECT_EQ("1", find(74, 9));
    EXPECT_EQ("2)0  ", find(8, 10));
    // the screen wraps when the column passes 70, counted from column 8:
    // "99  " ends at column 71 here, where the printed line still goes on
    EXPECT_EQ("99  ", find(67, 15));
    EXPECT_EQ("3  ", find(8, 16));
    EXPECT_EQ(" 5.03.65  Jens Hansen", find(8, 13));
    EXPECT_EQ("3/5", find(74, 14));
    EXPECT_EQ("  3", find(4, 18));
    EXPECT_EQ("0", find(15, 18));
    // the second page starts again at row 8 with the heads
    EXPECT_EQ("     Turnering Rating  Resultat Forv.", sider[1][0].tekst);
    EXPECT_EQ("Åge Øster", tegnsaet::Cp865_Til_Utf8(sider[1][4].tekst));
    EXPECT_EQ(8, sider[1][4].y);
}

// A player added and never entered: his row says so where the rating and
// its change stand, and none of their figures is shown.
TEST(Vis_Ratingliste, APlayerWithoutRatingShowsNoFigureOfTheChange)
{
    auto g = Haandsat_Monrad();
    Spiller& tom = g->Spillertabel[2];
    tom.Rating = 0;
    tom.Navn = "";
    const auto sider = Ratingliste_Skaermsider(*g);
    // player 2 keeps the line of his birth date: his data row is row 14
    std::vector<int> kolonner;
    for (const auto& t : sider[0])
        if (t.y == 14) kolonner.push_back(t.x);
    EXPECT_EQ((std::vector<int>{4, 10, 14, 15, 20, 59, 63, 74}), kolonner);
    for (const auto& t : sider[0]) {
        if (t.y == 14 && t.x == 20) {
            EXPECT_EQ("mangler rating", t.tekst);
        }
    }
}

}  // namespace
