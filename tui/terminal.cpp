// The terminal session: curses start and end, the colours, the cells, the
// wait for a key with the idle hook, the window size, and the restoring of
// the terminal on every way out.
#include "tui/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#include "group/tekst.h"
#include "tui/tastkoder.h"
#include "tui/terminalsession.h"

namespace terminal {

namespace {

bool Aktiv = false;
SCREEN* Skaermen = nullptr;
Ventekrog Krog = nullptr;

// Written by the signal handlers; read by the wait for a key.
int Signalroer[2] = {-1, -1};

// What a signal handler writes to put the terminal back, made ready at start
// because a handler may not call curses.
struct termios Skaltilstand;
bool Har_Skaltilstand = false;
std::array<char, 256> Gendan_Bytes{};
std::size_t Gendan_Laengde = 0;

// ---- colours ----

// PC colours 0..7 in curses' numbering; 8..15 are their bright versions.
constexpr std::array<short, 8> Grundfarve{COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                          COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

std::array<std::array<short, 16>, 16> Farvepar_Nummer{};  // 0 = not yet made
short Naeste_Par = 1;

short Curses_Farve(int pc) { return static_cast<short>(Grundfarve[pc & 7] + (COLORS >= 16 && (pc & 8) ? 8 : 0)); }

short Par_For(int fg, int bg)
{
    short& par = Farvepar_Nummer[fg][bg];
    if (par == 0 && Naeste_Par < COLOR_PAIRS && Naeste_Par < 256) {
        par = Naeste_Par++;
        init_pair(par, Curses_Farve(fg), Curses_Farve(bg));
    }
    return par;
}

// ---- the window size ----

bool Stor_Nok(int linjer, int kolonner) { return linjer >= Hoejde && kolonner >= Bredde; }

void Terminalens_Stoerrelse(int& linjer, int& kolonner)
{
    struct winsize ws{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
        linjer = ws.ws_row;
        kolonner = ws.ws_col;
    } else {
        linjer = LINES;
        kolonner = COLS;
    }
}

void Toem_Signalroer()
{
    char spild[64];
    while (read(Signalroer[0], spild, sizeof spild) > 0) {
    }
}

// Shows the notice in a blank window of its own over the real (small)
// terminal; the standard window is left as it is. After the terminal is
// cleared only the notice differs from blank, so nothing is written outside
// the small terminal.
void Vis_For_Lille(int linjer, int kolonner)
{
    const std::array<std::string_view, 2> linjer_tekst{"Vinduet er for lille."_cp,
                                                        "Gør det mindst 80 x 25 tegn stort."_cp};
    WINDOW* besked = newwin(LINES, COLS, 0, 0);
    if (besked == nullptr) return;
    const auto bredde = static_cast<std::size_t>(std::min(kolonner, COLS));
    for (int r = 0; r < 2 && r < linjer && r < LINES; ++r) {
        const std::string tekst = tegnsaet::Cp865_Til_Utf8(linjer_tekst[static_cast<std::size_t>(r)].substr(0, bredde));
        mvwaddstr(besked, r, 0, tekst.c_str());
    }
    leaveok(besked, TRUE);
    clearok(curscr, TRUE);
    wrefresh(besked);
    delwin(besked);
}

// Waits until the terminal is at least 80 x 25, with the notice shown
// meanwhile; keys typed meanwhile wait in the input. Then the whole screen
// is painted again.
void Tilpas_Stoerrelse()
{
    int linjer = 0, kolonner = 0;
    Terminalens_Stoerrelse(linjer, kolonner);
    bool mal_igen = false;
    if (!Stor_Nok(linjer, kolonner)) {
        mal_igen = true;
        const int synlig = curs_set(0);
        while (!Stor_Nok(linjer, kolonner)) {
            Vis_For_Lille(linjer, kolonner);
            // a resize signal wakes us; the timeout only guards a lost one
            struct pollfd pf{Signalroer[0], POLLIN, 0};
            poll(&pf, 1, 1000);
            Toem_Signalroer();
            Terminalens_Stoerrelse(linjer, kolonner);
        }
        if (synlig != ERR) curs_set(synlig);
    }
    if (linjer != LINES || kolonner != COLS) {
        resize_term(linjer, kolonner);
        mal_igen = true;
    }
    if (mal_igen) {
        touchwin(stdscr);
        clearok(curscr, TRUE);
    }
}

// ---- signals ----

extern "C" void Ved_Stoerrelse(int)
{
    const int gemt = errno;
    const char c = 'S';
    [[maybe_unused]] const auto n = write(Signalroer[1], &c, 1);
    errno = gemt;
}

// SIGTERM, SIGHUP, SIGINT, SIGQUIT: the terminal is put back with what
// was made ready at start, then the signal ends the process as it would
// have without us.
extern "C" void Ved_Afslutning(int signal)
{
    if (Aktiv) {
        [[maybe_unused]] const auto n = write(STDOUT_FILENO, Gendan_Bytes.data(), Gendan_Laengde);
        if (Har_Skaltilstand) tcsetattr(STDIN_FILENO, TCSANOW, &Skaltilstand);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

int Gem_Byte(int c)
{
    if (Gendan_Laengde < Gendan_Bytes.size()) Gendan_Bytes[Gendan_Laengde++] = static_cast<char>(c);
    return c;
}

void Forbered_Gendannelse()
{
    Gendan_Laengde = 0;
    for (const char* navn : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
        const char* streng = tigetstr(navn);
        if (streng != nullptr && streng != reinterpret_cast<char*>(-1)) tputs(streng, 1, Gem_Byte);
    }
}

void Installer_Signaler()
{
    if (Signalroer[0] < 0 && pipe(Signalroer) == 0) {
        for (const int fd : Signalroer) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
            fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    }
    // Installed before curses starts, so that curses leaves these signals to us.
    struct sigaction sa{};
    sigemptyset(&sa.sa_mask);
    sa.sa_handler = Ved_Stoerrelse;
    sigaction(SIGWINCH, &sa, nullptr);
    sa.sa_handler = Ved_Afslutning;
    for (const int s : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) sigaction(s, &sa, nullptr);
}

// ---- waiting for a key ----

std::time_t Sidste_Sekund = -1;

void Koer_Ventekrog()
{
    Sidste_Sekund = std::time(nullptr);
    if (Krog != nullptr) Krog();
}

int Millisekunder_Til_Naeste_Sekund()
{
    struct timespec nu{};
    clock_gettime(CLOCK_REALTIME, &nu);
    return 1000 - static_cast<int>(nu.tv_nsec / 1000000);
}

// Sleeps until input arrives, a signal comes, or the clock's second changes.
void Vent()
{
    std::array<struct pollfd, 2> pf{{{STDIN_FILENO, POLLIN, 0}, {Signalroer[0], POLLIN, 0}}};
    poll(pf.data(), pf.size(), Millisekunder_Til_Naeste_Sekund());
    if (pf[1].revents & POLLIN) {
        Toem_Signalroer();
        Tilpas_Stoerrelse();
    }
}

}  // namespace

WINDOW* Skaermvindue() { return stdscr; }

void Vaelg_Lokalitet()
{
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
}

Udseende Farver(int fg, int bg)
{
    fg &= 15;
    bg &= 15;
    if (!Aktiv || !has_colors()) return {A_NORMAL, 0};
    const attr_t fed = COLORS < 16 && (fg & 8) ? A_BOLD : A_NORMAL;
    return {fed, Par_For(fg, bg)};
}

attr_t Farveattribut(int fg, int bg)
{
    const Udseende u = Farver(fg, bg);
    return u.attributter | COLOR_PAIR(u.par);
}

void Skriv_Celle(int x, int y, std::uint8_t tegn, int fg, int bg)
{
    // control codes show as blanks
    const char32_t kode = tegn < 32 || tegn == 127 ? U' ' : tegnsaet::Til_Unicode(tegn);
    const wchar_t tekst[2] = {static_cast<wchar_t>(kode), L'\0'};
    const Udseende u = Farver(fg, bg);
    cchar_t celle;
    setcchar(&celle, tekst, u.attributter, u.par, nullptr);
    Saet_Celle(x, y, celle);
}

// The cell services leave the cursor where the program put it.
cchar_t Laes_Celle(int x, int y)
{
    cchar_t celle{};
    if (!Aktiv || x < 1 || x > Bredde || y < 1 || y > Hoejde) return celle;
    int cy = 0, cx = 0;
    getyx(stdscr, cy, cx);
    mvwin_wch(stdscr, y - 1, x - 1, &celle);
    wmove(stdscr, cy, cx);
    return celle;
}

void Saet_Celle(int x, int y, const cchar_t& celle)
{
    if (!Aktiv || x < 1 || x > Bredde || y < 1 || y > Hoejde) return;
    int cy = 0, cx = 0;
    getyx(stdscr, cy, cx);
    mvwadd_wch(stdscr, y - 1, x - 1, &celle);
    wmove(stdscr, cy, cx);
}

Gemte_Celler::Gemte_Celler(int x1, int y1, int x2, int y2)
    : x1(std::max(x1, 1)), y1(std::max(y1, 1)), x2(std::min(x2, Bredde)), y2(std::min(y2, Hoejde))
{
    for (int y = this->y1; y <= this->y2; ++y)
        for (int x = this->x1; x <= this->x2; ++x) celler.push_back(Laes_Celle(x, y));
}

void Gemte_Celler::Gendan() const
{
    std::size_t i = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) Saet_Celle(x, y, celler[i++]);
}

void Opdater()
{
    if (!Aktiv) return;
    touchwin(stdscr);  // windows derived from the screen change its cells behind its back
    wnoutrefresh(stdscr);
    doupdate();
}

}  // namespace terminal

using namespace terminal;

void Start_Skaerm()
{
    if (Aktiv) return;
    Vaelg_Lokalitet();
    Har_Skaltilstand = tcgetattr(STDIN_FILENO, &Skaltilstand) == 0;
    Installer_Signaler();
    Skaermen = newterm(nullptr, stdout, stdin);
    if (Skaermen == nullptr) {
        std::fprintf(stderr, "Terminalen kan ikke styres (TERM=%s)\n", std::getenv("TERM") ? std::getenv("TERM") : "");
        std::exit(1);
    }
    Aktiv = true;
    static bool registreret = false;
    if (!registreret) registreret = std::atexit(Slut_Skaerm) == 0;
    if (has_colors()) start_color();
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    set_escdelay(25);  // a lone ESC answers at once
    Forbered_Gendannelse();
    Tilpas_Stoerrelse();
}

void Slut_Skaerm()
{
    if (!Aktiv) return;
    Opdater();  // what the program left, e.g. a cleared screen, is shown before curses ends
    Aktiv = false;
    curs_set(1);
    endwin();
    delscreen(Skaermen);
    Skaermen = nullptr;
}

void Saet_Ventekrog(Ventekrog krog) { Krog = krog; }

Tast Laes_Tast()
{
    if (!Aktiv) return Tast_Esc;  // without a terminal nobody can answer: as if left
    Koer_Ventekrog();
    for (;;) {
        Opdater();
        wint_t vaerdi = 0;
        const int status = wget_wch(stdscr, &vaerdi);
        if (status != ERR) {
            bool afvist = false;
            const Tast tast = Oversaet_Tast(status, static_cast<std::uint32_t>(vaerdi), afvist);
            if (afvist) Bip();
            if (tast != Ingen_Tast) return tast;
            continue;
        }
        Vent();
        if (std::time(nullptr) != Sidste_Sekund) Koer_Ventekrog();
    }
}

void Bip(int, int)
{
    if (Aktiv) beep();
}
