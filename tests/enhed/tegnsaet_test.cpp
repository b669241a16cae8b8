#include "group/tekst.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using tegnsaet::Cp865_Til_Utf8;
using tegnsaet::Utf8_Til_Cp865;

TEST(Tegnsaet, EveryHighByteRoundTripsThroughUtf8)
{
    std::set<char32_t> set;
    for (int b = 128; b < 256; ++b) {
        const std::string cp(1, static_cast<char>(b));
        const std::string utf8 = Cp865_Til_Utf8(cp);
        EXPECT_EQ(Utf8_Til_Cp865(utf8), cp) << "byte " << b;
        EXPECT_TRUE(set.insert(tegnsaet::Til_Unicode(static_cast<std::uint8_t>(b))).second) << "byte " << b;
    }
}

TEST(Tegnsaet, DanishLettersBoxDrawingAndTheMiddleDot)
{
    struct Tilfaelde {
        std::uint8_t kode;
        const char* utf8;
    };
    const Tilfaelde tilfaelde[] = {
        {0x91, "æ"}, {0x9B, "ø"}, {0x86, "å"}, {0x92, "Æ"}, {0x9D, "Ø"}, {0x8F, "Å"},
        {0xAB, "½"}, {0x82, "é"}, {0x81, "ü"}, {0xC9, "╔"}, {0xCD, "═"}, {0xBB, "╗"},
        {0xBA, "║"}, {0xC8, "╚"}, {0xBC, "╝"}, {0xCC, "╠"}, {0xB9, "╣"}, {0xDA, "┌"},
        {0xC4, "─"}, {0xB3, "│"}, {0xFA, "·"},
    };
    for (const auto& t : tilfaelde) {
        EXPECT_EQ(Cp865_Til_Utf8(std::string(1, static_cast<char>(t.kode))), t.utf8) << int{t.kode};
        EXPECT_EQ(Utf8_Til_Cp865(t.utf8), std::string(1, static_cast<char>(t.kode))) << t.utf8;
    }
}

TEST(Tegnsaet, CharactersTheCodePageLacksBecomeQuestionMarks)
{
    EXPECT_EQ(Utf8_Til_Cp865("a€b"), "a?b");
    EXPECT_EQ(Utf8_Til_Cp865("\xC3"), "?");  // cut-off sequence
    EXPECT_EQ(Utf8_Til_Cp865("Ärø"), "\x8Er\x9B");
}

TEST(Tegnsaet, LiteralGivesCodePageBytes)
{
    EXPECT_EQ("Hjælp ½"_cp, std::string_view("Hj\x91lp \xAB"));
}

}  // namespace

namespace {

// File names: code page 865 in memory, UTF-8 on the disk; a name on the
// disk that is no valid UTF-8 is an old code page 865 name, taken as it is.
TEST(Tegnsaet, FileNamesConvertBetweenMemoryAndDiskBothWays)
{
    struct Tilfaelde {
        std::string i_hukommelsen;
        std::string paa_disken;
    };
    const Tilfaelde tilfaelde[] = {
        {"BASIS-1.TUR", "BASIS-1.TUR"},
        {"H\x9DST-A.TUR", "HØST-A.TUR"},
        {"\x92\x9D\x8F.RAT", "ÆØÅ.RAT"},
        {"k\x86l.tur", "kål.tur"},
    };
    for (const auto& t : tilfaelde) {
        EXPECT_EQ(t.paa_disken, tegnsaet::Filnavn_Paa_Disken(t.i_hukommelsen)) << t.paa_disken;
        EXPECT_EQ(t.i_hukommelsen, tegnsaet::Filnavn_Fra_Disken(t.paa_disken)) << t.paa_disken;
    }
    struct Gammelt {
        std::string paa_disken;
        std::string i_hukommelsen;
    };
    const Gammelt gamle[] = {
        {"H\x9DST-A.TUR", "H\x9DST-A.TUR"},  // an old disk's HØST-A.TUR: its bytes are the name
        {"\x92\x9D\x8F.TUR", "\x92\x9D\x8F.TUR"},
        {"\xC3", "\xC3"},                      // a UTF-8 sequence cut short
        {"日本.TUR", "??.TUR"},                 // valid UTF-8 the code page lacks
        // a letter and its combining mark, as some file systems write Å, å, é, ü
        {"A\u030ALBORG.TUR", "\x8FLBORG.TUR"},
        {"a\u030Alborg.tur", "\x86lborg.tur"},
        {"Ke\u0301vin u\u0308.TUR", "K\x82vin \x81.TUR"},
        {"\u030AA.TUR", "?A.TUR"},            // a mark with no letter before it
        {"X\u030A.TUR", "X?.TUR"},            // a mark the letter has no composed form with
    };
    for (const auto& g : gamle) EXPECT_EQ(g.i_hukommelsen, tegnsaet::Filnavn_Fra_Disken(g.paa_disken));
}

TEST(Tekst, BlanksAtBothEndsGo)
{
    EXPECT_EQ(Uden_Blanke_I_Enderne("  Ole  Hansen "), "Ole  Hansen");
    EXPECT_EQ(Uden_Blanke_I_Enderne("Ole"), "Ole");
    EXPECT_EQ(Uden_Blanke_I_Enderne("    "), "");
    EXPECT_EQ(Uden_Blanke_I_Enderne(""), "");
}

TEST(Tekst, DigitsAreANumberOnlyWhenThereIsNothingElse)
{
    struct Tilfaelde {
        std::string_view cifre;
        std::optional<int> tal;
    };
    for (const Tilfaelde& t : {Tilfaelde{"0", 0}, Tilfaelde{"007", 7}, Tilfaelde{"2026", 2026},
                               Tilfaelde{"999999999", 999999999}, Tilfaelde{"", std::nullopt},
                               Tilfaelde{"12a", std::nullopt}, Tilfaelde{" 12", std::nullopt},
                               Tilfaelde{"-1", std::nullopt}, Tilfaelde{"1000000000", std::nullopt}})
        EXPECT_EQ(Tal_Af_Cifre(t.cifre), t.tal) << t.cifre;
}

}  // namespace
