// --fra-trf on the command line: what it writes, what it refuses and what
// it warns of, with the exit status and the messages.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/kommandolinje.h"
#include "group/gruppe.h"
#include "group/gruppefil.h"
#include "tests/enhed/midlertidig_mappe.h"
#include "tests/enhed/trf_fil.h"

namespace {

using trf_fil::Bygger;

// The exit status of one run and copies of what it wrote to its output and error streams, kept
// after the streams themselves are gone.
struct Koersel {
    int status;
    std::string ud, fejl;
    // With no line break in the text, find gives npos and substr takes the whole of it, so a
    // one-line or empty error text needs no case of its own.
    std::string Foerste_Fejllinje() const { return fejl.substr(0, fejl.find('\n')); }
};

// Many tests compare the folder's whole list of names with a set, so a stray or half-written file
// fails them as surely as a missing one.
class Fra_Trf : public Midlertidig_Mappe {
protected:
    // Calls the command line inside the test process with string streams for its two outputs, so
    // both texts can be compared exactly. The arguments are views: the text behind them must live
    // until the call returns, as literals do.
    Koersel Koer(std::vector<std::string_view> argumenter)
    {
        std::ostringstream ud, fejl;
        const int status = Koer_Kommandolinje(argumenter, ud, fejl);
        return {status, ud.str(), fejl.str()};
    }
    // Writes the built tournament as turnering.trf, over the one from an earlier call, and imports
    // it as basis-1 with the extra options last. The group file of an earlier successful call in
    // the same test stays, so a second import there needs --erstat.
    Koersel Importer(const Bygger& b, std::vector<std::string_view> ekstra = {})
    {
        Skriv_Indhold("turnering.trf", b.Tekst());
        std::vector<std::string_view> a{"--fra-trf", "turnering.trf", "basis-1"};
        a.insert(a.end(), ekstra.begin(), ekstra.end());
        return Koer(a);
    }
};

// A Monrad group of four, two rounds played.
Bygger Monrad()
{
    // Parti takes the round first, then White, Black and their results; Side, used further down,
    // takes the player before the round. The four games give player 1 two wins (2.0 points),
    // player 2 one win and players 3 and 4 half a point each. Later tests alter single entries and
    // count on these totals.
    Bygger b(4);
    b.hoved = {"012 Julelyn", "092 Swiss", "XXR 2"};
    b.Parti(1, 1, 2, '1', '0');
    b.Parti(1, 3, 4, '=', '=');
    b.Parti(2, 4, 1, '0', '1');
    b.Parti(2, 2, 3, '1', '0');
    return b;
}

// No --type is given, so the M found in the saved group was chosen by the import itself from a
// file with a Swiss 092 record.
TEST_F(Fra_Trf, WritesTheGroupFileComputedAsTheScreensLeaveIt)
{
    const Koersel k = Importer(Monrad());
    EXPECT_EQ(0, k.status) << k.fejl;
    EXPECT_EQ("", k.fejl);
    EXPECT_EQ("BASIS-1.TUR: 4 spillere, 2 runder\n", k.ud);
    EXPECT_EQ((std::set<std::string>{"BASIS-1.TUR", "turnering.trf"}), Filnavne());

    auto g = std::make_unique<Gruppe_Type>();
    g->Filnavn = "BASIS-1.TUR";
    // The checks below read fields that the loading fills, so a failure here ends the test instead
    // of adding misleading ones.
    ASSERT_EQ(Indlaesning::Indlaest, Indlaes_Gruppe(*g));
    EXPECT_EQ("M", g->Turneringstype.tekst());
    EXPECT_EQ("Julelyn", g->Turneringsnavn.tekst());
    EXPECT_EQ(4, g->Antal_Spillere);
    // Player 1 won against 2 in round 1 and against 4 in round 2: 1 + 1 = 2.0, and both games
    // count as rated.
    EXPECT_EQ(2.0, static_cast<double>(g->Spillertabel[1].Turn_Resultat)) << "computed before the save";
    EXPECT_EQ(2, g->Spillertabel[1].Ratede_Partier);
}

// One refused import. The file is held by value, so altering it for one row leaves the others
// alone. The options and texts are views and pointers, which must refer to literals because the
// rows outlive the function that builds them.
struct Afvisning {
    const char* hvad;
    Bygger fil;
    std::vector<std::string_view> ekstra;
    int status;
    const char* foerste_linje;
};

// Status 1 goes with a file whose content is refused, status 2 with an option value the command
// line does not take.
std::vector<Afvisning> Afvisninger()
{
    std::vector<Afvisning> ud;
    Bygger hul = Monrad();
    // Index 2 is start number 3. The file then has 1, 2, 4 and 5, and the message names the first
    // number missing.
    hul.spillere[2].nummer = 5;
    ud.push_back({"a gap in the start numbers", hul, {}, 1,
                  "ratingberegning: turnering.trf: startnumrene skal gå fra 1 uden huller, men startnummer 3 mangler"});
    Bygger d = Monrad();
    // Changes player 1's half of the game alone; player 4's half still says a loss by White. The
    // first message is nevertheless the one about D, so that refusal comes before the comparison
    // of the two sides.
    d.Side(1, 2, 4, 'b', 'D');
    ud.push_back({"an unrated draw", d, {"--type", "M"}, 1,
                  "ratingberegning: turnering.trf: spiller 1 (Nr Spiller1), runde 2: uratet remis (D) kan ikke "
                  "gemmes i en gruppefil"});
    Bygger uenige = Monrad();
    // Player 3 now claims a win as Black in the game that player 2 already has as a win for White.
    // The message names the lower start number first.
    uenige.Side(3, 2, 2, 'b', '1');
    ud.push_back({"two sides that disagree", uenige, {}, 1,
                  "ratingberegning: turnering.trf: spiller 2 (Nr Spiller2) og spiller 3 (Nr Spiller3), runde 2: de "
                  "to sider af partiet er ikke enige om modstander, farve og resultat"});
    // One player above the upper limit of 20; the next row is one below the lower limit of 3. Both
    // messages give the limits and the number found.
    ud.push_back({"too many players for the type", Bygger(21), {"--type", "A"}, 1,
                  "ratingberegning: turnering.trf: Alle mod alle - 3-20 deltagere (filen har 21 spillere)"});
    ud.push_back({"too few players for a double group", Bygger(2), {"--type", "D"}, 1,
                  "ratingberegning: turnering.trf: Dobbelt alle mod alle - 3-12 deltagere (filen har 2 spillere)"});
    // Twenty rounds is one above the limit of 19. The new header has neither an 092 record nor a
    // --type beside it, and the Monrad limits are still the ones applied.
    Bygger runder(6);
    runder.hoved = {"XXR 20"};
    ud.push_back({"too many rounds for Monrad", runder, {}, 1, "ratingberegning: turnering.trf: Rundeantal 2-19 (filen har 20 runder)"});
    ud.push_back({"a type the import cannot make", Monrad(), {"--type", "E"}, 2,
                  "ratingberegning: --type kan kun være A, D eller M: E"});
    return ud;
}

TEST_F(Fra_Trf, ARefusedFileWritesNothingAndSaysWhy)
{
    // The rows share one folder, where each import overwrites turnering.trf. A group file left by
    // one row would therefore also show up in the rows after it.
    for (const auto& a : Afvisninger()) {
        const Koersel k = Importer(a.fil, a.ekstra);
        EXPECT_EQ(a.status, k.status) << a.hvad;
        EXPECT_EQ(a.foerste_linje, k.Foerste_Fejllinje()) << a.hvad;
        EXPECT_EQ("", k.ud) << a.hvad;
        EXPECT_EQ(std::set<std::string>{"turnering.trf"}, Filnavne()) << a.hvad;
    }
}

TEST_F(Fra_Trf, AMissingRatingIsImportedWithAWarningOnly)
{
    // An empty rating is reported as 0 and 3100 lies above the upper end of 1000-3000. Both
    // players come under one heading, in the order of their start numbers, and the group is still
    // written.
    Bygger b = Monrad();
    b.spillere[1].rating = "";
    b.spillere[3].rating = "3100";
    const Koersel k = Importer(b);
    EXPECT_EQ(0, k.status);
    EXPECT_EQ("ratingberegning: turnering.trf: advarsel: filen har FIDE-ratingen, ikke forbundets; disse spillere har "
              "ingen rating i 1000-3000 og skal rettes i skærmbillederne, før listen bruges:\n"
              "  spiller 2 (Nr Spiller2): rating 0\n"
              "  spiller 4 (Nr Spiller4): rating 3100\n",
              k.fejl);
    EXPECT_TRUE(Filnavne().contains("BASIS-1.TUR"));
}

TEST_F(Fra_Trf, PointsThatDifferAndAnotherRoundOrderAreWarningsOnly)
{
    Bygger b = Monrad();
    // The results give player 1 two wins, 2.0 points, so a points column of 2.5 is half a point
    // off and both figures are named.
    b.spillere[0].point = "2.5";
    Koersel k = Importer(b);
    EXPECT_EQ(0, k.status);
    EXPECT_EQ("ratingberegning: turnering.trf: advarsel: spiller 1 (Nr Spiller1): filen giver 2.5 point, resultaterne 2.0\n",
              k.fejl);

    Bygger a(4);  // the schedule has 1-2 in round 2, the file in round 1
    a.Parti(1, 1, 2, '1', '0');
    // The first import left BASIS-1.TUR behind, so without --erstat this one would be refused
    // before its warning could be seen.
    k = Importer(a, {"--type", "A", "--erstat"});
    EXPECT_EQ(0, k.status);
    EXPECT_EQ("ratingberegning: turnering.trf: advarsel: partierne står ikke i gruppens egen rundeplan; hvert parti er "
              "lagt i den runde, hvor planen har parret, med planens farver\n",
              k.fejl);
}

TEST_F(Fra_Trf, AHalfPointByeIsImportedAsAnAbsenceWithAWarningForEachOne)
{
    Bygger b = Monrad();
    // Replaces the whole header: the tournament name goes and the round count rises to 3, which
    // makes room for the two byes in round 3.
    b.hoved = {"092 Swiss", "XXR 3"};
    b.Fri(3, 2, 'H');
    b.Fri(3, 4, 'H');
    // Player 2 has 0 + 1 from the games and 0.5 from the bye, 1.5 in the file's own scoring. No
    // points warning is expected, so the comparison allows for the half point although the group
    // leaves it out.
    b.spillere[1].point = "1.5";
    const Koersel k = Importer(b);
    EXPECT_EQ(0, k.status) << k.fejl;
    EXPECT_EQ("BASIS-1.TUR: 4 spillere, 3 runder\n", k.ud);
    // The end that the two warnings share. They come one for each bye, in the order of the
    // players.
    const std::string Resten = ": halvt point fri (H) er indlæst som udgået (98); det halve point er ikke med i "
                               "gruppens point, så pladserne kan afvige fra filens\n";
    EXPECT_EQ("ratingberegning: turnering.trf: advarsel: spiller 2 (Nr Spiller2), runde 3" + Resten +
                  "ratingberegning: turnering.trf: advarsel: spiller 4 (Nr Spiller4), runde 3" + Resten,
              k.fejl);

    // In an all-vs-all group a bye that the schedule does not have is not stored as 98, and the
    // warning is worded for that.
    b = Bygger(3);  // an all-vs-all group: the schedule has the free rounds
    b.Fri(1, 2, 'H');
    const Koersel a = Importer(b, {"--type", "A", "--erstat"});
    EXPECT_EQ(0, a.status) << a.fejl;
    EXPECT_EQ("ratingberegning: turnering.trf: advarsel: spiller 2 (Nr Spiller2), runde 1: halvt point fri (H) står "
              "ikke i gruppens rundeplan; det halve point er ikke med i gruppens point, så pladserne kan afvige fra "
              "filens\n",
              a.fejl);
}

TEST_F(Fra_Trf, ControlCharactersInANameAreReplacedWithAWarning)
{
    Bygger b = Monrad();
    // The first header line is the 012 record, so this relies on the order in Monrad(). A hex
    // escape runs on for as long as hex digits follow; the bracket here and the comma in the name
    // below end theirs.
    b.hoved[0] = "012 Jule\x1B[2Jlyn";
    // The character sits at the end of the surname, and the blank that replaces it does not show
    // in the name the warning prints.
    b.spillere[2].navn = "Spiller3\x07, Nr";
    const Koersel k = Importer(b);
    EXPECT_EQ(0, k.status) << k.fejl;
    EXPECT_EQ("ratingberegning: turnering.trf: advarsel: turneringsnavnet (post 012): styretegn er erstattet med "
              "mellemrum\n"
              "ratingberegning: turnering.trf: advarsel: navnet på spiller 3 (Nr Spiller3): styretegn er erstattet "
              "med mellemrum\n",
              k.fejl);
    // Looks through the raw bytes of the group file, so the escape character is missed in no
    // field.
    EXPECT_EQ(std::string::npos, Indhold("BASIS-1.TUR").find('\x1B'));
}

// All of a refusal's cases at once, a screenful at most.
TEST_F(Fra_Trf, ARefusalListsEveryCaseUpToTwentyAndCountsTheRest)
{
    // One number of offending players and the exact error lines it must give.
    struct Tilfaelde {
        int uratede;  // players 1.. with an unrated draw against the player below them
        std::vector<std::string> linjer;
    };
    // The heading for two or more cases. A single case is told on one line instead, with the
    // player before the reason, as the first row of the table has it.
    const std::string Overskrift = "ratingberegning: turnering.trf: uratet remis (D) kan ikke gemmes i en gruppefil:";
    const auto Spillere = [](int fra, int til) {
        std::vector<std::string> l;
        for (int i = fra; i <= til; ++i)
            l.push_back("  spiller " + std::to_string(i) + " (Nr Spiller" + std::to_string(i) + "), runde 1");
        return l;
    };
    auto tyve = Spillere(1, 20);
    // Copied before the heading goes in, so that each list gets its own heading exactly once. The
    // list for 20 ends up with 21 lines, the one for 30 with 22: heading, 20 players and the count
    // of the 10 left out.
    auto med_flere = tyve;
    med_flere.push_back("  og 10 flere");
    tyve.insert(tyve.begin(), Overskrift);
    med_flere.insert(med_flere.begin(), Overskrift);
    std::vector<std::string> to = Spillere(1, 2);
    to.insert(to.begin(), Overskrift);
    const Tilfaelde Antal[] = {
        {1, {"ratingberegning: turnering.trf: spiller 1 (Nr Spiller1), runde 1: uratet remis (D) kan ikke gemmes i "
             "en gruppefil"}},
        {2, to},
        {20, tyve},
        {30, med_flere},
    };
    for (const auto& a : Antal) {
        Bygger b(40);
        b.hoved = {"XXR 5"};
        // Writes the one half of each game, player i as White against i + 1. With 30 cases the
        // last opponent is 31, well within the 40 players.
        for (int i = 1; i <= a.uratede; ++i) b.Side(i, 1, i + 1, 'w', 'D');
        const Koersel k = Importer(b);
        EXPECT_EQ(1, k.status) << a.uratede;
        std::vector<std::string> linjer;
        std::istringstream fejl(k.fejl);
        // getline gives no empty last line after the final line break, so the expected lists need
        // none either.
        for (std::string l; std::getline(fejl, l);) linjer.push_back(l);
        EXPECT_EQ(a.linjer, linjer) << a.uratede;
        EXPECT_EQ(std::set<std::string>{"turnering.trf"}, Filnavne()) << a.uratede;
    }
}

// On a full disk, or in a folder gone, the command line says so in its own
// words and status; no file is left half written.
TEST_F(Fra_Trf, AGroupFileThatCannotBeWrittenIsADanishRefusalNamingIt)
{
    // Written before the size limit is set, so the limit can only strike the group file.
    Skriv_Indhold("turnering.trf", Monrad().Tekst());
    // The block runs in a child process, so the size limit ends with it and the checks after it
    // are unaffected. The child sends both texts to the error stream, which the pattern is matched
    // against, and hands the status on through exit. Five records of 238 bytes make 1190, so the
    // limit of 600 is met within the third.
    EXPECT_EXIT(
        {
            Begraens_Filstoerrelse(600);  // the group file takes 5 records of 238 bytes
            const Koersel k = Koer({"--fra-trf", "turnering.trf", "fuld"});
            std::cerr << k.ud << k.fejl;
            std::exit(k.status);
        },
        ::testing::ExitedWithCode(1), "^ratingberegning: FULD.TUR: gruppefilen kan ikke skrives: disken er fuld\n$");
    EXPECT_EQ(std::set<std::string>{"turnering.trf"}, Filnavne()) << "no partial file";

    // Now with an old file to lose: the import may not empty or remove it until the new one has
    // been written in full.
    Skriv_Indhold("FULD.TUR", "the old group");
    EXPECT_EXIT(
        {
            Begraens_Filstoerrelse(600);
            const Koersel k = Koer({"--fra-trf", "turnering.trf", "fuld", "--erstat"});
            std::cerr << k.ud << k.fejl;
            std::exit(k.status);
        },
        ::testing::ExitedWithCode(1), "FULD.TUR: gruppefilen kan ikke skrives: disken er fuld");
    EXPECT_EQ("the old group", Indhold("FULD.TUR")) << "the old file stays";
    // The old file and the input, and no temporary file beside them.
    EXPECT_EQ((std::set<std::string>{"FULD.TUR", "turnering.trf"}), Filnavne());

    // a folder removed under the run: no permission can stop root, this can
    const std::string trf = Indhold("turnering.trf");
    std::filesystem::create_directory(mappe_ / "borte");
    // The process stands in the folder while it is removed. The input is reached through .. and
    // can still be read, so it is the writing of BORTE.TUR that fails.
    std::filesystem::current_path(mappe_ / "borte");
    Skriv_Indhold("turnering.trf", trf);
    std::filesystem::remove_all(mappe_ / "borte");
    const Koersel k = Koer({"--fra-trf", "../turnering.trf", "borte"});
    // Back to a folder that exists before anything else uses a relative name.
    std::filesystem::current_path(mappe_);
    EXPECT_EQ(1, k.status);
    EXPECT_EQ("ratingberegning: BORTE.TUR: gruppefilen kan ikke skrives: mappen findes ikke\n", k.fejl);
    EXPECT_EQ("", k.ud);
}

TEST_F(Fra_Trf, AGroupFileOfThatNameInAnyLetterCaseIsKeptUnlessReplacingIsAsked)
{
    // The name typed, basis-1, becomes BASIS-1.TUR where no such file exists; this one differs
    // from that in letter case alone and must still be found.
    Skriv_Indhold("basis-1.tur", "the old group");
    Koersel k = Importer(Monrad());
    EXPECT_EQ(1, k.status);
    EXPECT_EQ("ratingberegning: basis-1.tur: Findes i forvejen (--erstat erstatter den)", k.Foerste_Fejllinje())
        << "the command line waits for no key";
    EXPECT_EQ("the old group", Indhold("basis-1.tur"));
    EXPECT_FALSE(Filnavne().contains("BASIS-1.TUR"));

    k = Importer(Monrad(), {"--erstat"});
    EXPECT_EQ(0, k.status) << k.fejl;
    EXPECT_EQ("basis-1.tur: 4 spillere, 2 runder\n", k.ud);
    EXPECT_EQ((std::set<std::string>{"basis-1.tur", "turnering.trf"}), Filnavne()) << "one group, not two";
    // Four players take five records, one more than there are players.
    EXPECT_EQ(5 * Spillerstoerrelse, Indhold("basis-1.tur").size()) << "replaced under its own name";
}

// The screens take the type in either letter case; so does --type.
TEST_F(Fra_Trf, TheTypeIsTakenInEitherLetterCase)
{
    // The first round of the loop has nothing to replace and the later ones do; --erstat is
    // accepted in both cases. The option also overrides the Swiss record in the file, which would
    // otherwise give M.
    for (const std::string_view type : {"a", "d", "m", "A", "D", "M"}) {
        const Koersel k = Importer(Monrad(), {"--type", type, "--erstat"});
        EXPECT_EQ(0, k.status) << type << ": " << k.fejl;
        auto g = std::make_unique<Gruppe_Type>();
        g->Filnavn = "BASIS-1.TUR";
        ASSERT_EQ(Indlaesning::Indlaest, Indlaes_Gruppe(*g)) << type;
        // The group stores the capital letter whichever was typed.
        EXPECT_EQ(std::string(1, static_cast<char>(std::toupper(type[0]))), g->Turneringstype.tekst()) << type;
    }
    const Koersel e = Importer(Monrad(), {"--type", "e"});
    EXPECT_EQ(2, e.status);
    // The message repeats the letter as typed, not its capital.
    EXPECT_EQ("ratingberegning: --type kan kun være A, D eller M: e", e.Foerste_Fejllinje());
}

TEST_F(Fra_Trf, AGroupNameWithDanishLettersNamesItsFileInUtf8)
{
    // Six letters that take eight bytes, as each ø is two bytes in UTF-8. Both the printed name
    // and the name on disk must have the capital Ø.
    Skriv_Indhold("turnering.trf", Monrad().Tekst());
    const Koersel k = Koer({"--fra-trf", "turnering.trf", "høst-ø"});
    EXPECT_EQ(0, k.status) << k.fejl;
    EXPECT_EQ("HØST-Ø.TUR: 4 spillere, 2 runder\n", k.ud);
    EXPECT_EQ((std::set<std::string>{"HØST-Ø.TUR", "turnering.trf"}), Filnavne());
}

// A group of 80 players over 19 rounds gives a file larger than the
// largest group file; a file larger than any group's is refused unread.
TEST_F(Fra_Trf, AFileLargerThanAGroupFileIsReadAndOneLargerThanAnyGroupsIsRefused)
{
    Bygger b(80);
    // The record's 3 characters and 88 blanks fill 91 columns, so the first date starts in column
    // 92.
    b.hoved = {"092 Swiss", "XXR 19", "132" + std::string(88, ' ') + "26/12/26  26/12/26  27/12/26  27/12/26"};
    // Player i meets i + 40 in all 19 rounds, as White in the odd ones and Black in the even ones.
    // White wins each game, so players 1-40 score 10 and players 41-80 score 9.
    for (int r = 1; r <= 19; ++r)
        for (int i = 1; i <= 40; ++i) b.Parti(r, r % 2 ? i : i + 40, r % 2 ? i + 40 : i, '1', '0');
    // the accelerated pairings' records some pairing programs add, one a player
    for (int i = 1; i <= 80; ++i) b.hoved.push_back("XXA " + std::to_string(1000 + i) + "  1.0  1.0  0.0  0.0  0.0");
    // Guards the test itself: with a smaller text, the import below would say nothing about files
    // above the size of a group file.
    ASSERT_GT(b.Tekst().size(), std::size_t{Max_Poster_I_Gruppefil} * Spillerstoerrelse);
    const Koersel k = Importer(b);
    EXPECT_EQ(0, k.status) << k.fejl;
    EXPECT_EQ("BASIS-1.TUR: 80 spillere, 19 runder\n", k.ud);

    // 1,048,577 blanks, one byte more than 1 MiB. The message is about the size, not about the
    // content.
    Skriv_Indhold("stor.trf", std::string((1 << 20) + 1, ' '));
    const Koersel stor = Koer({"--fra-trf", "stor.trf", "stor"});
    EXPECT_EQ(1, stor.status);
    EXPECT_EQ("ratingberegning: stor.trf: større end en TRF-fil for en gruppe", stor.Foerste_Fejllinje());
    EXPECT_FALSE(Filnavne().contains("STOR.TUR"));
}

TEST_F(Fra_Trf, TheCommandLineItselfIsAUsageError)
{
    // The input exists and is valid, so the refusals below cannot be blamed on it.
    Skriv_Indhold("turnering.trf", Monrad().Tekst());
    struct Tilfaelde {
        std::vector<std::string_view> argumenter;
        int status;
        const char* foerste_linje;
    };
    // The last row is correct usage with a missing file and so gives 1, the others 2. NIBOGSTAV
    // has nine letters, one too many. The name with a leading blank is repeated unchanged, hence
    // two blanks after the colon. X.TUR does not exist either, yet the message is about --erstat,
    // so the options are checked first.
    const Tilfaelde Linjer[] = {
        {{"--fra-trf", "turnering.trf"}, 2, "ratingberegning: --fra-trf mangler GRUPPENAVN"},
        {{"--fra-trf", "turnering.trf", "A/B"}, 2,
         "ratingberegning: gruppenavnet kan ikke bruges: A/B (højst 8 tegn: A-Z, Æ, Ø, Å, 0-9, - og _)"},
        {{"--fra-trf", "turnering.trf", "NIBOGSTAV"}, 2,
         "ratingberegning: gruppenavnet kan ikke bruges: NIBOGSTAV (højst 8 tegn: A-Z, Æ, Ø, Å, 0-9, - og _)"},
        {{"--fra-trf", "turnering.trf", " BASIS"}, 2,
         "ratingberegning: gruppenavnet kan ikke bruges:  BASIS (højst 8 tegn: A-Z, Æ, Ø, Å, 0-9, - og _)"},
        {{"--fra-trf", "turnering.trf", "BASIS", "--type"}, 2, "ratingberegning: --type mangler TYPE"},
        {{"--trf", "X.TUR", "--erstat"}, 2, "ratingberegning: --erstat kan kun bruges med --fra-trf"},
        {{"--fra-trf", "findes-ikke.trf", "BASIS"}, 1, "ratingberegning: findes-ikke.trf: filen findes ikke"},
    };
    for (const auto& l : Linjer) {
        const Koersel k = Koer(l.argumenter);
        EXPECT_EQ(l.status, k.status) << l.foerste_linje;
        EXPECT_EQ(l.foerste_linje, k.Foerste_Fejllinje());
        EXPECT_EQ(std::set<std::string>{"turnering.trf"}, Filnavne()) << l.foerste_linje;
    }
}

// Where two group files first differ: the record (from 1) and the offset in it.
std::string Foerste_Forskel(const std::string& faaet, const std::string& ventet)
{
    // Stops at the first unequal byte or at the end of the shorter text. If one text is the start
    // of the other, the place reported is where the shorter one ends.
    std::size_t i = 0;
    while (i < faaet.size() && i < ventet.size() && faaet[i] == ventet[i]) ++i;
    if (i == faaet.size() && i == ventet.size()) return {};
    // With records of 238 bytes, a difference at byte 500 gives 500 / 238 + 1 = record 3 and
    // offset 500 - 476 = 24.
    return "record " + std::to_string(i / Spillerstoerrelse + 1) + ", offset " + std::to_string(i % Spillerstoerrelse) +
           " (lengths " + std::to_string(faaet.size()) + " and " + std::to_string(ventet.size()) + ")";
}

// A Swiss event of eleven players over five rounds as a pairing program
// writes it: titles, federations, FIDE numbers, dates in three forms and
// none, byes, an absence, a forfeit, a game of less than one move, an
// unrated player and a points column of another scoring.
TEST_F(Fra_Trf, AnImportedMonradGroupEqualsItsGoldenFile)
{
    // A copy in the test's folder, so that the group file is written there and not among the test
    // data.
    Skriv_Indhold("monrad11.trf", Indhold(std::string(TESTDATA) + "/trf/monrad11.trf"));
    const Koersel k = Koer({"--fra-trf", "monrad11.trf", "juleskak"});
    EXPECT_EQ(0, k.status);
    EXPECT_EQ("JULESKAK.TUR: 11 spillere, 5 runder\n", k.ud);
    EXPECT_EQ("ratingberegning: monrad11.trf: advarsel: filen har FIDE-ratingen, ikke forbundets; disse spillere har "
              "ingen rating i 1000-3000 og skal rettes i skærmbillederne, før listen bruges:\n"
              "  spiller 11 (Mikkel Ry): rating 0\n"
              "ratingberegning: monrad11.trf: advarsel: spiller 10 (Ib Møller): filen giver 2.0 point, resultaterne 1.5\n",
              k.fejl);
    // A byte-for-byte comparison that on failure prints a place to look up instead of two binary
    // files.
    EXPECT_EQ("", Foerste_Forskel(Indhold("JULESKAK.TUR"), Indhold(std::string(TESTDATA) + "/golden/monrad11.TUR")));
}

}  // namespace
