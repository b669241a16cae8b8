/*
 * Checks what the four type letters A, D, M and E mean for a group: which letters are found, which
 * kind predicates hold, which limits a refusal text names and how many points can be scored. Tests
 * that need a group build one with Gruppe_Af, hand it to the function under test and compare the
 * result. Each test makes its own groups, so their order does not matter.
 */
#include "group/gruppetype.h"

#include <gtest/gtest.h>

#include <string>

#include "entry/meddelelser.h"

namespace {

// The casts narrow the counts to the field widths: games and rounds are unsigned 8-bit, so a case
// above 255 would wrap without a warning.
Gruppe_Type Gruppe_Af(const char* type, int spillere = 0, int partier = 0, int runder = 0)
{
    Gruppe_Type g;
    g.Turneringstype = type;
    g.Antal_Spillere = static_cast<std::int16_t>(spillere);
    g.Antal_Partier = static_cast<std::uint8_t>(partier);
    g.Antal_Runder = static_cast<std::uint8_t>(runder);
    return g;
}

TEST(Gruppetype, OnlyTheFourLettersAreTypes)
{
    for (const char* type : {"A", "D", "M", "E"}) EXPECT_NE(Find_Gruppetype(type), nullptr) << type;
    // The match is on the whole string and its case: "AD" begins with two valid letters and is
    // still no type.
    for (const char* ikke : {"", "a", "X", " ", "AD"}) EXPECT_EQ(Find_Gruppetype(ikke), nullptr) << ikke;
}

TEST(Gruppetype, EachGroupIsOneKind)
{
    struct Tilfaelde {
        const char* type;
        bool alle_mod_alle, dobbelt, monrad, enkeltspiller;
    };
    // D is the one letter with two kinds: it answers yes to all-vs-all as well as double, so code
    // asking Er_Alle_Mod_Alle covers both A and D.
    for (const Tilfaelde& t : {Tilfaelde{"A", true, false, false, false}, Tilfaelde{"D", true, true, false, false},
                               Tilfaelde{"M", false, false, true, false}, Tilfaelde{"E", false, false, false, true},
                               Tilfaelde{"", false, false, false, false}}) {
        const Gruppe_Type g = Gruppe_Af(t.type);
        EXPECT_EQ(Er_Alle_Mod_Alle(g), t.alle_mod_alle) << t.type;
        EXPECT_EQ(Er_Dobbelt(g), t.dobbelt) << t.type;
        EXPECT_EQ(Er_Monrad(g), t.monrad) << t.type;
        EXPECT_EQ(Er_Enkeltspiller(g), t.enkeltspiller) << t.type;
    }
}

// The message that refuses a player count names the limits the check uses.
TEST(Gruppetype, TheRefusalNamesTheLimits)
{
    for (const Gruppetype& type : Gruppetyper) {
        // Number 0 means the type has no refusal text, so there are no limits to look for.
        if (type.Afvisning == 0) continue;
        const std::string graenser = std::to_string(type.Faerrest_Spillere) + "-" + std::to_string(type.Flest_Spillere);
        EXPECT_NE(Meddelelsestekst(type.Afvisning).find(graenser), std::string::npos) << type.Bogstav;
    }
}

TEST(Beregn_Mulige_Point, ByTypePlayersGamesAndRounds)
{
    struct Tilfaelde {
        const char* type;
        int spillere, partier, runder, point;
    };
    // One point per game: 8 players all against all play 8*7/2 = 28 games, 4 players meeting twice
    // play 4*3 = 12, and 10 Monrad players have 5 pairings in each of 7 rounds, 35. The single
    // player can score only his own 9 games.
    for (const Tilfaelde& t : {
             Tilfaelde{"A", 8, 7, 7, 28},
             Tilfaelde{"A", 3, 2, 3, 3},
             Tilfaelde{"D", 4, 6, 6, 12},
             Tilfaelde{"M", 10, 7, 7, 35},
             Tilfaelde{"M", 9, 7, 7, 35},  // an odd group pairs a free round each round
             Tilfaelde{"E", 1, 9, 9, 9},
         }) {
        Gruppe_Type g = Gruppe_Af(t.type, t.spillere, t.partier, t.runder);
        Beregn_Mulige_Point(g);
        EXPECT_EQ(g.Mulige_Point, t.point) << t.type << " " << t.spillere;
    }
}

TEST(Beregn_Mulige_Point, NoTypeLeavesTheFigure)
{
    Gruppe_Type g = Gruppe_Af("", 8, 7, 7);
    // No type would give 17 for these counts, so finding it again shows the field was not written.
    g.Mulige_Point = 17;
    Beregn_Mulige_Point(g);
    EXPECT_EQ(g.Mulige_Point, 17);
}

}  // namespace
