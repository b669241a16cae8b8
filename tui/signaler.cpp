#include "tui/signaler.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>

namespace terminal {

namespace {

// Bytes kept where a handler can write them without allocating.
template <std::size_t N>
struct Faste_Bytes {
    std::array<char, N> bytes{};
    std::size_t laengde = 0;

    void Saet(std::string_view tekst)
    {
        laengde = std::min(tekst.size(), bytes.size());
        std::copy_n(tekst.begin(), laengde, bytes.begin());
    }
    void Skriv() const { [[maybe_unused]] const auto n = write(STDOUT_FILENO, bytes.data(), laengde); }
};

// All that the handlers read.
volatile std::sig_atomic_t Aktiv = 0;
int Roer[2] = {-1, -1};
Faste_Bytes<256> Gendan;
Faste_Bytes<64> Genoptag;
Tastaturtilstande Tilstande;

void Meld(char c)
{
    const int gemt = errno;
    [[maybe_unused]] const auto n = write(Roer[1], &c, 1);
    errno = gemt;
}

void Giv_Skallen_Terminalen()
{
    Gendan.Skriv();
    if (Tilstande.kendt) tcsetattr(STDIN_FILENO, TCSANOW, &Tilstande.skal);
}

extern "C" void Ved_Stoerrelse(int) { Meld('S'); }

extern "C" void Ved_Stop(int)
{
    const int gemt = errno;
    if (Aktiv) Giv_Skallen_Terminalen();
    // stopped here by the signal's own action, unblocked for the moment
    std::signal(SIGTSTP, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    std::raise(SIGTSTP);
    sigprocmask(SIG_BLOCK, &stop, nullptr);
    // here again after SIGCONT (or at once where no shell can take the terminal back)
    struct sigaction sa{};
    sigemptyset(&sa.sa_mask);
    sa.sa_handler = Ved_Stop;
    sigaction(SIGTSTP, &sa, nullptr);
    if (Aktiv) {
        if (Tilstande.kendt) tcsetattr(STDIN_FILENO, TCSANOW, &Tilstande.program);
        Genoptag.Skriv();
    }
    errno = gemt;
    Meld('C');
}

extern "C" void Ved_Afslutning(int signal)
{
    if (Aktiv) Giv_Skallen_Terminalen();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// A fault in the program itself: the terminal is put back with what was
// made ready (write and tcsetattr only), then the signal, its handler reset,
// ends the process as it would have without us (on a fault the instruction
// runs again and faults again).
extern "C" void Ved_Fejl(int signal)
{
    if (Aktiv) Giv_Skallen_Terminalen();
    std::raise(signal);
}

}  // namespace

void Installer_Signaler()
{
    if (Roer[0] < 0 && pipe(Roer) == 0) {
        for (const int fd : Roer) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
            fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    }
    struct sigaction sa{};
    sigemptyset(&sa.sa_mask);
    sa.sa_handler = Ved_Stoerrelse;
    sigaction(SIGWINCH, &sa, nullptr);
    sa.sa_handler = Ved_Stop;
    sigaction(SIGTSTP, &sa, nullptr);
    sa.sa_handler = Ved_Afslutning;
    for (const int s : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) sigaction(s, &sa, nullptr);
    sa.sa_handler = Ved_Fejl;
    sa.sa_flags = SA_RESETHAND;
    for (const int s : {SIGSEGV, SIGBUS, SIGFPE, SIGABRT}) sigaction(s, &sa, nullptr);
}

void Forbered_Gendannelse(std::string_view gendan, std::string_view genoptag, const Tastaturtilstande& tilstande)
{
    Gendan.Saet(gendan);
    Genoptag.Saet(genoptag);
    Tilstande = tilstande;
}

void Saet_Session_Aktiv(bool aktiv) { Aktiv = aktiv ? 1 : 0; }

int Signalroer() { return Roer[0]; }

bool Toem_Signalroer()
{
    bool fortsat = false;
    char tegn[64];
    for (ssize_t n; (n = read(Roer[0], tegn, sizeof tegn)) > 0;)
        fortsat = fortsat || std::find(tegn, tegn + n, 'C') != tegn + n;
    return fortsat;
}

}  // namespace terminal
