#include <gtest/gtest.h>

#include <ctime>

#include "group/tekst.h"
#include "tui/skaerm.h"

namespace {

std::tm Tid(int aar, int maaned, int dag, int time, int minut, int sekund)
{
    std::tm t{};
    t.tm_year = aar - 1900;
    t.tm_mon = maaned - 1;
    t.tm_mday = dag;
    t.tm_hour = time;
    t.tm_min = minut;
    t.tm_sec = sekund;
    return t;
}

TEST(Klokke_Og_Dato, HourUnpaddedDayBlankPaddedMonthZeroPadded)
{
    struct Tilfaelde {
        std::tm tid;
        const char* klokke;
        const char* dato;
    };
    const Tilfaelde tilfaelde[] = {
        {Tid(1993, 7, 5, 9, 5, 7), "9:05:07", " 5.07.1993"},
        {Tid(1993, 6, 28, 23, 59, 59), "23:59:59", "28.06.1993"},
        {Tid(2024, 12, 1, 0, 0, 0), "0:00:00", " 1.12.2024"},
        {Tid(2000, 1, 31, 10, 30, 0), "10:30:00", "31.01.2000"},
    };
    for (const auto& t : tilfaelde) {
        EXPECT_EQ(Klokke_Tekst(t.tid), t.klokke);
        EXPECT_EQ(Dato_Tekst(t.tid), t.dato);
    }
}

TEST(Store_Bogstaver, AsciiAndTheDanishAndGermanLetters)
{
    EXPECT_EQ(Store_Bogstaver("basis-1_z"), "BASIS-1_Z");
    EXPECT_EQ(Store_Bogstaver("æøåäöü"_cp), std::string("ÆØÅÄÖÜ"_cp));
    EXPECT_EQ(Store_Bogstaver("ÆØÅ 09 ½·"_cp), std::string("ÆØÅ 09 ½·"_cp));
    EXPECT_EQ(Store_Bogstaver("m-start"), "M-START");
    EXPECT_EQ(Store_Bogstaver(""), "");
}

TEST(Gentag_Tegn, CopiesOrOneAboveEighty)
{
    EXPECT_EQ(Gentag_Tegn(3, '\xCD'), "\xCD\xCD\xCD");
    EXPECT_EQ(Gentag_Tegn(80, '-').size(), 80u);
    EXPECT_EQ(Gentag_Tegn(81, '-'), "-");
    EXPECT_EQ(Gentag_Tegn(0, '-'), "");
}

}  // namespace
