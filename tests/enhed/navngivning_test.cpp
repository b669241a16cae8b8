#include "group/navngivning.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/enhed/midlertidig_mappe.h"

namespace {

struct Navnetilfaelde {
    const char* indtastet;
    Navneudfald udfald;
    const char* gruppenavn;
    const char* filnavn;
};

const Navnetilfaelde Navne[] = {
    {"basis-1", Navneudfald::Nyt_Navn, "BASIS-1", "BASIS-1.TUR"},
    {"HOLD_2", Navneudfald::Nyt_Navn, "HOLD_2", "HOLD_2.TUR"},
    {"", Navneudfald::Uden_Filnavn, "", ""},
    {" basis", Navneudfald::Uden_Filnavn, " basis", ""},
    // a name that is not a plain file name never becomes one
    {"../X", Navneudfald::Uden_Filnavn, "../X", ""},
    {"A/B", Navneudfald::Uden_Filnavn, "A/B", ""},
    {"X.Y", Navneudfald::Uden_Filnavn, "X.Y", ""},
    {"\x91" "ble", Navneudfald::Uden_Filnavn, "\x91" "ble", ""},  // æble
    {"FINDES", Navneudfald::Findes, "", ""},
};

class Navngivning : public Midlertidig_Mappe {};

TEST_F(Navngivning, FormsAFileNameOnlyFromAFreeSafeName)
{
    Skriv_Indhold("FINDES.TUR", "x");
    for (const auto& n : Navne) {
        Gruppe_Type g;
        g.Gruppenavn = n.indtastet;
        EXPECT_EQ(n.udfald, Navngiv_Gruppenavn(g)) << n.indtastet;
        EXPECT_EQ(n.gruppenavn, g.Gruppenavn.tekst()) << n.indtastet;
        EXPECT_EQ(n.filnavn, g.Filnavn.tekst()) << n.indtastet;
    }
    EXPECT_EQ(1u, std::filesystem::file_size("FINDES.TUR"));
}

}  // namespace
