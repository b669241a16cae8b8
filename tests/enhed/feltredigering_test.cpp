/*
 * Checks the editing of a form field without a screen: typing through a picture, moving and
 * deleting, showing a value and converting the cells back. Laes_Billede turns a picture such as
 * "##.##.##" into input positions, and Feltindhold holds one cell per input position plus a
 * cursor, so the fixed separators are not stored. Characters are first tested one by one against
 * the picture and the field's rules; whether the whole makes a valid value is decided later by
 * Vaerdi_Fra_Celler. Most tests are loops over tables, where a new case is a new row.
 */
#include "tui/feltredigering.h"

#include <gtest/gtest.h>

#include <vector>

#include "group/tekst.h"

namespace {

// The tables are written in UTF-8, but a field works in code page 865, where a Danish letter is
// one byte and so fills one cell.
std::string Cp(std::string_view utf8) { return tegnsaet::Utf8_Til_Cp865(utf8); }
std::string Utf8(std::string_view cp) { return tegnsaet::Cp865_Til_Utf8(cp); }

// The cell count comes from the picture's input positions: "##.##.##" gives six cells, not eight.
Feltindhold Tomt(const Billede& b) { return {std::string(static_cast<std::size_t>(b.antal()), Tom_Celle), 0}; }

// A field holding what `vist` shows (UTF-8, · for an empty position).
Feltindhold Som_Vist(const Billede& b, std::string_view vist, bool frisk)
{
    // Reads just the input positions, so separators in `vist` are skipped: "12.3·" in "##.##"
    // becomes the cells 1, 2, 3 and empty. The text must cover the whole picture, or the indexing
    // runs past its end.
    const std::string tekst = Cp(vist);
    Feltindhold f{{}, 0, frisk};
    for (int position : b.input) {
        const char c = tekst[static_cast<std::size_t>(position)];
        f.celler += c == Tomt_Felttegn ? Tom_Celle : c;
    }
    return f;
}

struct Indtastning {
    const char* billede;
    Feltart art;
    int flag;
    // A view with its own length, since one row passes a set consisting of a single zero byte; a
    // plain C string would end before it.
    std::string_view tilladte;
    const char* tastet;  // UTF-8, each character typed in turn
    const char* vist;    // UTF-8, the field as shown afterwards
    int afvist;          // characters refused
};

// Typing into an empty field, insert mode.
const Indtastning Indtastninger[] = {
    {"####", Feltart::Heltal, 6, "", "1500", "1500", 0},
    {"####", Feltart::Heltal, 6, "", "15a0", "150·", 1},
    {"####", Feltart::Heltal, 6, "", "-.Ee", "-.Ee", 0},
    {"##", Feltart::Heltal, 6, "", "123", "12", 1},
    {"@", Feltart::Tekst, 3, "", "Å", "Å", 0},
    {"@@@@", Feltart::Tekst, 3, "", "æøåÆ", "æøåÆ", 0},
    {"@@@@", Feltart::Tekst, 3, "", "1#é!", "····", 4},
    {"@@@@@", Feltart::Tekst, 3, "", "a ,.;", "a ,.;", 0},
    {"!!!", Feltart::Tekst, 3, "", "måx", "MÅX", 0},
    {"**", Feltart::Tekst, 3, "", "Å#", "Å#", 0},
    {"*", Feltart::Tekst, 4, "*+-", "a", "·", 1},
    {"*", Feltart::Tekst, 4, "*+-", "+", "+", 0},
    {"***", Feltart::Tekst, 3, std::string_view("\0", 1), "a+b", "a+b", 0},
    {"##.##.##", Feltart::Langtal, 7, "", "050361", "05.03.61", 0},
    {"##.##.##", Feltart::Langtal, 7, "", "0503612", "05.03.61", 1},
    {"##.##.##", Feltart::Langtal, 7, "", "05", "05.··.··", 0},
    {"##.#", Feltart::Reeltal, 6, "", "4.5", "·4.5", 0},
    {"##.#", Feltart::Reeltal, 6, "", "12.5", "12.5", 0},
    {"##.#", Feltart::Reeltal, 6, "", "45", "45.·", 0},
    {"##.#", Feltart::Reeltal, 6, "", ".5", "··.5", 0},
    // the decimal comma of a Danish keyboard is the decimal point of a real
    // number, and nothing in a whole number
    {"##.#", Feltart::Reeltal, 6, "", "1,5", "·1.5", 0},
    {"##.#", Feltart::Reeltal, 6, "", ",5", "··.5", 0},
    {"##.#", Feltart::Reeltal, 6, "", "12,5", "12.5", 0},
    {"####", Feltart::Reeltal, 6, "", "1,5", "1.5·", 0},
    {"####", Feltart::Heltal, 6, "", "1,5", "15··", 1},
    {"###", Feltart::Byte, 6, "", "1,5", "15·", 1},
    {"##.##.##", Feltart::Langtal, 7, "", "05,03", "05.03.··", 1},
};

TEST(Feltredigering, TypingFollowsThePictureAndTheSets)
{
    for (const auto& t : Indtastninger) {
        const Billede b = Laes_Billede(t.billede, t.art);
        // The members are the flags, the allowed characters and the refused characters; this table
        // leaves the refused set empty.
        const Feltregler r{t.flag, std::string(t.tilladte), ""};
        Feltindhold f = Tomt(b);
        int afvist = 0;
        // Converting before the loop makes each step one character, so é counts as one refusal and
        // not two. Typing "0503612" into six cells refuses the seventh digit and leaves the first
        // six in place.
        for (char c : Cp(t.tastet))
            if (!Indtast_Tegn(f, b, r, c, true)) ++afvist;
        EXPECT_EQ(Utf8(Feltbillede(f, b)), t.vist) << t.billede << " " << t.tastet;
        EXPECT_EQ(afvist, t.afvist) << t.billede << " " << t.tastet;
    }
}

TEST(Feltredigering, ARefusedSetRefusesItsCharacters)
{
    const Billede b = Laes_Billede("***", Feltart::Tekst);
    const Feltregler r{Standardregler, "", "xy"};
    Feltindhold f = Tomt(b);
    EXPECT_FALSE(Indtast_Tegn(f, b, r, 'x', true));
    EXPECT_TRUE(Indtast_Tegn(f, b, r, 'z', true));
    // Empty cells are zero bytes, so the expected string needs an explicit length. The refused x
    // took no cell, and z landed in the first.
    EXPECT_EQ(f.celler, std::string("z\0\0", 3));
}

struct Visning_Af_Vaerdi {
    const char* billede;
    Feltart art;
    int flag;
    Feltvaerdi vaerdi;
    const char* vist;
};

// Nul_Blank decides whether a zero is shown as blanks or as 0, and Hoejrestillet whether 8 in two
// cells becomes ·8 or 8·. The date 50361 fills its cells from the right across the separators and
// shows ·5.03.61. A text of one space differs from an empty text: the space is a filled cell.
const Visning_Af_Vaerdi Visninger[] = {
    {"##", Feltart::Heltal, Nul_Blank | Hoejrestillet, std::int64_t{0}, "··"},
    {"##", Feltart::Heltal, Hoejrestillet, std::int64_t{0}, "·0"},
    {"##", Feltart::Heltal, Nul_Blank | Hoejrestillet, std::int64_t{8}, "·8"},
    {"##", Feltart::Heltal, Nul_Blank, std::int64_t{8}, "8·"},
    {"####", Feltart::Heltal, Nul_Blank | Hoejrestillet, std::int64_t{-12}, "·-12"},
    {"##", Feltart::Byte, Nul_Blank | Hoejrestillet, std::int64_t{19}, "19"},
    {"##.##.##", Feltart::Langtal, 7, std::int64_t{50361}, "·5.03.61"},
    {"##.##.##", Feltart::Langtal, 7, std::int64_t{311299}, "31.12.99"},
    {"##.##.##", Feltart::Langtal, 7, std::int64_t{0}, "··.··.··"},
    {"##.#", Feltart::Reeltal, 6, 4.5, "·4.5"},
    {"##.#", Feltart::Reeltal, 6, 12.0, "12.0"},
    {"##.#", Feltart::Reeltal, 6, 0.5, "·0.5"},
    {"##.#", Feltart::Reeltal, 6, 0.0, "··.·"},
    {"##.#", Feltart::Reeltal, 4, 0.0, "·0.0"},
    {"###.##", Feltart::Reeltal, 6, 7.25, "··7.25"},
    {"*****", Feltart::Tekst, 3, std::string("Ole"), "Ole··"},
    {"*****", Feltart::Tekst, 4, std::string("Ole"), "··Ole"},
    {"@", Feltart::Tekst, 3, std::string(" "), " "},
    {"@", Feltart::Tekst, 3, std::string(), "·"},
};

TEST(Feltredigering, ValuesAreShownAndReadBack)
{
    for (const auto& v : Visninger) {
        const Billede b = Laes_Billede(v.billede, v.art);
        const Feltindhold f{Celler_Fra_Vaerdi(v.vaerdi, b, v.art, v.flag), 0};
        EXPECT_EQ(Utf8(Feltbillede(f, b)), v.vist) << v.billede << " " << v.vist;
        // The way back must give the same value even where the display hides it: a zero shown as
        // blanks is read as zero again.
        const Omsaetning tilbage = Vaerdi_Fra_Celler(f.celler, b, v.art, v.flag);
        EXPECT_EQ(tilbage.udfald, Udfald::Gemmes) << v.vist;
        EXPECT_EQ(tilbage.vaerdi, v.vaerdi) << v.vist;
    }
}

// The picture "##.#" has two cells before the point and 123.0 needs three. All input cells are
// then filled with stars while the point, being part of the picture, stays.
TEST(Feltredigering, AValueTooWideForItsPictureIsNeverShownAsAnother)
{
    const Billede b = Laes_Billede("##.#", Feltart::Reeltal);
    const std::string celler = Celler_Fra_Vaerdi(123.0, b, Feltart::Reeltal, 6);
    EXPECT_EQ(Feltbillede({celler, 0}, b), "**.*");
    // Stars read back as no number, so an overflowing display cannot be stored as a shortened
    // value.
    EXPECT_EQ(Vaerdi_Fra_Celler(celler, b, Feltart::Reeltal, 6).udfald, Udfald::Ikke_Et_Tal);
    const Billede to = Laes_Billede("##", Feltart::Heltal);
    EXPECT_EQ(Celler_Fra_Vaerdi(std::int64_t{150}, to, Feltart::Heltal, 6), "**");
}

struct Omsaetningstilfaelde {
    const char* billede;
    Feltart art;
    int flag;
    const char* tastet;
    Udfald udfald;
    // Compared just when the outcome is Gemmes; rows that expect a refusal leave it empty.
    Feltvaerdi vaerdi;
};

// The same text can succeed or fail by kind: "1e3" is 1000.0 as Reeltal but no number as Heltal.
// Heltal accepts 32767 and refuses 40000; Byte accepts 255 and refuses 256 and -1. An empty field
// gives zero or an empty string under some flags, and Tom_Afvist with Hoejrestillet alone.
const Omsaetningstilfaelde Omsaetninger[] = {
    {"##.##.##", Feltart::Langtal, 7, "050361", Udfald::Gemmes, std::int64_t{50361}},
    {"####", Feltart::Heltal, 6, "1500", Udfald::Gemmes, std::int64_t{1500}},
    {"####", Feltart::Heltal, 6, "-12", Udfald::Gemmes, std::int64_t{-12}},
    {"##", Feltart::Heltal, 6, "", Udfald::Gemmes, std::int64_t{0}},
    {"##.##.##", Feltart::Langtal, 7, "", Udfald::Gemmes, std::int64_t{0}},
    {"##", Feltart::Heltal, Hoejrestillet, "", Udfald::Tom_Afvist, {}},
    {"*", Feltart::Tekst, Hoejrestillet, "", Udfald::Tom_Afvist, {}},
    {"*", Feltart::Tekst, Standardregler, "", Udfald::Gemmes, std::string()},
    {"##", Feltart::Heltal, 6, "1-", Udfald::Ikke_Et_Tal, {}},
    {"##", Feltart::Heltal, 6, "-", Udfald::Ikke_Et_Tal, {}},
    {"####", Feltart::Heltal, 6, "1e3", Udfald::Ikke_Et_Tal, {}},
    {"####", Feltart::Heltal, 6, "1.5", Udfald::Ikke_Et_Tal, {}},
    {"#####", Feltart::Heltal, 6, "40000", Udfald::Ikke_Et_Tal, {}},
    {"#####", Feltart::Heltal, 6, "32767", Udfald::Gemmes, std::int64_t{32767}},
    {"###", Feltart::Byte, 6, "256", Udfald::Ikke_Et_Tal, {}},
    {"###", Feltart::Byte, 6, "-1", Udfald::Ikke_Et_Tal, {}},
    {"###", Feltart::Byte, 6, "255", Udfald::Gemmes, std::int64_t{255}},
    {"##.#", Feltart::Reeltal, 6, "4.5", Udfald::Gemmes, 4.5},
    {"##.#", Feltart::Reeltal, 6, "9", Udfald::Gemmes, 9.0},
    {"##.#", Feltart::Reeltal, 6, "-.5", Udfald::Gemmes, -0.5},
    {"##.#", Feltart::Reeltal, 6, "4.-", Udfald::Ikke_Et_Tal, {}},
    {"####", Feltart::Reeltal, 6, "1e3", Udfald::Gemmes, 1000.0},
    {"##.#", Feltart::Reeltal, 6, "1,5", Udfald::Gemmes, 1.5},
    {"####", Feltart::Reeltal, 6, "2,5", Udfald::Gemmes, 2.5},
    {"##.#", Feltart::Reeltal, 6, "", Udfald::Gemmes, 0.0},
};

TEST(Feltredigering, TypedTextConvertsToTheKindOrIsRefused)
{
    for (const auto& o : Omsaetninger) {
        const Billede b = Laes_Billede(o.billede, o.art);
        Feltindhold f = Tomt(b);
        // Each character must be accepted here, or the conversion below would be tried on another
        // text than the row states. The bytes are typed without conversion, so these rows must
        // stay within ASCII.
        for (char c : std::string_view(o.tastet)) ASSERT_TRUE(Indtast_Tegn(f, b, {}, c, true)) << o.tastet;
        const Omsaetning r = Vaerdi_Fra_Celler(f.celler, b, o.art, o.flag);
        EXPECT_EQ(r.udfald, o.udfald) << o.billede << " '" << o.tastet << "'";
        if (o.udfald == Udfald::Gemmes) {
            EXPECT_EQ(r.vaerdi, o.vaerdi) << o.billede << " '" << o.tastet << "'";
        }
    }
}

TEST(Feltredigering, AGivenRangeRefusesValuesOutsideIt)
{
    const Billede b = Laes_Billede("###", Feltart::Heltal);
    EXPECT_EQ(Vaerdi_Fra_Celler("100", b, Feltart::Heltal, 6, {1, 99}).udfald, Udfald::Udenfor_Interval);
    // The bounds are inclusive, so 99 passes. The zero byte is the empty third cell: the cells are
    // given at the picture's full length.
    EXPECT_EQ(Vaerdi_Fra_Celler(std::string("99\0", 3), b, Feltart::Heltal, 6, {1, 99}).udfald, Udfald::Gemmes);
}

// Editing keys of a test script.
enum class Tast_ { Venstre, Hoejre, Hjem, Slut, Tilbage, Slet };
// Tells which of the other two members counts: c for a typed character, tast for an editing key.
struct Trin {
    bool tegn;
    char c;
    Tast_ tast;
};
Trin T(char c) { return {true, c, {}}; }
Trin K(Tast_ t) { return {false, 0, t}; }

struct Redigering {
    const char* billede;
    const char* start;  // UTF-8 as shown, · for empty
    bool indsaet;
    std::vector<Trin> trin;
    const char* vist;
    // Counted in input positions, not screen columns; it may equal the number of cells, which
    // places it behind the last one.
    int markoer;
    int afvist;
};

// In insert mode an empty cell must take up the shift: "·8" with 1 typed becomes 18, and a further
// 2 is refused because the field is full. The shift passes over separators, so 9 typed into
// "12.3·" gives 91.23. A shift is also refused when a character would land where the picture
// forbids it: in "@#" a letter cannot move to the # position. Slut goes behind the last filled
// cell, and so to 3 in "abc··".
const Redigering Redigeringer[] = {
    {"*****", "abc··", true, {T('x')}, "xabc·", 1, 0},
    {"*****", "abc··", false, {T('x')}, "xbc··", 1, 0},
    {"*****", "abcde", true, {T('x')}, "abcde", 0, 1},
    {"*****", "abcde", false, {T('x')}, "xbcde", 1, 0},
    {"*****", "abcde", false, {K(Tast_::Slut), T('x')}, "abcde", 5, 1},
    {"##", "·8", true, {T('1')}, "18", 1, 0},
    {"##", "·8", true, {T('1'), T('2')}, "18", 1, 1},
    {"*****", "abc··", true, {K(Tast_::Tilbage)}, "abc··", 0, 1},
    {"*****", "abc··", true, {K(Tast_::Slut), K(Tast_::Tilbage)}, "ab···", 2, 0},
    {"*****", "abc··", true, {K(Tast_::Hoejre), K(Tast_::Tilbage)}, "bc···", 0, 0},
    {"*****", "abc··", true, {K(Tast_::Slet)}, "bc···", 0, 0},
    {"*****", "abcde", true, {K(Tast_::Slut), K(Tast_::Slet)}, "abcde", 5, 1},
    {"*****", "abcde", true, {K(Tast_::Slut), K(Tast_::Venstre), K(Tast_::Slet)}, "abcd·", 4, 0},
    {"*****", "abc··", true, {K(Tast_::Venstre), K(Tast_::Hoejre), K(Tast_::Hoejre)}, "abc··", 2, 0},
    {"**", "ab", true, {K(Tast_::Hoejre), K(Tast_::Hoejre), K(Tast_::Hoejre)}, "ab", 2, 0},
    {"*****", "abc··", true, {K(Tast_::Slut), K(Tast_::Hjem), T('x')}, "xabc·", 1, 0},
    {"##.##.##", "··.··.··", true, {T('1'), T('2'), T('3')}, "12.3·.··", 3, 0},
    {"##.##", "12.3·", true, {T('9')}, "91.23", 1, 0},
    {"##.##", "12.34", true, {T('9')}, "12.34", 0, 1},
    {"##.##", "12.34", true, {K(Tast_::Hoejre), K(Tast_::Hoejre), K(Tast_::Slet)}, "12.4·", 2, 0},
    {"##.##", "12.34", true, {K(Tast_::Hoejre), K(Tast_::Hoejre), K(Tast_::Tilbage)}, "13.4·", 1, 0},
    {"@#", "··", true, {T('a'), K(Tast_::Hjem), T('b')}, "a·", 0, 1},
};

// Plays one step and counts a refusal. Characters and deletions report whether they took effect;
// cursor movements report nothing, so running against either end is not counted.
void Udfoer(Feltindhold& f, const Billede& b, const Trin& t, bool indsaet, int& afvist)
{
    bool ok = true;
    if (t.tegn) ok = Indtast_Tegn(f, b, {}, t.c, indsaet);
    else if (t.tast == Tast_::Venstre) Markoer_Venstre(f);
    else if (t.tast == Tast_::Hoejre) Markoer_Hoejre(f);
    else if (t.tast == Tast_::Hjem) Markoer_Hjem(f);
    else if (t.tast == Tast_::Slut) Markoer_Slut(f);
    else if (t.tast == Tast_::Tilbage) ok = Slet_Foran_Markoer(f);
    else ok = Slet_Ved_Markoer(f);
    if (!ok) ++afvist;
}

TEST(Feltredigering, InsertOverwriteMovingAndDeleting)
{
    for (const auto& r : Redigeringer) {
        const Billede b = Laes_Billede(r.billede, Feltart::Tekst);
        // Not marked as just entered, so the first character edits the text instead of replacing
        // it.
        Feltindhold f = Som_Vist(b, r.start, false);
        int afvist = 0;
        for (const Trin& t : r.trin) Udfoer(f, b, t, r.indsaet, afvist);
        EXPECT_EQ(Utf8(Feltbillede(f, b)), r.vist) << r.billede << " from " << r.start;
        EXPECT_EQ(f.markoer, r.markoer) << r.billede << " from " << r.start;
        EXPECT_EQ(afvist, r.afvist) << r.billede << " from " << r.start;
    }
}

TEST(Feltredigering, TheFirstCharacterTypedIntoAFieldJustEnteredReplacesIt)
{
    struct Tilfaelde {
        const char* billede;
        Feltart art;
        const char* start;
        std::vector<Trin> trin;
        const char* vist;
    };
    // A refused character does not use up the replacement: after a, the 7 still clears "·999". An
    // editing key does use it up: after Hjem, the 9 meets a full field and is refused. Slet on
    // "·999" removes the leading empty cell, giving "999·", and the 1 is then inserted in front.
    const Tilfaelde tilfaelde[] = {
        {"####", Feltart::Heltal, "·999", {T('1'), T('5'), T('0'), T('0')}, "1500"},
        {"@", Feltart::Tekst, "E", {T('T')}, "T"},
        {"####", Feltart::Heltal, "·999", {T('a'), T('7')}, "7···"},
        {"##.#", Feltart::Reeltal, "·4.5", {T('.'), T('5')}, "··.5"},
        {"####", Feltart::Heltal, "1234", {K(Tast_::Hjem), T('9')}, "1234"},
        {"####", Feltart::Heltal, "·999", {K(Tast_::Slet), T('1')}, "1999"},
        {"*****", Feltart::Tekst, "abc··", {K(Tast_::Slut), T('d')}, "abcd·"},
    };
    for (const auto& c : tilfaelde) {
        const Billede b = Laes_Billede(c.billede, c.art);
        Feltindhold f = Som_Vist(b, c.start, true);
        int afvist = 0;
        // Udfoer needs a counter, but this test judges the shown text alone.
        for (const Trin& t : c.trin) Udfoer(f, b, t, true, afvist);
        EXPECT_EQ(Utf8(Feltbillede(f, b)), c.vist) << c.billede << " from " << c.start;
    }
}

TEST(Feltredigering, TheCursorStandsOnInputPositionsOnly)
{
    const Billede b = Laes_Billede("##.##.##", Feltart::Langtal);
    // Indexed by cursor position. Position 2 stands in column 3 because column 2 is a separator,
    // and position 6, behind the last cell, in column 8 just past the picture.
    const std::vector<int> kolonner{0, 1, 3, 4, 6, 7, 8};
    for (int m = 0; m <= b.antal(); ++m) EXPECT_EQ(Markoer_Kolonne(b, m), kolonner[static_cast<std::size_t>(m)]) << m;
}

TEST(Feltredigering, OnlyARealPictureHasADecimalPoint)
{
    EXPECT_EQ(Laes_Billede("##.#", Feltart::Reeltal).heltalsceller, 2);
    // -1 means that the picture has no decimal point; the full stops of a Langtal picture are
    // separators.
    EXPECT_EQ(Laes_Billede("##.##.##", Feltart::Langtal).heltalsceller, -1);
    // a full stop typed in a date is an ordinary character of '#'
    const Billede dato = Laes_Billede("##.##.##", Feltart::Langtal);
    Feltindhold f = Tomt(dato);
    EXPECT_TRUE(Indtast_Tegn(f, dato, {}, '.', true));
    // The full stop passes as a keystroke, and it is the conversion that turns the field down.
    EXPECT_EQ(Vaerdi_Fra_Celler(f.celler, dato, Feltart::Langtal, 7).udfald, Udfald::Ikke_Et_Tal);
}

}  // namespace
