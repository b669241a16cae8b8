// The help files: the page key, the writer and the reader together, deep
// trees, the writer's refusals, and the reader's answer to damaged files.
#include "group/tekst.h"
#include "help/hjaelp.h"
#include "help/noeglefil.h"
#include "tests/enhed/midlertidig_mappe.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Noegleeksempel {
    std::string emne;
    int side;
    std::string noegle;
};

TEST(Hjaelpenoegle, UpperCasesPadsAndCutsTheTopic)
{
    // A key is 12 bytes: the topic cut or padded with spaces to 10, then the page in two digits.
    // The last row is converted to the code page first, where each letter is one byte, so "Æblø å"
    // takes 6 bytes and gets 4 spaces.
    const Noegleeksempel eksempler[] = {
        {"M-Start", 3, "M-START   03"},
        {"Forord", 1, "FORORD    01"},
        {"forord", 12, "FORORD    12"},
        {"Ind-To-Rat", 99, "IND-TO-RAT99"},
        {"Indlaes-Spillere", 1, "INDLAES-SP01"},
        {std::string("Æblø å"_cp), 2, std::string("ÆBLØ Å    02"_cp)},
    };
    for (const auto& e : eksempler) EXPECT_EQ(e.noegle, Hjaelpenoegle(e.emne, e.side)) << e.emne;
}

// A folder of topic sources and the help files the writer builds from it.
class Hjaelpemappe : public Midlertidig_Mappe {
protected:
    void SetUp() override
    {
        Midlertidig_Mappe::SetUp();
        fs::create_directory(mappe / "tekster");
    }
    void TearDown() override
    {
        // The reader's state is global and a test may end with help open, so it is closed before
        // the base class tears down the folder.
        Luk_Hjaelpefil();
        Midlertidig_Mappe::TearDown();
    }

    // Binary mode lets CR LF and malformed UTF-8 reach the writer unchanged. The stream is a
    // temporary, so the file is closed before the writer can run.
    void Emne(const std::string& navn, const std::string& utf8)
    {
        std::ofstream(mappe / "tekster" / (navn + ".txt"), std::ios::binary) << utf8;
    }

    // Runs the writer; its exit status, with what it wrote on stderr in `meddelelse`.
    int Skriv()
    {
        const fs::path fejl = mappe / "fejl.txt";
        const std::string kommando = std::string(HJAELPESKRIVER) + " " + (mappe / "tekster").string() + " " +
                                     mappe.string() + " 2>" + fejl.string();
        const int status = std::system(kommando.c_str());
        std::ostringstream s;
        s << std::ifstream(fejl).rdbuf();
        meddelelse = s.str();
        // A writer that did not exit normally gives -1, which matches neither the 0 nor the 1 the
        // tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The reader gets the base name without an extension; the writer puts KORNMOD.DAT and
    // KORNMOD.IDX in the same folder.
    void Skriv_Og_Aabn()
    {
        ASSERT_EQ(0, Skriv()) << meddelelse;
        Aabn_Hjaelpefil((mappe / "KORNMOD").string(), 0, 2);
        ASSERT_TRUE(Hjaelp_Aaben);
    }

    // A reference, not a copy, so it follows the base class's path even when that is assigned
    // after construction.
    const fs::path& mappe = mappe_;
    std::string meddelelse;
};

std::string Linjer(int antal, const std::string& linje)
{
    std::string tekst;
    for (int i = 0; i < antal; ++i) tekst += linje + "\n";
    return tekst;
}

TEST_F(Hjaelpemappe, PagesComeBackAsCodePage865UnderTheirKeys)
{
    const std::string fuld = std::string(73, 'x') + "ø";  // 74 characters, 75 bytes of UTF-8
    // Three pages split by "%%": one with an empty line and an indent that must survive, one
    // filled to both limits with 17 lines of 74 characters, and one with CR LF line ends.
    Emne("Forord", "Første side\n\n  med æ, ø og å\n%%\n" + Linjer(17, fuld) + "%%\r\nTredje side\r\n");
    Emne("Indlaes-Spillere", "Spillerne\n");
    Skriv_Og_Aabn();

    ASSERT_TRUE(Find_Hjaelpeside(Hjaelpenoegle("forord", 1)));
    EXPECT_EQ("Første side"_cp, Hjaelpepost.Linje[0].tekst());
    EXPECT_EQ("", Hjaelpepost.Linje[1].tekst());
    EXPECT_EQ("  med æ, ø og å"_cp, Hjaelpepost.Linje[2].tekst());
    for (int i = 3; i < Linjer_Pr_Hjaelpeside; ++i) EXPECT_TRUE(Hjaelpepost.Linje[i].tom()) << i;

    ASSERT_TRUE(Find_Hjaelpeside(Hjaelpenoegle("FORORD", 2)));
    for (const auto& linje : Hjaelpepost.Linje) EXPECT_EQ(tegnsaet::Utf8_Til_Cp865(fuld), linje.tekst());

    ASSERT_TRUE(Find_Hjaelpeside(Hjaelpenoegle("Forord", 3)));
    EXPECT_EQ("Tredje side", Hjaelpepost.Linje[0].tekst());  // the line end CR LF is no character

    // a missing page leaves the buffer as it was
    const Hjaelpepost_Type foer = Hjaelpepost;
    EXPECT_FALSE(Find_Hjaelpeside(Hjaelpenoegle("Forord", 4)));
    // Compares the whole record byte for byte, so even a change behind the visible text of a line
    // would be caught.
    EXPECT_EQ(0, std::memcmp(&foer, &Hjaelpepost, sizeof foer));

    // a topic longer than 10 characters is found by its first ten
    for (const char* emne : {"Indlaes-Sp", "indlaes-spillere", "INDLAES-SPXYZ"}) {
        EXPECT_TRUE(Find_Hjaelpeside(Hjaelpenoegle(emne, 1))) << emne;
        EXPECT_EQ("Spillerne", Hjaelpepost.Linje[0].tekst()) << emne;
    }
    // The lookup is exact, not by prefix: this key is "INDLAES   01", while the stored one is
    // "INDLAES-SP01".
    EXPECT_FALSE(Find_Hjaelpeside(Hjaelpenoegle("Indlaes", 1)));
}

TEST_F(Hjaelpemappe, MissingFilesLeaveHelpClosed)
{
    Aabn_Hjaelpefil((mappe / "KORNMOD").string(), 0, 2);
    EXPECT_FALSE(Hjaelp_Aaben);
    EXPECT_FALSE(Find_Hjaelpeside(Hjaelpenoegle("Forord", 1)));

    // a data file without its index is no help either
    Emne("Forord", "Side 1\n");
    ASSERT_EQ(0, Skriv()) << meddelelse;
    fs::remove(mappe / "KORNMOD.IDX");
    Aabn_Hjaelpefil((mappe / "KORNMOD").string(), 0, 2);
    EXPECT_FALSE(Hjaelp_Aaben);
}

// Walks the index as written: every page holds 1..76 items in ascending
// order, the keys of a subtree lie between the items around its reference,
// and every leaf lies at the same depth. Returns that depth.
struct Traeoversigt {
    // 0 until the walk reaches its first leaf, which sets the depth the other leaves must match.
    int dybde = 0;
    int sider = 0;
    std::vector<std::string> noegler;
};

std::vector<std::uint8_t> Fil_Bytes(const fs::path& navn)
{
    std::ifstream ind(navn, std::ios::binary);
    return {std::istreambuf_iterator<char>(ind), {}};
}

// Checks one page and, through its references, the subtree below it, adding keys to `o` in the
// order of the walk. Because that order must rise strictly across page borders too, it also proves
// that each subtree lies between its neighbouring items and that no key occurs twice.
void Gaa_Side(const std::vector<std::uint8_t>& fil, std::int32_t side, int dybde, Traeoversigt& o)
{
    const Indekslayout layout{Hjaelpenoegle_Laengde};
    // Page 0 is the header, so no reference may lead there; a reference of 0 means there is no
    // child.
    ASSERT_GT(side, 0);
    // The whole page must lie inside the file before the raw pointer below reads from it.
    ASSERT_LE(static_cast<std::size_t>(side + 1) * 1601, fil.size());
    const std::uint8_t* s = fil.data() + static_cast<std::size_t>(side) * 1601;
    ++o.sider;
    const int antal = s[0];
    ASSERT_GE(antal, 1);
    ASSERT_LE(antal, Poster_Pr_Side);
    // A page with n items has n + 1 references: number 0 stands right after the count byte, the
    // others inside items 1 to n. A full page of 76 items thus has 77 children.
    const auto henvisning = [&](int i) {
        return i == 0 ? Laes_Langtal(s + 1) : Laes_Langtal(s + layout.Post(i) + Indekslayout::Henvisning);
    };
    const bool blad = henvisning(0) == 0;
    if (blad) {
        if (o.dybde == 0) o.dybde = dybde;
        ASSERT_EQ(o.dybde, dybde) << "leaves at different depths";
    }
    for (int i = 0; i <= antal; ++i) {
        // Reference 0 decided whether the page is a leaf; the rest must agree, so a page has
        // either all its children or none.
        ASSERT_EQ(blad, henvisning(i) == 0) << "page " << side << " item " << i;
        if (!blad) Gaa_Side(fil, henvisning(i), dybde + 1, o);
        // The last reference has no item after it.
        if (i == antal) break;
        // The key is stored with its length in the first byte and the text after it.
        const std::uint8_t* n = s + layout.Post(i + 1) + Indekslayout::Noegle;
        const std::string noegle(reinterpret_cast<const char*>(n + 1), n[0]);
        // the in-order walk must meet the keys in strictly ascending order
        if (!o.noegler.empty()) {
            ASSERT_LT(o.noegler.back(), noegle);
        }
        o.noegler.push_back(noegle);
    }
}

struct Dybt_Eksempel {
    int emner;
    int sider_pr_emne;
    int dybde;
};

std::string Emnenavn(int t)
{
    // Adding 1000 and dropping the first digit pads with zeros: 7 becomes "1007" and then "E007".
    // Up to 999 the names therefore sort in number order, which the expected key list relies on.
    const std::string tal = std::to_string(1000 + t);
    return "E" + tal.substr(1);
}

TEST_F(Hjaelpemappe, ManyKeysMakeAValidTreeOfSeveralLevels)
{
    // one page holds 76 keys, two levels 77 x 77 - 1 = 5928
    const Dybt_Eksempel eksempler[] = {{1, 76, 1}, {7, 11, 2}, {78, 76, 2}, {60, 99, 3}};
    // The key counts lie at the borders between depths: 1 * 76 = 76 just fills one page and 7 * 11
    // = 77 needs a second level; 78 * 76 = 5928 just fills two levels and 60 * 99 = 5940 needs a
    // third.
    for (const Dybt_Eksempel& e : eksempler) {
        SCOPED_TRACE(e.emner * e.sider_pr_emne);
        // The previous round left help open on the files the writer is about to replace.
        Luk_Hjaelpefil();
        // Without a fresh folder, topics E061 to E078 from the 78-topic round would join the
        // 60-topic round that follows.
        fs::remove_all(mappe / "tekster");
        fs::create_directory(mappe / "tekster");
        std::vector<std::string> ventede;
        for (int t = 1; t <= e.emner; ++t) {
            std::string tekst;
            for (int s = 1; s <= e.sider_pr_emne; ++s) {
                tekst += (s > 1 ? "%%\n" : "") + Emnenavn(t) + " side " + std::to_string(s) + "\n";
                // Keys are gathered topic by topic and page by page, which is already their sorted
                // order, so the list can be compared directly with the walk.
                ventede.push_back(Hjaelpenoegle(Emnenavn(t), s));
            }
            Emne(Emnenavn(t), tekst);
        }
        Skriv_Og_Aabn();

        const auto indeks = Fil_Bytes(mappe / "KORNMOD.IDX");
        Traeoversigt o;
        // The header holds the number of the root page, and the root counts as depth 1.
        Gaa_Side(indeks, Laes_Langtal(indeks.data() + Hoved_Vaerdi), 1, o);
        EXPECT_EQ(e.dybde, o.dybde);
        EXPECT_EQ(ventede, o.noegler);
        // The walked pages plus the header must account for the whole file, so no page may be left
        // outside the tree.
        EXPECT_EQ(static_cast<std::size_t>(o.sider + 1) * 1601, indeks.size());

        for (int t = 1; t <= e.emner; ++t)
            for (int s = 1; s <= e.sider_pr_emne; ++s) {
                ASSERT_TRUE(Find_Hjaelpeside(Hjaelpenoegle(Emnenavn(t), s))) << t << " " << s;
                ASSERT_EQ(Emnenavn(t) + " side " + std::to_string(s), Hjaelpepost.Linje[0].tekst());
            }
        // keys before, between and after the ones present
        for (const std::string& fravaerende :
             {Hjaelpenoegle("", 1), Hjaelpenoegle("E001", 0), Hjaelpenoegle(Emnenavn(e.emner), 0),
              Hjaelpenoegle("E0015", 1), Hjaelpenoegle("ZZZ", 1), std::string("E001")}) {
            // Page 0 sorts just before a topic's first page, and "E0015" after every page of E001
            // but before E002. The bare "E001" lacks the padding and page number of a full key.
            EXPECT_FALSE(Find_Hjaelpeside(fravaerende)) << fravaerende;
        }
    }
}

struct Afvisning {
    std::string fil;
    std::string tekst;
    std::string meddelelse;  // what stderr must hold
};

TEST_F(Hjaelpemappe, WriterRefusesFaultySourcesNamingFileAndLine)
{
    const std::string sider_100 = [] {
        std::string t = "1\n";
        for (int s = 2; s <= 100; ++s) t += "%%\n" + std::to_string(s) + "\n";
        return t;
    }();
    const Afvisning afvisninger[] = {
        {"Lang", "ok\n" + std::string(75, 'x') + "\n", "Lang.txt:2: linjen har 75 tegn, højst 74"},
        {"Lang", std::string(74, 'x') + "æ\n", "Lang.txt:1: linjen har 75 tegn"},
        {"Tegn", "a\nb\nPris €5\n", "Tegn.txt:3: tegn 6 (U+20AC) findes ikke i tegnsæt 865"},
        {"Tegn", "a\xff\n", "Tegn.txt:1: tegn 2 (U+FFFD)"},
        {"Tegn", "a\tb\n", "Tegn.txt:1: tegn 2 er et styretegn (U+0009)"},
        {"Side", "1\n%%\n" + Linjer(18, "linje"), "Side.txt:20: siden har 18 linjer, højst 17"},
        {"Side", sider_100, "Side.txt:198: emnet har 100 sider, højst 99"},
        {"Side", "1\n%%\n%%\n3\n", "Side.txt:2: side 2 er tom"},
        {"Side", "1\n%%\n", "Side.txt:2: side 2 er tom"},
        {"Side", "1\n%%\n   \n\n%%\n3\n", "Side.txt:2: side 2 er tom"},
        {"FORORD", "Igen\n", ".txt:1: siden får nøglen \"FORORD    01\" ligesom"},
        {"Forord-Og-Mere", "Igen\n", ".txt:1: siden får nøglen \"FORORD-OG-01\" ligesom"},
    };
    for (const Afvisning& a : afvisninger) {
        SCOPED_TRACE(a.meddelelse);
        fs::remove_all(mappe / "tekster");
        fs::create_directory(mappe / "tekster");
        Emne("Forord", "Forord\n");
        Emne("Forord-Og-Mindre", "Forord\n");
        Emne(a.fil, a.tekst);
        EXPECT_EQ(1, Skriv());
        EXPECT_NE(std::string::npos, meddelelse.find(a.meddelelse)) << meddelelse;
        EXPECT_NE(std::string::npos, meddelelse.find(a.fil + ".txt:")) << meddelelse;
        EXPECT_NE(std::string::npos, meddelelse.find("hjælpefilerne er ikke skrevet")) << meddelelse;
        // No run has succeeded yet in this test, so help files found here could only come from a
        // refused run.
        EXPECT_FALSE(fs::exists(mappe / "KORNMOD.DAT"));
        EXPECT_FALSE(fs::exists(mappe / "KORNMOD.IDX"));
    }
    // the limits themselves are allowed
    fs::remove_all(mappe / "tekster");
    fs::create_directory(mappe / "tekster");
    // The cut starts just after the separator before "3", so that text becomes page 2 behind the
    // full first page. Each later text moves down one page as well, and "100" ends on page 99, the
    // highest allowed.
    Emne("Fuld", Linjer(17, std::string(73, 'x') + "å") + "%%\n" + sider_100.substr(sider_100.find("%%\n3\n") + 3));
    Skriv_Og_Aabn();
    EXPECT_TRUE(Find_Hjaelpeside(Hjaelpenoegle("Fuld", 99)));
    EXPECT_EQ("100", Hjaelpepost.Linje[0].tekst());
}

}  // namespace
