#include "group/spillernavn.h"
#include "group/foedselsdato.h"

#include <gtest/gtest.h>

#include "tui/tegnsaet.h"

namespace {

struct Casing {
    const char* indtastet;
    const char* forventet;
};

// Typed as UTF-8 here for readability; the program works in code page 865.
const Casing Navne[] = {
    {"OLE VAN DER BERG", "Ole van der Berg"},
    {"anne-mette hansen", "Anne-Mette Hansen"},
    {"a/s skakhuset", "A/S Skakhuset"},
    {"skakhuset a/s", "Skakhuset A/s"},  // the entry needs its blank
    {"nørregade 5, 2. th.", "Nørregade 5, 2. th."},
    {"ÅSE ØSTERGÅRD", "Åse Østergård"},
    {"dennis de jong", "Dennis de Jong"},   // "De " only at a word start
    {"der", "Der"},                         // "Der " needs its blank
    {"JAN VON HALLE", "Jan von Halle"},
    {"hk aps. sf-. fr-. is-. ch-.", "HK ApS. SF-. FR-. IS-. CH-."},
    {"3. tv. mf. kld. vær.", "3. tv. mf. kld. vær."},
    {"", ""},
};

TEST(Store_Forbogstaver, CapitalisesWordsExceptTheParticlesAndAbbreviations)
{
    for (const auto& n : Navne) {
        const std::string ud = Store_Forbogstaver(tegnsaet::Utf8_Til_Cp865(n.indtastet));
        EXPECT_EQ(n.forventet, tegnsaet::Cp865_Til_Utf8(ud)) << n.indtastet;
    }
}

struct Dato {
    std::int32_t dato;
    bool gyldig;
};

const Dato Datoer[] = {
    {0, true},
    {290260, true},   // 1960 is a leap year
    {290200, true},   // 2000, read as a year of this century, is one too
    {290261, false},
    {300260, false},
    {310461, false},  // April has 30 days
    {300461, true},
    {310561, true},
    {311161, false},
    {311261, true},
    {10550, true},    // 1 May 1950
    {320161, false},
    {1361, false},    // day 0
    {11361, false},   // month 13
    {10061, false},   // month 0
    {290278, false},  // 1978 is not a leap year
    {290276, true},   // 2076 is one
    {-10161, false},
    {1010161, false},
};

TEST(Foedselsdato, AcceptsRealDatesOnly)
{
    for (const auto& d : Datoer) EXPECT_EQ(d.gyldig, Gyldig_Foedselsdato(d.dato)) << d.dato;
}

}  // namespace
