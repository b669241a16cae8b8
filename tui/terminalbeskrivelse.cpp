/*
 * Turns terminfo capabilities into bytes for the screen writer and key sequences for the decoder.
 * A control string is looked up by name, filled in by tiparm when it takes parameters, and passed
 * through Som_Bytes, which drops the padding. The lookups read the description curses has loaded,
 * so the session must be started first. Laes_Evner keeps some strings as pointers into that
 * description, so the functions it hands out must not outlive it.
 */
#include "tui/terminalbeskrivelse.h"

#include <curses.h>
#include <term.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

namespace terminal {

namespace {

// The length of a padding "$<5>", "$<2.5*/>" at the start of `s`; 0 when
// it is none.
std::size_t Udfyldning(std::string_view s)
{
    if (!s.starts_with("$<")) return 0;
    std::size_t i = 2;
    bool tal = false;
    while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.')) {
        tal = true;
        ++i;
    }
    while (i < s.size() && (s[i] == '*' || s[i] == '/')) ++i;
    // Without a digit it is no padding: "$<5>" gives 4, while "$<>" gives 0 and is sent as it
    // stands.
    return tal && i < s.size() && s[i] == '>' ? i + 1 : 0;
}

// tmux repeats a character (REP) although its descriptions leave the
// capability out; the form is xterm's.
std::string Gentag_Som_Xterm(char tegn, int n) { return std::string(1, tegn) + "\x1b[" + std::to_string(n - 1) + "b"; }

// How a character is inserted: in insert mode, or after one inserted blank.
void Laes_Indsaettelse(Terminalevner& e)
{
    // Insert mode is taken only when it can also be left; with smir alone, later characters would
    // push the rest of the line along.
    if (Gyldig(tigetstr("smir")) && Gyldig(tigetstr("rmir"))) {
        e.indsaet_foer = Evne("smir");
        e.indsaet_efter = Evne("rmir");
    } else if (Gyldig(tigetstr("ich1"))) {
        e.indsaet_foer = Evne("ich1");
    } else if (const char* ich = tigetstr("ich"); Gyldig(ich)) {
        e.indsaet_foer = Som_Bytes(tiparm(ich, 1));
    }
}

}  // namespace

bool Gyldig(const char* streng) { return streng != nullptr && streng != reinterpret_cast<const char*>(-1); }

std::string Som_Bytes(const char* streng)
{
    std::string ud;
    if (!Gyldig(streng)) return ud;
    for (std::string_view rest = streng; !rest.empty();) {
        if (const std::size_t n = Udfyldning(rest); n > 0) {
            rest.remove_prefix(n);
            continue;
        }
        ud += rest.front();
        rest.remove_prefix(1);
    }
    return ud;
}

std::string Evne(const char* navn) { return Som_Bytes(tigetstr(navn)); }

std::string Markoer_Til(int linje, int kolonne) { return Som_Bytes(tiparm(tigetstr("cup"), linje, kolonne)); }

Terminalevner Laes_Evner()
{
    Terminalevner e;
    const auto med_tal = [](const char* navn) -> std::function<std::string(int)> {
        const char* streng = tigetstr(navn);
        if (!Gyldig(streng)) return {};
        return [streng](int n) { return Som_Bytes(tiparm(streng, n)); };
    };
    e.cup = Markoer_Til;
    e.hpa = med_tal("hpa");
    e.cuf = med_tal("cuf");
    e.cub = med_tal("cub");
    if (has_colors()) {
        const auto farve = med_tal("setaf"), baggrund = med_tal("setab");
        // Only a capability that exists is wrapped: a lambda around an empty function would look
        // present and throw when called.
        if (farve) e.setaf = [farve](short f) { return farve(f); };
        if (baggrund) e.setab = [baggrund](short f) { return baggrund(f); };
    }
    // The description's own rep wins. The tmux form sends the character once and asks for n - 1
    // more: '-' five times is '-' followed by ESC[4b.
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
    // With automatic margins and no xenl the cursor wraps as soon as the last column is filled, so
    // writing the bottom right cell scrolls the screen.
    e.sidste_celle_ruller = tigetflag("am") == 1 && tigetflag("xenl") != 1;
    e.margen_fra = Evne("rmam");
    e.margen_til = Evne("smam");
    Laes_Indsaettelse(e);
    return e;
}

void Kend_Beskrivelsens_Taster(Tastafkoder& afkoder)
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
        // Only ESC followed by at least one more byte is taught. A lone ESC is the Esc key itself,
        // and a one-byte string, such as a backspace for kcub1, could not be told from that plain
        // key.
        if (Gyldig(sekvens) && sekvens[0] == '\x1b' && sekvens[1] != '\0') afkoder.Kend_Sekvens(sekvens, tast);
    }
}

}  // namespace terminal
