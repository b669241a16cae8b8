// The run of a form: links, hooks and Visning, driven by scripted keys.
#include "tui/formular.h"

#include <gtest/gtest.h>

#include <functional>

#include "falsk_terminal.h"

namespace {

// The hooks are plain functions without captures, so what they share with the tests lives at
// namespace scope, and SetUp has to clear it before each test.
std::int16_t Tal1 = 0;
Heltal Tal2{};
Kort_Streng<5> Navn{};

std::vector<int> Forladte;  // the field passed to the leave hook, per call
std::vector<bool> Indsaet_Kald;
// A test's own answer from the hook. As std::function it may capture the test's locals; when
// empty, the hook only records the call.
std::function<void(int&, int&)> Forlad_Svar;
std::function<void(Tast&, int&, int&)> Taste_Svar;

void Test_Forlad(int& felt, int& visning)
{
    // Recorded before the answer runs, since that may change felt to the field to go to.
    Forladte.push_back(felt);
    if (Forlad_Svar) Forlad_Svar(felt, visning);
}

void Test_Taste(Tast& tast, int& felt, int& visning)
{
    // Esc ends input before Taste_Svar is asked, so a test's own answer does not see that key.
    if (tast == Tast_Esc) visning = Visning_Afslut;
    else if (Taste_Svar) Taste_Svar(tast, felt, visning);
}

void Test_Indsaet(bool indsaet) { Indsaet_Kald.push_back(indsaet); }

// Field 1 "####" at row 5, field 2 "##" at row 6, field 3 "@@@@@" at row 7,
// all at column 10.
class Formular : public ::testing::Test {
protected:
    void SetUp() override
    {
        Tal1 = 0;
        Tal2 = 0;
        Navn = "";
        Forladte.clear();
        Indsaet_Kald.clear();
        Forlad_Svar = nullptr;
        Taste_Svar = nullptr;
        // The calls below name no table and work on the active one, so the table must be created
        // and activated first.
        Create_Tables(2);
        Activate_Table(2);
        Create_Fields(3);
        Saet_Forlad_Krog(Test_Forlad);
        Saet_Tastekrog(Test_Taste);
        Saet_Indsaet_Krog(Test_Indsaet);
        Saet_Esc_Afslutter(false);
        // The arguments are the field number, the fields that Up, Down and Shift-Tab lead to, a
        // forward link, then column and row. Field 1 leads to itself on Up but to field 3 on
        // Shift-Tab, which keeps those two links apart in the tests.
        Add_Field(1, 1, 2, 3, 2, 10, 5);
        Add_Field(2, 1, 3, 1, 3, 10, 6);
        Add_Field(3, 2, 3, 2, 3, 10, 7);
        Heltalsfelt(1, Tal1, "####");
        Heltalsfelt(2, Tal2, "##");
        Tekstfelt(3, Navn, "@@@@@");
        Add_Message(1, 4, 23, "Første"_cp);
        Add_Message(2, 4, 23, "Anden");
        Add_Message(3, 4, 23, "Tredje");
        Saet_Feltregler(1, Nul_Blank | Hoejrestillet, Ingen_Begraensning, Ingen_Begraensning);
        Saet_Feltregler(2, Nul_Blank | Hoejrestillet, Ingen_Begraensning, Ingen_Begraensning);
    }

    // Gives the expected lists as strings. The parentheses of the call also shield the commas of
    // the braces from the EXPECT_EQ macro, which would otherwise split them into arguments.
    static std::vector<std::string> Felter(std::initializer_list<const char*> navne) { return {navne.begin(), navne.end()}; }
};

TEST_F(Formular, LinksMoveTheCursorAfterTheHookHasSeenTheStoredValue)
{
    std::vector<int> set;
    // Copies the variable while the hook runs; the 12 found in front later proves that the value
    // was stored before the hook was called.
    Forlad_Svar = [&](int&, int&) { set.push_back(Tal1); };
    Falsk_Terminal t(Taster{} << "12" << Tast_Enter << "7" << Tast_Ned << Tast_Op << Tast_Shift_Tab
                              << Tast_Shift_Tab << Tast_Esc);
    Vis_Felter(t);
    EXPECT_TRUE(t.Koer(1));
    EXPECT_EQ(t.beskedlinjer, Felter({"Første", "Anden", "Tredje", "Anden", "Første", "Tredje"}));
    // Five entries against six message lines: the first message comes on entry to field 1, and Esc
    // in field 3 ends input without calling the leave hook.
    EXPECT_EQ(Forladte, (std::vector<int>{1, 2, 3, 2, 1}));
    EXPECT_EQ(set.front(), 12);
    EXPECT_EQ(Tal2, 7);
    EXPECT_EQ(t.aabne_beskedlinjer, 0);
    EXPECT_EQ(t.bip, 0);
}

TEST_F(Formular, ALinkToTheFieldItselfStillCallsTheHook)
{
    Falsk_Terminal t(Taster{} << Tast_Enter << Tast_Ned);
    Vis_Felter(t);
    // The script runs out with nothing having ended the input, and Koer then returns false.
    EXPECT_FALSE(t.Koer(3));
    EXPECT_EQ(Forladte, (std::vector<int>{3, 3}));
    EXPECT_EQ(t.beskedlinjer, Felter({"Tredje", "Tredje", "Tredje"}));
}

TEST_F(Formular, FieldZeroKeepsTheCursorAndAnotherNumberSendsItThere)
{
    Forlad_Svar = [](int& felt, int&) {
        if (felt == 1) felt = Tal1 < 100 ? 0 : 3;
    };
    // The 5 is below 100 and is held back with field 0. End is needed before the zeros: it puts
    // the cursor after the 5, so they make 500, where typing straight away would replace the
    // value. 500 then sends the cursor to field 3.
    Falsk_Terminal t(Taster{} << "5" << Tast_Enter << Tast_End << "00" << Tast_Enter);
    Vis_Felter(t);
    EXPECT_FALSE(t.Koer(1));
    EXPECT_EQ(t.beskedlinjer, Felter({"Første", "Første", "Tredje"}));
    EXPECT_EQ(Tal1, 500);
    EXPECT_EQ(t.markoer_y, 7);
}

TEST_F(Formular, Visning99EndsInputAtOnceAndRedisplaysEveryField)
{
    Forlad_Svar = [](int& felt, int& visning) {
        if (felt == 2) {
            Navn = "ABC";
            visning = Visning_Afslut;
        }
    };
    Falsk_Terminal t(Taster{} << Tast_Enter << "3" << Tast_Enter << "9");
    Vis_Felter(t);
    EXPECT_TRUE(t.Koer(1));
    // The 9 is still waiting, so nothing was read after the hook asked for the end.
    EXPECT_EQ(t.taster.size(), 1u);
    // Field 3 was never entered; only a redisplay of the whole form can bring the hook's new text
    // onto the screen.
    EXPECT_EQ(t.Tekst(10, 7, 5), "ABC··");
    EXPECT_EQ(t.Tekst(10, 6, 2), "·3");
    EXPECT_EQ(t.aabne_beskedlinjer, 0);
}

TEST_F(Formular, Visning1RedisplaysTheFieldFromItsVariableAndVisning0LeavesTheTypedText)
{
    Forlad_Svar = [](int& felt, int& visning) {
        if (felt != 3) return;
        // Both runs set the variable to OLE, but only the exact text ole asks for the field to be
        // shown again.
        const bool vis = Navn == "ole";
        Navn = "OLE";
        visning = vis ? Visning_Felt : Visning_Ingen;
    };
    Falsk_Terminal t(Taster{} << "ole" << Tast_Enter);
    Vis_Felter(t);
    t.Koer(3);
    EXPECT_EQ(t.Tekst(10, 7, 5), "OLE··");

    // Navn still holds OLE from the first run, so three deletions empty the field before Ole is
    // typed.
    Falsk_Terminal igen(Taster{} << Tast_Del << Tast_Del << Tast_Del << "Ole" << Tast_Enter);
    Vis_Felter(igen);
    igen.Koer(3);
    EXPECT_EQ(Navn, "OLE");
    // Variable and screen differ on purpose here: with Visning_Ingen the typed text stays.
    EXPECT_EQ(igen.Tekst(10, 7, 5), "Ole··");
}

TEST_F(Formular, AnUnconvertibleNumberIsRefusedByTheServiceAndTheCursorStays)
{
    Falsk_Terminal t(Taster{} << "1-" << Tast_Enter << Tast_Backspace << Tast_Enter);
    int x_ved_rettelse = 0;
    std::vector<int> forladt_ved_rettelse;
    // The key hook runs before the key takes effect, so at Backspace it catches the state between
    // the refusal and the correction.
    Taste_Svar = [&](Tast& tast, int&, int&) {
        if (tast != Tast_Backspace) return;
        x_ved_rettelse = t.markoer_x;
        forladt_ved_rettelse = Forladte;
    };
    Vis_Felter(t);
    EXPECT_FALSE(t.Koer(1));
    EXPECT_EQ(t.fejl, Felter({"Ikke et gyldigt tal"}));
    EXPECT_TRUE(forladt_ved_rettelse.empty());
    // The field starts at column 10 and holds two characters, so the cursor still stands just
    // after the minus sign.
    EXPECT_EQ(x_ved_rettelse, 12);
    EXPECT_EQ(Forladte, (std::vector<int>{1}));
    EXPECT_EQ(Tal1, 1);
}

TEST_F(Formular, TheKeyHookSeesEveryKeyFirst)
{
    Taste_Svar = [](Tast& tast, int& felt, int&) {
        if (tast == Tast_F1) tast = Ingen_Tast;
        if (tast == Tast_PgDn) felt = 3;
    };
    // F1 taken by the hook: no beep; F2 passed on: the service beeps; PgDn
    // names field 3, which is reached by leaving field 1 through its hook,
    // and then beeps as a key of no use.
    Falsk_Terminal t(Taster{} << Tast_F1 << Funktionstast(2) << "x" << Tast_PgDn << Tast_Esc);
    Vis_Felter(t);
    EXPECT_TRUE(t.Koer(1));
    // The three beeps are for F2, for the letter x in a number field, and for PgDn after the move.
    EXPECT_EQ(t.bip, 3);
    EXPECT_EQ(Forladte, (std::vector<int>{1}));
    EXPECT_EQ(t.beskedlinjer, Felter({"Første", "Tredje"}));
}

TEST_F(Formular, EscEndsInputOnlyThroughTheKeyHookUnlessTheTableSaysSo)
{
    Saet_Tastekrog(nullptr);
    Falsk_Terminal t(Taster{} << Tast_Esc);
    EXPECT_FALSE(t.Koer(1));
    EXPECT_EQ(t.bip, 1);

    Saet_Esc_Afslutter(true);
    // The Enter is there to show that Esc ended the input: had it been read, field 1 would have
    // been recorded as left.
    t.taster = {Tast_Esc, Tast_Enter};
    EXPECT_TRUE(t.Koer(1));
    EXPECT_TRUE(Forladte.empty());
}

TEST_F(Formular, InsertIsOnAtStartAndInsTogglesItForTheTable)
{
    Tal1 = 1234;
    // Home keeps the first 9 from replacing the whole value. It is then an insertion into four
    // full places and is refused with a beep; after Ins the second 9 overwrites the 1, giving
    // 9234.
    Falsk_Terminal t(Taster{} << Tast_Home << "9" << Tast_Ins << "9" << Tast_Enter);
    Vis_Felter(t);
    t.Koer(1);
    EXPECT_EQ(t.bip, 1);  // insert into a full field
    EXPECT_EQ(Tal1, 9234);
    // The hook is called once when the run starts, with the current setting, and once for the Ins
    // key.
    EXPECT_EQ(Indsaet_Kald, (std::vector<bool>{true, false}));

    Falsk_Terminal igen(Taster{} << Tast_Esc);
    igen.Koer(1);
    EXPECT_EQ(Indsaet_Kald.back(), false);  // kept for the next run
}

TEST_F(Formular, AValueTypedIntoAFieldJustEnteredReplacesTheOldOne)
{
    // a refused rating comes back right-aligned; typing the new one must not
    // fill the gap and leave a mixture of the two
    Forlad_Svar = [](int& felt, int& visning) {
        if (felt == 1 && Tal1 < 1000) felt = 0, visning = Visning_Felt;
    };
    Falsk_Terminal t(Taster{} << "999" << Tast_Enter << "1500" << Tast_Enter);
    Vis_Felter(t);
    t.Koer(1);
    EXPECT_EQ(Forladte, (std::vector<int>{1, 1}));
    EXPECT_EQ(Tal1, 1500);
    EXPECT_EQ(t.bip, 0);
}

TEST_F(Formular, ATypedAaIsALetterAndShiftTabIsALink)
{
    // Shift-Tab leads from field 1 to 3 and from 3 to 2, so the letter is typed between two uses
    // of the link.
    Falsk_Terminal t(Taster{} << Tast_Shift_Tab << "Å" << Tast_Shift_Tab << Tast_Esc);
    Vis_Felter(t);
    EXPECT_TRUE(t.Koer(1));
    EXPECT_EQ(Navn, "Å"_cp);
    EXPECT_EQ(Forladte, (std::vector<int>{1, 3}));
    EXPECT_EQ(t.beskedlinjer, Felter({"Første", "Tredje", "Anden"}));
    EXPECT_EQ(t.bip, 0);
}

TEST_F(Formular, AFieldBoundToARecordIntegerKeepsItsBytes)
{
    Falsk_Terminal t(Taster{} << "-2" << Tast_Enter << Tast_Esc);
    t.Koer(2);
    EXPECT_EQ(Tal2, -2);
    // -2 is FFFE in 16-bit two's complement, and the record integer keeps the low byte first.
    EXPECT_EQ(Tal2.byte[0], 0xFE);
    EXPECT_EQ(Tal2.byte[1], 0xFF);
}

}  // namespace
