#include "group/navngivning.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "group/tekst.h"
#include "tests/enhed/midlertidig_mappe.h"

namespace {

// The name rule on the name as the directory or the form gives it.
TEST(Sikkert_Gruppenavn, TakesDanishLettersDigitsMinusAndUnderscoreInEitherCase)
{
    struct Tilfaelde {
        std::string navn;
        bool sikkert;
    };
    const Tilfaelde tilfaelde[] = {
        {"BASIS-1", true},
        {"hold_2", true},
        {std::string("H\x9DST-A"), true},       // HØST-A
        {std::string("h\x9Bst-\x91\x86"), true},  // høst-æå
        {std::string("\x92\x9D\x8F"), true},    // ÆØÅ
        {"", false},
        {" BASIS", false},
        {"A/B", false},
        {"A\\B", false},
        {"X.Y", false},
        {"../X", false},
        {"TAB\tX", false},
        {std::string("\x84", 1) + "BLE", false},  // ä: a letter of the code page, not of a group name
        {std::string("\x8E", 1) + "BLE", false},  // Ä
        {"A?B", false},                            // what a character the code page lacks becomes
        {"A*B", false},
    };
    for (const auto& t : tilfaelde) EXPECT_EQ(t.sikkert, Sikkert_Gruppenavn(t.navn)) << t.navn;
}

// A file name on the disk (UTF-8) and the group it names, as the pick list
// and the command line take it.
TEST(Gruppenavn_Af_Filnavn, UpperCasedBaseOfAGroupFileNameOnly)
{
    struct Tilfaelde {
        std::string disknavn;
        std::optional<std::string> gruppe;
    };
    const Tilfaelde tilfaelde[] = {
        {"HOLD1.TUR", "HOLD1"},
        {"hold1.tur", "HOLD1"},
        {"h\xC3\xB8st.Tur", std::string("H\x9DST")},  // høst.Tur names HØST
        {"ABCDEFGH.TUR", "ABCDEFGH"},
        {"ABCDEFGHI.TUR", std::nullopt},  // nine characters
        {".TUR", std::nullopt},
        {"HOLD1", std::nullopt},
        {"HOLD1.RAT", std::nullopt},
        {"HOLD1.TUR.BAK", std::nullopt},
        {"HO LD.TUR", std::nullopt},
        {"A\u030ALBORG.TUR", "\x8FLBORG"},  // Å as A and a combining ring
    };
    for (const auto& t : tilfaelde) EXPECT_EQ(t.gruppe, Gruppenavn_Af_Filnavn(t.disknavn)) << t.disknavn;
}

struct Navnetilfaelde {
    std::string indtastet;
    Navneudfald udfald;
    std::string gruppenavn;
    std::string filnavn;
    std::string paa_disken;  // the name the group's file gets
};

const Navnetilfaelde Navne[] = {
    {"basis-1", Navneudfald::Nyt_Navn, "BASIS-1", "BASIS-1.TUR", "BASIS-1.TUR"},
    {"HOLD_2", Navneudfald::Nyt_Navn, "HOLD_2", "HOLD_2.TUR", "HOLD_2.TUR"},
    {"h\x9Bst-\x9B", Navneudfald::Nyt_Navn, "H\x9DST-\x9D", "H\x9DST-\x9D.TUR", "HØST-Ø.TUR"},
    {"\x91" "ble", Navneudfald::Nyt_Navn, "\x92" "BLE", "\x92" "BLE.TUR", "ÆBLE.TUR"},
    {"", Navneudfald::Uden_Filnavn, "", "", ""},
    {" basis", Navneudfald::Uden_Filnavn, " basis", "", ""},
    // refused as typed: the form keeps the name for the director to correct
    {"../X", Navneudfald::Ugyldigt_Navn, "../X", "", ""},
    {"a/b", Navneudfald::Ugyldigt_Navn, "a/b", "", ""},
    {"X.Y", Navneudfald::Ugyldigt_Navn, "X.Y", "", ""},
    {"A\x01", Navneudfald::Ugyldigt_Navn, "A\x01", "", ""},
    // a file of the name in any letter case, also under an old code page 865
    // name: refused as typed, the name kept for the director to edit
    {"FINDES", Navneudfald::Findes, "FINDES", "", ""},
    {"lille", Navneudfald::Findes, "lille", "", ""},
    {"Gammel\x9B", Navneudfald::Findes, "Gammel\x9B", "", ""},
    {"k\x86l", Navneudfald::Findes, "k\x86l", "", ""},
    {"\x86lborg", Navneudfald::Findes, "\x86lborg", "", ""},
};

class Navngivning : public Midlertidig_Mappe {};

TEST_F(Navngivning, FormsAFileNameOnlyFromAFreeNameOfTheAllowedCharacters)
{
    Skriv_Indhold("FINDES.TUR", "x");
    Skriv_Indhold("lille.tur", "x");
    Skriv_Indhold("GAMMEL\x9D.TUR", "x");  // GAMMELØ.TUR as an old disk wrote it
    Skriv_Indhold("Kål.Tur", "x");
    Skriv_Indhold("A\u030ALBORG.TUR", "x");  // ÅLBORG.TUR with a decomposed Å
    for (const auto& n : Navne) {
        Gruppe_Type g;
        g.Gruppenavn = n.indtastet;
        EXPECT_EQ(n.udfald, Navngiv_Gruppenavn(g)) << n.indtastet;
        EXPECT_EQ(n.gruppenavn, g.Gruppenavn.tekst()) << n.indtastet;
        EXPECT_EQ(n.filnavn, Filnavn(g)) << n.indtastet;
        EXPECT_EQ(n.paa_disken, Gruppefilens_Navn(g)) << n.indtastet;
    }
    EXPECT_EQ(1u, std::filesystem::file_size("FINDES.TUR"));
    EXPECT_EQ(5, std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()));
}

TEST_F(Navngivning, FindsAFileInAnyLetterCaseUnderEitherForm)
{
    Skriv_Indhold("lille.tur", "x");
    Skriv_Indhold("H\x9DST.TUR", "x");  // HØST.TUR in code page 865 bytes
    Skriv_Indhold("ÆBLE.TUR", "x");
    struct Tilfaelde {
        std::string filnavn;
        std::optional<std::string> fundet;
    };
    const Tilfaelde tilfaelde[] = {
        {"LILLE.TUR", "lille.tur"},
        {"h\x9Bst.tur", "H\x9DST.TUR"},
        {"\x92" "BLE.TUR", "ÆBLE.TUR"},
        {"\x91" "ble.TUR", "ÆBLE.TUR"},
        {"STOR.TUR", std::nullopt},
    };
    for (const auto& t : tilfaelde) EXPECT_EQ(t.fundet, Find_Fil_Uden_Hensyn_Til_Store_Bogstaver(t.filnavn)) << t.filnavn;
}

// A group loaded from a file or written to it keeps that file's own name on
// the disk; a group named on the naming screen has the UTF-8 form of its
// name until then, and none where another group's file has that name.
TEST_F(Navngivning, GruppefilensNavnIsTheFileLoadedOrWrittenElseTheFreeName)
{
    Gruppe_Type g;
    g.Gruppenavn = "LILLE";
    EXPECT_EQ("LILLE.TUR", Gruppefilens_Navn(g));
    g.Gruppenavn = "H\x9DST";
    EXPECT_EQ("HØST.TUR", Gruppefilens_Navn(g));
    EXPECT_EQ("H\x9DST.TUR", Filnavn(g));
    Skriv_Indhold("høst.tur", "x");
    EXPECT_EQ("", Gruppefilens_Navn(g));
    g.Gruppefil = "høst.tur";
    EXPECT_EQ("høst.tur", Gruppefilens_Navn(g));
    EXPECT_EQ("h\x9Bst.tur", Filnavn(g));
    g.Gruppefil = "h\x9Bst.tur";  // code page 865 bytes from an old disk
    EXPECT_EQ("h\x9Bst.tur", Gruppefilens_Navn(g));
    g.Gruppefil.clear();
    g.Gruppenavn = "lille";  // a name refused as typed
    EXPECT_EQ("", Gruppefilens_Navn(g));
}

}  // namespace
