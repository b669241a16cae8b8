// The printer: a device or file named by RATING_PRINTER, or the spooler.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "group/tekst.h"
#include "reports/printer.h"
#include "tests/enhed/rapport_hjaelp.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class Miljoe {
public:
    // An empty optional removes the variable instead of setting it to an empty text. Only the
    // pointer to the name is kept, so the name must outlive the object.
    Miljoe(const char* navn, std::optional<std::string> vaerdi) : navn_(navn)
    {
        // The old value is copied before the variable is changed, since setenv and unsetenv may
        // invalidate the text getenv points to.
        if (const char* gammel = std::getenv(navn)) gammel_ = gammel;
        if (vaerdi) setenv(navn, vaerdi->c_str(), 1);
        else unsetenv(navn);
    }
    // Objects for the same variable may nest: they are destroyed in reverse order, and each puts
    // back the value it found.
    ~Miljoe()
    {
        if (gammel_) setenv(navn_, gammel_->c_str(), 1);
        else unsetenv(navn_);
    }

private:
    const char* navn_;
    // Without a value the variable was not set before, and the destructor removes it; a variable
    // set to an empty text is restored as empty.
    std::optional<std::string> gammel_;
};

// Gives each test a directory of its own for printer files and spooler scripts. The scripts act as
// the spooler only while the test has that directory in PATH.
class Printer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process number keeps test programs running at the same time apart; within one
        // process the tests run in turn, and TearDown empties the place for the next.
        mappe_ = fs::temp_directory_path() / ("printertest-" + std::to_string(getpid()));
        fs::create_directories(mappe_);
    }
    void TearDown() override { fs::remove_all(mappe_); }

    // Writes an executable shell script into the test's directory. An existing script of that name
    // is overwritten, so a table test can give new answers for each row.
    void Script(const std::string& navn, const std::string& krop)
    {
        const fs::path sti = mappe_ / navn;
        // The temporary stream closes at the end of the statement, so the script is complete and
        // no longer open for writing when it is run.
        std::ofstream(sti) << "#!/bin/sh\n" << krop;
        fs::permissions(sti, fs::perms::owner_all);
    }

    // A spooler of small scripts: lpstat and lpoptions answer as told, lp
    // keeps its arguments and the job beside it and ends as told.
    void Lav_Spooler(const std::string& lpstat_d, const std::string& lpstat_p, const std::string& lpstat_a = "",
                     const std::string& lpoptions = "echo \"copies=1 printer-make-and-model='HP LaserJet'\"",
                     int lp_status = 0)
    {
        // The answers are pasted in as shell code, not as text: $2 in them becomes the destination
        // lpstat was asked about, and "exit 1" ends the script without output. The answer to -r
        // comes from lpstat_r_, which must be set before this call.
        Script("lpstat", "case \"$1\" in -r) " + lpstat_r_ + ";; -d) " + lpstat_d + ";; -p) " + lpstat_p +
                             ";; -a) " + lpstat_a + ";; esac\n");
        Script("lpoptions", lpoptions + "\n");
        // echo joins the arguments with blanks and adds a newline, which the expected texts
        // therefore end with. The job is read from standard input by cat, so a test that runs lp
        // needs the system directories in PATH too.
        Script("lp", "echo \"$@\" > \"" + (mappe_ / "lp.argumenter").string() + "\"\ncat > \"" +
                         (mappe_ / "lp.job").string() + "\"\nexit " + std::to_string(lp_status) + "\n");
    }
    // A spooler whose default is kontor, but which reports whatever destination it is asked about
    // as idle and accepting, so a printer named by the environment is ready as well.
    void Lav_Klar_Spooler(const std::string& lpoptions, int lp_status = 0)
    {
        Lav_Spooler("echo 'system default destination: kontor'", "echo \"printer $2 is idle.  enabled since x\"",
                    "echo \"$2 accepting requests since x\"", lpoptions, lp_status);
    }
    // Gives an empty text if lp was never run, because Laes_Fil reads a missing file as empty.
    std::string Lp_Argumenter() { return rapporttest::Laes_Fil((mappe_ / "lp.argumenter").string()); }
    std::string Lp_Job() { return rapporttest::Laes_Fil((mappe_ / "lp.job").string()); }

    fs::path mappe_;
    std::string lpstat_r_ = "echo 'scheduler is running'";
};

// Two lpoptions answers, for a raw queue and for one with a printer model. The single quotes stand
// inside the double quotes of echo, so they reach the output and hold the model name with its
// blanks together.
constexpr const char* Raa_Koe = "echo \"copies=1 device-uri=socket://127.0.0.1:9100 printer-make-and-model='Local Raw Printer'\"";
constexpr const char* Pdf_Koe = "echo \"copies=1 printer-make-and-model='HP LaserJet'\"";

TEST_F(Printer, AFileNamedByTheEnvironmentReceivesTheBytesUnchanged)
{
    const fs::path fil = mappe_ / "printer.txt";
    Miljoe printer(Printermiljoe, fil.string());
    Miljoe format(Printerformatmiljoe, "pdf");  // a path always gets the report's own bytes
    // The file does not exist yet; a directory to create it in is enough to be ready.
    EXPECT_TRUE(Printer_Klar());
    // Letters above ASCII, a line end and a form feed: a conversion of the character set or of
    // line ends would change these bytes.
    const std::string job = "Linje med \x91\x9b\x86 og \xab\r\n\f\r\n";
    EXPECT_EQ(std::nullopt, Send_Til_Printer(job, "HOLD1.RAT"));
    EXPECT_EQ(job, rapporttest::Laes_Fil(fil.string()));
    EXPECT_EQ(std::nullopt, Send_Til_Printer("anden\r\n", "HOLD1.RAT"));  // the next job replaces a plain file
    EXPECT_EQ("anden\r\n", rapporttest::Laes_Fil(fil.string()));
}

TEST_F(Printer, APathThatCannotBeWrittenIsNotReadyAndSaysWhy)
{
    const fs::path laast = mappe_ / "laast.txt";
    std::ofstream(laast) << "";
    fs::permissions(laast, fs::perms::owner_read);
    struct Tilfaelde {
        std::string sti;
        std::string aarsag;
        // True if the case holds for root as well. The read-only file is the exception, and its
        // row is skipped when the tests run as root.
        bool som_root;  // root writes anything
    };
    const Tilfaelde tilfaelde[] = {
        {(mappe_ / "findes-ikke" / "printer.txt").string(), " findes ikke", true},
        {mappe_.string(), " er en mappe", true},
        {laast.string(), " kan ikke skrives (ingen adgang)", false},
    };
    for (const auto& t : tilfaelde) {
        if (geteuid() == 0 && !t.som_root) continue;
        Miljoe printer(Printermiljoe, t.sti);
        const Printerstatus s = Printer_Status();
        EXPECT_FALSE(s.Klar) << t.sti;
        // Only the two ends of the message are compared, since the path between them depends on
        // the temporary directory and may be shortened.
        EXPECT_TRUE(s.Aarsag.starts_with("Printeren ")) << s.Aarsag;
        EXPECT_TRUE(s.Aarsag.ends_with(t.aarsag)) << s.Aarsag;
    }
}

TEST_F(Printer, AFailingDeviceOrFileIsToldAndNeverEndsTheProgram)
{
    Miljoe printer(Printermiljoe, "/dev/full");
    // /dev/full can be opened but fails with "no space left" when written to, so this error first
    // shows while the job is being delivered.
    EXPECT_EQ("Printeren /dev/full er fuld", Send_Til_Printer("x\r\n", "HOLD1.RAT"));
    // a long path keeps its end, so that the reason still fits the message line
    const std::string lang = (mappe_ / "en-mappe-som-ikke-findes-her" / "printer.txt").string();
    Miljoe mangler(Printermiljoe, lang);
    // A delivered job gives no value; value_or turns that into a text that fails the comparison
    // readably.
    const std::string besked = Send_Til_Printer("x\r\n", "HOLD1.RAT").value_or("delivered");
    // Three points and the last 25 characters of the path, 28 in all. Those 25 lie within the
    // names chosen here, so the text does not depend on where the temporary directory is.
    EXPECT_EQ("Printeren ...ke-findes-her/printer.txt findes ikke", besked);
    Miljoe mappe(Printermiljoe, mappe_.string() + "/");
    EXPECT_TRUE(Send_Til_Printer("x\r\n", "HOLD1.RAT").value_or("delivered").ends_with(" er en mappe"));
}

TEST_F(Printer, NoSpoolerAndNoSettingIsNotReady)
{
    Miljoe printer(Printermiljoe, std::nullopt);
    // No scripts have been written in this test, so the only directory in PATH is empty.
    Miljoe sti("PATH", mappe_.string());  // no lpstat anywhere
    EXPECT_EQ("Ingen printer: printsystemet CUPS svarer ikke", Printer_Status().Aarsag);
    EXPECT_EQ("Ingen printer: printsystemet CUPS svarer ikke", Send_Til_Printer("x\r\n", "HOLD1.RAT"));
}

TEST_F(Printer, TheSpoolerDecidesWhetherItsDestinationIsReady)
{
    // The test's directory comes first, so its scripts are found ahead of any real CUPS programs.
    Miljoe sti("PATH", mappe_.string() + ":/usr/bin:/bin");
    const std::string standard = "echo 'system default destination: kontor'";
    const std::string ledig = "echo \"printer $2 is idle.  enabled since today\"";
    const std::string tager_imod = "echo \"$2 accepting requests since today\"";
    struct Tilfaelde {
        std::optional<std::string> printer;
        std::string lpstat_d;
        std::string lpstat_p;
        std::string lpstat_a;
        std::string aarsag;  // empty: ready
        bool koerer = true;  // lpstat -r: the scheduler runs
    };
    // Most rows change one answer of a spooler that is otherwise ready. In the row with -E the
    // spooler says yes to everything, so the refusal must come from the name itself.
    const Tilfaelde tilfaelde[] = {
        {std::nullopt, standard, ledig, tager_imod, ""},
        {std::nullopt, standard, "echo \"printer $2 disabled since today -\"", tager_imod, "Printeren kontor er stoppet"},
        {std::nullopt, standard, "exit 1", tager_imod, "Printeren kontor findes ikke i CUPS"},
        {std::nullopt, standard, ledig, "echo \"$2 not accepting requests since today -\"",
         "Printeren kontor tager ikke imod udskrifter"},
        {std::nullopt, "echo 'no system default destination'", ledig, tager_imod,
         tegnsaet::Utf8_Til_Cp865("Ingen standardprinter i CUPS - vælg en med RATING_PRINTER")},
        {std::nullopt, "exit 1", ledig, tager_imod,
         tegnsaet::Utf8_Til_Cp865("Ingen standardprinter i CUPS - vælg en med RATING_PRINTER")},
        // a name without a slash is a destination of its own, default or not
        {"lager", "exit 1", ledig, tager_imod, ""},
        {"lager", standard, "exit 1", tager_imod, "Printeren lager findes ikke i CUPS"},
        // CUPS names its printers in any letter case and answers with its own spelling
        {"KONTOR", "exit 1", "echo 'printer kontor is idle.  enabled since today'", tager_imod, ""},
        {"-E", standard, ledig, tager_imod, "Printeren -E er intet gyldigt printernavn"},
        // CUPS installed, its scheduler not running
        {std::nullopt, "exit 1", "exit 1", "exit 1", "Ingen printer: printsystemet CUPS svarer ikke", false},
        {"lager", "exit 1", "exit 1", "exit 1", "Ingen printer: printsystemet CUPS svarer ikke", false},
    };
    for (const auto& t : tilfaelde) {
        Miljoe printer(Printermiljoe, t.printer);
        // Set before Lav_Spooler, which writes the text into the lpstat script; set later it would
        // have no effect on this row.
        lpstat_r_ = t.koerer ? "echo 'scheduler is running'" : "echo 'scheduler is not running'; exit 1";
        Lav_Spooler(t.lpstat_d, t.lpstat_p, t.lpstat_a);
        const Printerstatus s = Printer_Status();
        EXPECT_EQ(t.aarsag.empty(), s.Klar) << t.lpstat_d << " / " << t.lpstat_p << " / " << t.lpstat_a;
        EXPECT_EQ(t.aarsag, s.Aarsag);
    }
}

TEST_F(Printer, ARawQueueGetsTheBytesAndEveryOtherAPdfWithoutAShell)
{
    Miljoe printer(Printermiljoe, std::nullopt);
    Miljoe sti("PATH", mappe_.string() + ":/usr/bin:/bin");
    // The job holds text a shell would expand or split on; it must reach lp as plain bytes.
    const std::string job = "\x91\x9b\x86 $(rm -rf x) `x` ; | \xab\r\n\f\r\n";
    struct Tilfaelde {
        const char* lpoptions;
        std::optional<std::string> format;
        bool raa;
    };
    // The first three rows let the queue decide the format; in the last two the environment
    // overrules it in both directions.
    const Tilfaelde tilfaelde[] = {
        {Raa_Koe, std::nullopt, true},
        {Pdf_Koe, std::nullopt, false},
        {"exit 1", std::nullopt, false},  // a queue the spooler tells nothing of gets the PDF
        {Pdf_Koe, "cp865", true},
        {Raa_Koe, "pdf", false},
    };
    for (const auto& t : tilfaelde) {
        Miljoe format(Printerformatmiljoe, t.format);
        Lav_Klar_Spooler(t.lpoptions);
        // The literal is split because B is a hexadecimal digit and would otherwise be read as
        // part of the escape. The title is given in code page 865, and lp must receive it as
        // UTF-8.
        EXPECT_EQ(std::nullopt, Send_Til_Printer(job, "\x92" "BLE.RAT"));  // ÆBLE.RAT
        const std::string slags = t.raa ? "raw" : "document-format=application/pdf";
        EXPECT_EQ("-s -d kontor -t ÆBLE.RAT -o " + slags + "\n", Lp_Argumenter()) << t.lpoptions;
        if (t.raa) EXPECT_EQ(job, Lp_Job());
        else EXPECT_TRUE(Lp_Job().starts_with("%PDF-")) << t.lpoptions;
    }
}

TEST_F(Printer, ANamedDestinationGetsTheJob)
{
    Miljoe printer(Printermiljoe, "lager");
    Miljoe sti("PATH", mappe_.string() + ":/usr/bin:/bin");
    Lav_Klar_Spooler(Raa_Koe);
    EXPECT_EQ(std::nullopt, Send_Til_Printer("x\r\n", "HOLD1.TAB"));
    // The scripted default is still kontor, so lager can only come from the environment.
    EXPECT_EQ("-s -d lager -t HOLD1.TAB -o raw\n", Lp_Argumenter());
}

TEST_F(Printer, ARefusedJobIsToldAndNeverEndsTheProgram)
{
    Miljoe printer(Printermiljoe, std::nullopt);
    Miljoe sti("PATH", mappe_.string() + ":/usr/bin:/bin");
    // The lp script stores the job and then ends with 3, the number the message must repeat.
    Lav_Klar_Spooler(Pdf_Koe, 3);
    EXPECT_EQ("Printeren kontor afviste udskriften (lp-fejl 3)",
              Send_Til_Printer("x\r\n", "HOLD1.RAT"));
    // a long name is kept to its end, so that the reason fits the message line
    Miljoe lang(Printermiljoe, "printeren-paa-kontoret-ved-indgangen-til-hallen");
    const std::string besked = Send_Til_Printer("x\r\n", "HOLD1.RAT").value_or("delivered");
    EXPECT_EQ("Printeren ...-ved-indgangen-til-hallen afviste udskriften (lp-fejl 3)", besked);
    // The name of 47 characters is cut to 28; with "Printeren " (10) and the reason (31) the
    // message is 69 long.
    EXPECT_LE(besked.size(), 74u);
    // lp would still fail with 3 here, but the unknown format is what gets reported.
    Miljoe format(Printerformatmiljoe, "postscript");
    EXPECT_EQ(tegnsaet::Utf8_Til_Cp865("RATING_PRINTERFORMAT kan kun være pdf eller cp865"),
              Send_Til_Printer("x\r\n", "HOLD1.RAT"));
}

TEST_F(Printer, NoLpIsToldAndNeverEndsTheProgram)
{
    Miljoe printer(Printermiljoe, std::nullopt);
    Lav_Klar_Spooler(Pdf_Koe);
    fs::remove(mappe_ / "lp");
    // Without the system directories a real lp cannot be found either. The two remaining scripts
    // manage, as they use only echo, which the shell has built in.
    Miljoe sti("PATH", mappe_.string());  // lpstat and lpoptions, but no lp
    EXPECT_EQ("Printeren kontor: lp mangler (pakken cups-client)",
              Send_Til_Printer("x\r\n", "HOLD1.RAT"));
}

}  // namespace
