// The imported list: replaced whole or not at all, told apart when it
// cannot be used, and the look-up's matches and their order.
#include "group/ratingliste_base.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "group/ratingliste_fold.h"
#include "midlertidig_mappe.h"

namespace {

constexpr int Aar = 2027;

Import Importer(const std::string& indhold, const std::string& sti = "liste.db")
{
    std::string kopi = indhold;
    std::FILE* f = ::fmemopen(kopi.data(), kopi.size(), "rb");
    Import i = Importer_Ratingliste(f, "liste.csv", sti, Aar, "2027-01-02 10:00");
    std::fclose(f);
    return i;
}

std::unique_ptr<Ratingliste> Aabn(const std::string& sti = "liste.db")
{
    auto l = Ratingliste::Aabn(sti);
    if (auto* liste = std::get_if<std::unique_ptr<Ratingliste>>(&l)) return std::move(*liste);
    ADD_FAILURE() << Listefejltekst(std::get<Listefejl>(l));
    return nullptr;
}

std::vector<std::string> Navne(const Soegesvar& s)
{
    std::vector<std::string> navne;
    for (const Listespiller& l : s.spillere) navne.push_back(l.navn);
    return navne;
}

const std::string Liste =
    "Nr;Navn;Fødselsdato;Rating;FIDE-ID;Klub\n"
    "1;Peter Jørgensen;01.02.1970;1800;;A\n"
    "2;Peter Jorgensen;1971;1900;4711;B\n"
    "3;Jens Joergensen;;;;C\n"
    "4;Åse Lykkegård;29.02.1964;1702;990100033;D\n"
    "5;Bo Lykke;1971;1702;;E\n"
    "6;Anne Lykke-Hansen;;2100;;F\n";

using Ratinglisten = Midlertidig_Mappe;

TEST_F(Ratinglisten, SoegningerOgDeresRaekkefoelge)
{
    ASSERT_EQ("", Importer(Liste).fejl);
    const auto liste = Aabn();
    ASSERT_TRUE(liste);
    const struct {
        const char* soeg;
        std::vector<std::string> navne;
    } Tilfaelde[] = {
        // strongest first, the unrated last; equal ratings by name
        {"jør", {"Peter Jorgensen", "Peter Jørgensen", "Jens Joergensen"}},
        {"joer", {"Peter Jorgensen", "Peter Jørgensen", "Jens Joergensen"}},
        {"jor pe", {"Peter Jorgensen", "Peter Jørgensen"}},
        {"lykke", {"Anne Lykke-Hansen", "Åse Lykkegård", "Bo Lykke"}},
        {"LYKKEGAARD", {"Åse Lykkegård"}},
        {"hansen anne", {"Anne Lykke-Hansen"}},
        {"990100033", {"Åse Lykkegård"}},
        {"4", {"Åse Lykkegård"}},        // the federation's number
        {"4711", {"Peter Jorgensen"}},   // a FIDE ID
        {"4711 jens", {}},
        {"gård", {}},
        // several words: each its own word of the name, in any order
        {"pe jør", {"Peter Jorgensen", "Peter Jørgensen"}},
        {"lykke han", {"Anne Lykke-Hansen"}},
        {"jør zz", {}},            // a word that begins no word
        {"lykke lykke", {}},       // two words need two name words
        {"j jør", {"Jens Joergensen"}},
        {"jør j", {"Jens Joergensen"}},
        {"l lykke", {}},
        {"a lykke", {"Anne Lykke-Hansen", "Åse Lykkegård"}},
        {"lykke b", {"Bo Lykke"}},
    };
    for (const auto& t : Tilfaelde) {
        const Soegesvar s = liste->Soeg(t.soeg, 10);
        EXPECT_EQ(t.navne, Navne(s)) << t.soeg;
        EXPECT_EQ(static_cast<long>(t.navne.size()), s.antal) << t.soeg;
        EXPECT_FALSE(s.for_kort);
    }
    EXPECT_TRUE(liste->Soeg("l", 10).for_kort);
    EXPECT_TRUE(liste->Soeg("  ", 10).for_kort);
    const Soegesvar to = liste->Soeg("lykke", 2);
    EXPECT_EQ(3, to.antal) << "the count holds every match, not only those returned";
    EXPECT_EQ(2U, to.spillere.size());
}

TEST_F(Ratinglisten, PrefiksMedMangeOrdGiverDeStaerkesteOgDetFuldeAntal)
{
    // more words than the look-up scans begin with "ha": the stored
    // strongest and count must agree with a plain reading
    std::string csv = "Navn;Rating\n";
    for (int i = 0; i < 1500; ++i)
        csv += "Hans" + std::to_string(i) + " Hansen;" + std::to_string(1000 + (i * 7919) % 2000) + "\n";
    csv += "Ole Hald;3000\nIb Ek;3000\n";
    ASSERT_EQ("", Importer(csv).fejl);
    const auto liste = Aabn();
    ASSERT_TRUE(liste);
    for (const char* soeg : {"ha", "han", "hans", "hansen"}) {
        SCOPED_TRACE(soeg);
        const Soegesvar s = liste->Soeg(soeg, 50);
        const bool hald = std::string_view(soeg) == "ha";
        EXPECT_EQ(1500 + (hald ? 1 : 0), s.antal);
        ASSERT_EQ(50U, s.spillere.size());
        if (hald) {
            EXPECT_EQ("Ole Hald", s.spillere[0].navn);
        }
        for (std::size_t i = 1; i < s.spillere.size(); ++i)
            EXPECT_FALSE(Staerkere(s.spillere[i], s.spillere[i - 1])) << i;
        const Soegesvar alle = liste->Soeg(soeg, 2000);
        EXPECT_EQ(s.antal, alle.antal);
        for (std::size_t i = 0; i < s.spillere.size(); ++i) EXPECT_EQ(alle.spillere[i].navn, s.spillere[i].navn);
    }
    // two words of many each, one the beginning of the other: the
    // strongest that match and every one counted
    const Soegesvar to_ord = liste->Soeg("hansen hans", 5);
    EXPECT_EQ(1500, to_ord.antal);
    EXPECT_EQ(Navne(liste->Soeg("hans", 5)), Navne(to_ord));
}

TEST_F(Ratinglisten, OrdAfMangeDerSjaeldentMoedesFindesBlandtDeSvageste)
{
    // many strong players first, so the strongest hold no match of the two
    std::string csv = "Navn;Rating\n";
    for (int i = 0; i < 21000; ++i) csv += "Hans" + std::to_string(i) + " Ek;2500\n";
    for (int i = 0; i < 1200; ++i) csv += "Bo" + std::to_string(i) + " Hansen;" + std::to_string(1000 + i) + "\n";
    csv += "Hans Hansen;1100\n";
    ASSERT_EQ("", Importer(csv).fejl);
    const auto liste = Aabn();
    ASSERT_TRUE(liste);
    const Soegesvar s = liste->Soeg("hans hansen", 10);
    EXPECT_EQ(1, s.antal);
    EXPECT_EQ((std::vector<std::string>{"Hans Hansen"}), Navne(s));
    const Soegesvar b = liste->Soeg("hansen b", 10);
    EXPECT_EQ(1200, b.antal);
    EXPECT_EQ("Bo1199 Hansen", b.spillere.at(0).navn);
}

// A list where a few words, each the beginning of the next, make up most
// names, so every beginning of them is one of many and the look-up works
// from the stored sets; a few rare words are read in the index instead.
struct Spiller_I_Listen {
    std::string navn;
    int rating;
};

std::vector<Spiller_I_Listen> Ordrig_Liste()
{
    const char* Ord[] = {"An", "Ana", "Anna", "Andersen", "Han", "Hans", "Hansen", "Bo", "Berg", "Bent", "Zola", "Anker"};
    const int Vaegt[] = {12, 8, 8, 6, 6, 10, 10, 8, 6, 6, 1, 1};
    std::vector<const char*> pose;
    for (std::size_t i = 0; i < std::size(Ord); ++i) pose.insert(pose.end(), static_cast<std::size_t>(Vaegt[i]), Ord[i]);
    std::vector<Spiller_I_Listen> liste;
    unsigned tal = 7;
    const auto naeste = [&](unsigned n) { return (tal = tal * 1103515245U + 12345U) / 65536U % n; };
    for (int i = 0; i < 6000; ++i) {
        std::string navn = pose[naeste(static_cast<unsigned>(pose.size()))];
        for (unsigned ord = 1 + naeste(3); ord > 0; --ord) navn += std::string(" ") + pose[naeste(static_cast<unsigned>(pose.size()))];
        // ratings repeat, so many ties are settled by the name; some unrated
        const unsigned r = naeste(40);
        liste.push_back({navn, r < 4 ? 0 : static_cast<int>(1000 + 50 * r)});
    }
    return liste;
}

// What every look-up must give: each player read and checked, strongest first.
std::vector<std::string> Alle_Der_Passer(const std::vector<Spiller_I_Listen>& liste, const std::string& soeg)
{
    std::vector<Listespiller> fundne;
    for (const Spiller_I_Listen& s : liste)
        if (Ordene_Passer(Foldede_Ord(soeg), Foldede_Ord(s.navn))) {
            Listespiller l;
            l.navn = s.navn;
            l.rating = s.rating;
            fundne.push_back(l);
        }
    std::stable_sort(fundne.begin(), fundne.end(), Staerkere);
    std::vector<std::string> navne;
    for (const Listespiller& l : fundne) navne.push_back(l.navn);
    return navne;
}

TEST_F(Ratinglisten, FlereOrdGiverDeSammeSomAtLaeseHverSpiller)
{
    const std::vector<Spiller_I_Listen> spillere = Ordrig_Liste();
    std::string csv = "Navn;Rating\n";
    for (const Spiller_I_Listen& s : spillere) csv += s.navn + ";" + (s.rating ? std::to_string(s.rating) : "") + "\n";
    ASSERT_EQ("", Importer(csv).fejl);
    const auto liste = Aabn();
    ASSERT_TRUE(liste);
    const char* Tilfaelde[] = {
        "an", "an an", "an an an", "an ana", "ana an", "an anna", "an ana anna", "anna ann",
        "hans hansen", "hansen hans", "han hans hansen", "ha ha ha ha",
        "a an", "a a an", "b be", "h bo", "an be", "bo bo", "an ber hans",
        "an zz", "zz an", "zola", "zola an", "anker an", "anker anker",
        "andersen anna hansen", "a b h an", "anden", "an q",
    };
    for (const char* soeg : Tilfaelde) {
        SCOPED_TRACE(soeg);
        const std::vector<std::string> ventet = Alle_Der_Passer(spillere, soeg);
        const Soegesvar alle = liste->Soeg(soeg, spillere.size());
        EXPECT_EQ(static_cast<long>(ventet.size()), alle.antal);
        EXPECT_EQ(ventet, Navne(alle));
        // the window asks for a few, and the count is still of them all
        const Soegesvar faa = liste->Soeg(soeg, 10);
        EXPECT_EQ(static_cast<long>(ventet.size()), faa.antal);
        EXPECT_EQ(std::vector<std::string>(ventet.begin(), ventet.begin() + static_cast<long>(std::min<std::size_t>(10, ventet.size()))),
                  Navne(faa));
    }
}

TEST_F(Ratinglisten, EnAfvistFilEfterladerDenGamleListeHel)
{
    ASSERT_EQ("", Importer(Liste).fejl);
    const Import afvist = Importer("Nr;Rating\n1;1500\n");
    EXPECT_FALSE(afvist.fejl.empty());
    EXPECT_EQ(1, afvist.fejllinje);
    const auto liste = Aabn();
    ASSERT_TRUE(liste);
    const Listeoplysninger o = liste->Oplysninger();
    EXPECT_EQ(6, o.antal);
    EXPECT_EQ("liste.csv", o.fil);
    EXPECT_EQ("forbundsliste (CSV)", o.art);
    EXPECT_EQ("2027-01-02 10:00", o.tidspunkt);
    EXPECT_EQ(1U, liste->Soeg("åse", 5).spillere.size());
}

TEST_F(Ratinglisten, EnListeDerIkkeKanBrugesSigerHvorfor)
{
    std::ofstream("skrald.db") << "dette er ingen database, men tekst nok til at ligne en fil af en vis størrelse";
    {
        sqlite3* db = nullptr;
        sqlite3_open("gammel.db", &db);
        sqlite3_exec(db, "CREATE TABLE spiller(navn TEXT); PRAGMA user_version = 0;", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    ASSERT_EQ("", Importer(Liste, "hel.db").fejl);
    {
        std::fstream f("halv.db", std::ios::out | std::ios::binary);
        std::ifstream hel("hel.db", std::ios::binary);
        std::string indhold((std::istreambuf_iterator<char>(hel)), {});
        f << indhold.substr(0, 100) << std::string(indhold.size() - 100, '\xAA');
    }
    const std::pair<const char*, Listefejl> Tilfaelde[] = {
        {"findes-ikke.db", Listefejl::Mangler}, {"skrald.db", Listefejl::Beskadiget},
        {"gammel.db", Listefejl::Gammelt_Format}, {"", Listefejl::Ingen_Sti},
    };
    for (const auto& [sti, fejl] : Tilfaelde) {
        const auto l = Ratingliste::Aabn(sti);
        ASSERT_TRUE(std::holds_alternative<Listefejl>(l)) << sti;
        EXPECT_EQ(fejl, std::get<Listefejl>(l)) << sti;
    }
    // another run in the middle of writing to it
    sqlite3* skriver = nullptr;
    sqlite3_open("hel.db", &skriver);
    sqlite3_exec(skriver, "BEGIN EXCLUSIVE; UPDATE oplysning SET vaerdi = 0 WHERE noegle = 'antal';", nullptr, nullptr,
                 nullptr);
    const auto laast = Ratingliste::Aabn("hel.db");
    ASSERT_TRUE(std::holds_alternative<Listefejl>(laast));
    EXPECT_EQ(Listefejl::Optaget, std::get<Listefejl>(laast));
    sqlite3_exec(skriver, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(skriver);
    EXPECT_TRUE(std::holds_alternative<std::unique_ptr<Ratingliste>>(Ratingliste::Aabn("hel.db")));
    // a list damaged past its header opens, and its look-ups find nothing
    // rather than crash
    auto halv = Ratingliste::Aabn("halv.db");
    if (auto* l = std::get_if<std::unique_ptr<Ratingliste>>(&halv)) {
        EXPECT_EQ(0, (*l)->Soeg("lykke", 5).antal);
    }
}

// Damage past the first page leaves the header and the table of tables
// whole, so the list opens; every look-up must then say it is damaged
// instead of answering as if no player matched.
TEST_F(Ratinglisten, EnListeSkadetEfterFoersteSideSigerDetVedHvertOpslag)
{
    ASSERT_EQ("", Importer(Liste, "hel.db").fejl);
    std::ifstream hel("hel.db", std::ios::binary);
    std::string indhold((std::istreambuf_iterator<char>(hel)), {});
    ASSERT_GT(indhold.size(), 100U);
    const std::size_t side = static_cast<unsigned char>(indhold[16]) * 256U + static_cast<unsigned char>(indhold[17]);
    ASSERT_LT(side, indhold.size());
    std::ofstream("skadet.db", std::ios::binary) << indhold.substr(0, side) << std::string(indhold.size() - side, '\xAA');
    const auto liste = Aabn("skadet.db");
    ASSERT_TRUE(liste);
    for (const char* soeg : {"lykke", "peter jør", "4711"}) {
        const Soegesvar svar = liste->Soeg(soeg, 5);
        EXPECT_EQ(Listefejl::Beskadiget, svar.fejl) << soeg;
        EXPECT_TRUE(svar.spillere.empty()) << soeg;
    }
    const auto hel_liste = Aabn("hel.db");
    ASSERT_TRUE(hel_liste);
    EXPECT_EQ(Listefejl::Ingen, hel_liste->Soeg("lykke", 5).fejl);
}

TEST_F(Ratinglisten, OpslagTilTurneringsfilen)
{
    ASSERT_EQ("", Importer(Liste).fejl);
    const auto liste = Aabn();
    ASSERT_TRUE(liste);
    ASSERT_TRUE(liste->Med_Fide_Id(4711));
    EXPECT_EQ("Peter Jorgensen", liste->Med_Fide_Id(4711)->navn);
    EXPECT_FALSE(liste->Med_Fide_Id(2));
    ASSERT_TRUE(liste->Med_Nr(2));
    EXPECT_EQ(4711, liste->Med_Nr(2)->fide_id);
    EXPECT_EQ(2U, liste->Med_Navn("PETER JOERGENSEN").size()) << "Jørgensen and Jorgensen fold alike";
    EXPECT_EQ(1U, liste->Med_Navn("Åse Lykkegaard").size());
    EXPECT_TRUE(liste->Med_Navn("Åse").empty());
}

TEST(Soegeraekke, SomVinduetViserDen)
{
    Listespiller s;
    s.navn = "Åse Lykkegård";
    s.dag = 29, s.maaned = 2, s.aar = 1964;
    s.rating = 1702;
    s.klub = "Skak; Hygge og Co";
    s.nr = 500245;
    s.inaktiv = true;
    EXPECT_EQ("Åse Lykkegård               29.02.1964 1702 Skak; Hygge og C 500245     i", Soegeraekke(s));
    s.dag = 0, s.rating = 0, s.nr = 0, s.fide_id = 7, s.inaktiv = false;
    EXPECT_EQ("Åse Lykkegård               1964            Skak; Hygge og C 7           ", Soegeraekke(s));
}

}  // namespace
