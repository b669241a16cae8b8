#include "group/gruppeaendring.h"

#include <gtest/gtest.h>

#include "group/rundetabel.h"

namespace {

Gruppe_Type Ny_Gruppe(const char* type, int n, const char* resultattype, int partier = 0)
{
    Gruppe_Type g;
    g.Turneringstype = type;
    g.Resultattype = resultattype;
    g.Antal_Spillere = static_cast<std::int16_t>(n);
    g.Antal_Partier = static_cast<std::uint8_t>(partier);
    Forbered_Ny_Gruppe(g);
    return g;
}

TEST(Forbered_Ny_Gruppe, SinglePlayerMeetsTheRecordsAfterIt)
{
    Gruppe_Type g;
    g.Spillertabel[20].Rating = 1700;  // left over from an earlier group
    g.Turneringstype = "E";
    g.Antal_Spillere = 1;
    g.Antal_Partier = 5;
    Forbered_Ny_Gruppe(g);
    EXPECT_EQ(5, g.Antal_Runder);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(k + 1, g.Spillertabel[1].Modstander[k]);
    EXPECT_EQ(0, g.Spillertabel[20].Rating);
}

TEST(Tilpas_Spillertabel, MoreAllVsAllPlayersRebuildTheScheduleAndAskForTheNewOnes)
{
    Gruppe_Type g = Ny_Gruppe("A", 6, "E");
    g.Spillertabel[1].Resultat[1] = "1";
    g.Spillertabel[7].Rating = 2100;  // stale record beyond the group
    g.Antal_Spillere = 8;
    const Spillerinterval nye = Tilpas_Spillertabel(6, 5, "E", g);
    EXPECT_EQ(7, nye.fra);
    EXPECT_EQ(8, nye.til);
    EXPECT_EQ(0, g.Spillertabel[7].Rating);
    EXPECT_EQ(7, g.Antal_Runder);
    EXPECT_EQ(" ", g.Spillertabel[1].Resultat[1].tekst());
}

TEST(Tilpas_Spillertabel, NewResultTypeClearsPointsAndResults)
{
    Gruppe_Type g = Ny_Gruppe("A", 4, "E");
    g.Spillertabel[2].Turn_Resultat = 2.5;
    g.Spillertabel[2].Resultat[3] = "1";
    g.Resultattype = "T";
    EXPECT_TRUE(Tilpas_Spillertabel(4, 3, "E", g).tomt());
    EXPECT_EQ(0.0, g.Spillertabel[2].Turn_Resultat.Vaerdi());
    EXPECT_EQ(" ", g.Spillertabel[2].Resultat[3].tekst());
}

TEST(Tilpas_Spillertabel, FewerMonradPlayersLoseTheirPairingsByesAndWithdrawals)
{
    Gruppe_Type g = Ny_Gruppe("M", 12, "T", 5);
    Spiller& s = g.Spillertabel[3];
    s.Modstander[1] = 11;
    s.Modstander[2] = 99;
    s.Resultat[2] = "+";
    s.Modstander[3] = 98;
    s.Modstander[4] = 10;
    s.Resultat[4] = "1";
    g.Antal_Spillere = 10;
    EXPECT_TRUE(Tilpas_Spillertabel(12, 5, "T", g).tomt());
    EXPECT_EQ(0, s.Modstander[1]);
    EXPECT_EQ(0, s.Modstander[2]);
    EXPECT_EQ(" ", s.Resultat[2].tekst());
    EXPECT_EQ(0, s.Modstander[3]);
    EXPECT_EQ(10, s.Modstander[4]);
    EXPECT_EQ("1", s.Resultat[4].tekst());
}

TEST(Tilpas_Spillertabel, NewMonradResultTypeKeepsTheOpponents)
{
    Gruppe_Type g = Ny_Gruppe("M", 6, "E", 5);
    Spiller& s = g.Spillertabel[1];
    s.Modstander[2] = 4;
    s.Resultat[2] = "0";
    s.Farve[2] = "S";
    s.Turn_Resultat = 1.0;
    g.Resultattype = "T";
    Tilpas_Spillertabel(6, 5, "E", g);
    EXPECT_EQ(4, s.Modstander[2]);
    EXPECT_EQ(" ", s.Resultat[2].tekst());
    EXPECT_EQ(" ", s.Farve[2].tekst());
    EXPECT_EQ(0.0, s.Turn_Resultat.Vaerdi());
}

TEST(Tilpas_Spillertabel, MoreSinglePlayerRoundsMeetNewRecordsAndAskForTheirRatings)
{
    Gruppe_Type g = Ny_Gruppe("E", 1, "T", 5);
    g.Antal_Partier = 7;
    const Spillerinterval nye = Tilpas_Spillertabel(1, 5, "T", g);
    EXPECT_EQ(1, nye.fra);
    EXPECT_EQ(1, nye.til);
    EXPECT_EQ(7, g.Antal_Runder);
    EXPECT_EQ(7, g.Spillertabel[1].Modstander[6]);
    EXPECT_EQ(8, g.Spillertabel[1].Modstander[7]);
    g.Antal_Partier = 6;
    EXPECT_TRUE(Tilpas_Spillertabel(1, 7, "T", g).tomt());
}

}  // namespace
