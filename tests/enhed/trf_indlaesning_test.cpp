/*
 * Feeds TRF16 text to Indlaes_Trf and checks the group it fills, or the refusal and warnings it
 * reports. Most cases start from the four-player file of Fire_Spillere, change one field or one
 * side of a round, and read the outcome through Indlaes, which keeps the returned Trf_Udfald
 * together with the group. Players and rounds count from 1 in the group, while the Bygger's vector
 * of players counts from 0. The group's text is in code page 865, so Danish letters are compared
 * through Utf8 or the _cp literal. Refusals are compared as lists of (player, round, opponent),
 * with 0 where a part does not apply.
 */
#include "group/trf_indlaesning.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "group/rundetabel.h"
#include "group/tekst.h"
#include "tests/enhed/testgruppe.h"
#include "tests/enhed/trf_fil.h"

namespace {

using trf_fil::Bygger;

// The group exists as soon as the struct does, so *i.g can be handed to Indlaes_Trf at once, or be
// filled beforehand when a test needs to see what a refusal leaves behind. The unique_ptr makes
// the struct move-only.
struct Indlaest {
    Trf_Udfald udfald;
    std::unique_ptr<Gruppe_Type> g = std::make_unique<Gruppe_Type>();
};

// Takes raw text for the cases the Bygger cannot write, such as Latin-1 bytes, other line ends or
// a broken start number. An empty type leaves the choice to the file's 092 record; "A", "D" or "M"
// overrides it.
Indlaest Indlaes(const std::string& tekst, std::string_view type = "")
{
    Indlaest i;
    i.udfald = Indlaes_Trf(tekst, type, *i.g);
    return i;
}
// The result is often used as a temporary, as in Indlaes(b).g->Antal_Runder. That holds because
// the group lives to the end of the full expression; a pointer or reference into it must not be
// kept longer.
Indlaest Indlaes(const Bygger& b, std::string_view type = "") { return Indlaes(b.Tekst(), type); }

std::string Utf8(std::string_view cp865) { return tegnsaet::Cp865_Til_Utf8(cp865); }

// A Monrad group of four with one round: 1-2 and 3-4.
Bygger Fire_Spillere()
{
    Bygger b(4);
    // XXR 2 declares a second round that no game fills, and the tests put their own sides there
    // without touching round 1. The tournament name must stay first, since later tests replace
    // hoved[0].
    b.hoved = {"012 Juleturnering", "092 Swiss", "XXR 2"};
    // Round 1 is worth 1 point to player 1, 0 to player 2 and a half each to players 3 and 4. The
    // points tests count from these sums.
    b.Parti(1, 1, 2, '1', '0');
    b.Parti(1, 3, 4, '=', '=');
    return b;
}

// The cases of a refusal as (player, round, opponent).
using Sted = std::tuple<int, int, int>;
// Keeps the order of the outcome's list, so comparing with a vector checks the order and the
// number of cases as well as their content.
std::vector<Sted> Steder(const Trf_Udfald& u)
{
    std::vector<Sted> ud;
    for (const auto& t : u.tilfaelde) ud.emplace_back(t.spiller, t.runde, t.modstander);
    return ud;
}

// The player must match exactly. 0 is the value for a warning about the tournament itself, not a
// wildcard for any player.
bool Har_Advarsel(const Trf_Udfald& u, Trf_Advarselsart art, int spiller = 0)
{
    for (const auto& a : u.advarsler)
        if (a.art == art && a.spiller == spiller) return true;
    return false;
}

TEST(Trf_Indlaesning, NamesTurnToGivenNamesFirstAndAreCasedAsThePlayerFormCasesThem)
{
    struct Tilfaelde {
        const char* i_filen;
        const char* i_gruppen;
    };
    // The part before the first comma moves to the end and the rest comes first, so "Smith, John,
    // Jr." gives "John, Jr. Smith". Capitals are brought down, but particles already in small
    // letters, like "van der", stay small.
    const Tilfaelde Navne[] = {
        {"Nielsen, Anne-Mette", "Anne-Mette Nielsen"},
        {"HANSEN, OLE", "Ole Hansen"},
        {"Berg, Ole van der", "Ole van der Berg"},
        {"Aagaard, Søren", "Søren Aagaard"},
        {"ØSTERGÅRD, ÅSE", "Åse Østergård"},
        {"A/S SKAKHUSET, BO", "Bo A/S Skakhuset"},
        {"Skakhuset A/S, Bo", "Bo Skakhuset A/s"},  // "A/s " needs its blank
        {"  Jensen ,  Bo  ", "Bo Jensen"},
        {"Hansen,", "Hansen"},
        {"Kasparov", "Kasparov"},      // no comma: the order stands
        {"MADS MIKKELSEN", "Mads Mikkelsen"},
        {"Smith, John, Jr.", "John, Jr. Smith"},  // only the first comma parts the name
        {"Ng, 漢", "? Ng"},            // a letter the code page lacks
        {"", ""},
    };
    for (const auto& n : Navne) {
        Bygger b = Fire_Spillere();
        // Index 1 in the Bygger is start number 2, which is why the name is read back from record
        // 2.
        b.spillere[1].navn = n.i_filen;
        const Indlaest i = Indlaes(b);
        ASSERT_EQ(Trf_Importafvisning::Ingen, i.udfald.afvisning) << n.i_filen;
        EXPECT_EQ(n.i_gruppen, Utf8(i.g->Spillertabel[2].Navn.tekst())) << n.i_filen;
        // The outcome carries its own copy of the names, because a refusal leaves the group
        // untouched and its message still has to name the player.
        EXPECT_EQ(n.i_gruppen, Utf8(i.udfald.navne[2])) << n.i_filen;
    }
}

TEST(Trf_Indlaesning, AFileThatIsNotUtf8IsReadAsLatin1)
{
    std::string tekst = Fire_Spillere().Tekst();
    const std::string utf8 = "Spiller2, Nr";
    // 0xF8 never occurs in UTF-8, so this line can only be read as Latin-1, where one byte is one
    // character. Replacing 12 characters by 12 keeps the rating and the rounds in their columns.
    tekst.replace(tekst.find(utf8), utf8.size(), "S\xF8ren, \xC5se  ");  // same width: 12 characters
    const Indlaest i = Indlaes(tekst);
    ASSERT_EQ(Trf_Importafvisning::Ingen, i.udfald.afvisning);
    EXPECT_EQ("Åse Søren", Utf8(i.g->Spillertabel[2].Navn.tekst()));
}

TEST(Trf_Indlaesning, ABirthDateBecomesThePlayerFormsDateAndAnImpossibleOneStaysBlank)
{
    struct Tilfaelde {
        const char* i_filen;
        std::int32_t ddmmaa;
    };
    // the forms themselves are the TRF format's (trf_format_test.cpp)
    const Tilfaelde Datoer[] = {
        {"1962/03/14", 140362},
        {"62/03/14", 140362},
        {"1962/00/00", 0},  // the year alone, as rating lists often give it
        {"1962/02/30", 0},
        {"", 0},
    };
    for (const auto& d : Datoer) {
        Bygger b = Fire_Spillere();
        b.spillere[0].foedselsdato = d.i_filen;
        const Indlaest i = Indlaes(b);
        ASSERT_EQ(Trf_Importafvisning::Ingen, i.udfald.afvisning) << d.i_filen;
        EXPECT_EQ(d.ddmmaa, i.g->Spillertabel[1].Foedselsdato) << d.i_filen;
    }
}

TEST(Trf_Indlaesning, EveryResultCodeOfAGameBecomesTheGroupsResultOnBothSides)
{
    struct Tilfaelde {
        char hvid_kode, sort_kode;
        const char* hvid;
        const char* sort;
    };
    const Tilfaelde Koder[] = {
        {'1', '0', "1", "0"}, {'0', '1', "0", "1"}, {'=', '=', "½", "½"},
        {'+', '-', "+", "-"}, {'-', '+', "-", "+"}, {'-', '-', "-", "-"},  // both absent
        {'W', 'L', "+", "-"}, {'L', 'W', "-", "+"},                        // less than a move played
        {' ', ' ', " ", " "},                                              // paired, not yet played
    };
    for (const auto& k : Koder) {
        Bygger b = Fire_Spillere();
        // Player 2 is white here, the reverse of round 1, so a reader that took white from the
        // lower number or from the earlier round would fail.
        b.Parti(2, 2, 1, k.hvid_kode, k.sort_kode);
        const Indlaest i = Indlaes(b);
        ASSERT_EQ(Trf_Importafvisning::Ingen, i.udfald.afvisning) << k.hvid_kode << k.sort_kode;
        const Spiller& hvid = i.g->Spillertabel[2];
        const Spiller& sort = i.g->Spillertabel[1];
        EXPECT_EQ(1, hvid.Modstander[2]);
        EXPECT_EQ(2, sort.Modstander[2]);
        EXPECT_EQ(k.hvid, Utf8(hvid.Resultat[2].tekst())) << k.hvid_kode;
        EXPECT_EQ(k.sort, Utf8(sort.Resultat[2].tekst())) << k.sort_kode;
        EXPECT_EQ("H", hvid.Farve[2].tekst());
        EXPECT_EQ("S", sort.Farve[2].tekst());
    }
}

TEST(Trf_Indlaesning, ByesAndAbsencesBecomeTheByeAndTheWithdrawalNumbers)
{
    struct Tilfaelde {
        char kode;
        int modstander;
        const char* resultat;
    };
    const Tilfaelde Koder[] = {
        {'U', 99, "+"},  // allocated by the pairing, a point
        {'F', 99, "+"},  // full-point bye
        {'+', 99, "+"},
        {'Z', 98, "-"},  // known absence
        {'-', 98, "-"},
    };
    for (const auto& k : Koder) {
        Bygger b = Fire_Spillere();
        // Fri writes opponent 0000 and colour '-', so the code alone decides between 99 and 98.
        // The same '+' and '-' mean a forfeit when an opponent is given.
        b.Fri(2, 3, k.kode);
        const Indlaest i = Indlaes(b);
        ASSERT_EQ(Trf_Importafvisning::Ingen, i.udfald.afvisning) << k.kode;
        const Spiller& s = i.g->Spillertabel[3];
        EXPECT_EQ(k.modstander, s.Modstander[2]) << k.kode;
        EXPECT_EQ(k.resultat, s.Resultat[2].tekst()) << k.kode;
        EXPECT_EQ("H", s.Farve[2].tekst()) << "as the round screen stores a bye";
        // a round without data is no game
        EXPECT_EQ(0, i.g->Spillertabel[4].Modstander[2]);
        EXPECT_EQ(" ", i.g->Spillertabel[4].Resultat[2].tekst());
        EXPECT_EQ(" ", i.g->Spillertabel[4].Farve[2].tekst());
    }
}

TEST(Trf_Indlaesning, TheSettingsComeFromTheHeaderAndTheOption)
{
    const Indlaest i = Indlaes(Fire_Spillere());
    ASSERT_EQ(Trf_Importafvisning::Ingen, i.udfald.afvisning);
    EXPECT_EQ("M", i.g->Turneringstype.tekst());
    EXPECT_EQ("E", i.g->Resultattype.tekst());
    EXPECT_EQ("N", i.g->Korrektion.tekst());
    EXPECT_EQ(4, i.g->Antal_Spillere);
    EXPECT_EQ(2, i.g->Antal_Runder) << "XXR";
    EXPECT_EQ(2, i.g->Antal_Partier);
    EXPECT_EQ("Juleturnering", i.g->Turneringsnavn.tekst());
    EXPECT_EQ(1800, i.g->Spillertabel[1].Rating);

    Bygger b = Fire_Spillere();
    // This replaces the whole header, so the 012, 092 and XXR records are gone too. With no type
    // text the group is a Monrad group, and 142 is the sole source of the number of rounds.
    b.hoved = {"142 3"};
    EXPECT_EQ(3, Indlaes(b).g->Antal_Runder) << "the 2026 edition's record";
    b.hoved = {};
    // Without a header the number of rounds comes from the games. The second round is needed for
    // the import to pass, since a Monrad group of one round is refused.
    b.Parti(2, 1, 3, '1', '0');
    EXPECT_EQ(2, Indlaes(b).g->Antal_Runder) << "the highest round that holds data";
    EXPECT_EQ("A", Indlaes(b, "A").g->Turneringstype.tekst()) << "--type wins over 092";
}

TEST(Trf_Indlaesning, UnratedDrawsThatNoGroupFileHoldsAreRefusedNamingPlayerAndRound)
{
    Bygger b = Fire_Spillere();
    b.Parti(2, 4, 1, 'D', 'D');
    const Indlaest i = Indlaes(b);
    EXPECT_EQ(Trf_Importafvisning::Uratet_Remis, i.udfald.afvisning);
    // Each side is reported under its own player, so the opponent stays 0. Only disagreements
    // between two sides and pairs that meet too often fill the third place.
    EXPECT_EQ((std::vector<Sted>{{1, 2, 0}, {4, 2, 0}}), Steder(i.udfald)) << "both sides, by player";
    EXPECT_EQ("Nr Spiller4", Utf8(i.udfald.navne[4]));
}

// A half-point bye is no rated game: the group holds it as the absence
// (98 "-"), and the warning says the half point is missing from its points.
TEST(Trf_Indlaesning, AHalfPointByeBecomesAnAbsenceWithAWarningForEachOne)
{
    for (const char* type : {"M", "A"}) {
        Bygger b = Fire_Spillere();
        // Dropping the 092 record leaves the type to the option, and three rounds make room for
        // two byes by the same player.
        b.hoved = {"XXR 3"};
        b.Fri(2, 3, 'H');
        b.Fri(3, 3, 'H');
        b.Fri(2, 4, 'H');
        // Player 3 has a half from round 1 and two half-point byes, 0.5 + 0.5 + 0.5 = 1.5, so the
        // file agrees and no points warning is due. Player 4 has only one bye, 0.5 + 0.5 = 1.0,
        // against the 1.5 written below.
        b.spillere[2].point = "1.5";  // ½ in round 1 and the two half points of the byes
        b.spillere[3].point = "1.5";  // one bye: the file's points do not add up
        const Indlaest i = Indlaes(b, type);
        ASSERT_EQ(Trf_Importafvisning::Ingen, i.udfald.afvisning) << type;
        std::vector<Sted> byes, point;
        for (const auto& a : i.udfald.advarsler) {
            if (a.art == Trf_Advarselsart::Halvpoint_Fri) byes.emplace_back(a.spiller, a.runde, 0);
            // Sted is borrowed as a plain triple here: player, the file's points in tenths, the
            // counted points in tenths. Player 4 therefore becomes {4, 15, 10}.
            if (a.art == Trf_Advarselsart::Point) point.emplace_back(a.spiller, a.filens_tiendedele, a.talte_tiendedele);
        }
        EXPECT_EQ((std::vector<Sted>{{3, 2, 0}, {3, 3, 0}, {4, 2, 0}}), byes) << type;
        EXPECT_EQ((std::vector<Sted>{{4, 15, 10}}), point) << type << ": a bye counts its half point in the file's sum";
        // An all-vs-all group takes its opponents from its own schedule, so the 98 in the bye's
        // round is checked for the Monrad group only.
        if (std::string_view(type) != "M") continue;
        for (const auto& [spiller, runde] : {std::pair{3, 2}, {3, 3}, {4, 2}}) {
            EXPECT_EQ(98, i.g->Spillertabel[spiller].Modstander[runde]) << spiller << " " << runde;
            EXPECT_EQ("-", i.g->Spillertabel[spiller].Resultat[runde].tekst()) << spiller << " " << runde;
        }
    }
}

TEST(Trf_Indlaesning, RoundsTheGroupCannotReadAreRefused)
{
    struct Tilfaelde {
        int modstander;
        char farve, kode;
        Trf_Importafvisning afvisning;
    };
    const Tilfaelde Runder[] = {
        {2, 'w', 'X', Trf_Importafvisning::Ulaeselig_Runde},     // no such code
        {2, 'x', '1', Trf_Importafvisning::Ulaeselig_Runde},     // no such colour
        {0, '-', '1', Trf_Importafvisning::Ulaeselig_Runde},     // a win without an opponent
        {2, 'w', 'U', Trf_Importafvisning::Ulaeselig_Runde},     // a bye with an opponent
        {5, 'w', '1', Trf_Importafvisning::Ugyldig_Modstander},  // no player 5
        {1, 'w', '1', Trf_Importafvisning::Ugyldig_Modstander},  // himself
    };
    for (const auto& r : Runder) {
        Bygger b = Fire_Spillere();
        // Only player 1's side is written. That the refusal concerns this field, and not
        // Uenige_Sider, shows that each side is judged by itself before the two sides of a game
        // are compared.
        b.Side(1, 2, r.modstander, r.farve, r.kode);
        const Indlaest i = Indlaes(b);
        EXPECT_EQ(r.afvisning, i.udfald.afvisning) << r.modstander << r.farve << r.kode;
        EXPECT_EQ((std::vector<Sted>{{1, 2, 0}}), Steder(i.udfald)) << r.modstander << r.farve << r.kode;
    }
    Bygger b = Fire_Spillere();
    // Both sides agree and every field is readable, so the round number is all there is to refuse.
    // Both players are listed because each one's record holds data in round 3.
    b.Parti(3, 1, 2, '1', '0');
    const Indlaest i = Indlaes(b);
    EXPECT_EQ(Trf_Importafvisning::Runde_Efter_Rundeantal, i.udfald.afvisning) << "round 3 of XXR 2";
    EXPECT_EQ((std::vector<Sted>{{1, 3, 0}, {2, 3, 0}}), Steder(i.udfald));
}

TEST(Trf_Indlaesning, BothSidesOfEveryGameMustAgree)
{
    struct Tilfaelde {
        const char* hvad;
        int modstander;  // player 2's side of round 2, against player 1 who has "2 w 1"
        char farve, kode;
    };
    const Tilfaelde Sider[] = {
        {"both white", 1, 'w', '0'},
        {"both won", 1, 'b', '1'},
        {"a draw against a win", 1, 'b', '='},
        {"a forfeit against a loss over the board", 1, 'b', '-'},
        {"another opponent", 3, 'b', '0'},
        {"nothing", -1, ' ', ' '},
    };
    for (const auto& s : Sider) {
        Bygger b = Fire_Spillere();
        b.Side(1, 2, 2, 'w', '1');
        // -1 writes nothing at all for player 2, which must count as a disagreement just like a
        // wrong answer.
        if (s.modstander >= 0) b.Side(2, 2, s.modstander, s.farve, s.kode);
        // When player 2 names player 3 instead, player 3 gets the matching side. The game 2-3 is
        // then consistent, and 1-2 is the single pair left to report.
        if (s.modstander == 3) b.Side(3, 2, 2, 'w', '1');
        const Indlaest i = Indlaes(b);
        EXPECT_EQ(Trf_Importafvisning::Uenige_Sider, i.udfald.afvisning) << s.hvad;
        EXPECT_EQ((std::vector<Sted>{{1, 2, 2}}), Steder(i.udfald)) << s.hvad << ": the pair once";
    }
}

TEST(Trf_Indlaesning, StartNumbersMustRunFromOneWithoutGapsOrRepeats)
{
    struct Tilfaelde {
        std::vector<int> numre;
        Trf_Importafvisning afvisning;
        std::vector<int> spillere;
    };
    // Gaps are counted up to the highest number in the file: 1, 6, 3, 9 lacks 2, 4, 5, 7 and 8. In
    // 1, 3, 3 number 2 is absent and 3 is repeated, and the repeat is what gets reported. A file
    // without players gives one case with player 0.
    const Tilfaelde Numre[] = {
        {{1, 2, 4, 5}, Trf_Importafvisning::Hul_I_Startnumre, {3}},
        {{2, 3, 4, 5}, Trf_Importafvisning::Hul_I_Startnumre, {1}},
        {{1, 6, 3, 9}, Trf_Importafvisning::Hul_I_Startnumre, {2, 4, 5, 7, 8}},
        {{1, 2, 2, 3}, Trf_Importafvisning::Gentaget_Startnummer, {2}},
        {{4, 1, 4, 2, 2, 4, 3}, Trf_Importafvisning::Gentaget_Startnummer, {2, 4}},  // each number once
        {{1, 3, 3}, Trf_Importafvisning::Gentaget_Startnummer, {3}},  // repeats are told before gaps
        {{4, 3, 2, 1}, Trf_Importafvisning::Ingen, {}},  // in any order in the file
        {{}, Trf_Importafvisning::Ingen_Spillere, {0}},
    };
    for (const auto& n : Numre) {
        Bygger b;
        // No games are written, so the number of rounds must be stated, or the one accepted list
        // would be refused for having too few.
        b.hoved = {"XXR 3"};
        for (int nr : n.numre) b.spillere.push_back(Bygger::Ny_Spiller(nr));
        const Indlaest i = Indlaes(b);
        EXPECT_EQ(n.afvisning, i.udfald.afvisning) << n.numre.size();
        std::vector<int> spillere;
        for (const auto& t : i.udfald.tilfaelde) spillere.push_back(t.spiller);
        EXPECT_EQ(n.spillere, spillere) << n.numre.size();
        if (n.afvisning == Trf_Importafvisning::Ingen) {
            // The file lists this player last, yet he lands in record 1: the start number chooses
            // the record, not the place in the file.
            EXPECT_EQ("Nr Spiller1", Utf8(i.g->Spillertabel[1].Navn.tekst()));
        }
    }
    std::string tekst = Fire_Spillere().Tekst();
    // Both the search text and its replacement are 8 characters, the record code, a blank and the
    // four-column number, so nothing after them moves.
    tekst.replace(tekst.find("001    3"), 8, "001   x3");
    tekst.replace(tekst.find("001    4"), 8, "001    0");
    const Indlaest i = Indlaes(tekst);
    EXPECT_EQ(Trf_Importafvisning::Ulaeseligt_Startnummer, i.udfald.afvisning);
    EXPECT_EQ((std::vector<Sted>{{3, 0, 0}, {4, 0, 0}}), Steder(i.udfald)) << "the records' places in the file";
}

TEST(Trf_Indlaesning, TheGroupTypesLimitsGiveTheirMessages)
{
    struct Tilfaelde {
        const char* type;
        int spillere, runder;
        std::uint8_t meddelelse;  // 0: accepted
    };
    // Each limit is tried on both sides: A takes 3 to 20 players, D 3 to 12 and M 4 to 80, and a
    // Monrad group of 10 takes 2 to 19 rounds. The number of players gives message 4, 5 or 6 by
    // type, the number of rounds gives 8.
    const Tilfaelde Graenser[] = {
        {"A", 2, 0, 4}, {"A", 3, 0, 0}, {"A", 20, 0, 0}, {"A", 21, 0, 4},
        {"D", 2, 0, 5}, {"D", 3, 0, 0}, {"D", 12, 0, 0}, {"D", 13, 0, 5},
        {"M", 3, 5, 6}, {"M", 4, 5, 0}, {"M", 80, 5, 0}, {"M", 81, 5, 6},
        {"M", 10, 1, 8}, {"M", 10, 2, 0}, {"M", 10, 19, 0}, {"M", 10, 20, 8},
    };
    for (const auto& t : Graenser) {
        Bygger b(t.spillere);
        // 0 rounds means that no XXR record is written. The A and D groups get their number of
        // rounds from the number of players.
        if (t.runder > 0) b.hoved = {"XXR " + std::to_string(t.runder)};
        const Indlaest i = Indlaes(b, t.type);
        EXPECT_EQ(t.meddelelse == 0 ? Trf_Importafvisning::Ingen : Trf_Importafvisning::Graense, i.udfald.afvisning)
            << t.type << " " << t.spillere << " " << t.runder;
        EXPECT_EQ(t.meddelelse, i.udfald.meddelelse) << t.type << " " << t.spillere << " " << t.runder;
    }
}

TEST(Trf_Indlaesning, ARatingMissingOrOutsideTheRangeIsImportedAndWarnedOf)
{
    // Both ends of the range, 1000 and 3000, are accepted without a warning. A blank rating is
    // stored as 0 and therefore falls below the range.
    const std::pair<const char*, int> Ratings[] = {{"", 0}, {"999", 999}, {"1000", 1000}, {"3000", 3000}, {"3001", 3001}};
    for (const auto& [i_filen, rating] : Ratings) {
        Bygger b = Fire_Spillere();
        b.spillere[2].rating = i_filen;
        const Indlaest i = Indlaes(b);
        ASSERT_EQ(Trf_Importafvisning::Ingen, i.udfald.afvisning) << i_filen;
        EXPECT_EQ(rating, i.g->Spillertabel[3].Rating);
        EXPECT_EQ(rating < 1000 || rating > 3000, Har_Advarsel(i.udfald, Trf_Advarselsart::Rating, 3)) << i_filen;
        // Exactly one warning, or none: the points column is blank in this file, so no points
        // warning can join the one for the rating.
        EXPECT_EQ(rating < 1000 || rating > 3000 ? 1u : 0u, i.udfald.advarsler.size()) << i_filen;
    }
}

TEST(Trf_Indlaesning, PointsThatDifferFromTheResultsAreAWarning)
{
    struct Tilfaelde {
        const char* point;
        bool advarsel;
        int tiendedele;
    };
    // Points are compared in tenths, and a comma works like a full stop. A blank column claims
    // nothing and is not compared, whereas "0.0" is a claim of 0 against the 10 counted and gives
    // a warning.
    const Tilfaelde Point[] = {
        {"1.0", false, 10}, {"1", false, 10}, {"1,0", false, 10}, {"", false, 0},
        {"1.5", true, 15}, {"3.0", true, 30}, {"0.0", true, 0},
    };
    for (const auto& p : Point) {
        Bygger b = Fire_Spillere();
        b.spillere[0].point = p.point;  // won round 1, nothing in round 2
        const Indlaest i = Indlaes(b);
        ASSERT_EQ(Trf_Importafvisning::Ingen, i.udfald.afvisning) << p.point;
        ASSERT_EQ(p.advarsel, Har_Advarsel(i.udfald, Trf_Advarselsart::Point, 1)) << p.point;
        if (!p.advarsel) continue;
        // Indexing the list is allowed only because the assertion above has shown that a warning
        // exists; the cases without one have already gone on to the next row.
        EXPECT_EQ(p.tiendedele, i.udfald.advarsler[0].filens_tiendedele);
        EXPECT_EQ(10, i.udfald.advarsler[0].talte_tiendedele);
    }
}

// The schedule of four: round 1 1-4 2-3, round 2 1-2 4-3, round 3 3-1 2-4 (white first).
TEST(Trf_Indlaesning, AnAllVsAllGroupPlaysItsOwnSchedule)
{
    Bygger b(4);
    b.hoved = {"092 Round robin"};
    b.Parti(1, 1, 4, '1', '0');
    b.Parti(1, 2, 3, '=', '=');
    b.Parti(2, 1, 2, '0', '1');
    b.Parti(2, 4, 3, '+', '-');
    b.Parti(3, 3, 1, '1', '0');
    const Indlaest i = Indlaes(b);
    ASSERT_EQ(Trf_Importafvisning::Ingen, i.udfald.afvisning);
    EXPECT_TRUE(i.udfald.advarsler.empty());
    // The expected group is built without the import: the schedule is laid first and the file's
    // five games are written over it. The sixth, 2-4 in round 3, keeps what Byg_Rundetabel gave
    // it, so the comparison also covers a pair the file never mentions.
    auto ventet = testgruppe::Ny("A", "E", 4, 3, 3);
    Byg_Rundetabel(*ventet);
    testgruppe::Parti(*ventet, 1, 1, 4, "1");
    testgruppe::Parti(*ventet, 1, 2, 3, "½");
    testgruppe::Parti(*ventet, 2, 1, 2, "0");
    testgruppe::Parti(*ventet, 2, 4, 3, "+");
    testgruppe::Parti(*ventet, 3, 3, 1, "1");
    for (int nr = 1; nr <= 4; ++nr)
        for (int r = 1; r <= 3; ++r) {
            const Spiller& s = i.g->Spillertabel[nr];
            const Spiller& v = ventet->Spillertabel[nr];
            EXPECT_EQ(v.Modstander[r], s.Modstander[r]) << nr << " " << r;
            EXPECT_EQ(v.Resultat[r].tekst(), s.Resultat[r].tekst()) << nr << " " << r;
            EXPECT_EQ(v.Farve[r].tekst(), s.Farve[r].tekst()) << nr << " " << r;
        }
    EXPECT_EQ(3, i.g->Antal_Runder);
    EXPECT_EQ(3, i.g->Antal_Partier);
}

TEST(Trf_Indlaesning, GamesInAnotherRoundOrderArePlacedWhereTheScheduleHasThePair)
{
    // the rounds of the schedule in reverse order, and 1-4 with the colours turned
    Bygger b(4);
    b.hoved = {"092 Round robin"};
    // 3-1 belongs in round 3, 2-4 in round 3 and 1-4 in round 1, so three games move while 1-2
    // already stands in its round 2. The import still gives a single warning for the whole file.
    b.Parti(1, 3, 1, '1', '0');
    b.Parti(1, 2, 4, '=', '=');
    b.Parti(2, 1, 2, '1', '0');
    b.Parti(3, 4, 1, '0', '1');
    const Indlaest i = Indlaes(b);
    ASSERT_EQ(Trf_Importafvisning::Ingen, i.udfald.afvisning);
    ASSERT_EQ(1u, i.udfald.advarsler.size()) << "said once";
    EXPECT_EQ(Trf_Advarselsart::Omplaceret, i.udfald.advarsler[0].art);
    const Spiller& s1 = i.g->Spillertabel[1];
    // The file has 4-1 in round 3, won by player 1 as black. In the group the game stands in round
    // 1 with player 1 as white, and the win must follow the player rather than the colour.
    EXPECT_EQ(4, s1.Modstander[1]);
    EXPECT_EQ("1", s1.Resultat[1].tekst()) << "the result stays the player's";
    EXPECT_EQ("H", s1.Farve[1].tekst()) << "the colour is the schedule's";
    EXPECT_EQ("1", s1.Resultat[2].tekst());
    EXPECT_EQ(3, s1.Modstander[3]);
    EXPECT_EQ("0", s1.Resultat[3].tekst());
    EXPECT_EQ("½"_cp, i.g->Spillertabel[4].Resultat[3].tekst());
    EXPECT_EQ(" ", i.g->Spillertabel[2].Resultat[1].tekst()) << "2-3 not played";
}

TEST(Trf_Indlaesning, APairThatMeetsMoreOftenThanTheTypeAllowsIsRefused)
{
    Bygger b(4);
    b.Parti(1, 1, 4, '1', '0');
    // Turning the colours does not make it another pairing: 1-4 and 4-1 are the same pair, and a
    // single group has room for it once.
    b.Parti(2, 4, 1, '1', '0');
    Indlaest i = Indlaes(b, "A");
    EXPECT_EQ(Trf_Importafvisning::Moedes_For_Ofte, i.udfald.afvisning);
    // The round is 0 because the fault lies with the pair and not with one of its rounds. The
    // lower number comes first.
    EXPECT_EQ((std::vector<Sted>{{1, 0, 4}}), Steder(i.udfald));
    b.Parti(3, 1, 4, '=', '=');
    b.Parti(3, 2, 3, '1', '0');
    b.Parti(4, 3, 2, '1', '0');
    EXPECT_EQ((std::vector<Sted>{{1, 0, 4}, {2, 0, 3}}), Steder(Indlaes(b, "A").udfald)) << "each pair once";
    // Starts again from an empty file, since the games above already hold a third meeting of 1-4,
    // which would be refused in a double group too.
    b = Bygger(4);
    b.Parti(1, 1, 4, '1', '0');
    b.Parti(2, 4, 1, '1', '0');

    EXPECT_EQ(Trf_Importafvisning::Ingen, Indlaes(b, "D").udfald.afvisning) << "twice in a double group";
    b.Parti(3, 1, 4, '=', '=');
    EXPECT_EQ(Trf_Importafvisning::Moedes_For_Ofte, Indlaes(b, "D").udfald.afvisning);
}

TEST(Trf_Indlaesning, ADoubleGroupPlacesEachMeetingInTheCycleWithItsColours)
{
    // three players: rounds 4-6 repeat 1-3 with the colours turned
    auto skema = testgruppe::Ny("D", "E", 3, 4, 6);
    Byg_Rundetabel(*skema);
    Bygger b(3);
    b.hoved = {"092 Double round robin"};
    // 1-2 meet in rounds k and k + 3; the file has them in rounds 1 and 2, the
    // second with player 1 as in the schedule's second cycle
    int foerste = 0;
    for (int r = 1; r <= 3; ++r)
        if (skema->Spillertabel[1].Modstander[r] == 2) foerste = r;
    // Round and colour are looked up in the schedule, so the test does not depend on which of the
    // two players Byg_Rundetabel makes white first.
    const bool en_hvid = skema->Spillertabel[1].Farve[foerste] == "H";
    // The colours decide the cycle, not the order in the file. If the schedule has player 1 white
    // first, this game is a loss with black and goes to round foerste + 3, while the draw below,
    // played with white, goes to round foerste.
    b.Parti(1, en_hvid ? 2 : 1, en_hvid ? 1 : 2, '1', '0');  // the second cycle's colours
    b.Parti(2, en_hvid ? 1 : 2, en_hvid ? 2 : 1, '=', '=');
    const Indlaest i = Indlaes(b);
    ASSERT_EQ(Trf_Importafvisning::Ingen, i.udfald.afvisning);
    const Spiller& s1 = i.g->Spillertabel[1];
    EXPECT_EQ("½"_cp, s1.Resultat[foerste].tekst());
    EXPECT_EQ(en_hvid ? "0" : "1", s1.Resultat[foerste + 3].tekst());
    EXPECT_EQ(6, i.g->Antal_Runder);
}

TEST(Trf_Indlaesning, ARefusedFileLeavesTheGroupAsItWas)
{
    // Indlaes would create a new group, so this test fills one itself and calls Indlaes_Trf
    // directly. The values differ from the file's, which would give type M, 4 players and another
    // name, so a partial write would show.
    Indlaest i;
    i.g->Turneringstype = "A";
    i.g->Antal_Spillere = 5;
    i.g->Spillertabel[1].Navn = "Ole";
    Bygger b = Fire_Spillere();
    b.Parti(2, 3, 1, 'D', 'D');
    i.udfald = Indlaes_Trf(b.Tekst(), "", *i.g);
    ASSERT_EQ(Trf_Importafvisning::Uratet_Remis, i.udfald.afvisning);
    EXPECT_EQ("A", i.g->Turneringstype.tekst());
    EXPECT_EQ(5, i.g->Antal_Spillere);
    EXPECT_EQ("Ole", i.g->Spillertabel[1].Navn.tekst());
}

TEST(Trf_Indlaesning, LineEndsAndAByteOrderMarkDoNotShiftTheColumns)
{
    std::string tekst = Fire_Spillere().Tekst();
    // The mark's three bytes stand right before "012". Counted as columns they would hide that
    // record's code, and the tournament name would be lost.
    std::string crlf = "\xEF\xBB\xBF";
    for (char c : tekst) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const Indlaest i = Indlaes(crlf);
    ASSERT_EQ(Trf_Importafvisning::Ingen, i.udfald.afvisning);
    EXPECT_EQ("Juleturnering", i.g->Turneringsnavn.tekst());
    // The round 1 result is the last thing on player 4's line, right against the carriage return.
    EXPECT_EQ("½"_cp, i.g->Spillertabel[4].Resultat[1].tekst());
}

// CR alone is the format's own line end, and writers mix the three.
TEST(Trf_Indlaesning, EveryLineEndsInCrCrLfOrLfAndTheyMayBeMixed)
{
    const std::string lf = Fire_Spillere().Tekst();
    struct Tilfaelde {
        const char* hvad;
        std::vector<std::string> slutninger;  // used line by line in turn
    };
    const Tilfaelde Slutninger[] = {
        {"CR", {"\r"}}, {"CR LF", {"\r\n"}}, {"LF", {"\n"}}, {"mixed", {"\r", "\n", "\r\n"}},
        {"CR, a blank line between", {"\r\r"}},
    };
    for (const auto& t : Slutninger) {
        std::string tekst;
        std::size_t linje = 0;
        // The ending is chosen by line number modulo the list's length, so the mixed case gives
        // CR, LF, CR LF, CR and so on over the file's seven lines.
        for (char c : lf) tekst += c == '\n' ? t.slutninger[linje++ % t.slutninger.size()] : std::string(1, c);
        const Indlaest i = Indlaes(tekst);
        ASSERT_EQ(Trf_Importafvisning::Ingen, i.udfald.afvisning) << t.hvad;
        EXPECT_EQ("Juleturnering", i.g->Turneringsnavn.tekst()) << t.hvad;
        EXPECT_EQ(4, i.g->Antal_Spillere) << t.hvad;
        EXPECT_EQ(2, i.g->Antal_Runder) << t.hvad;
        EXPECT_EQ("½"_cp, i.g->Spillertabel[4].Resultat[1].tekst()) << t.hvad;
        EXPECT_EQ(1800, i.g->Spillertabel[4].Rating) << t.hvad;
    }
}

// One line of another encoding in a UTF-8 file must not move the columns of
// the others: each line is read on its own.
TEST(Trf_Indlaesning, EachLineIsUtf8WhenItIsValidUtf8AndLatin1Otherwise)
{
    Bygger b = Fire_Spillere();
    b.hoved[0] = "012 Påskelyn";
    b.spillere[0].navn = "Østergård, Søren";
    b.spillere[2].rating = "1999";
    b.spillere[3].navn = "Ærø, Åse";
    std::string tekst = b.Tekst();
    const std::string utf8 = "Spiller2, Nr";
    // The bytes 0xE6 and 0xC5 are each followed by a plain letter, so this line is not valid
    // UTF-8, while the lines around it still are.
    tekst.replace(tekst.find(utf8), utf8.size(), "B\xE6k, \xC5ge    ");  // Latin-1, 12 characters as before
    const Indlaest i = Indlaes(tekst);
    ASSERT_EQ(Trf_Importafvisning::Ingen, i.udfald.afvisning);
    EXPECT_EQ("Påskelyn", Utf8(i.g->Turneringsnavn.tekst()));
    EXPECT_EQ("Søren Østergård", Utf8(i.g->Spillertabel[1].Navn.tekst()));
    EXPECT_EQ("Åge Bæk", Utf8(i.g->Spillertabel[2].Navn.tekst()));
    EXPECT_EQ("Åse Ærø", Utf8(i.g->Spillertabel[4].Navn.tekst()));
    EXPECT_EQ(1999, i.g->Spillertabel[3].Rating) << "the columns after the UTF-8 name";
    // Player 4's name has three letters of two bytes each. Counting bytes instead of characters
    // would look for this result three columns off.
    EXPECT_EQ("½"_cp, i.g->Spillertabel[4].Resultat[1].tekst());
    // a C1 control of Latin-1 (CSI) is no character of the code page
    tekst.replace(tekst.find("\xE6"), 1, "\x9B");
    EXPECT_EQ("Åge B?k", Utf8(Indlaes(tekst).g->Spillertabel[2].Navn.tekst()));
}

// A name or tournament name with ESC, BEL, ... would reach the terminal and
// the printer raw from every report: each control character is a blank.
TEST(Trf_Indlaesning, ControlCharactersInTheNamesBecomeBlanksWithAWarning)
{
    struct Tilfaelde {
        const char* navn;
        const char* i_gruppen;
    };
    // Only the control byte itself is replaced; what follows it stays as ordinary text, so ESC [2J
    // leaves "[2j" after the casing. The new blank also parts words, which makes "Jen" and "Sen"
    // two, and blanks at the ends go.
    const Tilfaelde Navne[] = {
        {"Hansen, Ole\x1B[2J", "Ole [2j Hansen"},
        {"Jen\x07sen, Bo", "Bo Jen Sen"},
        {"Lund,\tIb", "Ib Lund"},
        {"Berg, Eva\x7F", "Eva Berg"},
        {"Ny\x1B]0;titel\x07, Per", "Per Ny ]0;titel"},
    };
    for (const auto& n : Navne) {
        Bygger b = Fire_Spillere();
        b.spillere[1].navn = n.navn;
        const Indlaest i = Indlaes(b);
        ASSERT_EQ(Trf_Importafvisning::Ingen, i.udfald.afvisning) << n.i_gruppen;
        EXPECT_EQ(n.i_gruppen, Utf8(i.g->Spillertabel[2].Navn.tekst()));
        // The warning belongs to the record whose name was changed. The next check makes sure that
        // it is not also given for the tournament, player 0.
        EXPECT_TRUE(Har_Advarsel(i.udfald, Trf_Advarselsart::Styretegn, 2)) << n.i_gruppen;
        EXPECT_FALSE(Har_Advarsel(i.udfald, Trf_Advarselsart::Styretegn, 0)) << n.i_gruppen;
    }
    Bygger b = Fire_Spillere();
    b.hoved[0] = "012 Jule\x1B[31mturnering\x0B";
    const Indlaest i = Indlaes(b);
    ASSERT_EQ(Trf_Importafvisning::Ingen, i.udfald.afvisning);
    // The tournament name gets the same blanks as a player's name but is not cased:
    // "[31mturnering" keeps its letters, and the blank made from the last control character is
    // dropped.
    EXPECT_EQ("Jule [31mturnering", i.g->Turneringsnavn.tekst());
    EXPECT_TRUE(Har_Advarsel(i.udfald, Trf_Advarselsart::Styretegn, 0));
    EXPECT_FALSE(Har_Advarsel(i.udfald, Trf_Advarselsart::Styretegn, 1));
    EXPECT_FALSE(Har_Advarsel(Indlaes(Fire_Spillere()).udfald, Trf_Advarselsart::Styretegn, 0));
}

// One reading of a refusal shows all there is to mend of its kind; the kind
// is the first the file shows, and its cases come by player and round.
TEST(Trf_Indlaesning, ARefusalNamesEveryCaseOfItsKind)
{
    Bygger b(6);
    b.hoved = {"XXR 4"};
    // The sides are entered with player 5 first, but the expected list runs by player and then
    // round. The unrated draw of 3-4 is left out because player 2's unreadable round comes earlier
    // in the file.
    b.Side(5, 3, 2, 'w', 'X');
    b.Side(2, 1, 0, '-', '1');
    b.Side(2, 4, 1, 'q', '1');
    b.Parti(2, 3, 4, 'D', 'D');  // another kind, in a later record
    Indlaest i = Indlaes(b);
    EXPECT_EQ(Trf_Importafvisning::Ulaeselig_Runde, i.udfald.afvisning);
    EXPECT_EQ((std::vector<Sted>{{2, 1, 0}, {2, 4, 0}, {5, 3, 0}}), Steder(i.udfald));

    b = Bygger(6);
    // With six players, 7 and 9 do not exist and player 3 meets himself: two different causes, but
    // one kind of refusal, so all three are listed together.
    b.Side(1, 1, 7, 'w', '1');
    b.Side(3, 2, 3, 'b', '0');
    b.Side(6, 2, 9, 'w', '=');
    EXPECT_EQ((std::vector<Sted>{{1, 1, 0}, {3, 2, 0}, {6, 2, 0}}), Steder(Indlaes(b).udfald));

    b = Bygger(6);
    b.Parti(1, 1, 2, '1', '1');
    b.Parti(2, 3, 4, '=', '0');
    // Player 6 has no side at all here. The pair is still listed, once and under the player who
    // recorded the game.
    b.Side(5, 3, 6, 'w', '1');
    EXPECT_EQ(Trf_Importafvisning::Uenige_Sider, Indlaes(b).udfald.afvisning);
    EXPECT_EQ((std::vector<Sted>{{1, 1, 2}, {3, 2, 4}, {5, 3, 6}}), Steder(Indlaes(b).udfald));
}

}  // namespace
