#include "tui/tastafkoder.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <system_error>
#include <utility>

#include "group/tekst.h"

namespace terminal {

namespace {

constexpr char Esc = '\x1b';

// The sequences of the usual terminals. Where two terminals send the same
// bytes they mean the same key, so one table serves them all.
const std::pair<const char*, Tast> Kendte_Sekvenser[] = {
    // arrows: normal and application cursor mode (xterm, VT220, rxvt, screen, tmux, Linux)
    {"\x1b[A", Tast_Op}, {"\x1bOA", Tast_Op},
    {"\x1b[B", Tast_Ned}, {"\x1bOB", Tast_Ned},
    {"\x1b[C", Tast_Hoejre}, {"\x1bOC", Tast_Hoejre},
    {"\x1b[D", Tast_Venstre}, {"\x1bOD", Tast_Venstre},
    // Home and End: xterm (both modes), VT220/screen/tmux/Linux, rxvt
    {"\x1b[H", Tast_Home}, {"\x1bOH", Tast_Home}, {"\x1b[1~", Tast_Home}, {"\x1b[7~", Tast_Home},
    {"\x1b[F", Tast_End}, {"\x1bOF", Tast_End}, {"\x1b[4~", Tast_End}, {"\x1b[8~", Tast_End},
    {"\x1b[2~", Tast_Ins}, {"\x1b[3~", Tast_Del},
    {"\x1b[5~", Tast_PgUp}, {"\x1b[6~", Tast_PgDn},
    {"\x1b[Z", Tast_Shift_Tab},
    // F1..F4: xterm and VT220 (PF1..PF4), rxvt and old xterm, the Linux console
    {"\x1bOP", Tast_F1}, {"\x1b[11~", Tast_F1}, {"\x1b[[A", Tast_F1},
    {"\x1bOQ", Funktionstast(2)}, {"\x1b[12~", Funktionstast(2)}, {"\x1b[[B", Funktionstast(2)},
    {"\x1bOR", Funktionstast(3)}, {"\x1b[13~", Funktionstast(3)}, {"\x1b[[C", Funktionstast(3)},
    {"\x1bOS", Funktionstast(4)}, {"\x1b[14~", Funktionstast(4)}, {"\x1b[[D", Funktionstast(4)},
    {"\x1b[15~", Funktionstast(5)}, {"\x1b[[E", Funktionstast(5)},
    {"\x1b[17~", Funktionstast(6)}, {"\x1b[18~", Funktionstast(7)}, {"\x1b[19~", Funktionstast(8)},
    {"\x1b[20~", Funktionstast(9)}, {"\x1b[21~", Tast_F10},
    // Enter of the numeric keypad in application mode
    {"\x1bOM", Tast_Enter},
};

bool Mellem(unsigned char b, unsigned char fra, unsigned char til) { return b >= fra && b <= til; }

// Ctrl-C and Ctrl-\, which in a shell interrupt and quit: here keys the
// program has no use for, so they never count as "any key" either.
bool Afbrydetast(char32_t kode) { return kode == 0x03 || kode == 0x1C; }

}  // namespace

// What the bytes from a position hold: a whole piece of a given length, or
// not yet enough bytes to tell.
struct Tastafkoder::Stykke {
    enum Art { Tegn, Sekvens, Ugyldigt, Mangler } art;
    std::size_t laengde = 0;

    // Bytes that stop short: taken as they are once the wait is over.
    static Stykke Afbrudt(Art art, std::size_t laengde, bool udloebet)
    {
        return udloebet ? Stykke{art, laengde} : Stykke{Mangler};
    }
};

long long Esc_Frist(const char* escdelay)
{
    if (escdelay == nullptr) return Esc_Frist_Ms;
    const char* slut = escdelay + std::strlen(escdelay);
    long long ms = -1;
    const auto [stop, fejl] = std::from_chars(escdelay, slut, ms);
    if (fejl != std::errc{} || stop != slut || ms < 0 || ms > 60'000) return Esc_Frist_Ms;
    return ms;
}

Tastafkoder::Tastafkoder(long long esc_frist_ms) : esc_frist_(std::max(0LL, esc_frist_ms))
{
    for (const auto& [sekvens, tast] : Kendte_Sekvenser) sekvenser_.emplace(sekvens, tast);
}

void Tastafkoder::Saet_Esc_Frist(long long esc_frist_ms) { esc_frist_ = std::max(0LL, esc_frist_ms); }

void Tastafkoder::Kend_Sekvens(std::string sekvens, Tast tast) { sekvenser_[std::move(sekvens)] = tast; }

void Tastafkoder::Modtag(std::string_view bytes, long long nu)
{
    if (bytes.empty()) return;
    ventende_ += bytes;
    laesninger_.push_back({ventende_.size(), nu});
}

long long Tastafkoder::Ventetid_Efter(unsigned char byte) const
{
    return byte == Esc ? esc_frist_ : std::max(Sekvens_Frist_Ms, esc_frist_);
}

std::size_t Tastafkoder::Stykkets_Graense() const
{
    const std::size_t ende = std::min(ventende_.size(), start_ + Laengste_Sekvens);
    const auto foerste = std::upper_bound(laesninger_.begin(), laesninger_.end(), start_,
                                          [](std::size_t i, const Laesning& l) { return i < l.slut; });
    for (auto l = foerste; l != laesninger_.end() && l->slut < ende; ++l) {
        const long long pause = std::next(l)->tid - l->tid;
        if (pause > Ventetid_Efter(static_cast<unsigned char>(ventende_[l->slut - 1]))) return l->slut;
    }
    return ende;
}

Tastafkoder::Stykke Tastafkoder::Foerste_Stykke(bool udloebet) const
{
    const std::size_t graense = Stykkets_Graense();
    // bytes that came too late, or too many, can no longer complete the key
    const bool afskaaret = graense < ventende_.size() || graense - start_ == Laengste_Sekvens;
    return Laes_Stykke(start_, graense, udloebet || afskaaret);
}

Tastafkoder::Stykke Tastafkoder::Laes_Sekvens(std::size_t fra, std::size_t ende, bool udloebet) const
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(ventende_[i]); };
    const unsigned char anden = byte(fra + 1);
    std::size_t i = fra + 2;
    const bool konsol_f = anden == '[' && i < ende && byte(i) == '[';  // ESC [ [ A: F1 of the Linux console
    if (konsol_f) ++i;
    // parameter and intermediate bytes; after ESC O only parameters
    while (!konsol_f && i < ende && Mellem(byte(i), anden == '[' ? 0x20 : 0x30, 0x3F)) ++i;
    if (i >= ende) return Stykke::Afbrudt(Stykke::Sekvens, ende - fra, udloebet);
    // a byte that cannot belong to the sequence ends it before that byte
    return Mellem(byte(i), 0x40, 0x7E) ? Stykke{Stykke::Sekvens, i + 1 - fra} : Stykke{Stykke::Sekvens, i - fra};
}

Tastafkoder::Stykke Tastafkoder::Laes_Stykke(std::size_t fra, std::size_t ende, bool udloebet) const
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(ventende_[i]); };
    const auto tegn = [&](std::size_t fra_tegn) -> Stykke {  // one byte, or the bytes of one UTF-8 sequence
        const unsigned char foerste = byte(fra_tegn);
        const std::size_t antal = Mellem(foerste, 0xC2, 0xDF) ? 2 : Mellem(foerste, 0xE0, 0xEF) ? 3
                                : Mellem(foerste, 0xF0, 0xF4) ? 4 : foerste < 0x80 ? 1 : 0;
        if (antal == 0) return {Stykke::Ugyldigt, 1};
        for (std::size_t i = fra_tegn + 1; i < fra_tegn + antal; ++i) {
            if (i >= ende) return Stykke::Afbrudt(Stykke::Ugyldigt, i - fra_tegn, udloebet);
            if ((byte(i) & 0xC0) != 0x80) return {Stykke::Ugyldigt, i - fra_tegn};
        }
        return {Stykke::Tegn, antal};
    };

    if (byte(fra) != Esc) return tegn(fra);
    if (fra + 1 >= ende) return Stykke::Afbrudt(Stykke::Sekvens, ende - fra, udloebet);
    const unsigned char anden = byte(fra + 1);
    if (anden == '[' || anden == 'O') return Laes_Sekvens(fra, ende, udloebet);
    // ESC before another key (Alt + key): the two are one key. The other key
    // is a character, a sequence (ESC ESC [ A) or ESC itself; a run of ESCs
    // is read two by two, never as one piece.
    if (anden == Esc) {
        if (fra + 2 >= ende) return Stykke::Afbrudt(Stykke::Sekvens, ende - fra, udloebet);
        if (byte(fra + 2) != '[' && byte(fra + 2) != 'O') return {Stykke::Sekvens, 2};
    }
    const Stykke efter = anden == Esc ? Laes_Sekvens(fra + 1, ende, udloebet) : tegn(fra + 1);
    if (efter.art == Stykke::Mangler) return efter;
    return {Stykke::Sekvens, 1 + efter.laengde};
}

Afkodet_Tast Tastafkoder::Som_Tast(const Stykke& stykke) const
{
    const std::string_view bytes = std::string_view(ventende_).substr(start_, stykke.laengde);
    constexpr Afkodet_Tast Ukendt{Ingen_Tast, true};
    switch (stykke.art) {
    case Stykke::Tegn: {
        std::size_t pos = 0;
        const char32_t kode = tegnsaet::Laes_Utf8(bytes, pos);
        if (kode == '\r' || kode == '\n') return {Tast_Enter};
        if (kode == 127 || kode == 8) return {Tast_Backspace};  // what the terminals send for Backspace
        if (kode == 0) return {Ingen_Tast};
        if (Afbrydetast(kode)) return Ukendt;
        const auto cp865 = tegnsaet::Fra_Unicode(kode);
        return cp865 ? Afkodet_Tast{Tegn_Tast(*cp865)} : Ukendt;  // the code page lacks it
    }
    case Stykke::Sekvens: {
        if (bytes.size() == 1) return {Tast_Esc};
        const auto fundet = sekvenser_.find(bytes);
        return fundet != sekvenser_.end() ? Afkodet_Tast{fundet->second} : Ukendt;
    }
    default: return Ukendt;
    }
}

void Tastafkoder::Fjern(std::size_t antal)
{
    start_ += antal;
    while (!laesninger_.empty() && laesninger_.front().slut <= start_) laesninger_.pop_front();
    if (start_ >= ventende_.size()) {
        ventende_.clear();
        start_ = 0;
    } else if (start_ >= 4096 && 2 * start_ >= ventende_.size()) {
        ventende_.erase(0, start_);
        for (Laesning& l : laesninger_) l.slut -= start_;
        start_ = 0;
    }
}

void Tastafkoder::Kasser_Resten_Af_Sekvens()
{
    while (kasserer_ && start_ < ventende_.size()) {
        const auto byte = static_cast<unsigned char>(ventende_[start_]);
        kasserer_ = Mellem(byte, 0x20, 0x3F);
        if (kasserer_ || Mellem(byte, 0x40, 0x7E)) Fjern(1);
    }
}

std::optional<Afkodet_Tast> Tastafkoder::Naeste(long long nu)
{
    Kasser_Resten_Af_Sekvens();
    if (start_ >= ventende_.size()) return std::nullopt;
    Stykke stykke = Foerste_Stykke(false);
    if (stykke.art == Stykke::Mangler && Ventetid_Tilbage(nu) == 0) stykke = Foerste_Stykke(true);
    if (stykke.art == Stykke::Mangler) return std::nullopt;
    const Afkodet_Tast tast = Som_Tast(stykke);
    kasserer_ = stykke.art == Stykke::Sekvens && stykke.laengde == Laengste_Sekvens;
    Fjern(stykke.laengde);
    return tast;
}

long long Tastafkoder::Frist(long long nu) const
{
    if (start_ >= ventende_.size()) return -1;
    if (kasserer_ || Foerste_Stykke(false).art != Stykke::Mangler) return 0;
    return Ventetid_Tilbage(nu);
}

long long Tastafkoder::Ventetid_Tilbage(long long nu) const
{
    const long long frist = Ventetid_Efter(static_cast<unsigned char>(ventende_.back()));
    return std::max(0LL, frist - (nu - laesninger_.back().tid));
}

}  // namespace terminal
