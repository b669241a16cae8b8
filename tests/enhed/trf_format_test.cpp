#include "group/trf_format.h"

#include <gtest/gtest.h>

#include "group/foedselsdato.h"

namespace {

struct Navnepar {
    std::string_view program;
    std::string_view trf;
};

// Code page 865: \x9B is ø, \x8F Å.
const Navnepar Navne[] = {
    {"Anne-Mette Hansen", "Hansen, Anne-Mette"},
    {"S\x9Bren \x8F Nielsen", "Nielsen, S\x9Bren \x8F"},
    {"Hansen", "Hansen"},
    {"", ""},
};

TEST(TrfNavn, LastWordIsTheSurnameBothWays)
{
    // A name of one word, or none, has no comma and must come through unchanged both ways.
    for (const auto& n : Navne) {
        EXPECT_EQ(n.trf, Navn_Til_Trf(n.program)) << n.program;
        EXPECT_EQ(n.program, Navn_Fra_Trf(n.trf)) << n.trf;
    }
}

// The player form invites a club after the name: the export leaves it out.
TEST(TrfNavn, WhatFollowsTheFirstCommaIsAClubAndNoPartOfTheName)
{
    const std::pair<const char*, const char*> Navne_Med_Klub[] = {
        {"Gitte Vestergaard-Poulsen, kld. th.", "Vestergaard-Poulsen, Gitte"},
        {"Ole Bæk , Skakklubben Nord, hold 2", "Bæk, Ole"},
        {"Kasparov, Moskva", "Kasparov"},
        {"Søren Åby,", "Åby, Søren"},
        {", Klubben", ""},
    };
    for (const auto& [navn, trf] : Navne_Med_Klub) EXPECT_EQ(trf, Navn_Til_Trf(navn)) << navn;
}

TEST(TrfNavn, BlanksAtTheEndsAndAroundTheCommaAreDropped)
{
    EXPECT_EQ("Bæk, Ole", Navn_Til_Trf("  Ole   Bæk  "));
    EXPECT_EQ("Ole Bæk", Navn_Fra_Trf("  Bæk ,   Ole  "));
    EXPECT_EQ("Bæk", Navn_Fra_Trf("Bæk,"));
}

struct Datopar {
    // Day, month and year as one decimal number, so a leading zero is lost: 10526 is 01 05 26, the
    // first of May.
    std::int32_t foedselsdato;
    std::string_view trf;
};

// Written in 2026: both sides of the year the file is written in, of the
// century rule and of every calendar bound.
const Datopar Datoer[] = {
    {120345, "1945/03/12"},  // 45 has not come yet: the last century
    {10526, "2026/05/01"},   // this year is still this century
    {311227, "1927/12/31"},
    {311277, "1977/12/31"},
    {10178, "1978/01/01"},
    {290276, "1976/02/29"},
    {311299, "1999/12/31"},
    {10110, "2010/01/01"},
    {0, ""},
};

TEST(TrfDato, NobodyIsBornAfterTheYearTheFileIsWrittenAndTheDateReadsBack)
{
    for (const auto& d : Datoer) {
        // The fixed year makes the century testable: with 2026, 26 becomes 2026 but 27 becomes
        // 1927. Reading back drops the century again, which is why both return to their records.
        EXPECT_EQ(d.trf, Trf_Dato(d.foedselsdato, 2026)) << d.foedselsdato;
        EXPECT_EQ(d.foedselsdato, Foedselsdato_Fra_Trf(d.trf)) << d.trf;
    }
}

TEST(TrfDato, FebruaryTheTwentyNinthOfTheRecordsLeapYearStaysInALeapYear)
{
    // 00 passes the birth-date check as the leap year 2000
    EXPECT_EQ("2000/02/29", Trf_Dato(290200, 2026));
}

TEST(TrfDato, NoDateIsWrittenForANumberThatIsNoDate)
{
    for (const std::int32_t ugyldig : {290278, 310461, 1361, -10161, 1010161})
        EXPECT_EQ("", Trf_Dato(ugyldig, 2026));
}

TEST(TrfDato, TextsThatAreNoDateAreRefused)
{
    // Includes a real calendar check: 1900 was no leap year, and 78 is none in either century.
    // Parts in the wrong order or left empty are refused too.
    for (const std::string_view t : {"1978/02/29", "1900/02/29", "1980-01-01", "198a/01/01", "1980/13/01",
                                     "1962/00/00", "1962", "14.03.62", "78/02/29", "1962/04/31", "1962//01"})
        EXPECT_FALSE(Foedselsdato_Fra_Trf(t).has_value()) << t;
    // A blank field is a valid answer, no date given, and differs from the empty optional of an
    // unreadable text.
    EXPECT_EQ(0, Foedselsdato_Fra_Trf("          "));
}

// Real files write a date in more ways than the export, and for players
// born before 1978: the record keeps the year's last two digits, as the
// director types them into the player form.
TEST(TrfDato, TheFormsRealFilesWriteAndEveryCentury)
{
    // The separator may be a slash or a point, and single digits are allowed: 1962/3/4 gives 4 *
    // 10000 + 3 * 100 + 62 = 40362.
    const std::pair<std::string_view, std::int32_t> Former[] = {
        {"1962/03/14", 140362}, {"1962.03.14", 140362}, {"62/03/14", 140362}, {"1962/3/4", 40362},
        {"1950/05/01", 10550},  {"2000/02/29", 290200}, {"76/02/29", 290276}, {"1977/12/31", 311277},
    };
    for (const auto& [tekst, dato] : Former) EXPECT_EQ(dato, Foedselsdato_Fra_Trf(tekst)) << tekst;
}

TEST(TrfFelter, RoundFieldsStepTenColumns)
{
    // Round 22 lies 21 steps after round 1: 92 + 21 * 10 = 302.
    EXPECT_EQ(92, Trf_Rundemodstander(1).Kolonne);
    EXPECT_EQ(97, Trf_Rundefarve(1).Kolonne);
    EXPECT_EQ(99, Trf_Runderesultat(1).Kolonne);
    EXPECT_EQ(302, Trf_Rundemodstander(22).Kolonne);
    EXPECT_EQ(309, Trf_Runderesultat(22).Kolonne);
}

TEST(TrfFelter, AFieldIsReadWithoutItsBlanksAndAShortLineGivesNothing)
{
    // Columns count from 1, so the name starts at 15. The line ends at column 25, before the
    // rating, and the read must give an empty text instead of running past the end.
    const std::string linje = "001   12      Hansen, Ole";
    EXPECT_EQ("12", Trf_Felttekst(linje, Trf_Startnummer));
    EXPECT_EQ("Hansen, Ole", Trf_Felttekst(linje, Trf_Navn));
    EXPECT_EQ("", Trf_Felttekst(linje, Trf_Rating));
}

TEST(TrfKoder, EveryCodeHasItsPointsAndTheProgramsColoursGoBothWays)
{
    int halve = 0;
    for (const char k : std::string_view("1=0+-WDLUFHZ")) {
        const Trf_Resultatkode* kode = Trf_Find_Resultatkode(k);
        // Must stop the test here, as the next line follows the pointer.
        ASSERT_NE(nullptr, kode) << k;
        halve += kode->Halve_Point;
    }
    // The sum is in half points, listing the codes that score in the order of the string; 0, -, L
    // and Z add nothing, which leaves 13.
    EXPECT_EQ(2 + 1 + 2 + 2 + 1 + 2 + 2 + 1, halve);
    EXPECT_EQ(nullptr, Trf_Find_Resultatkode('X'));
    for (const std::string_view farve : {"H", "S", " "}) EXPECT_EQ(farve, Farve_Fra_Trf(Trf_Farvekode(farve)));
    EXPECT_EQ('-', Trf_Farvekode(""));
}

TEST(TrfTyper, TheThreeTypesBothWaysAndAnyOtherTextIsMonrad)
{
    for (const std::string_view type : {"A", "D", "M"}) EXPECT_EQ(type, Type_Fra_Trf(Trf_Typetekst(type)));
    EXPECT_EQ("", Trf_Typetekst("E"));
    // Neither capitals nor the hyphen matter. "Double Round-Robin" also contains the words for A,
    // so the double type has to win over the single one.
    const std::pair<std::string_view, std::string_view> Beskrivelser[] = {
        {"ROUND-ROBIN", "A"}, {"Individual: Round Robin", "A"}, {"Double Round-Robin", "D"},
        {"Swiss", "M"}, {"Swiss Dutch", "M"}, {"", "M"}, {"Scheveningen", "M"},
    };
    for (const auto& [tekst, type] : Beskrivelser) EXPECT_EQ(type, Type_Fra_Trf(tekst)) << tekst;
}

}  // namespace
