// The terminal session: the checks before anything is touched, the start
// and end, the cells, sending what changed and reading the keys with the
// idle hook. The locale, the colour pairs, the terminal's description, the
// line modes, the signals and the window size each have a file of their own.
#include "tui/terminal.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "group/tekst.h"
#include "tui/lokalitet.h"
#include "tui/signaler.h"
#include "tui/skaermtegner.h"
#include "tui/tastafkoder.h"
#include "tui/tastaturtilstand.h"
#include "tui/terminalbeskrivelse.h"
#include "tui/terminalsession.h"
#include "tui/ur.h"
#include "tui/vinduesstoerrelse.h"

namespace terminal {

namespace {

// Everything the session keeps between its start and its end.
struct Session {
    bool aktiv = false;
    SCREEN* skaermen = nullptr;
    std::FILE* curses_udgang = nullptr;  // /dev/null: curses keeps the cells, the layer writes
    Ventekrog krog = nullptr;
    Tastaturtilstande tilstande;
    std::optional<Skaermtegner> tegner;
    Tastafkoder afkoder;
    Sekundvisning klokken;
    std::string ventende_bytes;  // the beep, sent with the next update
    std::string ryd_og_skjul;    // what the notice of a small window starts with
    std::string gendan;          // the shell's screen back
    std::optional<Vinduesstoerrelse> sidste_stoerrelse;  // none: to be painted anew
    bool markoer_synlig = true;
};

Session Sessionen;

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

// ---- the window size ----

// Waits until the terminal is at least 80 x 25, with the notice shown
// meanwhile (written again only when the size changes); keys typed meanwhile
// wait in the input. After any change of size the whole screen is painted
// again.
void Tilpas_Stoerrelse()
{
    Vinduesstoerrelse stoerrelse = Terminalens_Stoerrelse();
    if (stoerrelse == Sessionen.sidste_stoerrelse) return;
    while (!Stor_Nok(stoerrelse)) {
        if (stoerrelse != Sessionen.sidste_stoerrelse) Send(For_Lille_Bytes(stoerrelse, Sessionen.ryd_og_skjul));
        Sessionen.sidste_stoerrelse = stoerrelse;
        // a resize signal wakes us; the timeout only guards a lost one
        struct pollfd pf{Signalroer(), POLLIN, 0};
        poll(&pf, 1, 1000);
        Toem_Signalroer();
        stoerrelse = Terminalens_Stoerrelse();
    }
    Sessionen.sidste_stoerrelse = stoerrelse;
    Sessionen.tegner->Glem();
}

// ---- the checks before anything is touched ----

[[noreturn]] void Stop_Foer_Start(const std::string& tekst)
{
    std::fprintf(stderr, "%s\n", tekst.c_str());
    std::exit(1);
}

// Curses on the terminal named by TERM, writing to nothing; false when the
// terminal is unknown or cannot place the cursor.
bool Start_Curses()
{
    Sessionen.curses_udgang = std::fopen("/dev/null", "r+");
    if (Sessionen.curses_udgang == nullptr) return false;
    Sessionen.skaermen = newterm(nullptr, Sessionen.curses_udgang, Sessionen.curses_udgang);
    if (Sessionen.skaermen != nullptr && Gyldig(tigetstr("cup"))) return true;
    if (Sessionen.skaermen != nullptr) {
        endwin();
        delscreen(Sessionen.skaermen);
        Sessionen.skaermen = nullptr;
    }
    std::fclose(Sessionen.curses_udgang);
    Sessionen.curses_udgang = nullptr;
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
        Sessionen.afkoder.Modtag(std::string_view(bytes, static_cast<std::size_t>(n)), Millisekunder());
    } else if ((n == 0 && (haendelser & POLLIN)) || (haendelser & (POLLHUP | POLLERR | POLLNVAL))) {
        std::raise(SIGHUP);
    }
}

// Sleeps until input arrives, a signal comes, or the time is up.
void Vent(int millisekunder)
{
    std::array<struct pollfd, 2> pf{{{STDIN_FILENO, POLLIN, 0}, {Signalroer(), POLLIN, 0}}};
    if (poll(pf.data(), pf.size(), millisekunder) <= 0) return;
    if (pf[1].revents & POLLIN) {
        if (Toem_Signalroer()) {  // after a stop the terminal shows what the shell left
            Sessionen.sidste_stoerrelse.reset();
            Sessionen.tegner->Glem();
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
    Tegncelle c = Parrets_Farver(par);
    c.tegn = tekst[0] != L'\0' ? static_cast<char32_t>(tekst[0]) : U' ';
    c.fed = c.fed || (attributter & A_BOLD) != 0;
    c.omvendt = (attributter & A_REVERSE) != 0;
    return c;
}

}  // namespace

WINDOW* Skaermvindue() { return stdscr; }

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
    if (!Sessionen.aktiv || x < 1 || x > Bredde || y < 1 || y > Hoejde) return celle;
    int cy = 0, cx = 0;
    getyx(stdscr, cy, cx);
    mvwin_wch(stdscr, y - 1, x - 1, &celle);
    wmove(stdscr, cy, cx);
    return celle;
}

void Saet_Celle(int x, int y, const cchar_t& celle)
{
    if (!Sessionen.aktiv || x < 1 || x > Bredde || y < 1 || y > Hoejde) return;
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

bool Markoeren_Er_Synlig() { return Sessionen.markoer_synlig; }
void Saet_Markoeren_Synlig(bool synlig) { Sessionen.markoer_synlig = synlig; }

void Opdater()
{
    if (!Sessionen.aktiv) return;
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
    Send(std::exchange(Sessionen.ventende_bytes, {}) +
         Sessionen.tegner->Tegn(celler, cx, cy, Markoeren_Er_Synlig()));
}

}  // namespace terminal

using namespace terminal;

void Start_Skaerm()
{
    if (Sessionen.aktiv) return;
    if (!Vaelg_Lokalitet())
        Stop_Foer_Start("Der findes ingen UTF-8-lokalitet: hverken miljøets \"" + Miljoeets_Lokalitet() +
                        "\" eller C.UTF-8 bruger UTF-8, som programmet skriver og læser på terminalen. "
                        "Installér C.UTF-8 (pakken locales) eller sæt LANG til en UTF-8-lokalitet.");
    Installer_Signaler();
    if (!Start_Curses()) {
        const char* term = std::getenv("TERM");
        Stop_Foer_Start(std::string("Terminalen kan ikke styres (TERM=") + (term != nullptr ? term : "") + ")");
    }
    Sessionen.tilstande = Laes_Tastaturtilstande();
    resize_term(Hoejde, Bredde);
    if (has_colors()) start_color();
    Sessionen.tegner.emplace(Laes_Evner(), Bredde, Hoejde);
    Sessionen.ryd_og_skjul = Evne("sgr0") + Evne("clear") + Evne("civis");
    Kend_Beskrivelsens_Taster(Sessionen.afkoder);
    Sessionen.afkoder.Saet_Esc_Frist(Esc_Frist(std::getenv("ESCDELAY")));
    Sessionen.gendan = Evne("sgr0") + Evne("cnorm") + Evne("rmcup");
    Forbered_Gendannelse(Sessionen.gendan, Evne("smcup"), Sessionen.tilstande);
    Sessionen.aktiv = true;
    Brug_Farver(true);
    Saet_Session_Aktiv(true);
    static bool registreret = false;
    if (!registreret) registreret = std::atexit(Slut_Skaerm) == 0;
    Saet_Tastaturtilstand(Sessionen.tilstande, Sessionen.tilstande.program);
    Send(Evne("smcup"));
    Sessionen.sidste_stoerrelse.reset();
    Tilpas_Stoerrelse();
}

void Slut_Skaerm()
{
    if (!Sessionen.aktiv) return;
    Opdater();  // what the program left, e.g. a cleared screen, is shown before the terminal is put back
    Send(Sessionen.gendan);
    Saet_Tastaturtilstand(Sessionen.tilstande, Sessionen.tilstande.skal);
    Saet_Session_Aktiv(false);
    Brug_Farver(false);
    Sessionen.aktiv = false;
    endwin();
    delscreen(Sessionen.skaermen);
    Sessionen.skaermen = nullptr;
    std::fclose(Sessionen.curses_udgang);
    Sessionen.curses_udgang = nullptr;
    Sessionen.tegner.reset();
}

void Saet_Ventekrog(Ventekrog krog) { Sessionen.krog = krog; }

Tast Laes_Tast()
{
    if (!Sessionen.aktiv) return Tast_Esc;  // without a terminal nobody can answer: as if left
    Sessionen.klokken.Vis(Sessionen.krog);
    for (;;) {
        while (const auto afkodet = Sessionen.afkoder.Naeste(Millisekunder())) {
            if (afkodet->ukendt) Bip();
            if (afkodet->tast != Ingen_Tast) return afkodet->tast;
        }
        Opdater();
        int ventetid = Sessionen.klokken.Ventetid_Ms();
        if (const long long frist = Sessionen.afkoder.Frist(Millisekunder()); frist >= 0)
            ventetid = static_cast<int>(std::min<long long>(ventetid, frist));
        Vent(ventetid);
        Sessionen.klokken.Vis_Ved_Nyt_Sekund(Sessionen.krog);
    }
}

// One beep per update: a pasted flood of unknown keys rings once, not once a key.
// One beep per update: a pasted flood of unknown keys rings once, not once a key.
void Bip(int, int)
{
    if (Sessionen.aktiv && Sessionen.ventende_bytes.empty()) Sessionen.ventende_bytes = Evne("bel");
}
