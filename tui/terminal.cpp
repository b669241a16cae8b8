// The terminal session: the checks before anything is touched, the start
// and end, the colours, the cells, sending what changed, reading the keys
// with the idle hook, the window size, and the restoring of the terminal on
// every way out.
#include "tui/terminal.h"

#include <fcntl.h>
#include <langinfo.h>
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
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "group/tekst.h"
#include "tui/skaermtegner.h"
#include "tui/tastafkoder.h"
#include "tui/terminalsession.h"
#include "tui/ur.h"

namespace terminal {

namespace {

bool Aktiv = false;
SCREEN* Skaermen = nullptr;
std::FILE* Curses_Udgang = nullptr;  // /dev/null: curses keeps the cells, the layer writes
Ventekrog Krog = nullptr;

// Written by the signal handlers; read by the wait for a key.
int Signalroer[2] = {-1, -1};

// What a signal handler writes to put the terminal back, made ready at start
// because a handler may not call curses.
struct termios Skaltilstand;
struct termios Programtilstand;
bool Har_Skaltilstand = false;
std::array<char, 256> Gendan_Bytes{};
std::size_t Gendan_Laengde = 0;
std::array<char, 64> Genoptag_Bytes{};  // the program's own screen again, after a stop
std::size_t Genoptag_Laengde = 0;

std::optional<Skaermtegner> Tegner;
Tastafkoder Afkoder;
Sekundvisning Klokken;
std::string Ventende_Bytes;  // the beep, sent with the next update
std::string Ryd_Og_Skjul;     // what the notice of a small window starts with

// ---- writing to the terminal ----

void Send(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) {  // an output someone made non-blocking: wait till it takes more
            struct pollfd pf{STDOUT_FILENO, POLLOUT, 0};
            poll(&pf, 1, 100);
            continue;
        }
        if (n <= 0) return;  // the terminal is gone; the hang-up ends the program
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

bool Gyldig(const char* streng) { return streng != nullptr && streng != reinterpret_cast<const char*>(-1); }

std::string* Bytes_Til = nullptr;
int Tilfoej_Byte(int c)
{
    Bytes_Til->push_back(static_cast<char>(c));
    return c;
}

// A control string as the bytes to send (its padding resolved).
std::string Som_Bytes(const char* streng)
{
    std::string ud;
    if (!Gyldig(streng)) return ud;
    Bytes_Til = &ud;
    tputs(streng, 1, Tilfoej_Byte);
    Bytes_Til = nullptr;
    return ud;
}

std::string Evne(const char* navn) { return Som_Bytes(tigetstr(navn)); }

// ---- colours ----

// PC colours 0..7 in curses' numbering; 8..15 are their bright versions.
constexpr std::array<short, 8> Grundfarve{COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                          COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

std::array<std::array<short, 16>, 16> Farvepar_Nummer{};  // 0 = not yet made
short Naeste_Par = 1;
// The terminal colours of each colour pair made; pair 0 is the terminal's own.
std::array<Tegncelle, 256> Parrets_Farver{};

short Curses_Farve(int pc) { return static_cast<short>(Grundfarve[pc & 7] + (COLORS >= 16 && (pc & 8) ? 8 : 0)); }

short Par_For(int fg, int bg)
{
    short& par = Farvepar_Nummer[fg][bg];
    if (par == 0 && Naeste_Par < COLOR_PAIRS && Naeste_Par < 256) {
        par = Naeste_Par++;
        init_pair(par, Curses_Farve(fg), Curses_Farve(bg));
        Parrets_Farver[static_cast<std::size_t>(par)] = {U' ', Curses_Farve(fg), Curses_Farve(bg), COLORS < 16 && (fg & 8)};
    }
    return par;
}

// ---- the terminal's description ----

// tmux repeats a character (REP) although its descriptions leave the
// capability out; the form is xterm's.
std::string Gentag_Som_Xterm(char tegn, int n) { return std::string(1, tegn) + "\x1b[" + std::to_string(n - 1) + "b"; }

// How a character is inserted: in insert mode, or after one inserted blank.
void Laes_Indsaettelse(Terminalevner& e)
{
    if (Gyldig(tigetstr("smir")) && Gyldig(tigetstr("rmir"))) {
        e.indsaet_foer = Evne("smir");
        e.indsaet_efter = Evne("rmir");
    } else if (Gyldig(tigetstr("ich1"))) {
        e.indsaet_foer = Evne("ich1");
    } else if (const char* ich = tigetstr("ich"); Gyldig(ich)) {
        e.indsaet_foer = Som_Bytes(tiparm(ich, 1));
    }
}

Terminalevner Laes_Evner()
{
    Terminalevner e;
    const auto med_tal = [](const char* navn) -> std::function<std::string(int)> {
        const char* streng = tigetstr(navn);
        if (!Gyldig(streng)) return {};
        return [streng](int n) { return Som_Bytes(tiparm(streng, n)); };
    };
    const char* cup = tigetstr("cup");
    e.cup = [cup](int linje, int kolonne) { return Som_Bytes(tiparm(cup, linje, kolonne)); };
    e.hpa = med_tal("hpa");
    e.cuf = med_tal("cuf");
    e.cub = med_tal("cub");
    if (has_colors()) {
        const auto farve = med_tal("setaf"), baggrund = med_tal("setab");
        if (farve) e.setaf = [farve](short f) { return farve(f); };
        if (baggrund) e.setab = [baggrund](short f) { return baggrund(f); };
    }
    if (const char* rep = tigetstr("rep"); Gyldig(rep))
        e.rep = [rep](char tegn, int n) { return Som_Bytes(tiparm(rep, static_cast<int>(tegn), n)); };
    else if (const char* term = std::getenv("TERM"); term != nullptr && std::strncmp(term, "tmux", 4) == 0)
        e.rep = Gentag_Som_Xterm;
    e.sgr0 = Evne("sgr0");
    e.fed = Evne("bold");
    e.omvendt = Evne("rev");
    e.civis = Evne("civis");
    e.cnorm = Evne("cnorm");
    e.ryd = Evne("clear");
    e.sidste_celle_ruller = tigetflag("am") == 1 && tigetflag("xenl") != 1;
    e.margen_fra = Evne("rmam");
    e.margen_til = Evne("smam");
    Laes_Indsaettelse(e);
    return e;
}

// The keys as the terminal's description names them, beside the usual ones.
void Kend_Beskrivelsens_Taster()
{
    const std::pair<const char*, Tast> navne[] = {
        {"kcuu1", Tast_Op},    {"kcud1", Tast_Ned},   {"kcuf1", Tast_Hoejre},       {"kcub1", Tast_Venstre},
        {"khome", Tast_Home},  {"kend", Tast_End},    {"kich1", Tast_Ins},          {"kdch1", Tast_Del},
        {"kpp", Tast_PgUp},    {"knp", Tast_PgDn},    {"kcbt", Tast_Shift_Tab},     {"kent", Tast_Enter},
        {"kf1", Tast_F1},      {"kf2", Funktionstast(2)}, {"kf3", Funktionstast(3)}, {"kf4", Funktionstast(4)},
        {"kf5", Funktionstast(5)}, {"kf6", Funktionstast(6)}, {"kf7", Funktionstast(7)}, {"kf8", Funktionstast(8)},
        {"kf9", Funktionstast(9)}, {"kf10", Tast_F10},
    };
    for (const auto& [navn, tast] : navne) {
        const char* sekvens = tigetstr(navn);
        if (Gyldig(sekvens) && sekvens[0] == '\x1b' && sekvens[1] != '\0') Afkoder.Kend_Sekvens(sekvens, tast);
    }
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
        linjer = Hoejde;
        kolonner = Bredde;
    }
}

// Empties the pipe; true when the program went on after a stop.
bool Toem_Signalroer()
{
    bool fortsat = false;
    char tegn[64];
    for (ssize_t n; (n = read(Signalroer[0], tegn, sizeof tegn)) > 0;)
        fortsat = fortsat || std::find(tegn, tegn + n, 'C') != tegn + n;
    return fortsat;
}

// The notice on a cleared terminal, cut to what the small terminal holds.
void Vis_For_Lille(int linjer, int kolonner)
{
    const std::array<std::string_view, 2> tekst{"Vinduet er for lille."_cp, "Gør det mindst 80 x 25 tegn stort."_cp};
    std::string ud = Ryd_Og_Skjul;
    for (int r = 0; r < 2 && r < linjer; ++r) {
        if (r > 0) ud += Som_Bytes(tiparm(tigetstr("cup"), r, 0));
        ud += tegnsaet::Cp865_Til_Utf8(tekst[static_cast<std::size_t>(r)].substr(0, static_cast<std::size_t>(kolonner)));
    }
    Send(ud);
}

int Sidste_Linjer = -1, Sidste_Kolonner = -1;

// Waits until the terminal is at least 80 x 25, with the notice shown
// meanwhile (written again only when the size changes); keys typed meanwhile
// wait in the input. After any change of size the whole screen is painted
// again.
void Tilpas_Stoerrelse()
{
    int linjer = 0, kolonner = 0;
    Terminalens_Stoerrelse(linjer, kolonner);
    if (linjer == Sidste_Linjer && kolonner == Sidste_Kolonner) return;
    while (!Stor_Nok(linjer, kolonner)) {
        if (linjer != Sidste_Linjer || kolonner != Sidste_Kolonner) Vis_For_Lille(linjer, kolonner);
        Sidste_Linjer = linjer;
        Sidste_Kolonner = kolonner;
        // a resize signal wakes us; the timeout only guards a lost one
        struct pollfd pf{Signalroer[0], POLLIN, 0};
        poll(&pf, 1, 1000);
        Toem_Signalroer();
        Terminalens_Stoerrelse(linjer, kolonner);
    }
    Sidste_Linjer = linjer;
    Sidste_Kolonner = kolonner;
    Tegner->Glem();
}

// ---- signals ----

void Meld(char c)
{
    const int gemt = errno;
    [[maybe_unused]] const auto n = write(Signalroer[1], &c, 1);
    errno = gemt;
}

extern "C" void Ved_Stoerrelse(int) { Meld('S'); }

// Ctrl-Z: the shell gets its terminal back while the program is stopped,
// and the program its own when it goes on.
extern "C" void Ved_Stop(int)
{
    const int gemt = errno;
    if (Aktiv) {
        [[maybe_unused]] const auto n = write(STDOUT_FILENO, Gendan_Bytes.data(), Gendan_Laengde);
        if (Har_Skaltilstand) tcsetattr(STDIN_FILENO, TCSANOW, &Skaltilstand);
    }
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
        if (Har_Skaltilstand) tcsetattr(STDIN_FILENO, TCSANOW, &Programtilstand);
        [[maybe_unused]] const auto n = write(STDOUT_FILENO, Genoptag_Bytes.data(), Genoptag_Laengde);
    }
    errno = gemt;
    Meld('C');
}

// SIGTERM, SIGHUP, SIGINT, SIGQUIT (sent from outside; the keyboard sends
// no SIGINT or SIGQUIT): the terminal is put back with what was made ready
// at start, then the signal ends the process as it would have without us.
extern "C" void Ved_Afslutning(int signal)
{
    if (Aktiv) {
        [[maybe_unused]] const auto n = write(STDOUT_FILENO, Gendan_Bytes.data(), Gendan_Laengde);
        if (Har_Skaltilstand) tcsetattr(STDIN_FILENO, TCSANOW, &Skaltilstand);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

template <std::size_t N>
void Gem_Bytes(const std::string& bytes, std::array<char, N>& til, std::size_t& laengde)
{
    laengde = std::min(bytes.size(), til.size());
    std::copy_n(bytes.begin(), laengde, til.begin());
}

void Forbered_Gendannelse()
{
    Gem_Bytes(Evne("sgr0") + Evne("cnorm") + Evne("rmcup"), Gendan_Bytes, Gendan_Laengde);
    Gem_Bytes(Evne("smcup"), Genoptag_Bytes, Genoptag_Laengde);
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
    sa.sa_handler = Ved_Stop;
    sigaction(SIGTSTP, &sa, nullptr);
    sa.sa_handler = Ved_Afslutning;
    for (const int s : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) sigaction(s, &sa, nullptr);
}

// Keys one by one without echo. The interrupt and quit keys (Ctrl-C,
// Ctrl-\) reach the program as keys instead of ending it, so one key never
// throws typed work away; the stop key (Ctrl-Z) keeps its job control. A
// read returns at once with what has come, so the wait for a key is the poll
// alone.
void Saet_Tastaturtilstand()
{
    if (!Har_Skaltilstand) return;
    Programtilstand = Skaltilstand;
    Programtilstand.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    Programtilstand.c_cc[VINTR] = _POSIX_VDISABLE;
    Programtilstand.c_cc[VQUIT] = _POSIX_VDISABLE;
    Programtilstand.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | ISTRIP);
    Programtilstand.c_cc[VMIN] = 0;
    Programtilstand.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSADRAIN, &Programtilstand);
}

// ---- the checks before anything is touched ----

Lokalitetsopslag Opslag = std::setlocale;

bool Bruger_Utf8() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

[[noreturn]] void Stop_Foer_Start(const std::string& tekst)
{
    std::fprintf(stderr, "%s\n", tekst.c_str());
    std::exit(1);
}

std::string Miljoeets_Lokalitet()
{
    for (const char* navn : {"LC_ALL", "LC_CTYPE", "LANG"})
        if (const char* v = std::getenv(navn); v != nullptr && *v != '\0') return v;
    return "C";
}

// Curses on the terminal named by TERM, writing to nothing; false when the
// terminal is unknown or cannot place the cursor.
bool Start_Curses()
{
    Curses_Udgang = std::fopen("/dev/null", "r+");
    if (Curses_Udgang == nullptr) return false;
    Skaermen = newterm(nullptr, Curses_Udgang, Curses_Udgang);
    if (Skaermen != nullptr && Gyldig(tigetstr("cup"))) return true;
    if (Skaermen != nullptr) {
        endwin();
        delscreen(Skaermen);
        Skaermen = nullptr;
    }
    std::fclose(Curses_Udgang);
    Curses_Udgang = nullptr;
    return false;
}

// ---- waiting for a key ----

long long Millisekunder()
{
    struct timespec nu{};
    clock_gettime(CLOCK_MONOTONIC, &nu);
    return static_cast<long long>(nu.tv_sec) * 1000 + nu.tv_nsec / 1'000'000;
}

// What the keyboard has sent. An end of input is the terminal hanging up.
void Laes_Input(short haendelser)
{
    char bytes[256];
    const ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
    if (n > 0) {
        Afkoder.Modtag(std::string_view(bytes, static_cast<std::size_t>(n)), Millisekunder());
    } else if ((n == 0 && (haendelser & POLLIN)) || (haendelser & (POLLHUP | POLLERR | POLLNVAL))) {
        std::raise(SIGHUP);
    }
}

// Sleeps until input arrives, a signal comes, or the time is up.
void Vent(int millisekunder)
{
    std::array<struct pollfd, 2> pf{{{STDIN_FILENO, POLLIN, 0}, {Signalroer[0], POLLIN, 0}}};
    if (poll(pf.data(), pf.size(), millisekunder) <= 0) return;
    if (pf[1].revents & POLLIN) {
        if (Toem_Signalroer()) {  // after a stop the terminal shows what the shell left
            Sidste_Linjer = Sidste_Kolonner = -1;
            Tegner->Glem();
        }
        Tilpas_Stoerrelse();
    }
    if (pf[0].revents != 0) Laes_Input(pf[0].revents);
}

Tegncelle Som_Tegncelle(const cchar_t& celle)
{
    wchar_t tekst[CCHARW_MAX + 1] = {};
    attr_t attributter = 0;
    short par = 0;
    getcchar(&celle, tekst, &attributter, &par, nullptr);
    Tegncelle c = par > 0 && par < 256 ? Parrets_Farver[static_cast<std::size_t>(par)] : Tegncelle{};
    c.tegn = tekst[0] != L'\0' ? static_cast<char32_t>(tekst[0]) : U' ';
    c.fed = c.fed || (attributter & A_BOLD) != 0;
    c.omvendt = (attributter & A_REVERSE) != 0;
    return c;
}

}  // namespace

WINDOW* Skaermvindue() { return stdscr; }

void Saet_Lokalitetsopslag(Lokalitetsopslag opslag) { Opslag = opslag != nullptr ? opslag : std::setlocale; }

bool Vaelg_Lokalitet()
{
    Opslag(LC_ALL, "");
    Opslag(LC_NUMERIC, "C");
    if (Bruger_Utf8()) return true;
    for (const char* navn : {"C.UTF-8", "C.utf8", "en_US.UTF-8", "da_DK.UTF-8"})
        if (Opslag(LC_CTYPE, navn) != nullptr && Bruger_Utf8()) return true;
    Opslag(LC_CTYPE, "");
    return false;
}

Udseende Farver(int fg, int bg, bool fremhaevet)
{
    fg &= 15;
    bg &= 15;
    if (!Aktiv) return {A_NORMAL, 0};
    if (!has_colors()) return {fremhaevet ? (Gyldig(tigetstr("rev")) ? A_REVERSE : A_BOLD) : A_NORMAL, 0};
    const attr_t fed = COLORS < 16 && (fg & 8) ? A_BOLD : A_NORMAL;
    return {fed, Par_For(fg, bg)};
}

attr_t Farveattribut(int fg, int bg, bool fremhaevet)
{
    const Udseende u = Farver(fg, bg, fremhaevet);
    return u.attributter | COLOR_PAIR(u.par);
}

void Skriv_Celle(int x, int y, std::uint8_t tegn, int fg, int bg, bool fremhaevet)
{
    // control codes show as blanks
    const char32_t kode = tegn < 32 || tegn == 127 ? U' ' : tegnsaet::Til_Unicode(tegn);
    const wchar_t tekst[2] = {static_cast<wchar_t>(kode), L'\0'};
    const Udseende u = Farver(fg, bg, fremhaevet);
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
    std::vector<Tegncelle> celler(static_cast<std::size_t>(Bredde * Hoejde));
    int cy = 0, cx = 0;
    getyx(stdscr, cy, cx);
    for (int y = 0; y < Hoejde; ++y) {
        for (int x = 0; x < Bredde; ++x) {
            cchar_t celle{};
            mvwin_wch(stdscr, y, x, &celle);
            celler[static_cast<std::size_t>(y * Bredde + x)] = Som_Tegncelle(celle);
        }
    }
    wmove(stdscr, cy, cx);
    Send(std::exchange(Ventende_Bytes, {}) + Tegner->Tegn(celler, cx, cy, Markoeren_Er_Synlig()));
}

}  // namespace terminal

using namespace terminal;

void Start_Skaerm()
{
    if (Aktiv) return;
    if (!Vaelg_Lokalitet())
        Stop_Foer_Start("Der findes ingen UTF-8-lokalitet: hverken miljøets \"" + Miljoeets_Lokalitet() +
                        "\" eller C.UTF-8 bruger UTF-8, som programmet skriver og læser på terminalen. "
                        "Installér C.UTF-8 (pakken locales) eller sæt LANG til en UTF-8-lokalitet.");
    Installer_Signaler();
    if (!Start_Curses()) {
        const char* term = std::getenv("TERM");
        Stop_Foer_Start(std::string("Terminalen kan ikke styres (TERM=") + (term != nullptr ? term : "") + ")");
    }
    Har_Skaltilstand = tcgetattr(STDIN_FILENO, &Skaltilstand) == 0;
    resize_term(Hoejde, Bredde);
    if (has_colors()) start_color();
    Tegner.emplace(Laes_Evner(), Bredde, Hoejde);
    Ryd_Og_Skjul = Evne("sgr0") + Evne("clear") + Evne("civis");
    Kend_Beskrivelsens_Taster();
    Afkoder.Saet_Esc_Frist(Esc_Frist(std::getenv("ESCDELAY")));
    Forbered_Gendannelse();
    Aktiv = true;
    static bool registreret = false;
    if (!registreret) registreret = std::atexit(Slut_Skaerm) == 0;
    Saet_Tastaturtilstand();
    Send(Evne("smcup"));
    Sidste_Linjer = Sidste_Kolonner = -1;
    Tilpas_Stoerrelse();
}

void Slut_Skaerm()
{
    if (!Aktiv) return;
    Opdater();  // what the program left, e.g. a cleared screen, is shown before the terminal is put back
    Send(std::string_view(Gendan_Bytes.data(), Gendan_Laengde));
    if (Har_Skaltilstand) tcsetattr(STDIN_FILENO, TCSADRAIN, &Skaltilstand);
    Aktiv = false;
    endwin();
    delscreen(Skaermen);
    Skaermen = nullptr;
    std::fclose(Curses_Udgang);
    Curses_Udgang = nullptr;
    Tegner.reset();
}

void Saet_Ventekrog(Ventekrog krog) { Krog = krog; }

Tast Laes_Tast()
{
    if (!Aktiv) return Tast_Esc;  // without a terminal nobody can answer: as if left
    Klokken.Vis(Krog);
    for (;;) {
        while (const auto afkodet = Afkoder.Naeste(Millisekunder())) {
            if (afkodet->ukendt) Bip();
            if (afkodet->tast != Ingen_Tast) return afkodet->tast;
        }
        Opdater();
        int ventetid = Klokken.Ventetid_Ms();
        if (const long long frist = Afkoder.Frist(Millisekunder()); frist >= 0)
            ventetid = static_cast<int>(std::min<long long>(ventetid, frist));
        Vent(ventetid);
        Klokken.Vis_Ved_Nyt_Sekund(Krog);
    }
}

// One beep per update: a pasted flood of unknown keys rings once, not once a key.
void Bip(int, int)
{
    if (Aktiv && Ventende_Bytes.empty()) Ventende_Bytes = Evne("bel");
}
