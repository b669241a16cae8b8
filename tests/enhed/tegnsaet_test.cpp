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
