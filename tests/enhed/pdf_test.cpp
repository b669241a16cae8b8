// The PDF of a report: its sheets, its measures, its letters, and the
// document read back with pdftotext where poppler-utils is installed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "group/tekst.h"
#include "reports/pdf.h"

namespace {

using Ark = std::vector<Pdf_Ark>;

// The line end right after a form feed belongs to the page break and makes no blank line:
// "\f\r\nb" puts b at the top of the sheet, while two more line ends before b give two blank
// lines. An expected value of {{}} is one sheet without lines, not an empty list of sheets.
TEST(Pdf, SheetsFollowTheFormFeedsAndLeaveOutTrailingBlanks)
{
    struct Tilfaelde {
        const char* navn;
        std::string rapport;
        int linjer_pr_ark;
        Ark ark;
    };
    const Tilfaelde tilfaelde[] = {
        {"one page", "a\r\nb  \r\n", 74, {{"a", "b"}}},
        {"the closing page break gives no blank sheet", "a\r\n\f\r\n", 74, {{"a"}}},
        {"a page break starts a sheet", "a\r\n\f\r\nb\r\n\f\r\n", 74, {{"a"}, {"b"}}},
        {"blank lines at the top of a page stay", "a\r\n\f\r\n\r\n\r\nb\r\n", 74, {{"a"}, {"", "", "b"}}},
        {"blank lines at the end of a page go", "a\r\n   \r\n\r\n\f\r\nb\r\n", 74, {{"a"}, {"b"}}},
        {"text after the form feed opens the next sheet", "a\r\n\fb\r\n", 74, {{"a"}, {"b"}}},
        {"text before the form feed ends the sheet", "a\fb\r\n", 74, {{"a"}, {"b"}}},
        {"an empty page in the middle is a sheet", "a\r\n\f\r\n\f\r\nb\r\n", 74, {{"a"}, {}, {"b"}}},
        {"a page longer than a sheet goes on", "1\r\n2\r\n3\r\n4\r\n5\r\n", 2, {{"1", "2"}, {"3", "4"}, {"5"}}},
        {"a page of exactly a sheet", "1\r\n2\r\n\f\r\n3\r\n", 2, {{"1", "2"}, {"3"}}},
        {"line feeds alone end lines too", "a\nb\n\f\nc\n", 74, {{"a", "b"}, {"c"}}},
        {"no text at all is one empty sheet", "", 74, {{}}},
        {"only page breaks is one empty sheet", "\f\r\n\f\r\n", 74, {{}}},
    };
    for (const auto& t : tilfaelde) EXPECT_EQ(t.ark, Ark_Af_Rapport(t.rapport, t.linjer_pr_ark)) << t.navn;
}

TEST(Pdf, TheSheetHolds87ColumnsAnd74LinesOnA4)
{
    struct Tilfaelde {
        Papir papir;
        std::size_t bredeste;
        double skrift;
        int linjer;
    };
    // A character is 0.6 of the font size wide, and A4 leaves 595.276 - 72 = 523.276 pt for text.
    // At 10 pt, 87 columns take 522 pt and fit; 88 would take 528, so the font shrinks to about
    // 9.91 pt. The line height shrinks with it, which is why wider reports get more lines on a
    // sheet, 75 and then 90.
    const Tilfaelde tilfaelde[] = {
        {Papir::A4, 0, 10.0, 74},
        {Papir::A4, 87, 10.0, 74},
        {Papir::A4, 88, 523.276 / (0.6 * 88), 75},
        {Papir::A4, 106, 523.276 / (0.6 * 106), 90},
        {Papir::Letter, 90, 10.0, 70},  // 720 pt of 72/7 pt lines: exactly 70
        {Papir::Letter, 91, 540.0 / (0.6 * 91), 70},
    };
    for (const auto& t : tilfaelde) {
        const Pdf_Sidemaal m = Sidemaal(t.papir, t.bredeste);
        EXPECT_NEAR(t.skrift, m.Skriftstoerrelse, 1e-6) << t.bredeste;
        EXPECT_EQ(t.linjer, m.Linjer_Pr_Ark) << t.bredeste;
        // The widest line must stay between the margins, 36 pt on each side. The small allowance
        // is for rounding, since a shrunken font fills the width exactly.
        EXPECT_LE(static_cast<double>(t.bredeste) * 0.6 * m.Skriftstoerrelse, m.Bredde - 72 + 1e-6);
    }
}

TEST(Pdf, TheDanishLettersAreWinAnsi)
{
    struct Tilfaelde {
        const char* utf8;
        const char* winansi;
    };
    // ƒ lies outside the range where WinAnsi agrees with Latin-1, so it shows that the mapping is
    // more than a Latin-1 conversion.
    const Tilfaelde tilfaelde[] = {
        {"æøåÆØÅ", "\xe6\xf8\xe5\xc6\xd8\xc5"},
        {"½", "\xbd"},
        {"éüÄ", "\xe9\xfc\xc4"},
        {"Az09 -/()", "Az09 -/()"},
        {"ƒ", "\x83"},
        {"═α", "??"},  // box drawing and Greek are not in the encoding
    };
    for (const auto& t : tilfaelde) {
        std::string ud;
        // Til_Winansi takes one code page 865 byte at a time. The text is converted first, since a
        // Danish letter in UTF-8 is two bytes and would come out as two characters.
        for (const char c : tegnsaet::Utf8_Til_Cp865(t.utf8)) ud += Til_Winansi(c);
        EXPECT_EQ(std::string(t.winansi), ud) << t.utf8;
    }
}

TEST(Pdf, ThePaperComesFromTheEnvironment)
{
    // Only the word letter, here with a small or a capital L, chooses Letter; unset, empty or
    // another paper name falls back to A4.
    const struct {
        const char* vaerdi;
        Papir papir;
    } tilfaelde[] = {{nullptr, Papir::A4}, {"letter", Papir::Letter}, {"Letter", Papir::Letter}, {"a4", Papir::A4},
                     {"legal", Papir::A4}, {"", Papir::A4}};
    for (const auto& t : tilfaelde) {
        // A null value stands for an unset variable and cannot be given to setenv.
        if (t.vaerdi) setenv(Papirmiljoe, t.vaerdi, 1);
        else unsetenv(Papirmiljoe);
        EXPECT_EQ(t.papir, Papir_Fra_Miljoe()) << (t.vaerdi ? t.vaerdi : "unset");
    }
    // The last case leaves an empty value behind; it is removed so that later tests in the process
    // do not inherit it.
    unsetenv(Papirmiljoe);
}

// pdftotext's reading of the document at a character width.
std::string Laest_Tekst(const std::string& pdf, double tegnbredde)
{
    // The process number keeps test processes running at the same time from overwriting each
    // other's file.
    const std::filesystem::path sti = std::filesystem::temp_directory_path() / ("pdftest-" + std::to_string(getpid()) + ".pdf");
    // The unnamed stream is destroyed at the end of the statement, so the file is written out and
    // closed before pdftotext opens it.
    std::ofstream(sti, std::ios::binary) << pdf;
    // The final "-" sends the text to standard output, where the pipe picks it up.
    const std::string kommando = "pdftotext -fixed " + std::to_string(tegnbredde) + " " + sti.string() + " -";
    std::string tekst;
    // If the pipe cannot be opened the text stays empty, and the caller's comparison fails.
    if (FILE* p = popen(kommando.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) tekst.append(buffer, n);
        // Waits for pdftotext to finish, so the file is not removed while it is being read.
        pclose(p);
    }
    std::filesystem::remove(sti);
    return tekst;
}

TEST(Pdf, TheDocumentReadsBackAsTheReport)
{
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftotext (poppler-utils)";
    // The blanks after Århus and the closing form feed should leave no trace: the text read back
    // has no trailing blanks and two pages, each ended by a form feed that pdftotext adds.
    const std::string rapport = tegnsaet::Utf8_Til_Cp865("Påsketurnering Århus  \r\nKrøyer ½ Æbelø\r\n\f\r\nside 2\r\n\f\r\n");
    const std::optional<std::string> pdf = Rapport_Som_Pdf(rapport, Papir::A4);
    // Ends the test when no document came back, before the lines below dereference it.
    ASSERT_TRUE(pdf);
    EXPECT_TRUE(pdf->starts_with("%PDF-"));
    // 36 pt of margin at 6 pt a character: six columns before the text
    EXPECT_EQ("      Påsketurnering Århus\n      Krøyer ½ Æbelø\n\f      side 2\n\f", Laest_Tekst(*pdf, 6));
}

}  // namespace
