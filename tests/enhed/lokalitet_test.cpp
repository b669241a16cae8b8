#include <gtest/gtest.h>

#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cwchar>
#include <optional>
#include <string_view>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tui/lokalitet.h"
#include "tests/uden_utf8.h"

namespace {

// A locale whose decimal point is a comma: the system's da_DK.UTF-8, or one
// made with localedef into a folder of its own (LOCPATH).
bool Dansk_Lokalitet_Findes()
{
    if (std::setlocale(LC_ALL, "da_DK.UTF-8") != nullptr) return true;
    const std::string mappe = "/tmp/rb-lokaliteter-" + std::to_string(getuid());
    setenv("LOCPATH", mappe.c_str(), 1);
    if (std::setlocale(LC_ALL, "da_DK.UTF-8") != nullptr) return true;
    const std::string lav = "mkdir -p " + mappe + " && localedef -i da_DK -f UTF-8 " + mappe +
                            "/da_DK.UTF-8 >/dev/null 2>&1";
    [[maybe_unused]] const int status = std::system(lav.c_str());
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
    EXPECT_STRNE(nl_langinfo(CODESET), "UTF-8");
}

}  // namespace
