#include <gtest/gtest.h>

#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cwchar>
#include <optional>
#include <string_view>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "tui/lokalitet.h"
#include "tests/uden_utf8.h"

namespace {

// A locale whose decimal point is a comma, made with localedef into a folder
// of the build (LOCPATH) before setlocale first asks for it: glibc remembers
// a failed lookup for the rest of the process. It is made under a name of
// its own and renamed, so two tests making it at once never see half of it.
// Where it cannot be made the system's own da_DK.UTF-8 serves.
void Lav_Dansk_Lokalitet(const std::filesystem::path& mappe)
{
    const std::filesystem::path under_arbejde = mappe / ("da_DK.UTF-8." + std::to_string(getpid()));
    std::error_code ignoreret;
    std::filesystem::create_directories(mappe, ignoreret);
    const std::string lav = "localedef -i da_DK -f UTF-8 '" + under_arbejde.string() + "' >/dev/null 2>&1";
    if (std::system(lav.c_str()) == 0) std::filesystem::rename(under_arbejde, mappe / "da_DK.UTF-8", ignoreret);
    std::filesystem::remove_all(under_arbejde, ignoreret);
}

bool Dansk_Lokalitet_Findes()
{
    const std::filesystem::path mappe = LOKALITETSMAPPE;
    if (!std::filesystem::exists(mappe / "da_DK.UTF-8")) Lav_Dansk_Lokalitet(mappe);
    setenv("LOCPATH", mappe.c_str(), 1);
    if (std::setlocale(LC_ALL, "da_DK.UTF-8") != nullptr) return true;
    unsetenv("LOCPATH");
    return std::setlocale(LC_ALL, "da_DK.UTF-8") != nullptr;
}

TEST(Lokalitet, UnderADanishLocaleNumbersKeepTheFullStop)
{
    if (!Dansk_Lokalitet_Findes()) GTEST_SKIP() << "no da_DK.UTF-8 locale can be had here";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");  // the locale is the one the test needs
    setenv("LC_ALL", "da_DK.UTF-8", 1);
    terminal::Vaelg_Lokalitet();
    EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
    char tekst[16];
    std::snprintf(tekst, sizeof tekst, "%.2f", 0.36);
    EXPECT_STREQ(tekst, "0.36");
    EXPECT_DOUBLE_EQ(std::strtod("1.5", nullptr), 1.5);
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
}

// The environment's locale for the test, LC_ALL put back afterwards.
class Miljoeets_Lokalitet : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (tidligere_) setenv("LC_ALL", tidligere_->c_str(), 1);
        else unsetenv("LC_ALL");
        terminal::Saet_Lokalitetsopslag(nullptr);
        std::setlocale(LC_ALL, "C");
    }
    void Saet(const char* lokalitet) { setenv("LC_ALL", lokalitet, 1); }

private:
    // Read when the fixture is constructed, before Saet changes the variable, and copied because
    // setenv may invalidate the pointer from getenv.
    std::optional<std::string> tidligere_ =
        std::getenv("LC_ALL") ? std::optional<std::string>(std::getenv("LC_ALL")) : std::nullopt;
};

TEST_F(Miljoeets_Lokalitet, WithoutUtf8TheCharactersComeFromAUtf8LocaleAndNumbersStayC)
{
    for (const char* lokalitet : {"C", "POSIX"}) {
        SCOPED_TRACE(lokalitet);
        Saet(lokalitet);
        ASSERT_TRUE(terminal::Vaelg_Lokalitet());
        EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
        wchar_t tegn = 0;
        std::mbstate_t tilstand{};
        // Å is two bytes in UTF-8, so a result of 2 means both were read as one character.
        EXPECT_EQ(std::mbrtowc(&tegn, "Å", 2, &tilstand), 2u);
        EXPECT_EQ(tegn, L'Å');
        EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    }
}

TEST_F(Miljoeets_Lokalitet, WithNoUtf8LocaleAtAllTheChoiceFails)
{
    Saet("C");
    terminal::Saet_Lokalitetsopslag(Uden_Utf8_Lokaliteter);
    EXPECT_FALSE(terminal::Vaelg_Lokalitet());
    // The failed choice must not leave a UTF-8 character set behind.
    EXPECT_STRNE(nl_langinfo(CODESET), "UTF-8");
}

}  // namespace
