// The printer: a device or file named by RATING_PRINTER, or the spooler.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "reports/printer.h"
#include "tests/enhed/rapport_hjaelp.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class Miljoe {
public:
    // Only the pointer to the name is kept, so the name must outlive the object; the tests pass
    // constants. Without a value the variable is removed, which is not the same as setting it to
    // an empty text.
    Miljoe(const char* navn, std::optional<std::string> vaerdi) : navn_(navn)
    {
        // The old value is copied because the buffer behind getenv may change with the setenv
        // below.
        if (const char* gammel = std::getenv(navn)) gammel_ = gammel;
        if (vaerdi) setenv(navn, vaerdi->c_str(), 1);
        else unsetenv(navn);
    }
    // A variable that did not exist before is removed again instead of being left empty.
    ~Miljoe()
    {
        if (gammel_) setenv(navn_, gammel_->c_str(), 1);
        else unsetenv(navn_);
    }

private:
    const char* navn_;
    std::optional<std::string> gammel_;
};

class Printer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time out of each other's folder.
        mappe_ = fs::temp_directory_path() / ("printertest-" + std::to_string(getpid()));
        fs::create_directories(mappe_);
    }
    void TearDown() override { fs::remove_all(mappe_); }

    // A spooler of two small scripts: lpstat answers as told, lp keeps its
    // arguments and the job beside it.
    void Lav_Spooler(const std::string& lpstat_d, const std::string& lpstat_p)
    {
        const auto script = [&](const std::string& navn, const std::string& krop) {
            const fs::path sti = mappe_ / navn;
            // The temporary stream is closed at the end of this statement, so the script is
            // complete on disk before it is made executable and run.
            std::ofstream(sti) << "#!/bin/sh\n" << krop;
            fs::permissions(sti, fs::perms::owner_all);
        };
        // The two answers are pasted in as shell code, so they can use $2, the printer asked
        // about, or end the script with exit 1.
        script("lpstat", "case \"$1\" in -d) " + lpstat_d + ";; -p) " + lpstat_p + ";; esac\n");
        script("lp", "echo \"$@\" > \"" + (mappe_ / "lp.argumenter").string() + "\"\ncat > \"" +
                         (mappe_ / "lp.job").string() + "\"\n");
    }

    fs::path mappe_;
};

TEST_F(Printer, AFileNamedByTheEnvironmentReceivesTheBytesUnchanged)
{
    const fs::path fil = mappe_ / "printer.txt";
    Miljoe printer(Printermiljoe, fil.string());
    EXPECT_TRUE(Printer_Klar());
    // High bytes, CR LF and a form feed would each reveal a conversion of character set or line
    // ends on the way.
    const std::string job = "Linje med \x91\x9b\x86 og \xab\r\n\f\r\n";
    Send_Til_Printer(job);
    EXPECT_EQ(job, rapporttest::Laes_Fil(fil.string()));
    Send_Til_Printer("anden\r\n");  // the next job replaces a plain file
    EXPECT_EQ("anden\r\n", rapporttest::Laes_Fil(fil.string()));
}

TEST_F(Printer, NotReadyWhenTheNamedDestinationCannotBeWritten)
{
    Miljoe printer(Printermiljoe, (mappe_ / "findes-ikke" / "printer.txt").string());
    EXPECT_FALSE(Printer_Klar());
    // Several objects for the same variable may be alive at once: they are destroyed in reverse
    // order, and each restores the value it found.
    Miljoe mappe(Printermiljoe, mappe_.string());
    EXPECT_FALSE(Printer_Klar());
    if (geteuid() == 0) return;  // root writes anything
    const fs::path laast = mappe_ / "laast.txt";
    std::ofstream(laast) << "";
    fs::permissions(laast, fs::perms::owner_read);
    Miljoe laast_printer(Printermiljoe, laast.string());
    EXPECT_FALSE(Printer_Klar());
}

TEST_F(Printer, AFailingDestinationEndsWithTheRunTimeError)
{
    Miljoe printer(Printermiljoe, (mappe_ / "findes-ikke" / "printer.txt").string());
    // EXPECT_EXIT runs the call in a child process, so its exit does not end the test program; the
    // text is matched against what the child writes to stderr.
    EXPECT_EXIT(Send_Til_Printer("x\r\n"), ::testing::ExitedWithCode(2), "Runtime error 2");
}

TEST_F(Printer, NoSpoolerAndNoSettingIsNotReady)
{
    Miljoe printer(Printermiljoe, std::nullopt);
    // The folder is still empty, so the search for lpstat must fail.
    Miljoe sti("PATH", mappe_.string());  // no lpstat anywhere
    EXPECT_FALSE(Printer_Klar());
}

TEST_F(Printer, TheSpoolerDecidesWhenThereIsNoSetting)
{
    Miljoe printer(Printermiljoe, std::nullopt);
    // The test folder stands first so that its scripts win over installed programs; the system
    // folders supply cat for the lp script.
    Miljoe sti("PATH", mappe_.string() + ":/usr/bin:/bin");
    struct Tilfaelde {
        std::string lpstat_d;
        std::string lpstat_p;
        bool klar;
    };
    // Ready takes both answers: a default destination from -d, and a -p that succeeds without
    // reporting the printer disabled. The last two rows have an idle printer but no destination to
    // use it by.
    const Tilfaelde tilfaelde[] = {
        {"echo 'system default destination: kontor'", "echo \"printer $2 is idle.  enabled since today\"", true},
        {"echo 'system default destination: kontor'", "echo \"printer $2 disabled since today -\"", false},
        {"echo 'system default destination: kontor'", "exit 1", false},
        {"echo 'no system default destination'", "echo \"printer $2 is idle.\"", false},
        {"exit 1", "echo \"printer $2 is idle.\"", false},
    };
    for (const auto& t : tilfaelde) {
        Lav_Spooler(t.lpstat_d, t.lpstat_p);
        EXPECT_EQ(t.klar, Printer_Klar()) << t.lpstat_d << " / " << t.lpstat_p;
    }
}

TEST_F(Printer, TheSpoolerGetsTheJobRawWithoutAShell)
{
    Miljoe printer(Printermiljoe, std::nullopt);
    Miljoe sti("PATH", mappe_.string() + ":/usr/bin:/bin");
    Lav_Spooler("echo 'system default destination: kontor'", "echo 'printer kontor is idle.'");
    // A shell would expand or run parts of this text, so the job arrives unchanged only if it is
    // passed as plain input.
    const std::string job = "\x91\x9b\x86 $(rm -rf x) `x` ; | \xab\r\n\f\r\n";
    Send_Til_Printer(job);
    // No file name is among the arguments, since the job comes on standard input. The line end is
    // added by echo in the script.
    EXPECT_EQ("-s -o raw\n", rapporttest::Laes_Fil((mappe_ / "lp.argumenter").string()));
    EXPECT_EQ(job, rapporttest::Laes_Fil((mappe_ / "lp.job").string()));
}

TEST_F(Printer, ASpoolerThatRefusesTheJobEndsWithTheRunTimeError)
{
    Miljoe printer(Printermiljoe, std::nullopt);
    Miljoe sti("PATH", mappe_.string() + ":/usr/bin:/bin");
    std::ofstream(mappe_ / "lp") << "#!/bin/sh\nexit 1\n";
    fs::permissions(mappe_ / "lp", fs::perms::owner_all);
    // A refusal by lp ends with code 160, unlike the 2 for a named file that cannot be opened.
    EXPECT_EXIT(Send_Til_Printer("x\r\n"), ::testing::ExitedWithCode(160), "Runtime error 160");
}

}  // namespace
