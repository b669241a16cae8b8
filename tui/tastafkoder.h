// The bytes the keyboard sends, turned into keys.
//
// A terminal sends a typed character as its UTF-8 bytes and a function or
// cursor key as an escape sequence: ESC [ ... final byte or ESC O final
// byte. Which sequences a key sends depends on the terminal, not on the name
// in TERM, so the common ones of xterm, VT220, rxvt, screen/tmux and the
// Linux console are known here, beside those the terminal's description
// names. A sequence is always read to its final byte, so one that nobody
// knows is one unknown key and never a stray ESC followed by digits; ESC
// followed by another character within the escape delay (Alt + key) is one
// unknown key too; only ESC alone is ESC. Ctrl-C and Ctrl-\, which the
// terminal passes on as characters, are unknown keys as well.
//
// What belongs together is told by when the bytes came, not by when the
// program looks: a byte that came longer after the one before it than that
// one waits for a follower begins a key of its own, so ESC and a key typed
// later stay two keys even when the program was busy meanwhile. Bytes of one
// read always came together.
//
// Nothing here touches the terminal: the bytes come in with the time they
// arrived, so a test can feed sequences in pieces.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tui/taster.h"

namespace terminal {

// How long ESC waits for a following byte before it stands alone, unless
// the environment's ESCDELAY says otherwise.
inline constexpr long long Esc_Frist_Ms = 25;
// How long a sequence or a character begun waits for its next byte.
inline constexpr long long Sekvens_Frist_Ms = 100;
// No terminal sends a longer key; bytes beyond it are no part of one.
inline constexpr std::size_t Laengste_Sekvens = 32;

// The escape delay from ESCDELAY (milliseconds, as curses programs read it);
// the default when it is unset or no number of milliseconds up to a minute.
long long Esc_Frist(const char* escdelay);

struct Afkodet_Tast {
    Tast tast;            // Ingen_Tast for a key the program has no use for
    bool ukendt = false;  // a key nobody knows, or a character the code page lacks: the beep

    bool operator==(const Afkodet_Tast&) const = default;
};

class Tastafkoder {
public:
    Tastafkoder() : Tastafkoder(Esc_Frist_Ms) {}
    explicit Tastafkoder(long long esc_frist_ms);
    void Saet_Esc_Frist(long long esc_frist_ms);

    // A sequence the terminal's description gives for a key; it wins over
    // a built-in one that is the same.
    void Kend_Sekvens(std::string sekvens, Tast tast);

    // Bytes read from the terminal at time nu (milliseconds of a steady clock).
    void Modtag(std::string_view bytes, long long nu);

    // The next key when one is whole, or when what has begun has waited
    // its time out; nothing while a key is still arriving.
    std::optional<Afkodet_Tast> Naeste(long long nu);

    // Milliseconds until Naeste has an answer for what has begun; -1 when
    // nothing has begun.
    long long Frist(long long nu) const;

private:
    struct Stykke;
    // The key that the pending bytes begin with.
    Stykke Foerste_Stykke(bool udloebet) const;
    Stykke Laes_Stykke(std::size_t fra, std::size_t ende, bool udloebet) const;
    Stykke Laes_Sekvens(std::size_t fra, std::size_t ende, bool udloebet) const;
    Afkodet_Tast Som_Tast(const Stykke& stykke) const;
    // Where the key that begins the pending bytes must end at the latest.
    std::size_t Stykkets_Graense() const;
    long long Ventetid_Efter(unsigned char byte) const;
    // How much longer the last bytes wait for a follower.
    long long Ventetid_Tilbage(long long nu) const;
    void Fjern(std::size_t antal);
    void Kasser_Resten_Af_Sekvens();

    // The bytes not yet taken, from start_ on; what lies before start_ is
    // dropped now and then, so taking a key costs no copy of the rest.
    std::string ventende_;
    std::size_t start_ = 0;
    // Each read: the end of its bytes in ventende_ and when it came.
    struct Laesning {
        std::size_t slut;
        long long tid;
    };
    std::deque<Laesning> laesninger_;
    // A sequence cut at the longest length: its remaining parameter bytes
    // and its final byte are dropped as they come.
    bool kasserer_ = false;
    long long esc_frist_;
    std::map<std::string, Tast, std::less<>> sekvenser_;
};

}  // namespace terminal
