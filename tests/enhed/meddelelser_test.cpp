#include "app/meddelelser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "group/tekst.h"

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

// The refusals added after the table of 28: a group name, negative points,
// rounds cut below a player's points and a report while a rating is
// missing, which names whom.
TEST(Meddelelser, TheNewRefusalsFollowTheTable)
{
    EXPECT_EQ(Meddelelsestekst(29), "Gruppenavn kan kun have bogstaverne A-Z, Æ, Ø, Å, tallene 0-9, - og _"_cp);
    EXPECT_EQ(Meddelelsestekst(30), "Opnået points kan ikke være mindre end 0"_cp);
    EXPECT_EQ(Meddelelsestekst(31), "Antal runder kan ikke være mindre end en spillers opnåede points"_cp);
    EXPECT_EQ(Meddelelsestekst(32, "Spiller 6"), "Spiller 6 mangler rating - indtast den først"_cp);
    EXPECT_EQ(Meddelelsestekst_Uden_Tast(32, "Modstanderen i runde 4"),
              "Modstanderen i runde 4 mangler rating - indtast den først"_cp);
}

TEST(Meddelelser, UnknownNumbersGiveTheFallbackWithTheNumber)
{
    EXPECT_EQ(Meddelelsestekst(0), "Manglende fejlkode for: 0");
    EXPECT_EQ(Meddelelsestekst(33), "Manglende fejlkode for: 33");
    EXPECT_EQ(Meddelelsestekst(255), "Manglende fejlkode for: 255");
}

// Where nobody waits for a key (the command line) the text ends before the
// request to press one; a message without that request is as it is.
TEST(Meddelelser, WithoutTheKeyTheRequestForOneIsLeftOff)
{
    const std::pair<std::uint8_t, std::string> tilfaelde[] = {
        {1, "Afbrudt"}, {9, "Findes i forvejen"}, {27, std::string("For fortsættelse"_cp)},
        {19, std::string("Rating skal være 1000 - 3000"_cp)}, {13, "Kun monradgrupper kan udskrives"},
    };
    for (const auto& [nummer, tekst] : tilfaelde) EXPECT_EQ(Meddelelsestekst_Uden_Tast(nummer), tekst) << int(nummer);
}

TEST(Meddelelser, EveryTextFitsTheMessageLine)
{
    for (int n = 0; n < 256; ++n) EXPECT_LE(Meddelelsestekst(static_cast<std::uint8_t>(n)).size(), 74u) << n;
}

}  // namespace
