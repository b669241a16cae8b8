/*
 * Checks how a group of players is written to, loaded from and erased with its file of
 * fixed-length records, and which changes count as entered data. Ny_Gruppe builds a group in
 * memory, a save puts it on disk, and the bytes found there are compared with an image built by
 * hand or loaded back into a second group with other filler. The byte helpers damage such an image
 * before a load, and Aftryk shows whether a refused load left its target alone. Most file tests
 * reuse the name TEST.TUR, so a later write replaces an earlier one and the order of steps
 * matters.
 */
#include "group/gruppefil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "midlertidig_mappe.h"

namespace {

namespace fs = std::filesystem;
// Length of one record on disk, which is also the size of a Spiller in memory. The file sizes
// below are multiples of it: 23 records of 238 bytes make 5474.
constexpr std::size_t Post = Spillerstoerrelse;

template <typename T>
std::string Bytes(const T& t)
{
    // The explicit length keeps zero bytes in the string, where a plain C string would end at the
    // first one. Padding and unused characters are included, so this suits types that hold their
    // data in place, not types that point to it.
    return {reinterpret_cast<const char*>(&t), sizeof t};
}

// Every field of the group, byte for byte, to tell whether a load touched it.
std::string Aftryk(const Gruppe_Type& g)
{
    // Spillertabel.post takes in the whole table, also the records beyond the players in use.
    // Gruppefil is appended as text, since the raw bytes of a std::string object hold pointers and
    // not dependable content.
    return Bytes(g.Turneringstype) + Bytes(g.Resultattype) + Bytes(g.Korrektion) + Bytes(g.Antal_Spillere) +
           Bytes(g.Antal_Partier) + Bytes(g.Antal_Runder) + Bytes(g.Mulige_Point) + Bytes(g.Registrerede_Points) +
           Bytes(g.Ikke_Ratede_Partier) + Bytes(g.Ratede_Points) + Bytes(g.Hoejeste_Score) + Bytes(g.Max_Rating) +
           Bytes(g.Min_Rating) + Bytes(g.Gruppenavn) + Bytes(g.Turneringsnavn) +
           Bytes(g.Fil_Aaben) + Bytes(g.Spillertabel.post) + Bytes(g.Aktuel_Spiller) + Bytes(g.Spillernummer) +
           Bytes(g.Naeste_Spiller) + g.Gruppefil;
}

// A group whose records are full of distinct bytes, the bytes behind the end
// of every short string included, with the names and opponents that make a
// sound group of its kind.
std::unique_ptr<Gruppe_Type> Ny_Gruppe(std::string_view type, int spillere, int runder, unsigned froe = 1)
{
    // The parameter spillere sets nothing but the count. The whole table is filled whatever its
    // value, because a single-player group writes 22 player records although its count is 1.
    auto g = std::make_unique<Gruppe_Type>();
    for (int i = 1; i <= Spillertabel_Stoerrelse; ++i) {
        Spiller& s = g->Spillertabel[i];
        auto* b = reinterpret_cast<std::uint8_t*>(&s);
        // The sum wraps at 256 and shifts with the seed: byte 0 of record 1 is 37 + 31 = 68 with
        // seed 1 and 105 with seed 2. Loading a seed 1 file into a seed 2 group therefore shows up
        // any byte that was not taken over.
        for (std::size_t j = 0; j < Post; ++j) b[j] = static_cast<std::uint8_t>(froe * 37 + i * 31 + j * 7);
        s.Navn.Laengde = 0;
        s.Navn = "Spiller " + std::to_string(i);
        for (int k = 1; k <= Max_Runder; ++k) {
            // These strings hold one character, so the filler's length bytes must be brought down
            // to 0 or 1. A load cuts longer lengths to the maximum, and a saved group would then
            // not come back byte for byte. Result and colour get opposite lengths, so both empty
            // and filled fields occur.
            s.Resultat[k].Laengde = static_cast<std::uint8_t>((i + k) % 2);
            s.Farve[k].Laengde = static_cast<std::uint8_t>((i + k + 1) % 2);
            // Stays below 100, the first opponent number a load refuses in a round in use. Player
            // 80 in round 19 gets 99, the highest that the tests below load from such a round.
            s.Modstander[k] = static_cast<std::int16_t>((i + k) % 100);
        }
        // The setting copies start out empty in the records. What the file holds there must come
        // from the group's own settings at the time of saving.
        s.Turneringstype.Laengde = s.Resultattype.Laengde = s.Korrektion.Laengde = s.Kandidat.Laengde = 0;
    }
    g->Turneringstype = type;
    g->Resultattype = "E";
    g->Korrektion = "J";
    g->Antal_Spillere = static_cast<std::int16_t>(spillere);
    g->Antal_Partier = static_cast<std::uint8_t>(runder);
    g->Antal_Runder = static_cast<std::uint8_t>(runder);
    g->Gruppenavn = "TEST";
    g->Turneringsnavn = "Cup";
    return g;
}

std::string Post_Nr(const std::string& fil, int nummer)
{
    // Records count from 1, so record 5 starts at byte 4 * 238 = 952. A number past the end of the
    // string makes substr throw, except just at the end, where it gives an empty string.
    return fil.substr(static_cast<std::size_t>(nummer - 1) * Post, Post);
}

// The eight setting bytes at the head of a record: type, result type,
// games, rounds and correction, each string one character long.
std::string Indstillinger(char type, char resultattype, int partier, int runder, char korrektion)
{
    // The offsets used in the tests follow from this order: 0 is the length of the type and 1 its
    // character, 4 the games, 5 the rounds, 6 the length of the correction and 7 its character.
    // The player's name field starts right behind, at 8.
    return {'\x01', type, '\x01', resultattype, static_cast<char>(partier), static_cast<char>(runder), '\x01', korrektion};
}

void Saet_Byte(std::string& fil, int post, std::size_t offset, int vaerdi)
{
    // The record counts from 1 but the offset from 0. Nothing checks the position, so the string
    // must already hold that record. The cast keeps the low eight bits, which is how 255 fits.
    fil[static_cast<std::size_t>(post - 1) * Post + offset] = static_cast<char>(vaerdi);
}

void Saet_Modstander(std::string& fil, int post, int runde, int vaerdi)
{
    // Rounds count from 1 and take two bytes each, low byte first. 30000 is 0x7530 and is stored
    // as 0x30, 0x75; -1 becomes 0xFF, 0xFF.
    const std::size_t offset = offsetof(Spiller, Modstander) + static_cast<std::size_t>(runde - 1) * 2;
    Saet_Byte(fil, post, offset, vaerdi & 0xFF);
    Saet_Byte(fil, post, offset + 1, (vaerdi >> 8) & 0xFF);
}

class Gruppefil_Test : public Midlertidig_Mappe {
protected:
    // The file a group of that kind writes.
    static std::string Fil_Af(std::string_view type, int spillere, int runder)
    {
        // Static, so that lambdas without a captured test object can call it. It leaves TEST.TUR
        // behind in the directory, and several tests count on that file being there, while others
        // overwrite it with changed bytes.
        auto g = Ny_Gruppe(type, spillere, runder);
        Gem_Gruppe_Som("TEST.TUR", *g);
        return Indhold("TEST.TUR");
    }
};

TEST_F(Gruppefil_Test, AMonradGroupOfFourWritesItsRecordsAndTheNameRecord)
{
    auto g = Ny_Gruppe("M", 4, 3);
    std::string forventet;
    // The image is put together before the save, because saving also writes the setting copies and
    // the name record into the group itself. The first eight bytes of each record are replaced by
    // the settings; the rest must reach the disk untouched.
    for (int i = 1; i <= 4; ++i) forventet += Bytes(g->Spillertabel[i]).replace(0, 8, Indstillinger('M', 'E', 3, 3, 'J'));
    // the name record repeats record 4; behind "Cup" lie the bytes of player 4's name field
    const std::string navnepost = Post_Nr(forventet, 4).replace(8, 4, "\x03" "Cup");
    // Four players thus give five records. The four replaced bytes are the length 3 and the
    // letters of the name. The literal is split in two because C would otherwise be read as a
    // further hex digit of the escape.
    forventet += navnepost;

    Gem_Gruppe(*g);
    const std::string fil = Indhold("TEST.TUR");
    ASSERT_EQ(5 * Post, fil.size());
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(Post_Nr(forventet, r), Post_Nr(fil, r)) << "record " << r;
    EXPECT_EQ(navnepost, Bytes(g->Aktuel_Spiller)) << "the write buffer holds the name record";
    // The tournament name goes into the write buffer and must not leak into the table, where
    // record 4 still belongs to its player.
    EXPECT_EQ("Spiller 4", g->Spillertabel[4].Navn.tekst());
}

TEST_F(Gruppefil_Test, ASinglePlayerGroupAlwaysWritesTwentyThreeRecords)
{
    auto g = Ny_Gruppe("E", 1, 5);
    g->Resultattype = "T";
    g->Korrektion = "";  // an empty setting copies only its length byte
    std::string forventet;
    for (int i = 1; i <= 22; ++i) {
        std::string post = Bytes(g->Spillertabel[i]);
        // With an empty correction the length at offset 6 becomes 0 and the character at offset 7
        // keeps what it had. In record 1 that is 37 + 31 + 7 * 7 = 117.
        const char bag_korrektion = post[7];
        forventet += post.replace(0, 8, Indstillinger('E', 'T', 5, 5, bag_korrektion)).replace(6, 1, 1, '\0');
    }
    forventet += Post_Nr(forventet, 22).replace(8, 4, "\x03" "Cup");

    Gem_Gruppe(*g);
    const std::string fil = Indhold("TEST.TUR");
    ASSERT_EQ(5474u, fil.size());
    for (int r = 1; r <= 23; ++r) EXPECT_EQ(Post_Nr(forventet, r), Post_Nr(fil, r)) << "record " << r;

    auto hentet = Ny_Gruppe("", 0, 0, 2);
    ASSERT_EQ(Indlaesning::Indlaest, Hent_Gruppefil("TEST.TUR", Hentes_Til::Rettelse, *hentet).udfald);
    // For this type the count is not the number of records less one, which would give 22. The 23
    // records are a fixed size, and the load must come back to 1.
    EXPECT_EQ(1, hentet->Antal_Spillere);
    EXPECT_EQ(5, hentet->Antal_Partier);
}

// A saved group loads back field for field, and saving it again writes the
// same bytes: every file the program writes loads.
TEST_F(Gruppefil_Test, EveryKindOfGroupComesBackAsItWasSaved)
{
    struct Slags {
        std::string_view type;
        int spillere, runder;
    };
    // Most pairs sit on the limits that the damaged files below step over: 3 and 20 players for A,
    // 12 for D, 4 and 80 for M, and 0 and 22 rounds.
    const Slags slags[] = {{"A", 3, 3}, {"A", 20, 19}, {"D", 12, 22}, {"M", 4, 2}, {"M", 80, 19}, {"E", 1, 19},
                           {"A", 4, 0}, {"M", 9, 22}};
    for (const auto& [type, spillere, runder] : slags) {
        SCOPED_TRACE(std::string(type) + " " + std::to_string(spillere) + "/" + std::to_string(runder));
        auto g = Ny_Gruppe(type, spillere, runder);
        Gem_Gruppe_Som("TEST.TUR", *g);
        const std::string fil = Indhold("TEST.TUR");

        // The target starts with other settings, a longer tournament name and another seed, so a
        // value the load forgot to set cannot pass by chance.
        auto hentet = Ny_Gruppe("M", 7, 7, 2);
        hentet->Turneringsnavn = "En helt anden turnering";
        ASSERT_EQ(Indlaesning::Indlaest, Hent_Gruppefil("TEST.TUR", Hentes_Til::Rettelse, *hentet).udfald);
        // The number of player records in the file, which is also where the name record lies:
        // record n + 1, both on disk and in the table after a load.
        const int n = type == "E" ? 22 : spillere;
        EXPECT_TRUE(hentet->Fil_Aaben);
        EXPECT_EQ(spillere, hentet->Antal_Spillere);
        EXPECT_EQ(type, hentet->Turneringstype.tekst());
        EXPECT_EQ("E", hentet->Resultattype.tekst());
        EXPECT_EQ("J", hentet->Korrektion.tekst());
        EXPECT_EQ(runder, hentet->Antal_Partier);
        EXPECT_EQ(runder, hentet->Antal_Runder);
        EXPECT_EQ("Cup", hentet->Turneringsnavn.tekst());
        // This works because g has been saved by now and its records carry the setting copies,
        // just as the loaded ones do. Before the save they would differ in the first eight bytes.
        for (int i = 1; i <= n; ++i) EXPECT_EQ(Bytes(g->Spillertabel[i]), Bytes(hentet->Spillertabel[i])) << i;
        EXPECT_EQ(Bytes(g->Aktuel_Spiller), Bytes(hentet->Spillertabel[n + 1]));
        EXPECT_EQ(Bytes(g->Aktuel_Spiller), Bytes(hentet->Aktuel_Spiller));

        Gem_Gruppe(*hentet);
        EXPECT_TRUE(fil == Indhold("TEST.TUR")) << "saving the loaded group changed the file";
    }
}

TEST_F(Gruppefil_Test, SettingsComeFromTheFirstRecordOnly)
{
    std::string fil = Fil_Af("M", 80, 19);
    ASSERT_EQ(81 * Post, fil.size());
    const std::string anden = Indstillinger('A', 'T', 7, 9, 'N');
    // Offset Post is the first byte of record 2. The new settings are well formed but contradict
    // record 1, so a load that took them from any later record would give other values or refuse
    // 80 players of type A.
    fil.replace(Post, 8, anden);
    Skriv_Indhold("TEST.TUR", fil);
    auto g = Ny_Gruppe("", 0, 0, 2);
    ASSERT_EQ(Indlaesning::Indlaest, Hent_Gruppefil("TEST.TUR", Hentes_Til::Rettelse, *g).udfald);
    EXPECT_EQ(80, g->Antal_Spillere);
    EXPECT_EQ("M", g->Turneringstype.tekst());
    EXPECT_EQ("E", g->Resultattype.tekst());
    EXPECT_EQ(19, g->Antal_Runder);
    EXPECT_EQ(anden, Bytes(g->Spillertabel[2]).substr(0, 8)) << "the record itself keeps its copies";
}

struct Fejlfil {
    const char* hvad;
    // A function and not a finished string, so the file is built when its case runs. Building it
    // writes an undamaged TEST.TUR on the way.
    std::function<std::string()> fil;
    Indlaesning udfald;
};

// Each damaged file is refused with its reason and leaves the group exactly
// as it was, through the file and from bytes alike.
TEST_F(Gruppefil_Test, ADamagedFileIsRefusedAndChangesNothing)
{
    using enum Indlaesning;
    // Gives back a function that saves a sound group, reads its bytes and applies one change, so
    // each such case has a single fault. The captures are copies, and the string_view stays valid
    // because it points to a literal.
    auto aendret = [](std::string_view type, int spillere, int runder, std::function<void(std::string&)> aendring) {
        return [=] {
            std::string fil = Fil_Af(type, spillere, runder);
            aendring(fil);
            return fil;
        };
    };
    // Repeats the first record of a sound group, which gives any number of records without a group
    // of that size. The last one counts as the name record, so 3 records mean 2 players and 82
    // mean 81.
    auto poster = [](int antal, std::string_view type, int spillere) {
        return [=] {
            const std::string post = Post_Nr(Fil_Af(type, spillere, 3), 1);
            std::string fil;
            for (int i = 0; i < antal; ++i) fil += post;
            return fil;
        };
    };
    // The order of the load's checks shows here: 101 records are refused for their number,
    // although 100 players would be impossible for type M as well, while 100 records get as far as
    // the player count.
    const Fejlfil tilfaelde[] = {
        {"no records", [] { return std::string(); }, Ingen_Poster},
        {"101 records", poster(101, "M", 80), For_Mange_Poster},
        {"99 Monrad players", poster(100, "M", 80), Umuligt_Spillerantal},
        {"type X", aendret("A", 4, 3, [](std::string& f) { Saet_Byte(f, 1, 1, 'X'); }), Ukendt_Turneringstype},
        {"type in lower case", aendret("A", 4, 3, [](std::string& f) { Saet_Byte(f, 1, 1, 'a'); }), Ukendt_Turneringstype},
        {"type empty", aendret("A", 4, 3, [](std::string& f) { Saet_Byte(f, 1, 0, 0); }), Ukendt_Turneringstype},
        {"all-vs-all of 2", poster(3, "A", 4), Umuligt_Spillerantal},
        {"all-vs-all of 21", poster(22, "A", 4), Umuligt_Spillerantal},
        {"double all-vs-all of 13", poster(14, "D", 4), Umuligt_Spillerantal},
        {"Monrad of 3", poster(4, "M", 4), Umuligt_Spillerantal},
        {"Monrad of 81", poster(82, "M", 4), Umuligt_Spillerantal},
        {"single player in 22 records", poster(22, "E", 1), Umuligt_Spillerantal},
        {"single player in 24 records", poster(24, "E", 1), Umuligt_Spillerantal},
        {"23 rounds", aendret("M", 4, 3, [](std::string& f) { Saet_Byte(f, 1, 5, 23); }), Umuligt_Rundeantal},
        {"255 rounds", aendret("M", 4, 3, [](std::string& f) { Saet_Byte(f, 1, 5, 255); }), Umuligt_Rundeantal},
        {"23 games", aendret("M", 4, 3, [](std::string& f) { Saet_Byte(f, 1, 4, 23); }), Umuligt_Rundeantal},
        {"opponent 100", aendret("M", 4, 3, [](std::string& f) { Saet_Modstander(f, 2, 1, 100); }), Ugyldig_Modstander},
        {"opponent -1 in the last round",
         aendret("M", 4, 3, [](std::string& f) { Saet_Modstander(f, 4, 3, -1); }), Ugyldig_Modstander},
        {"opponent 30000 of the single player",
         aendret("E", 1, 22, [](std::string& f) { Saet_Modstander(f, 1, 22, 30000); }), Ugyldig_Modstander},
    };
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(t.hvad);
        const std::string fil = t.fil();
        // Must come after the call above, which has left the sound file under the same name.
        Skriv_Indhold("TEST.TUR", fil);
        auto g = Ny_Gruppe("A", 5, 5, 3);
        const std::string foer = Aftryk(*g);
        EXPECT_EQ(t.udfald, Hent_Gruppefil("TEST.TUR", Hentes_Til::Rettelse, *g).udfald);
        EXPECT_TRUE(foer == Aftryk(*g)) << "the group was touched";
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(fil.data());
        // Runs on the same group as the load from the file, so it also depends on that first
        // refusal having changed nothing.
        EXPECT_EQ(t.udfald, Indlaes_Gruppe_Fra_Bytes({bytes, fil.size()}, *g));
        EXPECT_TRUE(foer == Aftryk(*g)) << "the group was touched";
        EXPECT_TRUE(fil == Indhold("TEST.TUR")) << "the file was touched";
    }
}

// What lies outside the rounds and players in use is no concern of the load,
// and a length byte beyond its field is read as the field's maximum.
TEST_F(Gruppefil_Test, OddBytesOutsideWhatIsUsedStillLoad)
{
    struct Tilfaelde {
        const char* hvad;
        std::function<void(std::string&)> aendring;
        std::function<void(const Gruppe_Type&)> kontrol;
    };
    // Each change is made to a file of type A with 4 players and 3 rounds, so round 4 is out of
    // use and record 5 is the name record. In record 3 the filler gave the first result length 0;
    // the expected 1 can therefore come only from the 200 being cut to the maximum.
    const Tilfaelde tilfaelde[] = {
        {"opponent 100 in a round above the rounds in use", [](std::string& f) { Saet_Modstander(f, 2, 4, 100); },
         [](const Gruppe_Type& g) { EXPECT_EQ(100, g.Spillertabel[2].Modstander[4]); }},
        {"opponent 100 in the name record", [](std::string& f) { Saet_Modstander(f, 5, 1, 100); },
         [](const Gruppe_Type&) {}},
        {"rounds unlike the schedule's", [](std::string& f) { Saet_Byte(f, 1, 5, 22); },
         [](const Gruppe_Type& g) { EXPECT_EQ(22, g.Antal_Runder); }},
        {"a type two characters long", [](std::string& f) { Saet_Byte(f, 1, 0, 2); },
         [](const Gruppe_Type& g) {
             EXPECT_EQ("A", g.Turneringstype.tekst());
             // The cut applies to the record in the table too, not just to the group's own
             // setting.
             EXPECT_EQ(1, g.Spillertabel[1].Turneringstype.Laengde);
         }},
        {"a result 200 characters long", [](std::string& f) { Saet_Byte(f, 3, offsetof(Spiller, Resultat), 200); },
         [](const Gruppe_Type& g) { EXPECT_EQ(1, g.Spillertabel[3].Resultat[1].Laengde); }},
        {"a tournament name 255 characters long", [](std::string& f) { Saet_Byte(f, 5, offsetof(Spiller, Navn), 255); },
         [](const Gruppe_Type& g) {
             // The name field holds 40 characters. The first three are the saved name, and the
             // other 37 are the bytes of player 4's name field that lay behind it.
             EXPECT_EQ(40u, g.Turneringsnavn.tekst().size());
             EXPECT_EQ(40, g.Aktuel_Spiller.Navn.Laengde);
         }},
    };
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(t.hvad);
        std::string fil = Fil_Af("A", 4, 3);
        t.aendring(fil);
        Skriv_Indhold("TEST.TUR", fil);
        auto g = Ny_Gruppe("", 0, 0, 2);
        ASSERT_EQ(Indlaesning::Indlaest, Hent_Gruppefil("TEST.TUR", Hentes_Til::Rettelse, *g).udfald);
        EXPECT_EQ(4, g->Antal_Spillere);
        t.kontrol(*g);
    }
}

// A file cut short (a copy broken off) is refused for the screens as for the
// command line, and neither the group nor the file changes.
TEST_F(Gruppefil_Test, AFileCutShortIsRefusedAndChangesNothing)
{
    // What counts is that the length is no multiple of 238. Five records and one byte are 1191
    // bytes, which leaves a remainder of 1.
    const std::string fil = Fil_Af("A", 4, 3) + "x";
    Skriv_Indhold("TEST.TUR", fil);
    auto g = Ny_Gruppe("A", 5, 5, 3);
    const std::string foer = Aftryk(*g);
    for (const Hentes_Til til : {Hentes_Til::Rettelse, Hentes_Til::Laesning}) {
        const Hentning hentet = Hent_Gruppefil("TEST.TUR", til, *g);
        EXPECT_EQ(Indlaesning::Ufuldstaendig_Post, hentet.udfald);
        EXPECT_EQ("ikke en gruppefil: længden er ikke et helt antal spillerposter på 238 byte", hentet.aarsag);
        EXPECT_TRUE(foer == Aftryk(*g));
    }
    EXPECT_TRUE(fil == Indhold("TEST.TUR"));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(fil.data());
    EXPECT_EQ(Indlaesning::Ufuldstaendig_Post, Indlaes_Gruppe_Fra_Bytes({bytes, fil.size()}, *g));
    EXPECT_TRUE(foer == Aftryk(*g));
}

TEST_F(Gruppefil_Test, AFileThatCannotBeOpenedForWritingIsItsRunTimeError)
{
    auto g = Ny_Gruppe("A", 4, 3);
    // The run-time error ends the process, so the call runs in a child process, and the test
    // checks its exit code and error text. No file exists yet, which is error 2; a directory of
    // that name or a file without write permission is error 5.
    EXPECT_EXIT(Hent_Gruppefil("TEST.TUR", Hentes_Til::Rettelse, *g).udfald, ::testing::ExitedWithCode(2), "Runtime error 2");
    fs::create_directory("TEST.TUR");
    EXPECT_EXIT(Hent_Gruppefil("TEST.TUR", Hentes_Til::Rettelse, *g).udfald, ::testing::ExitedWithCode(5), "Runtime error 5");
    fs::remove("TEST.TUR");
    // Where permissions do not bind, as for root, a read-only file still opens for writing and the
    // last case could not fail.
    if (!Rettigheder_Binder()) return;
    const std::string fil = Fil_Af("A", 4, 3);
    fs::permissions("TEST.TUR", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EXIT(Hent_Gruppefil("TEST.TUR", Hentes_Til::Rettelse, *g).udfald, ::testing::ExitedWithCode(5), "Runtime error 5");
    EXPECT_TRUE(fil == Indhold("TEST.TUR"));
}

TEST_F(Gruppefil_Test, SavingReplacesTheOldFileAndLeavesNothingElse)
{
    Fil_Af("M", 4, 3);
    const std::string ny = Fil_Af("M", 80, 19);
    EXPECT_EQ(81 * Post, ny.size());
    // The second file is far larger than the first, 81 records against 5. A single name in the
    // directory shows that no temporary or backup file stays behind.
    EXPECT_EQ(std::set<std::string>{"TEST.TUR"}, Filnavne());
}

TEST_F(Gruppefil_Test, ASaveThatFailsLeavesTheOldFile)
{
    const std::string gammel = Fil_Af("M", 4, 3);
    auto g = Ny_Gruppe("M", 80, 19);
    // The 81 records take 19278 bytes, so a limit of 4096 stops the write partway. The limit is
    // set inside the child process and does not hold for the rest of the test.
    EXPECT_EXIT(
        {
            Begraens_Filstoerrelse(4096);
            Gem_Gruppe_Som("TEST.TUR", *g);
        },
        ::testing::ExitedWithCode(101), "Runtime error 101");
    EXPECT_TRUE(gammel == Indhold("TEST.TUR"));
    EXPECT_EQ(std::set<std::string>{"TEST.TUR"}, Filnavne());

    if (!Rettigheder_Binder()) return;  // a directory without write permission does not stop root
    // Reading and entering the directory stay allowed, but no file can be created or renamed in
    // it. Write permission is given back right after the attempt, since the directory could not be
    // emptied without it.
    fs::permissions(mappe_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EXIT(Gem_Gruppe_Som("TEST.TUR", *g), ::testing::ExitedWithCode(5), "Runtime error 5");
    fs::permissions(mappe_, fs::perms::owner_all);
    EXPECT_TRUE(gammel == Indhold("TEST.TUR"));
    EXPECT_EQ(std::set<std::string>{"TEST.TUR"}, Filnavne());
}

TEST_F(Gruppefil_Test, DeletingErasesTheGroupFileAndTheReportFilesThatExist)
{
    auto g = Ny_Gruppe("A", 4, 3);
    for (const auto& rapporter : {std::vector<std::string>{"TEST.RAT"},
                                  std::vector<std::string>{"TEST.RAT", "TEST.TAB", "TEST.RND"}}) {
        Gem_Gruppe(*g);
        for (const auto& r : rapporter) Skriv_Indhold(r, "rapport");
        // Near misses that must survive: another group's report, the same name with an extension
        // that is no report's, and a group file whose name merely begins alike. In the first round
        // two report files are missing, which must not stop the deletion.
        for (const char* anden : {"ANDEN.RAT", "TEST.TXT", "TEST1.TUR"}) Skriv_Indhold(anden, "bliver");
        Slet_Gruppe(*g);
        EXPECT_EQ((std::set<std::string>{"ANDEN.RAT", "TEST.TXT", "TEST1.TUR"}), Filnavne());
    }
    // the group file gone meanwhile: the reports still go, and nothing stops
    Skriv_Indhold("TEST.RAT", "rapport");
    // The group is not saved again first, so it must still count as having a file after its
    // deletion; a group without one would leave the report alone.
    Slet_Gruppe(*g);
    EXPECT_EQ((std::set<std::string>{"ANDEN.RAT", "TEST.TXT", "TEST1.TUR"}), Filnavne());
    // a file that cannot be erased is the run-time error as ever
    fs::create_directory("TEST.TUR");
    EXPECT_EXIT(Slet_Gruppe(*g), ::testing::ExitedWithCode(5), "Runtime error 5");
}

// HØST-A in memory is HØST-A.TUR on the disk, its reports HØST-A.RAT and so on.
TEST_F(Gruppefil_Test, ADanishNameIsItsUtf8FormOnTheDiskForTheGroupAndItsReports)
{
    auto g = Ny_Gruppe("A", 4, 3);
    g->Gruppenavn = "H\x9DST-A";
    Gem_Gruppe(*g);
    EXPECT_EQ(std::set<std::string>{"HØST-A.TUR"}, Filnavne());
    const std::string gemt = Indhold("HØST-A.TUR");

    auto hentet = std::make_unique<Gruppe_Type>();
    // No record carries the group's name, so it has to be set beside the load.
    hentet->Gruppenavn = "H\x9DST-A";
    ASSERT_EQ(Indlaesning::Indlaest, Hent_Gruppefil("HØST-A.TUR", Hentes_Til::Rettelse, *hentet).udfald);
    Gem_Gruppe(*hentet);
    EXPECT_TRUE(gemt == Indhold("HØST-A.TUR")) << "the group did not come back byte for byte";

    Skriv_Indhold("HØST-A.RAT", "rapport");
    Skriv_Indhold("HØST-A.RND", "rapport");
    Slet_Gruppe(*hentet);
    EXPECT_TRUE(Filnavne().empty());
}

// A file copied from an old disk carries its name in code page 865 bytes, or
// in lower case: the group loaded from it is written back into it.
TEST_F(Gruppefil_Test, AGroupLoadedFromAFileKeepsThatFilesOwnName)
{
    for (const std::string& disknavn : {std::string("H\x9DST.TUR"), std::string("lille.tur")}) {
        auto g = Ny_Gruppe("M", 5, 3);
        Gem_Gruppe(*g);
        // From here on g no longer matches the disk. The rest of the round works through the
        // loaded group alone.
        fs::rename("TEST.TUR", disknavn);
        const std::string gemt = Indhold(disknavn);

        auto hentet = std::make_unique<Gruppe_Type>();
        hentet->Gruppenavn = disknavn == "lille.tur" ? "LILLE" : "H\x9DST";
        ASSERT_EQ(Indlaesning::Indlaest, Hent_Gruppefil(disknavn, Hentes_Til::Rettelse, *hentet).udfald) << disknavn;
        EXPECT_EQ(disknavn, hentet->Gruppefil);
        EXPECT_TRUE(Har_Gruppefil(*hentet));
        Gem_Gruppe(*hentet);
        // A save that formed the file name from the group's name would leave a second file next to
        // the loaded one.
        EXPECT_EQ(std::set<std::string>{disknavn}, Filnavne());
        EXPECT_TRUE(gemt == Indhold(disknavn)) << disknavn;
        Slet_Gruppe(*hentet);
        EXPECT_TRUE(Filnavne().empty()) << disknavn;
    }
}

TEST_F(Gruppefil_Test, AGroupHasAFileOnceLoadedOrSaved)
{
    auto g = Ny_Gruppe("A", 4, 3);
    EXPECT_FALSE(Har_Gruppefil(*g));
    Gem_Gruppe(*g);
    EXPECT_TRUE(Har_Gruppefil(*g));
    // With both names emptied the group counts as having no file, although it was saved and
    // TEST.TUR still exists. The answer comes from the group and not from the disk.
    g->Gruppefil.clear();
    g->Gruppenavn.toem();
    EXPECT_FALSE(Har_Gruppefil(*g));
    auto hentet = std::make_unique<Gruppe_Type>();
    // This group was never given a name, so the load alone is enough for it to have a file.
    ASSERT_EQ(Indlaesning::Indlaest, Hent_Gruppefil("TEST.TUR", Hentes_Til::Rettelse, *hentet).udfald);
    EXPECT_TRUE(Har_Gruppefil(*hentet));
}

// A new group never saved has no file of its own, also when another run
// (or --fra-trf) wrote a file of its name meanwhile: deleting it erases
// nothing of that file or its reports.
TEST_F(Gruppefil_Test, DeletingANewGroupNeverErasesAnotherRunsFile)
{
    auto g = Ny_Gruppe("A", 4, 3);
    // Written through a separate group object with the same name, so g itself has neither saved
    // nor loaded anything.
    const std::string andens = Fil_Af("M", 5, 3);
    Skriv_Indhold("TEST.RAT", "rapport");
    EXPECT_FALSE(Har_Gruppefil(*g));
    Slet_Gruppe(*g);
    EXPECT_EQ((std::set<std::string>{"TEST.RAT", "TEST.TUR"}), Filnavne());
    EXPECT_TRUE(andens == Indhold("TEST.TUR"));
}

// Whether the director entered anything since the file was written: every
// entered field counts, the computed fields and the setting copies do not.
TEST(Indtastet_Indhold, ChangesWithWhatIsEnteredOnly)
{
    const auto grundlag = Ny_Gruppe("M", 6, 5);
    const std::vector<std::uint8_t> foer = Indtastet_Indhold(*grundlag);
    struct Tilfaelde {
        const char* hvad;
        std::function<void(Gruppe_Type&)> aendring;
        bool taeller;
    };
    // Every change must differ from the base group, or a case expecting no effect would prove
    // nothing. The games copy in record 3, for example, holds the filler 37 + 93 + 28 = 158 before
    // it is set to 9. The group has 6 players and 5 rounds, so record 7 lies just outside and
    // round 5 is the last one that counts.
    const Tilfaelde tilfaelde[] = {
        {"a name", [](Gruppe_Type& g) { g.Spillertabel[2].Navn = "Ny"; }, true},
        {"a rating", [](Gruppe_Type& g) { g.Spillertabel[6].Rating = 2001; }, true},
        {"points", [](Gruppe_Type& g) { g.Spillertabel[1].Turn_Resultat = 4.5; }, true},
        {"an opponent", [](Gruppe_Type& g) { g.Spillertabel[3].Modstander[5] = 4; }, true},
        {"a result", [](Gruppe_Type& g) { g.Spillertabel[4].Resultat[1] = "\xAB"; }, true},
        {"a colour", [](Gruppe_Type& g) { g.Spillertabel[4].Farve[2] = "H"; }, true},
        {"the players", [](Gruppe_Type& g) { g.Antal_Spillere = 5; }, true},
        {"the games", [](Gruppe_Type& g) { g.Antal_Partier = 7; }, true},
        {"the correction", [](Gruppe_Type& g) { g.Korrektion = "N"; }, true},
        {"the tournament name", [](Gruppe_Type& g) { g.Turneringsnavn = "Andet"; }, true},
        {"a computed rating", [](Gruppe_Type& g) { g.Spillertabel[1].Ny_Rating = 1; }, false},
        {"a place", [](Gruppe_Type& g) { g.Spillertabel[2].Placering_Fra = 9; }, false},
        {"a setting copy", [](Gruppe_Type& g) { g.Spillertabel[3].Antal_Partier = 9; }, false},
        {"a record beyond the group", [](Gruppe_Type& g) { g.Spillertabel[7].Rating = 1000; }, false},
        {"the totals", [](Gruppe_Type& g) { g.Mulige_Point = 3; }, false},
    };
    for (const auto& t : tilfaelde) {
        // A fresh copy for each case keeps the changes from adding up, so a difference can be laid
        // to that one change.
        auto g = std::make_unique<Gruppe_Type>(*grundlag);
        t.aendring(*g);
        EXPECT_EQ(t.taeller, Indtastet_Indhold(*g) != foer) << t.hvad;
    }
}

}  // namespace
