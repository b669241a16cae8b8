/*
 * Delivers finished report bytes either to a file named in the environment or to the system's
 * print spooler. The readiness check and the sending make the same choice, with the file taking
 * precedence. The spooler is reached through the lpstat and lp programs, started by one helper
 * that waits for them and returns their output and exit status.
 */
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

#include "group/fil.h"
#include "group/koerselsfejl.h"

extern char** environ;

namespace {

// The error number of a printer that refuses the job.
constexpr int Printerfejl = 160;

const char* Printerfil()
{
    // An empty variable counts as unset, which leaves the choice to the spooler.
    const char* sti = std::getenv(Printermiljoe);
    return sti != nullptr && *sti != '\0' ? sti : nullptr;
}

bool Kan_Skrives(const std::string& sti)
{
    struct stat status {};
    if (stat(sti.c_str(), &status) == 0) return !S_ISDIR(status.st_mode) && access(sti.c_str(), W_OK) == 0;
    const auto skel = sti.rfind('/');
    // A file that does not exist yet depends on its directory: "ud.prn" tests ".", "/ud.prn" tests
    // "/" and "/tmp/ud.prn" tests "/tmp".
    const std::string mappe = skel == std::string::npos ? "." : skel == 0 ? "/" : sti.substr(0, skel);
    return access(mappe.c_str(), W_OK) == 0;
}

// The spooler's programs answer in English whatever the user's language,
// and never draw on the screen: their output goes to a pipe or nowhere.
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

// Runs a program by its argument vector (no shell), with the file `indata`
// as its standard input, and collects its standard output.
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

// "system default destination: NAME", or nothing.
std::string Standardprinter()
{
    const Koersel k = Koer({"lpstat", "-d"});
    const std::string_view forspil = "system default destination: ";
    const auto pos = k.uddata.find(forspil);
    if (!Lykkedes(k) || pos == std::string::npos) return {};
    const auto start = pos + forspil.size();
    // If no line end follows, the length becomes huge and substr stops at the end of the text.
    return k.uddata.substr(start, k.uddata.find_first_of("\r\n", start) - start);
}

bool Spooler_Klar()
{
    const std::string navn = Standardprinter();
    if (navn.empty()) return false;
    const Koersel k = Koer({"lpstat", "-p", navn});
    return Lykkedes(k) && k.uddata.find("disabled") == std::string::npos;
}

void Send_Til_Spooler(std::string_view bytes)
{
    // the job goes to lp through a file, so a spooler that stops reading
    // cannot stall the program
    std::error_code fejl;
    std::filesystem::path mappe = std::filesystem::temp_directory_path(fejl);
    if (fejl) mappe = "/tmp";
    std::string jobnavn = (mappe / "ratingjob-XXXXXX").string();
    // Replaces the X's in jobnavn with a unique name and creates the file. The descriptor is
    // closed at once, as Fil works by name.
    const int fd = mkstemp(jobnavn.data());
    if (fd < 0) Koerselsfejl(Fejlnummer_Fra_Errno(errno));
    close(fd);
    Fil job;
    job.Opret(jobnavn);
    job.Skriv(bytes);
    job.Luk();
    const Koersel k = Koer({"lp", "-s", "-o", "raw"}, jobnavn);
    // Placed after Koer has waited for lp and before the result is tested, so a refused job gets
    // here too.
    Slet_Fil(jobnavn);
    if (!Lykkedes(k)) Koerselsfejl(Printerfejl);
}

void Send_Til_Fil(const char* sti, std::string_view bytes)
{
    Fil printer;
    printer.Opret(sti);
    printer.Skriv(bytes);
    printer.Luk();
}

}  // namespace

bool Printer_Klar()
{
    if (const char* sti = Printerfil()) return Kan_Skrives(sti);
    return Spooler_Klar();
}

void Send_Til_Printer(std::string_view bytes)
{
    if (const char* sti = Printerfil()) Send_Til_Fil(sti, bytes);
    else Send_Til_Spooler(bytes);
}
