#include "tui/vaelg_fil.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class Filvalg_Mappe : public ::testing::Test {
protected:
    void SetUp() override
    {
        // a name of its own: tests started in the same moment must not share the folder
        std::string skabelon = (fs::temp_directory_path() / "rb-vaelg-fil-XXXXXX").string();
        ASSERT_NE(nullptr, ::mkdtemp(skabelon.data()));
        mappe = skabelon;
        fs::create_directories(mappe / "MAPPE.TUR");  // a folder is no group file
        for (const char* navn : {"RUNDE3.TUR", "basis-1.tur", "A.Tur", "B.RAT", "TUR", "X.TURX", ".SKJULT.TUR"})
            std::ofstream(mappe / navn) << "x";
    }
    void TearDown() override { fs::remove_all(mappe); }
    fs::path mappe;
};

TEST_F(Filvalg_Mappe, MatchesThePatternInAnyCaseSortedByName)
{
    EXPECT_EQ(Filer_Der_Passer(mappe.string(), "*.TUR"),
              (std::vector<std::string>{"A.Tur", "basis-1.tur", "RUNDE3.TUR"}));
    EXPECT_EQ(Filer_Der_Passer(mappe.string(), "?.*"), (std::vector<std::string>{"A.Tur", "B.RAT", "X.TURX"}));
}

// Names come back byte for byte as the disk holds them, sorted as the
// director reads them: ÆBLE after ZEBRA, an old code page 865 name among
// the UTF-8 ones.
TEST_F(Filvalg_Mappe, DanishNamesKeepTheirBytesAndSortByTheirLetters)
{
    for (const char* navn : {"ÆBLE.TUR", "ZEBRA.TUR", "\x9D" "ST.TUR", "k\x86l.tur"}) std::ofstream(mappe / navn) << "x";
    EXPECT_EQ(Filer_Der_Passer(mappe.string(), "*.TUR"),
              (std::vector<std::string>{"A.Tur", "basis-1.tur", "k\x86l.tur", "RUNDE3.TUR", "ZEBRA.TUR", "ÆBLE.TUR",
                                        "\x9D" "ST.TUR"}));
}

TEST(Filvalg, AMissingFolderGivesNoNames) { EXPECT_TRUE(Filer_Der_Passer("/findes/ikke/her", "*.TUR").empty()); }

}  // namespace
