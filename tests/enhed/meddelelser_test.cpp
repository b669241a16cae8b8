#include "app/meddelelser.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tui/tegnsaet.h"

namespace {

TEST(Meddelelser, TextsByNumber)
{
    EXPECT_EQ(Meddelelsestekst(1), "Afbrudt - tryk på en vilkårlig tast"_cp);
    EXPECT_EQ(Meddelelsestekst(19), "Rating skal være 1000 - 3000"_cp);
    EXPECT_EQ(Meddelelsestekst(27), "For fortsættelse - tryk på en vilkårlig tast"_cp);
    EXPECT_EQ(Meddelelsestekst(28), "Kun monrad og alle mod alle - og samtidig enkeltresultater");
}

TEST(Meddelelser, MessageTwentyThreeHasTheHalfTwice)
{
    const std::string tekst = Meddelelsestekst(23);
    EXPECT_EQ(std::count(tekst.begin(), tekst.end(), '\xAB'), 2);
    EXPECT_EQ(tekst, "Resultat skal være 1, ½, 0, + - eller blank. ½ kan dog indtastes som 5"_cp);
}

// The refusals added after the table of 28: a group name, negative points
// and rounds cut below a player's points.
TEST(Meddelelser, TheNewRefusalsFollowTheTable)
{
    EXPECT_EQ(Meddelelsestekst(29), "Gruppenavn kan kun have bogstaverne A-Z, Æ, Ø, Å, tallene 0-9, - og _"_cp);
    EXPECT_EQ(Meddelelsestekst(30), "Opnået points kan ikke være mindre end 0"_cp);
    EXPECT_EQ(Meddelelsestekst(31), "Antal runder kan ikke være mindre end en spillers opnåede points"_cp);
}

TEST(Meddelelser, UnknownNumbersGiveTheFallbackWithTheNumber)
{
    EXPECT_EQ(Meddelelsestekst(0), "Manglende fejlkode for: 0");
    EXPECT_EQ(Meddelelsestekst(32), "Manglende fejlkode for: 32");
    EXPECT_EQ(Meddelelsestekst(255), "Manglende fejlkode for: 255");
}

TEST(Meddelelser, EveryTextFitsTheMessageLine)
{
    for (int n = 0; n < 256; ++n) EXPECT_LE(Meddelelsestekst(static_cast<std::uint8_t>(n)).size(), 74u) << n;
}

}  // namespace
