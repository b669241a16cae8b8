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
// Nothing here touches the terminal: the bytes come in with the time they
// arrived, so a test can feed sequences in pieces.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tui/taster.h"

namespace terminal {

// How long ESC waits for a following byte before it stands alone.
inline constexpr long long Esc_Frist_Ms = 25;
// How long a sequence or a character begun waits for its next byte.
inline constexpr long long Sekvens_Frist_Ms = 100;

struct Afkodet_Tast {
    Tast tast;            // Ingen_Tast for a key the program has no use for
    bool ukendt = false;  // a key nobody knows, or a character the code page lacks: the beep

    bool operator==(const Afkodet_Tast&) const = default;
};

class Tastafkoder {
public:
    Tastafkoder();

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
    Stykke Laes_Stykke(std::size_t fra, bool udloebet) const;
    Afkodet_Tast Som_Tast(const Stykke& stykke, std::size_t fra) const;

    std::string ventende_;
    long long modtaget_ = 0;  // when the last byte came
    std::map<std::string, Tast, std::less<>> sekvenser_;
};

}  // namespace terminal
