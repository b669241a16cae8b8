// The nine form tables as defined at start-up, run with scripted keys.
#include "entry/formulartabeller.h"

#include <gtest/gtest.h>

#include "entry/formularer.h"
#include "entry/to_ratings.h"
#include "falsk_terminal.h"
#include "group/gruppe.h"

namespace {

// The tables as the program defines them, but with the insert hook (which
// writes on the frame) taken out so they run without a screen.
class Formularer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The forms are bound to these globals, so values from an earlier test would show up in
        // the fields and in what the checks accept.
        Gruppe = Gruppe_Type{};
        Parti_Resultat1 = "+";
        Parti_Resultat2 = "-";
        Spiller2_Rating = 0;
        Esc_Trykket = {};
        Definer_Formularer();
        // The hook belongs to the active table, so each one is activated in turn. Table 9 is
        // active when the loop ends, and a test must therefore activate the table it wants.
        for (int t = 1; t <= 9; ++t) {
            Activate_Table(t);
            Saet_Indsaet_Krog(nullptr);
        }
    }
};

// A case starts in the given field, sends one key and names the field reached by its position on
// the screen.
struct Linktilfaelde {
    int tabel;
    int felt;
    Tast tast;
    int x, y;  // where the cursor is afterwards
};

// With the tables' checks taken out, the cursor follows the links.
const Linktilfaelde Links[] = {
    {1, 1, Tast_Enter, 25, 10},
    {1, 2, Tast_Op, 25, 10},
    {1, 2, Tast_Shift_Tab, 25, 10},
    {1, 3, Tast_Op, 25, 10},
    {1, 4, Tast_Tab, 25, 16},
    {1, 5, Tast_Ned, 25, 16},
    {1, 5, Tast_Enter, 25, 16},
    {8, 1, Tast_Op, 25, 10},
    {8, 2, Tast_Op, 25, 10},
    {8, 4, Tast_Enter, 25, 16},
    {6, 1, Tast_Enter, 30, 8},
    {6, 2, Tast_Enter, 30, 8},
    {6, 2, Tast_Op, 30, 7},
    {2, 1, Tast_Enter, 24, 9},
    {2, 2, Tast_Op, 24, 9},
    {2, 2, Tast_Shift_Tab, 24, 9},
    {2, 3, Tast_Op, 24, 9},
    {2, 5, Tast_Enter, 24, 12},
    {3, 1, Tast_Op, 3, 14},
    {3, 5, Tast_Enter, 18, 14},
    {3, 5, Tast_Shift_Tab, 12, 14},
    {3, 19, Tast_Enter, 3, 14},
    {4, 1, Tast_Tab, 7, 15},
    {4, 2, Tast_Enter, 11, 14},
    {4, 19, Tast_Ned, 3, 14},
    {5, 2, Tast_Enter, 25, 8},
    {5, 3, Tast_Enter, 28, 8},
    {5, 4, Tast_Enter, 24, 7},
    {5, 4, Tast_Op, 25, 8},
    {9, 1, Tast_Enter, 20, 8},
    {9, 3, Tast_Enter, 20, 9},
    {9, 4, Tast_Enter, 20, 12},
    {9, 5, Tast_Ned, 20, 12},
};

TEST_F(Formularer, TheCursorFollowsEachTablesLinks)
{
    for (const auto& l : Links) {
        Activate_Table(l.tabel);
        // This replaces the table's own leave hook, which might keep the cursor in the field or
        // send it elsewhere. SetUp defines the tables afresh for the next test.
        Saet_Forlad_Krog([](int&, int&) {});
        Falsk_Terminal t(Taster{} << l.tast);
        Vis_Felter(t);
        t.Koer(l.felt);
        EXPECT_EQ(t.markoer_x, l.x) << "table " << l.tabel << " field " << l.felt;
        EXPECT_EQ(t.markoer_y, l.y) << "table " << l.tabel << " field " << l.felt;
        // A value that cannot be converted also leaves the cursor where it was. For a link back to
        // the same field that would look like success, so the error list has to be empty as well.
        EXPECT_TRUE(t.fejl.empty()) << "table " << l.tabel << " field " << l.felt;
    }
}

TEST_F(Formularer, ThePlayerFormShowsTheEditBufferInItsPictures)
{
    Gruppe.Spillernummer = 3;
    Spiller& s = Gruppe.Aktuel_Spiller;
    s.Navn = "Ole Hansen";
    // The date is one number of day, month and year: 50361 is day 5, month 03, year 61. The
    // leading zero is lost and shows as a blank.
    s.Foedselsdato = 50361;
    s.Rating = 1500;
    s.Turn_Resultat = 4.5;
    Activate_Table(Tabel_Spiller);
    Falsk_Terminal t;
    Vis_Felter(t);
    EXPECT_EQ(t.Tekst(24, 8, 2), "·3");
    std::string navn = "Ole Hansen";
    // The name has 10 characters and the field 40, so 30 blanks follow. The dot that stands for a
    // blank is more than one byte in UTF-8, so it is appended as a string.
    for (int i = 0; i < 30; ++i) navn += "·";
    EXPECT_EQ(t.Tekst(24, 9, 40), navn);
    EXPECT_EQ(t.Tekst(24, 10, 8), "·5.03.61");
    EXPECT_EQ(t.Tekst(24, 11, 4), "1500");
    EXPECT_EQ(t.Tekst(24, 12, 4), "·4.5");
}

TEST_F(Formularer, ABirthDateIsTypedAsSixDigits)
{
    Activate_Table(Tabel_Spiller);
    Falsk_Terminal t(Taster{} << "050361" << Tast_Enter);
    Vis_Felter(t);
    t.Koer(3);
    EXPECT_EQ(Gruppe.Aktuel_Spiller.Foedselsdato, 50361);
    // the check shows the accepted date again from its number
    EXPECT_EQ(t.Tekst(24, 10, 8), "·5.03.61");
    EXPECT_EQ(t.beskedlinjer.front(), "Fødselsdato - valgfri");
}

TEST_F(Formularer, TheUnratedGameResultsTakeOnlyStarPlusAndMinus)
{
    // The default + would be accepted at the first Enter, so the result is emptied to provoke the
    // refusal.
    Parti_Resultat1 = "";
    Activate_Table(Tabel_Ikke_Ratet);
    // The first Enter gives the one error, the letter a gives the one beep, and only the star is
    // taken.
    Falsk_Terminal t(Taster{} << Tast_Enter << "a" << "*" << Tast_Enter);
    Vis_Felter(t);
    t.Koer(3);
    EXPECT_EQ(t.fejl.size(), 1u);  // an empty result is not accepted
    EXPECT_EQ(t.bip, 1);
    EXPECT_EQ(Parti_Resultat1, "*");
}

TEST_F(Formularer, TableSevenTakesTwoRatingsAndEndsAfterTheSecond)
{
    Activate_Table(Tabel_To_Ratings);
    Falsk_Terminal t(Taster{} << "1500" << Tast_Enter << "1600" << Tast_Enter << "9");
    Vis_Felter(t);
    EXPECT_TRUE(t.Koer(1));
    EXPECT_EQ(Gruppe.Aktuel_Spiller.Rating, 1500);
    EXPECT_EQ(Spiller2_Rating, 1600);
    EXPECT_FALSE(Esc_Trykket[Tabel_To_Ratings]);
    // The 9 is left unread, which shows that input ended with the second rating.
    EXPECT_EQ(t.taster.size(), 1u);
    EXPECT_EQ(t.beskedlinjer, (std::vector<std::string>{"1. spillers rating", "2. spillers rating"}));
}

TEST_F(Formularer, EscInTableSevenEndsInputWithItsFlagAndNoMessage)
{
    Activate_Table(Tabel_To_Ratings);
    // 1500 is stored when Enter leaves the field. The 16 is only typed when Esc comes, so the
    // second variable must still be 0.
    Falsk_Terminal t(Taster{} << "1500" << Tast_Enter << "16" << Tast_Esc);
    Vis_Felter(t);
    EXPECT_TRUE(t.Koer(1));
    EXPECT_TRUE(Esc_Trykket[Tabel_To_Ratings]);
    EXPECT_EQ(Gruppe.Aktuel_Spiller.Rating, 1500);
    EXPECT_EQ(Spiller2_Rating, 0);
    EXPECT_EQ(t.aabne_beskedlinjer, 0);
}

TEST(Kontrol_To_Ratings, AValidRatingGoesOnFromTheFirstAndEndsAfterTheSecond)
{
    // Calls the check directly, without a form, on 1000 and 3000, the two ends of the accepted
    // range.
    Gruppe.Aktuel_Spiller.Rating = 1000;
    Spiller2_Rating = 3000;
    int felt = 1, visning = Visning_Ingen;
    Kontrol_To_Ratings(felt, visning);
    EXPECT_EQ(felt, 1);
    // The field number is unchanged, so the link is followed to the second rating; after that one
    // the same check asks for the end instead.
    EXPECT_EQ(visning, Visning_Felt);
    felt = 2, visning = Visning_Ingen;
    Kontrol_To_Ratings(felt, visning);
    EXPECT_EQ(felt, 2);
    EXPECT_EQ(visning, Visning_Afslut);
}

}  // namespace
