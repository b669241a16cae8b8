// The keyed-file reader on hand-made files: the lookup by halving, and the
// answer to damaged indexes and headers.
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

constexpr int Sidelaengde = 1601;
constexpr int Datalaengde = 1292;

// An index as the test lays it out; the overrides make damaged pages.
struct Testpost {
    // The number of the data record the key stands for; henvisning is the page with the keys above
    // this one, 0 in a leaf.
    std::int32_t data;
    std::int32_t henvisning;
    std::string noegle;
    int laengdebyte = -1;  // -1: the key's own length
};

struct Testside {
    // The page with the keys below the first item, 0 in a leaf.
    std::int32_t foerste;
    std::vector<Testpost> poster;
    int antal = -1;  // -1: the number of items
};

struct Testindeks {
    std::int32_t rod;
    std::vector<Testside> sider;  // page n in sider[n - 1]
    int postlaengde = Sidelaengde;
};

// The header fills one whole record, so page or record n starts at n times the record length. The
// value is the root page in an index and the number of records in a data file.
std::vector<std::uint8_t> Hoved(int postlaengde, std::int32_t vaerdi)
{
    std::vector<std::uint8_t> b(static_cast<std::size_t>(postlaengde));
    Skriv_Filhoved(b.data(), postlaengde, vaerdi);
    return b;
}

std::vector<std::uint8_t> Bytes(const Testindeks& indeks)
{
    const Indekslayout layout{12};
    std::vector<std::uint8_t> fil = Hoved(indeks.postlaengde, indeks.rod);
    for (const Testside& side : indeks.sider) {
        std::vector<std::uint8_t> b(Sidelaengde);
        // The override counts from 0 upwards, so a page can claim to be empty while its items are
        // still written.
        b[0] = static_cast<std::uint8_t>(side.antal >= 0 ? side.antal : static_cast<int>(side.poster.size()));
        Skriv_Langtal(&b[1], side.foerste);
        for (std::size_t i = 0; i < side.poster.size(); ++i) {
            const Testpost& p = side.poster[i];
            const int nummer = static_cast<int>(i) + 1;
            Skriv_Indekspost(b.data(), layout, nummer, p.data, p.henvisning, p.noegle);
            // Done after Skriv_Indekspost has written the true length, so that only the length
            // byte is wrong and the key's own bytes stay.
            if (p.laengdebyte >= 0) b[static_cast<std::size_t>(layout.Post(nummer) + Indekslayout::Noegle)] =
                static_cast<std::uint8_t>(p.laengdebyte);
        }
        fil.insert(fil.end(), b.begin(), b.end());
    }
    return fil;
}

// Root M over the leaves B C and P Q; data record n holds n in its first byte.
Testindeks Lille_Trae()
{
    // Page 1 is the root: below M lies page 2, above it page 3. The data numbers 1 to 5 follow the
    // order of the keys, so a lookup that lands on the wrong item shows in its number.
    return {1,
            {{2, {{3, 3, "M"}}},
             {0, {{1, 0, "B"}, {2, 0, "C"}}},
             {0, {{4, 0, "P"}, {5, 0, "Q"}}}}};
}

std::vector<std::uint8_t> Data(int poster, int postlaengde = Datalaengde)
{
    std::vector<std::uint8_t> fil = Hoved(postlaengde, poster);
    for (int n = 1; n <= poster; ++n) {
        std::vector<std::uint8_t> post(static_cast<std::size_t>(postlaengde), 0);
        post[0] = static_cast<std::uint8_t>(n);
        fil.insert(fil.end(), post.begin(), post.end());
    }
    return fil;
}

// Kept outside the fixture because the hook is a plain function with no object to store in; SetUp
// empties it for each test.
std::vector<Noeglefilfejl> Fejl_Meldt;
void Husk_Fejl(const Noeglefilfejl& fejl) { Fejl_Meldt.push_back(fejl); }

class Noeglefil : public Midlertidig_Mappe {
protected:
    void SetUp() override
    {
        Midlertidig_Mappe::SetUp();
        Fejl_Meldt.clear();
        Saet_Noeglefil_Fejlkrog(Husk_Fejl);
    }
    void TearDown() override
    {
        // The files are closed before the base class removes the directory they lie in.
        Luk_Indeks(indeks);
        Luk_Datafil(data);
        Saet_Noeglefil_Fejlkrog(nullptr);
        Midlertidig_Mappe::TearDown();
    }

    std::string Gem(const std::string& navn, const std::vector<std::uint8_t>& bytes)
    {
        const std::string sti = (mappe / navn).string();
        // The stream is a temporary that closes at the end of the statement, so the bytes are on
        // the file before the caller opens it.
        std::ofstream(sti, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                   static_cast<std::streamsize>(bytes.size()));
        return sti;
    }

    void Aabn(const Testindeks& trae)
    {
        // Some tests open several trees in a row on the same Indeks, so the previous file is
        // closed first.
        Luk_Indeks(indeks);
        ASSERT_TRUE(Aabn_Indeks(indeks, Gem("T.IDX", Bytes(trae)), 12));
    }

    std::optional<std::int32_t> Find(const std::string& noegle)
    {
        std::int32_t post = -99;
        if (!Find_Noegle(indeks, post, noegle)) return std::nullopt;
        return post;
    }

    // Bound to the base class's member while that is still empty; as a reference it shows the path
    // once SetUp has set it.
    const fs::path& mappe = mappe_;
    Indeks indeks;
    Datafil data;
};

TEST_F(Noeglefil, FindsEveryKeyOfAnIntactTreeAndNothingElse)
{
    Aabn(Lille_Trae());
    const std::pair<const char*, int> til_stede[] = {{"B", 1}, {"C", 2}, {"M", 3}, {"P", 4}, {"Q", 5}};
    for (const auto& [noegle, post] : til_stede) EXPECT_EQ(post, Find(noegle)) << noegle;
    // below, between and above the keys; a key that begins a longer one
    for (const char* fravaerende : {"", "A", "BB", "D", "L", "N", "R", "\xFF"}) EXPECT_EQ(std::nullopt, Find(fravaerende));
}

struct Skade {
    const char* navn;
    std::function<void(Testindeks&)> skad;
    const char* noegle;  // a key whose path crosses the damage
};

TEST_F(Noeglefil, ADamagedIndexGivesNotFoundAndNeverLoops)
{
    // Each entry breaks one thing in a fresh Lille_Trae. With the leaf referring back to the root,
    // the search for A goes from page 1 to page 2 and back to page 1, and must be stopped. 76 is
    // the most items a page may claim, and keys must rise strictly, so a repeated key also counts
    // as damage.
    const Skade skader[] = {
        {"root beyond the file", [](Testindeks& t) { t.rod = 4; }, "M"},
        {"negative root", [](Testindeks& t) { t.rod = -1; }, "M"},
        {"child beyond the file", [](Testindeks& t) { t.sider[0].foerste = 9; }, "B"},
        {"negative child", [](Testindeks& t) { t.sider[0].poster[0].henvisning = -7; }, "Q"},
        {"root refers to itself", [](Testindeks& t) { t.sider[0].foerste = 1; }, "B"},
        {"leaf refers back to the root", [](Testindeks& t) { t.sider[1].foerste = 1; }, "A"},
        {"item count above 76", [](Testindeks& t) { t.sider[0].antal = 77; }, "M"},
        {"item count 255", [](Testindeks& t) { t.sider[2].antal = 255; }, "P"},
        {"item count 0", [](Testindeks& t) { t.sider[0].antal = 0; }, "M"},
        {"key length above 12", [](Testindeks& t) { t.sider[2].poster[0].laengdebyte = 13; }, "P"},
        {"key length 255", [](Testindeks& t) { t.sider[2].poster[1].laengdebyte = 255; }, "P"},
        {"keys out of order", [](Testindeks& t) { std::swap(t.sider[1].poster[0], t.sider[1].poster[1]); }, "C"},
        {"a key twice", [](Testindeks& t) { t.sider[2].poster[1].noegle = "P"; }, "P"},
    };
    for (const Skade& s : skader) {
        Testindeks trae = Lille_Trae();
        s.skad(trae);
        // Opening succeeds even with a root outside the file; the damage is met only when a key is
        // looked up.
        Aabn(trae);
        EXPECT_EQ(std::nullopt, Find(s.noegle)) << s.navn;
    }
    // A damaged page is answered with "not found" alone and is not reported through the hook.
    EXPECT_TRUE(Fejl_Meldt.empty());
}

TEST_F(Noeglefil, APathDeeperThanTheFilesPagesCanFormIsNotFollowed)
{
    // eight pages in a chain, each one item with the rest of the keys below
    // it (Z, Y, ... S): a tree of eight pages is at most three levels deep
    Testindeks kaede{1, {}};
    const auto noegle = [](int side) { return std::string(1, static_cast<char>('Z' + 1 - side)); };
    // Each page refers onward through foerste, as the remaining keys are all lower. Z, Y and X lie
    // on levels one to three, and W is on the fourth. With two branches from each page, three
    // levels take 1 + 2 + 4 = 7 pages and a fourth would need 15.
    for (int side = 1; side <= 7; ++side) kaede.sider.push_back({side + 1, {{side, 0, noegle(side)}}});
    kaede.sider.push_back({0, {{8, 0, noegle(8)}}});
    Aabn(kaede);
    EXPECT_EQ(1, Find("Z"));
    EXPECT_EQ(3, Find("X"));
    EXPECT_EQ(std::nullopt, Find("W"));
    EXPECT_EQ(std::nullopt, Find("S"));
}

TEST_F(Noeglefil, APartPageAtTheEndLiesOutsideTheFile)
{
    std::vector<std::uint8_t> bytes = Bytes(Lille_Trae());
    // The header and three pages are 4 × 1601 = 6404 bytes; at 6403 the file still opens, but page
    // 3 with Q counts as missing.
    bytes.resize(bytes.size() - 1);  // page 3 is no longer whole
    ASSERT_TRUE(Aabn_Indeks(indeks, Gem("T.IDX", bytes), 12));
    EXPECT_EQ(std::nullopt, Find("Q"));
    EXPECT_TRUE(Fejl_Meldt.empty());
}

TEST_F(Noeglefil, ReadsOnlyRecordsThatLieInTheDataFile)
{
    ASSERT_TRUE(Aabn_Datafil(data, Gem("T.DAT", Data(5)), Datalaengde));
    // The filler shows whether a refused read has touched the caller's buffer.
    std::vector<std::uint8_t> post(Datalaengde, 0xEE);
    EXPECT_TRUE(Laes_Post(data, 5, post.data()));
    EXPECT_EQ(5, post[0]);
    // Record 0 would be the header and 6 lies just past the end; 1 << 30 times 1292 does not fit
    // in 32 bits, so a position worked out in that width would go wrong.
    for (const std::int32_t udenfor : {0, -1, 6, 1 << 30}) {
        post.assign(Datalaengde, 0xEE);
        EXPECT_FALSE(Laes_Post(data, udenfor, post.data())) << udenfor;
        EXPECT_EQ(std::vector<std::uint8_t>(Datalaengde, 0xEE), post) << udenfor;
    }
}

struct Hovedfejl {
    const char* navn;
    std::vector<std::uint8_t> bytes;
    bool indeks;
    int nummer;
};

TEST_F(Noeglefil, AWrongRecordSizeOrAnUnreadableHeaderIsFatal)
{
    Testindeks forkert = Lille_Trae();
    // Only the header states 1600; the pages are still laid out with 1601 bytes.
    forkert.postlaengde = 1600;
    const Hovedfejl fejl[] = {
        {"index of 1600-byte records", Bytes(forkert), true, Fejl_Postlaengde},
        {"data file of 1291-byte records", Data(2, 1291), false, Fejl_Postlaengde},
        {"data file with an index header", Bytes(Lille_Trae()), false, Fejl_Postlaengde},
        {"index of five bytes", std::vector<std::uint8_t>(5, 0), true, Fejl_Laesning},
        {"empty data file", {}, false, Fejl_Laesning},
    };
    for (const Hovedfejl& f : fejl) {
        SCOPED_TRACE(f.navn);
        // Emptied for each case, so that exactly one report per failed opening can be demanded
        // below.
        Fejl_Meldt.clear();
        const std::string sti = Gem(f.indeks ? "F.IDX" : "F.DAT", f.bytes);
        EXPECT_FALSE(f.indeks ? Aabn_Indeks(indeks, sti, 12) : Aabn_Datafil(data, sti, Datalaengde));
        ASSERT_EQ(1u, Fejl_Meldt.size());
        EXPECT_EQ(f.nummer, Fejl_Meldt[0].Nummer);
        EXPECT_EQ(sti, Fejl_Meldt[0].Filnavn);
        // Record 0 stands for the header.
        EXPECT_EQ(0, Fejl_Meldt[0].Post);
        // the hook returned: the file is closed and finds nothing
        EXPECT_EQ(nullptr, f.indeks ? indeks.Sider.Fil : data.Fil);
        std::int32_t post = 0;
        EXPECT_FALSE(Find_Noegle(indeks, post, "B"));
    }
    // a missing file is no fault
    Fejl_Meldt.clear();
    EXPECT_FALSE(Aabn_Indeks(indeks, (mappe / "INGEN.IDX").string(), 12));
    EXPECT_TRUE(Fejl_Meldt.empty());
}

TEST_F(Noeglefil, TheErrorReportNamesFileRecordAndFault)
{
    const std::string rapport = (mappe / "HJAELP.FEJ").string();
    ASSERT_TRUE(Skriv_Fejlrapport({Fejl_Postlaengde, "/usr/share/x/KORNMOD.IDX", 0, 1601}, rapport));
    std::ostringstream s;
    s << std::ifstream(rapport, std::ios::binary).rdbuf();
    const std::string tekst = s.str();
    for (const char* del : {"Fejlnummer: 110\r\n", "Fil: /usr/share/x/KORNMOD.IDX\r\n", "Post: 0\r\n",
                            "postl\x91ngde end 1601\r\n"})
        EXPECT_NE(std::string::npos, tekst.find(del)) << del << "\n" << tekst;
    // The folder "ingen" does not exist, so the report cannot be created and the function must say
    // so.
    EXPECT_FALSE(Skriv_Fejlrapport({Fejl_Laesning, "X", 3, 1292}, (mappe / "ingen" / "HJAELP.FEJ").string()));
}

}  // namespace
