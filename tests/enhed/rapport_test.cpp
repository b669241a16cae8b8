// The pieces every report shares, and the texts of the rating list.
#include <gtest/gtest.h>

#include "group/navngivning.h"
#include "reports/rapport.h"
#include "reports/ratingliste.h"
#include "reports/ratingtabel.h"
#include "tests/enhed/rapport_hjaelp.h"

namespace {

using namespace rapporttest;

// The width is a minimum for numbers: 12345 in width 3 keeps its five digits. Fyld differs, as it
// both pads and cuts text to the exact width.
TEST(Talformat, IntegersAndRealsRightAlignedAndNeverCut)
{
    struct Tilfaelde {
        std::string faktisk;
        std::string forventet;
    };
    // 0.125 is exact in binary, so it is a true tie between 0.12 and 0.13; formatting that rounds
    // ties to even would give 0.12. Heltalsdel_Tekst cuts towards zero instead of rounding, and
    // -0.5 becomes "0" without a minus sign.
    const Tilfaelde tilfaelde[] = {
        {Heltal_Tekst(7, 3), "  7"},
        {Heltal_Tekst(-40, 4), " -40"},
        {Heltal_Tekst(12345, 3), "12345"},
        {Heltal_Tekst(98, 0), "98"},
        {Real_Tekst(5.5, 4, 1), " 5.5"},
        {Real_Tekst(10.0, 4, 1), "10.0"},
        {Real_Tekst(2.45, 5, 2), " 2.45"},  // a hundredth as a Real48 holds it
        {Real_Tekst(Real48::Fra(2.45), 5, 2), " 2.45"},
        {Real_Tekst(0.0, 5, 2), " 0.00"},
        {Real_Tekst(-999.0, 5, 2), "-999.00"},
        {Real_Tekst(-0.25, 5, 2), "-0.25"},
        {Real_Tekst(0.125, 4, 2), "0.13"},  // halves away from zero
        {Real_Tekst(-0.125, 4, 2), "-0.13"},
        {Real_Tekst(1234.5, 4, 1), "1234.5"},
        // a value from a damaged file is written in full, never wrapped
        {Real_Tekst(1e20, 4, 1), "100000000000000000000.0"},
        {Real_Tekst(-1e20, 4, 1), "-100000000000000000000.0"},
        {Heltalsdel_Tekst(-998.5), "-998"},
        {Heltalsdel_Tekst(-0.5), "0"},
        {Heltalsdel_Tekst(1e20), "100000000000000000000"},
        {Fyld("Hansen", 9), "Hansen   "},
        {Fyld("Ove Kristoffersen", 3), "Ove"},
    };
    for (const auto& t : tilfaelde) EXPECT_EQ(t.forventet, t.faktisk);
}

TEST(Sidehoved, DateAndTimeStandInTheirColumnsForEveryTitle)
{
    auto g = Ny_Gruppe("A", "E", "N", 4, 3, 3);
    for (const std::string_view titel : {"Kvadratforbundet - Ratingberegning", "Kvadratforbundet - Ratingtabel",
                                         "Kvadratforbundet - Monrad \"Sidste runde tabel\""}) {
        // A new report for each title, so that Bytes holds this heading alone.
        Rapport r = Fast_Rapport();
        Skriv_Sidehoved(r, titel, *g);
        // The title is padded to 68 characters, so "Kvadratforbundet - Ratingtabel" (30) gets 38
        // blanks. A title longer than 68 would make the unsigned subtraction wrap. "kl." is one
        // character longer than "d." and starts one column earlier, so date and time both begin at
        // offset 70; the blank after "d." belongs to the date.
        const std::string forventet = std::string(titel) + std::string(68 - titel.size(), ' ') + "d. 5.07.1993\r\n" +
                                      std::string(67, ' ') + "kl.9:05:00\r\n" + "Gruppe: " + Gruppelinje(*g) +
                                      "\r\n\r\n";
        EXPECT_EQ(forventet, r.Bytes);
        // Finds the first "d." in the report, which works because none of the titles contains one.
        EXPECT_EQ(68u, r.Bytes.find("d."));
    }
}

TEST(Gruppelinje, SlashOnlyBetweenTwoNames)
{
    auto g = Ny_Gruppe("A", "E", "N", 4, 3, 3);
    g->Turneringsnavn = "DM";
    EXPECT_EQ("DM / HOLD1", Gruppelinje(*g));
    g->Gruppenavn = "";
    EXPECT_EQ("DM", Gruppelinje(*g));
    g->Turneringsnavn = "";
    EXPECT_EQ("", Gruppelinje(*g));
    g->Gruppenavn = "HOLD1";
    EXPECT_EQ("HOLD1", Gruppelinje(*g));
}

TEST(Rapportfilnavn, TheGroupNameStaysInTheCurrentDirectory)
{
    auto g = Ny_Gruppe("A", "E", "N", 4, 3, 3);
    struct Tilfaelde {
        std::string_view gruppenavn;
        std::string_view endelse;
        std::string forventet;
    };
    // A name with a slash, a point or a leading blank is dropped whole, not cleaned: "A/B" gives
    // ".TAB" and not "AB.TAB". An empty name likewise leaves just the point and the extension.
    const Tilfaelde tilfaelde[] = {
        {"HOLD1", "RAT", "HOLD1.RAT"}, {"A-B_7", "TAB", "A-B_7.TAB"}, {"", "RND", ".RND"},
        {"../X", "RAT", ".RAT"},       {"A/B", "TAB", ".TAB"},        {"X.Y", "RAT", ".RAT"},
        {" HOLD", "RAT", ".RAT"},
    };
    for (const auto& t : tilfaelde) {
        g->Gruppenavn = t.gruppenavn;
        EXPECT_EQ(t.forventet, Rapportfilnavn(t.endelse, *g)) << t.gruppenavn;
    }
}

struct Korrektionstilfaelde {
    std::string_view type;
    std::string_view korrektion;
    double point;
    // A value of 999 here or in laveste is left out of the text, while 0 is a real value and is
    // shown: 7, 0 and 999 give "7/0".
    double naestlaveste;
    double laveste;
    std::string_view forventet;  // UTF-8
};

TEST(Korrektionstekst, HalfPointNotationForMonradAndDecimalsOtherwise)
{
    // In full the third row would be "12½/10½/9½", ten characters, and loses its last half. A half
    // alone is written "0½" as the points but "½" after a slash. Without correction the text is
    // one blank, not empty.
    const Korrektionstilfaelde tilfaelde[] = {
        {"M", "J", 12.5, 0.5, 999, "12½/½"},
        {"M", "J", 0.5, 999, 999, "0½"},
        {"M", "J", 12.5, 10.5, 9.5, "12½/10½/9"},  // cut to nine characters
        {"M", "J", 7, 2, 1, "7/2/1"},
        {"M", "J", 7, 0, 999, "7/0"},
        {"M", "J", -999, 999, 999, "-999"},
        {"M", "J", -998.5, 999, 999, "-998½"},
        {"A", "J", 7.25, 999, 999, " 7.25"},
        {"D", "J", 123.5, 999, 999, "123.50"},
        {"M", "N", 12.5, 0.5, 999, " "},
        {"A", "N", 7, 999, 999, " "},
        {"E", "N", 0, 999, 999, " "},
    };
    for (const auto& t : tilfaelde) {
        auto g = Ny_Gruppe(t.type, "E", t.korrektion, 4, 3, 3);
        Spiller& s = g->Spillertabel[1];
        s.Korrektion_Point = t.point;
        s.Naestlaveste_Modstander = t.naestlaveste;
        s.Laveste_Modstander = t.laveste;
        // The expected text is converted first, so that ½ is a single byte, as in the report.
        EXPECT_EQ(tegnsaet::Utf8_Til_Cp865(t.forventet), Korrektionstekst(s, *g)) << t.type << " " << t.point;
    }
}

TEST(Placeringstekst, SharedPlacesWithASlashAndNoneForASinglePlayer)
{
    auto g = Ny_Gruppe("M", "E", "J", 4, 3, 3);
    Spiller& s = g->Spillertabel[1];
    s.Placering_Fra = 3;
    s.Placering_Til = 5;
    EXPECT_EQ("3/5", Placeringstekst(s, *g));
    s.Placering_Til = 3;
    EXPECT_EQ("3", Placeringstekst(s, *g));
    s.Placering_Fra = 12;
    s.Placering_Til = 14;
    EXPECT_EQ("12/14", Placeringstekst(s, *g));
    // The places 12 and 14 are still set; the type alone makes the text empty.
    g->Turneringstype = "E";
    EXPECT_EQ("", Placeringstekst(s, *g));
}

TEST(Foedselsdatotekst, DayMonthYearWithPointsAndTwoBlanks)
{
    // A zeroed player has birth date 0, which counts as not given and yields no text.
    Spiller s{};
    EXPECT_EQ("", Foedselsdatotekst(s));
    s.Foedselsdato = 150365;
    EXPECT_EQ("15.03.65  ", Foedselsdatotekst(s));
    // The date is a number of the form day, month, year, so a day below ten has no leading zero:
    // 50365 is day 5, month 03, year 65. The day is padded with a blank, the month with a zero.
    s.Foedselsdato = 50365;
    EXPECT_EQ(" 5.03.65  ", Foedselsdatotekst(s));
    s.Foedselsdato = 10550;
    EXPECT_EQ(" 1.05.50  ", Foedselsdatotekst(s));
}

TEST(Rundefelt, EachGroupTypeShowsItsRounds)
{
    auto g = Ny_Gruppe("A", "E", "N", 12, 11, 11);
    Spiller& s = g->Spillertabel[1];
    // The colour chooses the sign between opponent and result: H gives ")", S gives "(" and a
    // blank gives "/". Rounds 4 and 5 differ in their result, empty against one blank, and that
    // difference decides whether types A and D show the round.
    s.Modstander[1] = 12, s.Farve[1] = "H", s.Resultat[1] = "1";
    s.Modstander[2] = 5, s.Farve[2] = "S", s.Resultat[2] = "½"_cp;
    s.Modstander[3] = 7, s.Farve[3] = " ", s.Resultat[3] = "+";
    s.Modstander[4] = 8, s.Farve[4] = "H", s.Resultat[4] = "";
    s.Modstander[5] = 0, s.Farve[5] = " ", s.Resultat[5] = " ";
    // Player 12 is the opponent in round 1; the type E field shows this rating instead of number
    // and result.
    g->Spillertabel[12].Rating = 1750;
    const auto felt = [&](int runde) { return Rundefelt_Tekst(s, runde, *g).value_or("<none>"); };
    for (const std::string_view type : {"A", "D"}) {
        g->Turneringstype = type;
        EXPECT_EQ("12)1  ", felt(1));
        EXPECT_EQ(std::string("5(½  "_cp), felt(2));
        EXPECT_EQ("7/+  ", felt(3));
        EXPECT_EQ("<none>", felt(4));      // no result yet
        EXPECT_EQ("0/   ", felt(5));       // a free round with its blank
    }
    g->Turneringstype = "M";
    EXPECT_EQ("12)1  ", felt(1));
    EXPECT_EQ("8  ", felt(4));  // paired, not yet played
    // The same free round that gives "0/   " in types A and D gives nothing here.
    EXPECT_EQ("<none>", felt(5));
    g->Turneringstype = "E";
    EXPECT_EQ("1750  ", felt(1));
    EXPECT_EQ("<none>", felt(5));  // opponent 0 names no record
}

TEST(Navneforkortelse, FromTheWordsOfTheName)
{
    struct Tilfaelde {
        std::string_view navn;
        std::string_view forventet;
    };
    // One word gives its first four characters, two words give two each, three give two, one and
    // one, and from four words on the first four give one each: in the row with five words Klub is
    // not used. Short results are filled with blanks to four.
    const Tilfaelde tilfaelde[] = {
        {"", "    "},
        {"   ", "    "},
        {"Bo", "Bo  "},
        {"Kristoffersen", "Kris"},
        {"Jens Hansen", "JeHa"},
        {"  Jens   Hansen ", "JeHa"},
        {"J Hansen", "J Ha"},        // a one-letter word brings its blank along
        {"Jens H", "JeH "},
        {"Jens Ole Hansen", "JeOH"},
        {"Jens Ole Hansen Skak Klub", "JOHS"},
        {"Søren Ærø", "SøÆr"},
    };
    // Both sides are converted to code page 865, where each Danish letter is one byte, so that
    // "SøÆr" fills exactly four.
    for (const auto& t : tilfaelde)
        EXPECT_EQ(tegnsaet::Utf8_Til_Cp865(t.forventet), Navneforkortelse(tegnsaet::Utf8_Til_Cp865(t.navn))) << t.navn;
}

}  // namespace
