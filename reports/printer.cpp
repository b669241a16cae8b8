#include "reports/printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "group/tekst.h"
#include "reports/pdf.h"

extern char** environ;

namespace {

// ---------------------------------------------------------------------------
// Which printer.

// A path (a device or a file) or a spooler destination; an empty destination
// is the spooler's default.
struct Printermaal {
    bool Sti;
    std::string Navn;
};

Printermaal Valgt_Printer()
{
    const char* vaerdi = std::getenv(Printermiljoe);
    const std::string navn = vaerdi != nullptr ? vaerdi : "";
    return {navn.find('/') != std::string::npos, navn};
}

// The printer's name as the messages show it: code page 865, and a long
// name kept to its end so that the reason still fits the message line's 74
// characters.
std::string Vist_Navn(const std::string& navn)
{
    constexpr std::size_t Hoejst = 28;
    std::string cp865 = tegnsaet::Utf8_Til_Cp865(navn);
    if (cp865.size() > Hoejst) cp865 = "..." + cp865.substr(cp865.size() - (Hoejst - 3));
    return cp865;
}

std::string Printeren(const std::string& navn) { return "Printeren " + Vist_Navn(navn); }

// ---------------------------------------------------------------------------
// A device or a file.

std::string Filfejl(int nummer)
{
    switch (nummer) {
    case ENOENT: return std::string("findes ikke");
    case EACCES:
    case EPERM:
    case EROFS: return std::string("kan ikke skrives (ingen adgang)");
    case EISDIR: return std::string("er en mappe");
    case ENOSPC: return std::string("er fuld");
    case ENXIO:
    case ENODEV: return std::string("er ikke tilsluttet");
    default: return std::string("kan ikke skrives (fejl ") + std::to_string(nummer) + ")";
    }
}

Printerstatus Sti_Status(const std::string& sti)
{
    struct stat status {};
    int fejl = 0;
    if (stat(sti.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) fejl = EISDIR;
        else if (access(sti.c_str(), W_OK) != 0) fejl = errno;
    } else {
        const auto skel = sti.rfind('/');
        const std::string mappe = skel == 0 ? "/" : sti.substr(0, skel);
        if (access(mappe.c_str(), W_OK) != 0) fejl = errno;
    }
    if (fejl == 0) return {true, {}};
    return {false, Printeren(sti) + " " + Filfejl(fejl)};
}

// Writes all the bytes; the error number of the first failure, or 0.
int Skriv_Alt(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : ENOSPC;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// The bytes into a new file (or a device), replacing what it held.
int Skriv_Fil(const std::string& sti, std::string_view bytes)
{
    const int fd = open(sti.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    int fejl = Skriv_Alt(fd, bytes);
    if (close(fd) != 0 && fejl == 0) fejl = errno;
    return fejl;
}

std::optional<std::string> Send_Til_Sti(const std::string& sti, std::string_view bytes)
{
    if (const int fejl = Skriv_Fil(sti, bytes)) return Printeren(sti) + " " + Filfejl(fejl);
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// The spooler's programs, run by their argument vectors (no shell).

// They answer in English whatever the user's language, and never draw on
// the screen: their output goes to a pipe or nowhere.
std::vector<char*> Miljoe_Med_C_Sprog(std::vector<std::string>& lager)
{
    for (char** v = environ; *v != nullptr; ++v)
        if (std::string_view(*v).substr(0, 7) != "LC_ALL=") lager.emplace_back(*v);
    lager.emplace_back("LC_ALL=C");
    std::vector<char*> miljoe;
    // The pointers are taken once lager is complete, because growing it could move the strings.
    // The caller owns lager and must keep it until the program has been started.
    for (auto& v : lager) miljoe.push_back(v.data());
    miljoe.push_back(nullptr);
    return miljoe;
}

struct Koersel {
    bool startet = false;
    // Holds a wait status, not an exit code, and means something only when startet is true.
    int status = -1;
    std::string uddata;
};

// Runs a program with the file `indata` as its standard input and collects
// its standard output.
Koersel Koer(std::vector<std::string> argumenter, const std::string& indata = "/dev/null")
{
    Koersel k;
    int roer[2];
    // Close-on-exec keeps the pipe's own descriptors out of the child; the copy made on standard
    // output stays open there.
    if (pipe2(roer, O_CLOEXEC) != 0) return k;
    posix_spawn_file_actions_t handlinger;
    posix_spawn_file_actions_init(&handlinger);
    posix_spawn_file_actions_addopen(&handlinger, STDIN_FILENO, indata.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&handlinger, roer[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&handlinger, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (auto& a : argumenter) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> lager;
    std::vector<char*> miljoe = Miljoe_Med_C_Sprog(lager);
    pid_t pid = 0;
    k.startet = posix_spawnp(&pid, argv[0], &handlinger, nullptr, argv.data(), miljoe.data()) == 0;
    posix_spawn_file_actions_destroy(&handlinger);
    // The parent must drop its write end before reading, or read would never report end of file.
    close(roer[1]);
    if (k.startet) {
        char buffer[512];
        ssize_t n;
        // Reads to the end before waiting, since a child blocked on a full pipe would never exit.
        // An interrupted read is retried.
        while ((n = read(roer[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0) k.uddata.append(buffer, static_cast<std::size_t>(n));
        while (waitpid(pid, &k.status, 0) < 0 && errno == EINTR) {}
    }
    close(roer[0]);
    return k;
}

// A program ended by a signal has no exit code, so WIFEXITED is tested first.
bool Lykkedes(const Koersel& k) { return k.startet && WIFEXITED(k.status) && WEXITSTATUS(k.status) == 0; }

constexpr std::string_view Ingen_Cups = "Ingen printer: printsystemet CUPS svarer ikke";

// "system default destination: NAME"; an empty name and the reason when
// there is none.
Printerstatus Standardprinter(std::string& navn)
{
    const Koersel k = Koer({"lpstat", "-d"});
    const std::string_view forspil = "system default destination: ";
    const auto pos = k.uddata.find(forspil);
    if (!Lykkedes(k) || pos == std::string::npos)
        return {false, std::string("Ingen standardprinter i CUPS - vælg en med RATING_PRINTER"_cp)};
    const auto start = pos + forspil.size();
    navn = k.uddata.substr(start, k.uddata.find_first_of("\r\n", start) - start);
    return {true, {}};
}

// A name the spooler's programs would read as an option is no name.
bool Gyldigt_Koenavn(const std::string& navn) { return !navn.empty() && navn.front() != '-'; }

Printerstatus Koe_Status(const std::string& navn)
{
    if (!Gyldigt_Koenavn(navn)) return {false, Printeren(navn) + std::string(" er intet gyldigt printernavn")};
    // "printer NAME is idle. ...", the name as CUPS spells it, whatever the
    // letter case asked for
    const Koersel p = Koer({"lpstat", "-p", navn});
    if (!Lykkedes(p) || !p.uddata.starts_with("printer ")) return {false, Printeren(navn) + " findes ikke i CUPS"};
    if (p.uddata.find("disabled") != std::string::npos) return {false, Printeren(navn) + " er stoppet"};
    const Koersel a = Koer({"lpstat", "-a", navn});
    if (Lykkedes(a) && a.uddata.find("not accepting") != std::string::npos)
        return {false, Printeren(navn) + " tager ikke imod udskrifter"};
    return {true, {}};
}

// "scheduler is running": without it every other answer would only say
// that no printer is known.
bool Spooler_Koerer()
{
    const Koersel k = Koer({"lpstat", "-r"});
    return Lykkedes(k) && k.uddata.find("scheduler is running") != std::string::npos;
}

// The destination the report goes to, or why there is none.
Printerstatus Spooler_Destination(const Printermaal& maal, std::string& navn)
{
    if (!Spooler_Koerer()) return {false, std::string(Ingen_Cups)};
    navn = maal.Navn;
    if (navn.empty())
        if (Printerstatus s = Standardprinter(navn); !s.Klar) return s;
    return Koe_Status(navn);
}

enum class Printerformat { Pdf, Cp865 };

// The format the queue takes: what RATING_PRINTERFORMAT says, else the
// report's own bytes for a raw queue and a PDF for every other. Nothing for
// a setting of neither value.
std::optional<Printerformat> Koeens_Format(const std::string& navn)
{
    const char* valgt = std::getenv(Printerformatmiljoe);
    if (valgt != nullptr && *valgt != '\0') {
        const std::string_view v = valgt;
        if (v == "pdf") return Printerformat::Pdf;
        if (v == "cp865") return Printerformat::Cp865;
        return std::nullopt;
    }
    const Koersel k = Koer({"lpoptions", "-p", navn});
    const bool raa = Lykkedes(k) && k.uddata.find("printer-make-and-model='Local Raw Printer'") != std::string::npos;
    return raa ? Printerformat::Cp865 : Printerformat::Pdf;
}

// The job goes to lp through a file, so a spooler that stops reading cannot
// stall the program.
std::optional<std::string> Koer_Lp(const std::string& navn, std::vector<std::string> argumenter,
                                   std::string_view job)
{
    std::error_code fejl;
    std::filesystem::path mappe = std::filesystem::temp_directory_path(fejl);
    if (fejl) mappe = "/tmp";
    std::string jobnavn = (mappe / "ratingjob-XXXXXX").string();
    const int fd = mkstemp(jobnavn.data());
    int skrivefejl = fd < 0 ? errno : Skriv_Alt(fd, job);
    if (fd >= 0 && close(fd) != 0 && skrivefejl == 0) skrivefejl = errno;
    std::optional<Koersel> k;
    if (skrivefejl == 0) k = Koer(std::move(argumenter), jobnavn);
    if (fd >= 0) unlink(jobnavn.c_str());
    if (!k) return "Printerjobbet: " + Vist_Navn(mappe.string()) + " " + Filfejl(skrivefejl);
    if (!k->startet) return Printeren(navn) + ": lp mangler (pakken cups-client)";
    if (!Lykkedes(*k))
        return Printeren(navn) + " afviste udskriften (lp-fejl " +
               std::to_string(WIFEXITED(k->status) ? WEXITSTATUS(k->status) : 128 + WTERMSIG(k->status)) + ")";
    return std::nullopt;
}

std::optional<std::string> Send_Til_Spooler(const Printermaal& maal, std::string_view bytes, std::string_view titel)
{
    std::string navn;
    if (Printerstatus s = Spooler_Destination(maal, navn); !s.Klar) return s.Aarsag;
    const std::optional<Printerformat> format = Koeens_Format(navn);
    if (!format) return std::string("RATING_PRINTERFORMAT kan kun være pdf eller cp865"_cp);
    std::vector<std::string> lp{"lp", "-s", "-d", navn, "-t", tegnsaet::Cp865_Til_Utf8(titel), "-o"};
    if (*format == Printerformat::Cp865) {
        lp.emplace_back("raw");
        return Koer_Lp(navn, lp, bytes);
    }
    const std::optional<std::string> pdf = Rapport_Som_Pdf(bytes, Papir_Fra_Miljoe());
    if (!pdf) return Printeren(navn) + ": udskriften kunne ikke laves som PDF";
    lp.emplace_back("document-format=application/pdf");
    return Koer_Lp(navn, lp, *pdf);
}

}  // namespace

Printerstatus Printer_Status()
{
    const Printermaal maal = Valgt_Printer();
    if (maal.Sti) return Sti_Status(maal.Navn);
    std::string navn;
    return Spooler_Destination(maal, navn);
}

std::optional<std::string> Send_Til_Printer(std::string_view bytes, std::string_view titel)
{
    const Printermaal maal = Valgt_Printer();
    if (maal.Sti) return Send_Til_Sti(maal.Navn, bytes);
    return Send_Til_Spooler(maal, bytes, titel);
}
