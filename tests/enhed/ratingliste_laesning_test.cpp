// The readers of the rating lists: the federation's CSV in its forms, FIDE's
// fixed columns with their quirks, FIDE's XML, and the files refused whole.
#include "group/ratingliste_laesning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Feeds rating lists held in memory to Laes_Ratingliste and checks the players and the report that
// come back. Laes gathers the players through the callback and keeps them beside the
// Listelaesning, whose afvisning is empty when the file was accepted and whose sprunget groups
// skipped lines by reason. Erstat and Som_1252 turn the sample CSV into its other forms, while
// Fidelinje pads values into FIDE's columns. Aar is passed as the year of reading, so the results
// do not shift with the clock: a birth year of 2030 lies ahead of it and is dropped.
constexpr int Aar = 2027;

// One reading: the reader's own report, and the players in the order the callback received them,
// which lets the tests address them by index.
struct Laest {
    Listelaesning laesning;
    std::vector<Listespiller> spillere;
};

Laest Laes(const std::string& indhold)
{
    Laest l;
    // fmemopen reads straight from the buffer it is given and wants a non-const pointer, so the
    // copy must live until fclose.
    std::string kopi = indhold;
    // A zero-length buffer is not portable with fmemopen, so empty input gets an empty temporary
    // file instead. Passing the size explicitly lets NUL bytes inside the text reach the reader.
    std::FILE* f = kopi.empty() ? std::tmpfile() : ::fmemopen(kopi.data(), kopi.size(), "rb");
    l.laesning = Laes_Ratingliste(f, Aar, [&](Listespiller&& s) { l.spillere.push_back(std::move(s)); });
    std::fclose(f);
    return l;
}

// The sheet's example of a federation's list, in each of its dresses.
const std::string Dsu_Hoved = "Medlemsnummer;Navn;Fødselsdato;Klub;Rating;FIDE-ID\n";
// The four lines carry the awkward cases: a separator inside quotes, a leap day, a player with
// neither rating nor FIDE ID, and doubled quotes inside a quoted club. No value contains a comma
// or tab, so the separators can be swapped without adding quotes.
const std::string Dsu_Linjer =
    "500123;Søren Bækgaard;07.03.1984;Skakklubben Løberen;2287;990100017\n"
    "500245;Åse Lykkegård;29.02.1964;\"Skak; Hygge og Co\";1702;990100033\n"
    "500318;Niels O'Neill-Ærbøl;15.11.2011;Tårnet Skakklub;;\n"
    "500402;Lærke Østergaard;01.09.1958;\"Klubben \"\"Gambit\"\"\";1530;\n";

// Swaps the separator outside quotes only, so "Skak; Hygge og Co" keeps its semicolon in the comma
// form.
std::string Erstat(std::string t, char fra, char til)
{
    bool citat = false;
    for (char& c : t) {
        // A doubled quote flips the state twice and leaves it as it was, so the text after it
        // still counts as quoted.
        if (c == '"') citat = !citat;
        else if (c == fra && !citat) c = til;
    }
    return t;
}

// UTF-8 to Windows-1252 for the Danish letters of the sample.
std::string Som_1252(const std::string& utf8)
{
    std::string ud;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // In UTF-8 the lead byte C3 covers U+00C0 to U+00FF, and the second byte plus 0x40 is the
        // single-byte code: å is C3 A5 and becomes E5. The ++i uses up that second byte, so a C3
        // must never end the text. Other bytes are copied as they are.
        if (b == 0xC3) ud += static_cast<char>(static_cast<unsigned char>(utf8[++i]) + 0x40);
        else ud += utf8[i];
    }
    return ud;
}

// The same four players must come out of every form. In the BOM form just the header ends in CR LF
// and the rest in LF, so line endings may be mixed within a file.
TEST(Forbundsliste, LaesesEnsMedHvertSkilletegnOgTegnsaet)
{
    const std::string dsu = Dsu_Hoved + Dsu_Linjer;
    const struct {
        const char* hvad;
        std::string fil;
    } Former[] = {
        {"semikolon, UTF-8", dsu},
        {"komma", Erstat(dsu, ';', ',')},
        {"tabulator", Erstat(dsu, ';', '\t')},
        {"UTF-8 med BOM og CR LF", "\xEF\xBB\xBF" + std::string(dsu).replace(dsu.find('\n'), 1, "\r\n")},
        {"Windows-1252", Som_1252(dsu)},
    };
    for (const auto& f : Former) {
        SCOPED_TRACE(f.hvad);
        const Laest l = Laes(f.fil);
        ASSERT_EQ("", l.laesning.afvisning);
        EXPECT_EQ(Listeart::Forbund_Csv, l.laesning.art);
        // Stops the test here on a wrong count, since the lines below index the players directly.
        ASSERT_EQ(4U, l.spillere.size());
        // Åse's line tests most at once: letters outside ASCII, the quoted semicolon, and 29
        // February in a leap year.
        const Listespiller& aase = l.spillere[1];
        EXPECT_EQ("Åse Lykkegård", aase.navn);
        EXPECT_EQ("Skak; Hygge og Co", aase.klub);
        EXPECT_EQ((std::vector<int>{29, 2, 1964, 1702}), (std::vector<int>{aase.dag, aase.maaned, aase.aar, aase.rating}));
        EXPECT_EQ(500245, aase.nr);
        EXPECT_EQ(990100033, aase.fide_id);
        EXPECT_EQ(0, l.spillere[2].rating) << "an empty rating is none";
        EXPECT_EQ(0, l.spillere[2].fide_id);
        // Doubled quotes within a quoted field stand for one quote each, and the outer pair is
        // removed.
        EXPECT_EQ("Klubben \"Gambit\"", l.spillere[3].klub);
        EXPECT_TRUE(l.laesning.sprunget.empty());
    }
}

// Headers match regardless of case, of hyphen or underscore, and of ø against oe, and an unknown
// column is ignored. Separate surname and first name columns are joined, and "Smith, John" is
// turned round. The date 310577 is read as day, month and two-digit year, giving 31 and 1977; a
// year alone leaves the day at 0.
TEST(Forbundsliste, KolonnerFindesVedNavnPaaDanskOgEngelsk)
{
    const struct {
        const char* fil;
        const char* navn;
        int dag, aar, rating;
        long long nr, fide;
    } Tilfaelde[] = {
        {"member_no,FIDE_no,full_name,revised_standard,club_name\n7,42,\"Smith, John\",2100,Hastings\n",
         "John Smith", 0, 0, 2100, 7, 42},
        {"Efternavn;Fornavn;Fødselsår;Ratingtal\nHansen;Bent;1950;1800\n", "Bent Hansen", 0, 1950, 1800, 0, 0},
        {"NAVN;FØDSELS-DATO;NATIONAL RATING\nKim Ek;1977-05-31;0\n", "Kim Ek", 31, 1977, 0, 0, 0},
        {"navn;foedselsdato;rating;ukendt\nKim Ek;310577;1500;x\n", "Kim Ek", 31, 1977, 1500, 0, 0},
        {"Spiller;Født\nKim Ek;1977\n", "Kim Ek", 0, 1977, 0, 0, 0},
    };
    for (const auto& t : Tilfaelde) {
        SCOPED_TRACE(t.fil);
        const Laest l = Laes(t.fil);
        ASSERT_EQ("", l.laesning.afvisning);
        ASSERT_EQ(1U, l.spillere.size());
        const Listespiller& s = l.spillere[0];
        EXPECT_EQ(t.navn, s.navn);
        EXPECT_EQ(t.dag, s.dag);
        EXPECT_EQ(t.aar, s.aar);
        EXPECT_EQ(t.rating, s.rating);
        EXPECT_EQ(t.nr, s.nr);
        EXPECT_EQ(t.fide, s.fide_id);
    }
}

TEST(Forbundsliste, UlaeseligeLinjerSpringesOverOgTaellesPrAarsag)
{
    const Laest l = Laes(Dsu_Hoved +
                         "1;;01.01.1990;K;1500;\n"           // 2: no name
                         "2;Ib Ek;31.02.1990;K;1500;\n"      // 3: no such date
                         "3;Ib Ek;01.01.1990;K;15x0;\n"      // 4
                         "4;Ib Ek;01.01.1990;\"K;1500;\n"    // 5: quote left open
                         "\n"                                // 6: blank, no player and no fault
                         "5;  Ib\x01  Ek\x7f ;01.01.1990;K;1500;\n"  // 7: control characters cleaned
                         "6;;;;;\n7;;;;;\n8;;;;;\n9;;;;;\n"); // 8-11
    ASSERT_EQ("", l.laesning.afvisning);
    ASSERT_EQ(1U, l.spillere.size());
    EXPECT_EQ("Ib Ek", l.spillere[0].navn);
    // Copies reason and line numbers into plain pairs, so the whole report can be compared at
    // once. The reasons stand in the order they were first met.
    std::vector<std::pair<std::string, std::vector<long>>> sprunget;
    for (const Overspringelse& o : l.laesning.sprunget) sprunget.push_back({o.aarsag, o.linjer});
    const std::vector<std::pair<std::string, std::vector<long>>> Ventet{
        {"intet navn", {2, 8, 9}}, {"ulæselig fødselsdato", {3}}, {"ulæselig rating", {4}},
        {"uafsluttet anførselstegn", {5}}};
    EXPECT_EQ(Ventet, sprunget);
    EXPECT_EQ(5, l.laesning.sprunget[0].antal) << "the count goes on past the three line numbers";
}

// Lines of FIDE's combined list as the sheet shows them (162 characters).
const std::string Fide_Hoved =
    "ID Number      Name                                                         Fed Sex Tit  WTit OTit           FOA "
    "SRtng SGm SK RRtng RGm Rk BRtng BGm BK B-day Flag\r\n";

// Builds one line of the combined list, with fixed values in the columns the tests do not vary.
std::string Fidelinje(std::string id, std::string navn, std::string fed, std::string otit, std::string rating,
                      std::string aar, std::string flag)
{
    // padded by characters, as the list counts them
    const auto felt = [](std::string t, std::size_t bredde) {
        // Continuation bytes in UTF-8 have the form 10xxxxxx, so leaving them out counts
        // characters: Jørn is five bytes but four characters.
        const auto tegn = static_cast<std::size_t>(std::count_if(t.begin(), t.end(), [](char c) { return (c & 0xC0) != 0x80; }));
        // The min keeps the unsigned subtraction from wrapping round when the text is wider than
        // its field. Such text is not cut but pushes the later columns to the right.
        return t.append(bredde - std::min(bredde, tegn), ' ');
    };
    std::string otit_felt = felt(otit, 15);
    // The widths add up to 162, and CR LF makes 164, the same as the header. A changed width must
    // be matched in Fide_Hoved.
    return felt(id, 15) + felt(navn, 61) + felt(fed, 4) + felt("M", 4) + felt("", 5) + felt("", 5) + otit_felt +
           felt("", 4) + felt(rating, 6) + felt("0", 4) + felt("20", 3) + felt("", 13) + felt("", 13) + felt(aar, 6) +
           felt(flag, 4) + "\r\n";
}

// Columns are placed by the header, yet an overlong title must not spoil the rating and year after
// it. The letter i in the flag marks a player inactive, alone or in wi, while w by itself does
// not.
TEST(Fideliste, KolonnerEfterOverskriftenOgDeKendteSkaevheder)
{
    // Checks the samples themselves first, as a misaligned header or line would make the results
    // below meaningless.
    ASSERT_EQ(164U, Fide_Hoved.size());
    ASSERT_EQ(164U, Fidelinje("1", "A", "DEN", "", "", "", "").size());
    const Laest l = Laes(Fide_Hoved + Fidelinje("990100017", "Baekgaard, Soren", "DEN", "", "2301", "1984", "") +
                         Fidelinje("990100033", "Lykkegaard, Aase", "DEN", "", "1688", "0", "wi") +
                         Fidelinje("990100041", "Mbeki Tau, Jonas", "RSA", "SI,FI,LSI,SLI,NAAFM", "1938", "1982", "") +
                         Fidelinje("990100050", "Ababil", "den", "", "0", "1000", "i") +
                         Fidelinje("990100068", ",alfaifi,Wael ali qasim", "KSA", "", "", "2030", "") +
                         Fidelinje("990100076", "Amar,, Kahtan", "IRQ", "", "1500", "1990", "w") +
                         Fidelinje("99010x084", "Fejl, Id", "DEN", "", "1500", "1990", "") +
                         Fidelinje("990100092", "Kroll, Jørn", "DEN", "", "2000", "1970", ""));
    ASSERT_EQ("", l.laesning.afvisning);
    EXPECT_EQ(Listeart::Fide_Txt, l.laesning.art);
    // Eight lines give seven players, because the ID containing an x cannot be read. The loop
    // below relies on this count when it indexes the players.
    ASSERT_EQ(7U, l.spillere.size());
    const struct {
        const char* navn;
        const char* fed;
        int rating, aar;
        bool inaktiv;
    } Ventet[] = {
        {"Soren Baekgaard", "DEN", 2301, 1984, false},
        {"Aase Lykkegaard", "DEN", 1688, 0, true},
        {"Jonas Mbeki Tau", "RSA", 1938, 1982, false},  // the long title moved the rest one to the right
        {"Ababil", "den", 0, 0, true},                    // 0 is no rating; 1000 is no year
        {"Wael ali qasim alfaifi", "KSA", 0, 0, false},   // blank is no rating; a year to come is none
        {"Kahtan Amar", "IRQ", 1500, 1990, false},
        {"Jørn Kroll", "DEN", 2000, 1970, false},          // UTF-8 counted by characters
    };
    for (std::size_t i = 0; i < std::size(Ventet); ++i) {
        SCOPED_TRACE(Ventet[i].navn);
        const Listespiller& s = l.spillere[i];
        EXPECT_EQ(Ventet[i].navn, s.navn);
        // FIDE's lists carry no club, so the federation takes its place in klub.
        EXPECT_EQ(Ventet[i].fed, s.klub);
        EXPECT_EQ(Ventet[i].rating, s.rating);
        EXPECT_EQ(Ventet[i].aar, s.aar);
        EXPECT_EQ(0, s.dag);
        EXPECT_EQ(Ventet[i].inaktiv, s.inaktiv);
    }
    ASSERT_EQ(1U, l.laesning.sprunget.size());
    EXPECT_EQ((std::vector<long>{8}), l.laesning.sprunget[0].linjer);
}

// In the list for a single rating type, the rating stands under a heading that names the month,
// here OCT26, and the file is recognised as an art of its own.
TEST(Fideliste, EnkeltListeMedMaanedensOverskrift)
{
    const std::string hoved =
        "ID Number      Name                                                         Fed Sex Tit  WTit OTit           FOA "
        "OCT26 Gms K  B-day Flag\n";
    // The name is 16 characters, and 45 spaces fill it to the 61 of its column, so DEN starts
    // right under Fed.
    std::string linje = std::string("990100017      Baekgaard, Soren") + std::string(45, ' ') +
                        "DEN M   FM                           2301  9   20 1984  i   \n";
    const Laest l = Laes(hoved + linje);
    ASSERT_EQ("", l.laesning.afvisning);
    EXPECT_EQ(Listeart::Fide_Standard_Txt, l.laesning.art);
    ASSERT_EQ(1U, l.spillere.size());
    EXPECT_EQ(2301, l.spillere[0].rating);
    EXPECT_EQ(1984, l.spillere[0].aar);
    EXPECT_TRUE(l.spillere[0].inaktiv);
}

// Entities are decoded before the name is turned round, and an empty element, a self-closed one
// and a birthday of 0 all count as no value.
TEST(Fideliste, XmlMedEntiteterOgTommeFelter)
{
    const Laest l = Laes(
        "<playerslist>\n"
        "<player><fideid>990100033</fideid><name>Lykkegaard, Aase</name><country>DEN</country><sex>F</sex><title></title>"
        "<w_title></w_title><o_title></o_title><foa_title></foa_title><rating>1688</rating><games>0</games><k>40</k>"
        "<rapid_rating></rapid_rating><birthday>0</birthday><flag>wi</flag></player>\n"
        "<player><fideid>990100025</fideid><name>O&apos;Riordan, Aoife &amp; co</name><country>IRL</country>"
        "<rating></rating><birthday>1999</birthday><flag/></player>\n"
        "<player><fideid>1</fideid><name>Uden slut\n"
        "</playerslist>\n");
    ASSERT_EQ("", l.laesning.afvisning);
    EXPECT_EQ(Listeart::Fide_Xml, l.laesning.art);
    ASSERT_EQ(2U, l.spillere.size());
    EXPECT_EQ("Aase Lykkegaard", l.spillere[0].navn);
    EXPECT_EQ(1688, l.spillere[0].rating);
    EXPECT_TRUE(l.spillere[0].inaktiv);
    EXPECT_EQ("Aoife & co O'Riordan", l.spillere[1].navn);
    EXPECT_EQ(0, l.spillere[1].rating);
    EXPECT_EQ(1999, l.spillere[1].aar);
    EXPECT_EQ("IRL", l.spillere[1].klub);
    ASSERT_EQ(1U, l.laesning.sprunget.size());
    // The third player is never closed. As the list itself is, just that player is skipped,
    // reported at the line where it begins.
    EXPECT_EQ((std::vector<long>{4}), l.laesning.sprunget[0].linjer);
}

// These faults condemn the whole file, unlike the single lines skipped above. A quote left open at
// the very end means the file was cut short, whereas the same fault on a line within the file
// costs that line alone.
TEST(Listelaesning, FilerDerAfvisesHele)
{
    const std::string fide = Fide_Hoved + Fidelinje("990100017", "Baekgaard, Soren", "DEN", "", "2301", "1984", "");
    const struct {
        const char* hvad;
        // A std::string built with an explicit length keeps the NUL bytes that a plain literal
        // would end at.
        std::string fil;
        const char* begynder;
        // The line where reading gave up: a FIDE file with a header, one player and a broken line
        // gives 3.
        long linje;
    } Tilfaelde[] = {
        {"empty", "", "filen er tom", 1},
        {"blank lines only", "\n  \n", "filen er tom", 2},
        {"binary", std::string("PK\x03\x04\0\0", 6), "binær", 1},
        {"a NUL inside", Dsu_Hoved + std::string("1;A\0B;;;;\n", 10), "binær", 2},
        {"unknown layout", "hello world\nfoo bar\n", "ukendt format", 1},
        {"header without a name", "Medlemsnummer;Rating\n1;1500\n", "overskriften har ingen kolonne med navn", 1},
        {"header only", Dsu_Hoved, "ingen spillere", 1},
        {"FIDE cut inside a line", fide + "990100025      O'Riordan, Ao", "filen slutter midt i en linje", 3},
        {"CSV cut inside a quote", Dsu_Hoved + "1;Ib Ek;;\"Klub", "filen slutter midt i en linje", 2},
        {"XML without its end", "<playerslist>\n<player><fideid>1</fideid><name>A</name></player>\n", "filen slutter før", 2},
    };
    for (const auto& t : Tilfaelde) {
        SCOPED_TRACE(t.hvad);
        const Laest l = Laes(t.fil);
        // Compares the beginning only, so the message may go on with details.
        EXPECT_TRUE(l.laesning.afvisning.starts_with(t.begynder)) << l.laesning.afvisning;
        EXPECT_EQ(t.linje, l.laesning.afvist_linje);
    }
}

// The last part between commas goes first and empty parts drop out, so ",alfaifi,Wael ali qasim"
// gives "Wael ali qasim alfaifi". A name without a comma stays as it is.
TEST(Listelaesning, FornavnFoerst)
{
    const std::pair<const char*, const char*> Tilfaelde[] = {
        {"Baekgaard, Soren", "Soren Baekgaard"}, {"Aadya Gowda", "Aadya Gowda"}, {"Ababil", "Ababil"},
        {",alfaifi,Wael ali qasim", "Wael ali qasim alfaifi"}, {"Amar,, Kahtan", "Kahtan Amar"}, {"Ek,", "Ek"},
    };
    for (const auto& [ind, ud] : Tilfaelde) EXPECT_EQ(ud, Fornavn_Foerst(ind)) << ind;
}

}  // namespace
