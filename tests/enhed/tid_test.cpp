#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "group/tekst.h"
#include "tui/skaerm.h"
#include "tui/ur.h"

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

// ---- the header's clock on a clock of the test's own ----

timespec Falsk_Nu{};
timespec Falsk_Ur() { return Falsk_Nu; }
void Saet_Ms(long long ms) { Falsk_Nu = {static_cast<std::time_t>(ms / 1000), (ms % 1000) * 1'000'000}; }

std::string Tidstekst(std::time_t sekund)
{
    std::tm tid{};
    localtime_r(&sekund, &tid);
    return Dato_Tekst(tid) + " " + Klokke_Tekst(tid);
}

std::vector<std::string> Vist;  // what the idle hook has shown, in order
void Vis_Hoved() { Vist.push_back(Dato_Tekst() + " " + Klokke_Tekst()); }

class Hovedur : public ::testing::Test {
protected:
    void SetUp() override
    {
        terminal::Saet_Ur(Falsk_Ur);
        Vist.clear();
    }
    void TearDown() override { terminal::Saet_Ur(nullptr); }
};

// The wait for a key as the terminal runs it, from `fra` to `til` (ms on
// the clock), with keys pressed at the given moments: the hook runs when a
// key has been read and the next wait begins, or when the wait wakes. At
// every millisecond the header must show the clock's second, but for the
// first 2 ms of a new second, which the wait sleeps into on purpose.
void Koer_Ventetiden(long long fra, long long til, std::vector<long long> taster)
{
    long long nu = fra;
    Saet_Ms(nu);
    terminal::Sekundvisning visning;
    visning.Vis(Vis_Hoved);
    std::size_t naeste_tast = 0;
    while (nu < til) {
        long long vaagner = nu + visning.Ventetid_Ms();
        const bool tast = naeste_tast < taster.size() && taster[naeste_tast] <= vaagner;
        if (tast) vaagner = taster[naeste_tast++];
        for (long long t = nu; t < vaagner; ++t) {
            if (t % 1000 < 2) continue;
            ASSERT_EQ(Vist.back(), Tidstekst(static_cast<std::time_t>(t / 1000))) << "at ms " << t % 1000;
        }
        nu = vaagner;
        Saet_Ms(nu);
        if (tast) visning.Vis(Vis_Hoved);
        else visning.Vis_Ved_Nyt_Sekund(Vis_Hoved);
    }
}

long long Lokal_Ms(int aar, int maaned, int dag, int time, int minut, int sekund, int ms)
{
    std::tm t = Tid(aar, maaned, dag, time, minut, sekund);
    t.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&t)) * 1000 + ms;
}

TEST_F(Hovedur, TheHeaderShowsTheClocksSecondAcrossMidnightAndAfterKeys)
{
    const long long midnat = Lokal_Ms(2027, 1, 1, 0, 0, 0, 0);
    Koer_Ventetiden(midnat - 2700, midnat + 2500,
                    {midnat - 1005,   // 5 ms before a second turns
                     midnat - 1, midnat, midnat + 5, midnat + 500, midnat + 1995, midnat + 1996});
    EXPECT_NE(std::find(Vist.begin(), Vist.end(), " 1.01.2027 0:00:00"), Vist.end());
    EXPECT_EQ(Vist.back().substr(0, 17), " 1.01.2027 0:00:0");
}

TEST_F(Hovedur, TheWaitEndsJustPastTheSecondShown)
{
    terminal::Sekundvisning visning;
    Saet_Ms(10'000'995);
    visning.Vis(nullptr);
    EXPECT_EQ(visning.Ventetid_Ms(), 6);  // 5 ms to the turn and a margin
    Saet_Ms(10'001'000);
    EXPECT_EQ(visning.Ventetid_Ms(), 0);  // the second shown is over: at once
    Saet_Ms(10'002'300);
    visning.Vis_Ved_Nyt_Sekund(nullptr);
    EXPECT_EQ(visning.Ventetid_Ms(), 701);
}

// The system clock set back (by hand, or by a time server) while the
// program waits: the wait still ends within about a second, and the header
// then shows the clock's new time.
TEST_F(Hovedur, AClockSetBackIsShownWithinASecond)
{
    struct Tilfaelde {
        const char* hvad;
        long long tilbage_ms;
    };
    const Tilfaelde tilfaelde[] = {
        {"half a second", 500},        {"one second", 1000},           {"one hour", 3'600'000},
        {"30 days", 30LL * 86'400'000}, {"to 1970", 1'790'000'000'000LL},
    };
    const long long start = Lokal_Ms(2026, 10, 25, 2, 59, 59, 400);
    for (const auto& t : tilfaelde) {
        Vist.clear();
        terminal::Sekundvisning visning;
        Saet_Ms(start);
        visning.Vis(Vis_Hoved);
        const long long nu = start - t.tilbage_ms;
        Saet_Ms(nu);
        const int ventetid = visning.Ventetid_Ms();
        EXPECT_GE(ventetid, 0) << t.hvad;
        EXPECT_LE(ventetid, 1002) << t.hvad;
        Saet_Ms(nu + ventetid);
        visning.Vis_Ved_Nyt_Sekund(Vis_Hoved);
        EXPECT_EQ(Vist.back(), Tidstekst(static_cast<std::time_t>((nu + ventetid) / 1000))) << t.hvad;
    }
}

}  // namespace
