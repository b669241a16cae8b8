/*
 * Tests the file layer on real files: records, the exit codes of failing operations, replacement
 * through a temporary file, and the clean-up of temporary files left behind. A failing operation
 * ends the process, so it runs inside EXPECT_EXIT, in a child whose changes to the folder the
 * parent can then inspect. The clean-up tests build names from the id of an ended or a living
 * process and set the files' age, since both bear on what may go. Names are relative and whole
 * sets of names are compared, so a test depends on starting in an empty folder.
 */
#include "group/fil.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "midlertidig_mappe.h"

namespace {

namespace fs = std::filesystem;
using Post = std::array<std::uint8_t, 7>;

class Fil_Test : public Midlertidig_Mappe {};

TEST_F(Fil_Test, RecordsComeBackInOrderUntilTheEndTest)
{
    {
        Fil f;
        f.Opret("A.TUR");
        // The number stands in the first and the last byte, so a record read out of step shows in
        // the comparison.
        for (std::uint8_t i = 1; i <= 3; ++i) f.Skriv_Post(Post{i, 0, 0, 0, 0, 0, i});
        f.Luk();
    }
    Fil f;
    f.Aabn_Til_Laesning("A.TUR");
    // Three records of 7 bytes.
    EXPECT_EQ(21, f.Laengde());
    std::uint8_t naeste = 1;
    while (!f.Ved_Slut()) {
        Post p{};
        f.Laes_Post(p);
        EXPECT_EQ((Post{naeste, 0, 0, 0, 0, 0, naeste}), p);
        ++naeste;
    }
    // One past the last record: exactly three were read before the end was reported.
    EXPECT_EQ(4, naeste);
}

TEST_F(Fil_Test, CreateTruncatesAndOpenForWritingKeepsTheRest)
{
    Skriv_Indhold("A.TUR", "abcdefgh");
    {
        Fil f;
        f.Aabn("A.TUR");
        // Writing starts at the first byte: XY covers ab, and cdefgh stays because Aabn does not
        // truncate.
        f.Skriv("XY");
        f.Luk();
    }
    EXPECT_EQ("XYcdefgh", Indhold("A.TUR"));
    Fil f;
    f.Opret("A.TUR");
    // At the end before anything is written, so the old eight bytes went when the file was
    // created.
    EXPECT_TRUE(f.Ved_Slut());
    f.Skriv("Z");
    f.Luk();
    EXPECT_EQ("Z", Indhold("A.TUR"));
}

TEST_F(Fil_Test, TheNameProbeCountsEveryFailureToOpenAsNoFile)
{
    Skriv_Indhold("FINDES.TUR", "x");
    EXPECT_TRUE(Findes("FINDES.TUR"));
    EXPECT_FALSE(Findes("MANGLER.TUR"));
    // A file used as a folder fails with another error than a missing name, and still counts as no
    // file.
    EXPECT_FALSE(Findes("FINDES.TUR/X"));
    if (Rettigheder_Binder()) {
        fs::permissions("FINDES.TUR", fs::perms::none);
        EXPECT_FALSE(Findes("FINDES.TUR"));
    }
}

// One operation that must end the process; nummer is both the exit code and the number in the
// message.
struct Fejltilfaelde {
    const char* hvad;
    std::function<void()> handling;
    int nummer;
    // Set where the failure comes from permission bits alone, which do not stop root.
    bool kun_naar_rettigheder_binder = false;
};

TEST_F(Fil_Test, EveryFailingOperationEndsWithItsRunTimeError)
{
    // Five bytes end inside the first record of 7. The seven of LAASET.TUR are one whole record,
    // so there the first read succeeds and the second starts at the end.
    Skriv_Indhold("KORT.TUR", "12345");
    Skriv_Indhold("LAASET.TUR", "1234567");
    fs::permissions("LAASET.TUR", fs::perms::owner_read | fs::perms::group_read);
    fs::create_directory("MAPPE.TUR");
    const Fejltilfaelde tilfaelde[] = {
        {"open a missing file for reading", [] { Fil().Aabn_Til_Laesning("MANGLER.TUR"); }, 2},
        {"open a missing file for writing", [] { Fil().Aabn("MANGLER.TUR"); }, 2},
        {"a file where a directory should be", [] { Fil().Opret("KORT.TUR/X"); }, 3},
        {"open a directory for writing", [] { Fil().Aabn("MAPPE.TUR"); }, 5},
        {"open a read-only file for writing", [] { Fil().Aabn("LAASET.TUR"); }, 5, true},
        {"a record read short",
         [] {
             Fil f;
             f.Aabn_Til_Laesning("KORT.TUR");
             Post p;
             f.Laes_Post(p);
         },
         100},
        {"a record read at the end",
         [] {
             Fil f;
             f.Aabn_Til_Laesning("LAASET.TUR");
             Post p;
             f.Laes_Post(p);
             f.Laes_Post(p);
         },
         100},
        {"a record written past the room on the disk",
         [] {
             // Runs in the child that EXPECT_EXIT starts, so the limit does not reach the other
             // cases. Fourteen records take 98 bytes, and the fifteenth would need 105.
             Begraens_Filstoerrelse(100);
             Fil f;
             f.Opret("FULD.TUR");
             for (int i = 0; i < 20; ++i) f.Skriv_Post(Post{});
         },
         101},
        {"erase a missing file", [] { Slet_Fil("MANGLER.TUR"); }, 2},
        {"erase a directory", [] { Slet_Fil("MAPPE.TUR"); }, 5},
    };
    for (const auto& t : tilfaelde) {
        if (t.kun_naar_rettigheder_binder && !Rettigheder_Binder()) continue;
        SCOPED_TRACE(t.hvad);
        // The pattern is matched against what the child writes to stderr; its anchors demand that
        // the message is all there is.
        EXPECT_EXIT(t.handling(), ::testing::ExitedWithCode(t.nummer),
                    "^Runtime error " + std::to_string(t.nummer) + "\n$");
    }
}

TEST_F(Fil_Test, ReplacingAFileKeepsItsPermissionsAndLeavesNothingBehind)
{
    Skriv_Indhold("A.TUR", "gammel");
    // Mode 640 differs from the 644 a new file gets under the common umask 022, so finding it
    // afterwards shows that it was carried over.
    fs::permissions("A.TUR", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    {
        Erstatningsfil ny("A.TUR");
        ny.fil().Skriv("ny");
        ny.Fuldfoer();
    }
    EXPECT_EQ("ny", Indhold("A.TUR"));
    EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
              fs::status("A.TUR").permissions());
    EXPECT_EQ(std::set<std::string>{"A.TUR"}, Filnavne());
}

TEST_F(Fil_Test, AReplacementLeftUnfinishedLeavesTheOldFile)
{
    Skriv_Indhold("A.TUR", "gammel");
    {
        Erstatningsfil ny("A.TUR");
        // Without Fuldfoer the end of the block destroys the replacement, which must then take its
        // temporary file with it.
        ny.fil().Skriv("ny");
    }
    EXPECT_EQ("gammel", Indhold("A.TUR"));
    EXPECT_EQ(std::set<std::string>{"A.TUR"}, Filnavne());
}

TEST_F(Fil_Test, AReplacementThatFailsLeavesTheOldFileAndNoTemporaryFile)
{
    Skriv_Indhold("A.TUR", "gammel");
    // The process exits inside the block, and an exit does not run the destructors of local
    // objects. The temporary file must therefore be removed on the error path too, not only when
    // the replacement goes out of scope.
    EXPECT_EXIT(
        {
            Begraens_Filstoerrelse(100);
            Erstatningsfil ny("A.TUR");
            ny.fil().Skriv(std::string(200, 'n'));
            ny.Fuldfoer();
        },
        ::testing::ExitedWithCode(101), "Runtime error 101");
    EXPECT_EQ("gammel", Indhold("A.TUR"));
    EXPECT_EQ(std::set<std::string>{"A.TUR"}, Filnavne());
}

TEST_F(Fil_Test, AFileTheDirectorMayNotWriteIsNotReplaced)
{
    if (!Rettigheder_Binder()) GTEST_SKIP() << "permissions do not bind root";
    fs::create_directory("LAAST");
    Skriv_Indhold("LAAST/A.TUR", "gammel");
    Skriv_Indhold("B.TUR", "gammel");
    // Without write permission on the folder, no file can be created or renamed in it. B.TUR is
    // the opposite case: its folder would allow a rename over it, so the refusal has to come from
    // the mode of the file itself.
    fs::permissions("LAAST", fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions("B.TUR", fs::perms::owner_read);
    for (const char* navn : {"LAAST/A.TUR", "B.TUR"}) {
        SCOPED_TRACE(navn);
        EXPECT_EXIT(
            {
                Erstatningsfil ny(navn);
                ny.fil().Skriv("ny");
                ny.Fuldfoer();
            },
            ::testing::ExitedWithCode(5), "Runtime error 5");
        EXPECT_EQ("gammel", Indhold(navn));
    }
    EXPECT_EQ(std::set<std::string>{"A.TUR"}, Filnavne("LAAST"));
}

// A process id that no process holds any more: a child's that has ended.
pid_t Endt_Proces()
{
    const pid_t barn = ::fork();
    // _exit skips the exit handlers and the flushing of buffers copied from the test program.
    if (barn == 0) ::_exit(0);
    ::waitpid(barn, nullptr, 0);
    // The id is free only because the child has been waited for; until then it is a zombie, and
    // its id still counts as existing.
    return barn;
}

// A leftover looks as a save a few minutes old has left it.
void Gammel(const std::string& navn)
{
    fs::last_write_time(navn, fs::file_time_type::clock::now() - std::chrono::minutes(10));
}

TEST_F(Fil_Test, AtStartTheTemporaryFilesOfDeadSavesGoAndNothingElse)
{
    const std::string doed = std::to_string(Endt_Proces());
    const std::string lever = std::to_string(::getpid());
    // The extension counts in any letter case, and the last number may have several digits.
    // HØST-A.TUR has no group file, but the four bytes written below are no complete group, so its
    // leftover goes as well.
    const std::set<std::string> fjernes{"A.TUR.~" + doed + "-0", "HØST-A.TUR.~" + doed + "-12",
                                        "A.tur.~" + doed + "-1", "a.TuR.~" + doed + "-2"};
    // An id of 0 names no single process: to kill() it means the caller's own process group.
    const std::set<std::string> bliver{
        "A.TUR",
        "A.TUR.~" + lever + "-0",          // its process still runs
        "A.TUR.~1-0",                      // init's: alive, and not ours to judge
        "A.RAT.~" + doed + "-0",           // not a group file's
        "A.TUR.~" + doed + "-0x",          // not the program's form
        "A.TUR.~" + doed + "-",
        "A.TUR.~-0",
        "A.TUR.~0-0",
        ".TUR.~" + doed + "-0",
        "A.TUR~" + doed + "-0",
        "NOTER.TXT",
    };
    for (const auto& navn : fjernes) Skriv_Indhold(navn, "halv");
    for (const auto& navn : bliver) Skriv_Indhold(navn, "x");
    for (const auto& navn : fjernes) Gammel(navn);
    // These are aged too, so a name that stays does so for its form or its process and not for
    // being young.
    for (const auto& navn : bliver) Gammel(navn);
    Skriv_Indhold("D.TUR", "x");
    Skriv_Indhold("D.TUR.~" + doed + "-0", "ung");  // a save may just have begun
    fs::create_directory("B.TUR.~" + doed + "-0");  // a folder of that name is no file of ours
    // The target A.TUR is an old regular file, so a check that followed the link would take this
    // name for a leftover.
    fs::create_symlink("A.TUR", "C.TUR.~" + doed + "-0");

    Fjern_Efterladte_Midlertidige_Filer();

    std::set<std::string> forventet = bliver;
    forventet.insert({"B.TUR.~" + doed + "-0", "C.TUR.~" + doed + "-0", "D.TUR", "D.TUR.~" + doed + "-0"});
    EXPECT_EQ(forventet, Filnavne());
}

// The only copy of a group is never lost: a complete leftover whose group
// file is missing (in any letter case) becomes the group file; one cut short
// goes, as does any leftover beside its group file.
TEST_F(Fil_Test, ACompleteLeftoverWithoutItsGroupFileBecomesTheGroupFile)
{
    const std::string doed = std::to_string(Endt_Proces());
    // 476 bytes count as complete, while the first 300 of them, given to KORT.TUR, do not.
    const std::string hel(2 * 238, 'h');
    Skriv_Indhold("NY.TUR.~" + doed + "-0", hel);
    Skriv_Indhold("KORT.TUR.~" + doed + "-0", hel.substr(0, 300));
    Skriv_Indhold("lille.tur", "gammel");
    // As complete as the one for NY.TUR, yet it must go: lille.tur is its group file in other
    // letters. A comparison by exact case would leave two files for one group.
    Skriv_Indhold("LILLE.TUR.~" + doed + "-0", hel);
    for (const char* navn : {"NY.TUR.~", "KORT.TUR.~", "LILLE.TUR.~"}) Gammel(navn + doed + "-0");

    Fjern_Efterladte_Midlertidige_Filer();

    EXPECT_EQ((std::set<std::string>{"NY.TUR", "lille.tur"}), Filnavne());
    // Compared outside EXPECT_EQ, so a failure does not print the 476 bytes.
    EXPECT_TRUE(hel == Indhold("NY.TUR"));
    EXPECT_EQ("gammel", Indhold("lille.tur"));
}

// A save in another PID namespace, or on another machine sharing the
// folder, has a PID that means nothing here: its lock on the temporary file
// keeps the file while it is written. A second process holds the lock here.
TEST_F(Fil_Test, ALeftoverWhoseLockIsHeldStays)
{
    // The id is dead and the file is made old, so neither protects it and the lock alone must.
    const std::string navn = "A.TUR.~" + std::to_string(Endt_Proces()) + "-0";
    Skriv_Indhold(navn, "under skrivning");
    Gammel(navn);
    int roer[2];
    ASSERT_EQ(0, ::pipe(roer));
    const pid_t barn = ::fork();
    if (barn == 0) {
        // The child opens the file itself; flock asks for no write access, so reading is enough.
        const int fd = ::open(navn.c_str(), O_RDONLY);
        const char klar = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'j' : 'n';
        [[maybe_unused]] const auto n = ::write(roer[1], &klar, 1);
        ::pause();
        ::_exit(0);
    }
    char klar = 0;
    // Blocks until the child has tried for the lock. Without this the clean-up could run before
    // the lock is held and remove the file.
    ASSERT_EQ(1, ::read(roer[0], &klar, 1));
    ASSERT_EQ('j', klar) << "the second process could not lock the file";

    Fjern_Efterladte_Midlertidige_Filer();
    EXPECT_TRUE(fs::exists(navn)) << "a locked leftover was removed";

    ::kill(barn, SIGKILL);
    ::waitpid(barn, nullptr, 0);
    ::close(roer[0]);
    ::close(roer[1]);
    // Comes after the wait for the killed child: only then is its descriptor surely closed and the
    // lock with it.
    Fjern_Efterladte_Midlertidige_Filer();
    EXPECT_FALSE(fs::exists(navn)) << "the lock is free again";
}

// While a save writes, its temporary file is locked against the clean-up of
// any other run.
TEST_F(Fil_Test, ASaveHoldsTheLockOnItsTemporaryFileWhileItWrites)
{
    Erstatningsfil ny("A.TUR");
    const std::string midlertidig = ny.fil().Navn();
    const pid_t barn = ::fork();
    if (barn == 0) {
        // Opened anew, because a descriptor inherited through fork shares the parent's lock and
        // flock on it would succeed. LOCK_NB makes the attempt return at once, and only
        // EWOULDBLOCK gives exit code 0, so a file that cannot be opened does not pass for a
        // locked one.
        const int fd = ::open(midlertidig.c_str(), O_RDONLY);
        ::_exit(fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK ? 0 : 1);
    }
    int status = 0;
    ::waitpid(barn, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another process could take the lock";
    ny.Fuldfoer();
}

// A save through a symbolic link writes the file the link names, in that
// file's folder, and the link stays a link.
TEST_F(Fil_Test, ASaveThroughALinkWritesItsTarget)
{
    fs::create_directory("delt");
    Skriv_Indhold("delt/HOLD1.TUR", "gammel");
    fs::create_symlink("delt/HOLD1.TUR", "HOLD1.TUR");
    fs::create_symlink("HOLD1.TUR", "KAEDE.TUR");  // a link to the link
    for (const std::string navn : {"HOLD1.TUR", "KAEDE.TUR"}) {
        Erstatningsfil ny(navn);
        // The text holds the name used, so the second round cannot pass on what the first one
        // wrote.
        ny.fil().Skriv("ny " + navn);
        ny.Fuldfoer();
        EXPECT_TRUE(fs::is_symlink(navn)) << navn;
        EXPECT_EQ("ny " + navn, Indhold("delt/HOLD1.TUR")) << navn;
    }
    EXPECT_EQ((std::set<std::string>{"HOLD1.TUR", "KAEDE.TUR", "delt"}), Filnavne());
    EXPECT_EQ(std::set<std::string>{"HOLD1.TUR"}, Filnavne("delt")) << "no temporary file is left beside the target";
}

// A walk of a directory never fails: a folder that is missing or cannot be
// read has no names, and a dangling link is a name like any other.
TEST_F(Fil_Test, TheWalkOfADirectoryNeverFails)
{
    Skriv_Indhold("A.TUR", "x");
    fs::create_symlink("MANGLER.TUR", "LINK.TUR");
    EXPECT_EQ((std::vector<std::string>{}), Navne_I_Mappen("findes-ikke"));
    std::vector<std::string> navne = Navne_I_Mappen();
    // A directory is read in no fixed order, so the names are sorted before they are compared.
    std::sort(navne.begin(), navne.end());
    EXPECT_EQ((std::vector<std::string>{"A.TUR", "LINK.TUR"}), navne);
    // Root can list a folder whatever its mode, so the rest would not hold there.
    if (!Rettigheder_Binder()) return;
    fs::create_directory("laast");
    Skriv_Indhold("laast/B.TUR", "x");
    fs::permissions("laast", fs::perms::none);
    EXPECT_EQ((std::vector<std::string>{}), Navne_I_Mappen("laast"));
}

}  // namespace
