/*
 * Feeds bytes to a Tastafkoder as a terminal would send them and compares the keys that come out.
 * Time is a number handed to the calls, so delays are simulated and no test really waits. Afkod
 * looks for keys every millisecond, Afkod_Sent only after all pieces have arrived, and
 * Afkod_I_Laesninger cuts long input into reads. In each, Modtag hands over bytes with their
 * arrival time, Naeste takes finished keys, and Frist must be -1 at the end, when nothing is
 * pending.
 */
#include "tui/taster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "tui/tastafkoder.h"

namespace {

using terminal::Afkodet_Tast;
using terminal::Tastafkoder;

// The one answer expected for input that is no key of the program's, however many bytes it had.
constexpr Afkodet_Tast Ukendt{Ingen_Tast, true};

// Pieces of bytes, each arriving a number of milliseconds after the one
// before it.
struct Stykke {
    long long efter_ms;
    std::string bytes;
};

// Feeds the pieces and collects every key, as the wait for a key would:
// between two pieces it asks for keys at each millisecond, and at the end
// it waits until nothing is left pending.
std::vector<Afkodet_Tast> Afkod(const std::vector<Stykke>& stykker, Tastafkoder afkoder = {})
{
    // The decoder is taken by value, so a test can pass one that has been taught extra sequences.
    std::vector<Afkodet_Tast> taster;
    long long nu = 1000;
    const auto hent = [&] {
        while (const auto t = afkoder.Naeste(nu)) taster.push_back(*t);
    };
    for (const Stykke& s : stykker) {
        // Keys are asked for before the clock moves on, so a deadline that runs out between two
        // pieces gives its key before the next piece arrives. With 60 ms after an ESC, Tast_Esc is
        // out before the 4 comes in.
        for (long long i = 0; i < s.efter_ms; ++i, ++nu) hent();
        afkoder.Modtag(s.bytes, nu);
        hent();
    }
    // Frist is 0 or more while something is pending. The limit of 1000 steps keeps a decoder that
    // never finishes from hanging the test; the check below then fails instead.
    for (int i = 0; i < 1000 && afkoder.Frist(nu) >= 0; ++i, ++nu) hent();
    EXPECT_EQ(afkoder.Frist(nu), -1) << "bytes left pending";
    return taster;
}

std::vector<Afkodet_Tast> Afkod(const std::string& bytes) { return Afkod({{0, bytes}}); }

std::vector<Afkodet_Tast> Som(std::initializer_list<Tast> taster)
{
    std::vector<Afkodet_Tast> ud;
    for (const Tast t : taster) ud.push_back({t});
    return ud;
}

// Pieces arriving over time and the keys they must give.
struct Foeljetilfaelde {
    const char* hvad;
    std::vector<Stykke> stykker;
    std::vector<Afkodet_Tast> taster;
};

std::string Vis(const std::vector<Afkodet_Tast>& taster)
{
    // Gives texts such as "T97 " for a. Where two keys share a code, as Å and Shift-Tab do with
    // 143, the letter in front is all that can tell them apart.
    std::string ud;
    for (const auto& t : taster)
        ud += t.ukendt ? "?" : (t.tast.udvidet ? "U" : "T") + std::to_string(t.tast.kode) + " ";
    return ud;
}

TEST(Tastafkoder, TheUsualTerminalsSequencesAreTheirKeys)
{
    struct Tilfaelde {
        const char* bytes;
        Tast tast;
    };
    const Tilfaelde tilfaelde[] = {
        // xterm, normal and application cursor mode
        {"\x1b[A", Tast_Op}, {"\x1b[B", Tast_Ned}, {"\x1b[C", Tast_Hoejre}, {"\x1b[D", Tast_Venstre},
        {"\x1bOA", Tast_Op}, {"\x1bOB", Tast_Ned}, {"\x1bOC", Tast_Hoejre}, {"\x1bOD", Tast_Venstre},
        {"\x1b[H", Tast_Home}, {"\x1b[F", Tast_End}, {"\x1bOH", Tast_Home}, {"\x1bOF", Tast_End},
        {"\x1bOP", Tast_F1}, {"\x1bOQ", Funktionstast(2)}, {"\x1bOR", Funktionstast(3)}, {"\x1bOS", Funktionstast(4)},
        {"\x1b[15~", Funktionstast(5)}, {"\x1b[17~", Funktionstast(6)}, {"\x1b[18~", Funktionstast(7)},
        {"\x1b[19~", Funktionstast(8)}, {"\x1b[20~", Funktionstast(9)}, {"\x1b[21~", Tast_F10},
        {"\x1b[Z", Tast_Shift_Tab},
        // VT220, screen and tmux (End is what TERM=xterm-256color inside tmux gets)
        {"\x1b[1~", Tast_Home}, {"\x1b[4~", Tast_End}, {"\x1b[2~", Tast_Ins}, {"\x1b[3~", Tast_Del},
        {"\x1b[5~", Tast_PgUp}, {"\x1b[6~", Tast_PgDn},
        // rxvt
        {"\x1b[7~", Tast_Home}, {"\x1b[8~", Tast_End}, {"\x1b[11~", Tast_F1}, {"\x1b[12~", Funktionstast(2)},
        {"\x1b[13~", Funktionstast(3)}, {"\x1b[14~", Funktionstast(4)},
        // the Linux console
        {"\x1b[[A", Tast_F1}, {"\x1b[[B", Funktionstast(2)}, {"\x1b[[C", Funktionstast(3)},
        {"\x1b[[D", Funktionstast(4)}, {"\x1b[[E", Funktionstast(5)},
        {"\x1bOM", Tast_Enter},
    };
    // The + 1 leaves the ESC out of the failure message, so that printing it sends no control
    // sequence.
    for (const auto& t : tilfaelde) EXPECT_EQ(Vis(Afkod(t.bytes)), Vis(Som({t.tast}))) << t.bytes + 1;
}

TEST(Tastafkoder, CharactersAsTheirCodePageCodes)
{
    struct Tilfaelde {
        const char* bytes;
        std::vector<Afkodet_Tast> taster;
    };
    // Literals such as "\x03" "a" are split because a is a hex digit and would otherwise be read
    // as part of the escape. A bad character costs one unknown key and no more: 0xC3 wants a
    // second byte, a is none, and the a still counts as typed.
    const Tilfaelde tilfaelde[] = {
        {"a", Som({Tegn_Tast('a')})},
        {"Å", Som({Tegn_Tast(143)})},  // the code of Shift-Tab, but a character
        {"æøå", Som({Tegn_Tast(0x91), Tegn_Tast(0x9B), Tegn_Tast(0x86)})},
        {"½", Som({Tegn_Tast(0xAB)})},
        {"\r", Som({Tast_Enter})}, {"\n", Som({Tast_Enter})}, {"\t", Som({Tast_Tab})},
        {"\x7f", Som({Tast_Backspace})}, {"\b", Som({Tast_Backspace})},
        {"\x03" "a", {Ukendt, {Tegn_Tast('a')}}},  // Ctrl-C: no key of the program's, the beep
        {"\x1c", {Ukendt}},                      // Ctrl-\ likewise
        {"€", {Ukendt}},                       // the code page lacks it: the beep
        {"語x", {Ukendt, {Tegn_Tast('x')}}},
        {"\xff" "a", {Ukendt, {Tegn_Tast('a')}}},   // not UTF-8
        {"\xc3" "a", {Ukendt, {Tegn_Tast('a')}}},   // a sequence broken off
        {"ab1", Som({Tegn_Tast('a'), Tegn_Tast('b'), Tegn_Tast('1')})},
    };
    for (const auto& t : tilfaelde) EXPECT_EQ(Vis(Afkod(t.bytes)), Vis(t.taster)) << t.bytes;
}

TEST(Tastafkoder, UnknownSequencesAndAltKeysAreOneUnknownKeyAndOnlyALoneEscIsEsc)
{
    // An unknown sequence is swallowed up to its final byte, so its digits never turn up as typed
    // characters; after ESC [ 2 3 ~ the a is a key again. A byte that cannot belong to the
    // sequence, such as Enter, ends it and keeps its own meaning.
    const Foeljetilfaelde tilfaelde[] = {
        {"lone ESC", {{0, "\x1b"}}, Som({Tast_Esc})},
        {"ESC, then a key after the delay", {{0, "\x1b"}, {60, "4"}}, Som({Tast_Esc, Tegn_Tast('4')})},
        {"two ESCs apart", {{0, "\x1b"}, {60, "\x1b"}}, Som({Tast_Esc, Tast_Esc})},
        {"unknown ESC [ 9 9 ~", {{0, "\x1b[99~"}}, {Ukendt}},
        {"Ctrl-Up ESC [ 1 ; 5 A", {{0, "\x1b[1;5A"}}, {Ukendt}},
        {"F11 then a", {{0, "\x1b[23~a"}}, {Ukendt, {Tegn_Tast('a')}}},
        {"Alt+a", {{0, "\x1b" "a"}}, {Ukendt}},
        {"Alt+a, the a a little later", {{0, "\x1b"}, {10, "a"}}, {Ukendt}},
        {"Alt+æ", {{0, "\x1bæ"}}, {Ukendt}},
        {"Alt+Up (ESC ESC [ A)", {{0, "\x1b\x1b[A"}}, {Ukendt}},
        {"Alt+ESC", {{0, "\x1b\x1b"}}, {Ukendt}},
        {"ESC O with another final byte", {{0, "\x1bOx"}}, {Ukendt}},
        {"a sequence broken by Enter", {{0, "\x1b[1\r"}}, {Ukendt, {Tast_Enter}}},
        {"a sequence that never ends", {{0, "\x1b[12"}}, {Ukendt}},
        {"keys behind each other", {{0, "\x1b[A\x1b[B\x1bOP\r"}}, Som({Tast_Op, Tast_Ned, Tast_F1, Tast_Enter})},
    };
    for (const auto& t : tilfaelde) EXPECT_EQ(Vis(Afkod(t.stykker)), Vis(t.taster)) << t.hvad;
}

TEST(Tastafkoder, ASequenceSplitAcrossReadsIsOneKey)
{
    // Keys are asked for between the pieces too, so a half sequence such as ESC [ 1 has to be held
    // back, not given out as Esc and characters.
    const Foeljetilfaelde tilfaelde[] = {
        {"ESC, then [ 4 ~ 5 ms later", {{0, "\x1b"}, {5, "[4~"}}, Som({Tast_End})},
        {"ESC [, then 4 ~ 20 ms later", {{0, "\x1b["}, {20, "4~"}}, Som({Tast_End})},
        {"byte by byte, 3 ms apart", {{0, "\x1b"}, {3, "["}, {3, "1"}, {3, "5"}, {3, "~"}}, Som({Funktionstast(5)})},
        {"ESC O, then P 10 ms later", {{0, "\x1bO"}, {10, "P"}}, Som({Tast_F1})},
        {"unknown, split", {{0, "\x1b[9"}, {8, "9~"}}, {Ukendt}},
        {"Å split between its two bytes", {{0, "\xc3"}, {5, "\x85"}}, Som({Tegn_Tast(143)})},
        {"a key, then a split one", {{0, "x\x1b"}, {4, "[B"}}, Som({Tegn_Tast('x'), Tast_Ned})},
    };
    for (const auto& t : tilfaelde) EXPECT_EQ(Vis(Afkod(t.stykker)), Vis(t.taster)) << t.hvad;
}

TEST(Tastafkoder, NothingBeforeItsTimeAndEscAfterTheDelay)
{
    Tastafkoder afkoder;
    afkoder.Modtag("\x1b", 0);
    EXPECT_FALSE(afkoder.Naeste(0));
    // Frist returns the time left: the whole delay less the 10 ms gone. One millisecond before the
    // end there is still no key, and exactly at the end there is. Further down, 0 means that a
    // finished key can be taken at once.
    EXPECT_EQ(afkoder.Frist(10), terminal::Esc_Frist_Ms - 10);
    EXPECT_FALSE(afkoder.Naeste(terminal::Esc_Frist_Ms - 1));
    EXPECT_EQ(afkoder.Naeste(terminal::Esc_Frist_Ms), Afkodet_Tast{Tast_Esc});
    EXPECT_EQ(afkoder.Frist(terminal::Esc_Frist_Ms), -1);
    afkoder.Modtag("\x1b[", 100);
    EXPECT_EQ(afkoder.Frist(100), terminal::Sekvens_Frist_Ms);  // a begun sequence waits longer
    afkoder.Modtag("A", 150);
    EXPECT_EQ(afkoder.Frist(150), 0);
    EXPECT_EQ(afkoder.Naeste(150), Afkodet_Tast{Tast_Op});
}

// The pieces all arrive before the program looks (it was busy meanwhile),
// and only then are the keys taken.
std::vector<Afkodet_Tast> Afkod_Sent(const std::vector<Stykke>& stykker, long long esc_frist = terminal::Esc_Frist_Ms)
{
    Tastafkoder afkoder(esc_frist);
    long long nu = 1000;
    // Each piece keeps its own arrival time, though all are read a second after the last. Only
    // these times can tell ESC and a later 2 from Alt+2.
    for (const Stykke& s : stykker) afkoder.Modtag(s.bytes, nu += s.efter_ms);
    std::vector<Afkodet_Tast> taster;
    nu += 1000;
    while (const auto t = afkoder.Naeste(nu)) taster.push_back(*t);
    EXPECT_EQ(afkoder.Frist(nu), -1) << "bytes left pending";
    return taster;
}

TEST(Tastafkoder, BytesThatCameApartStayApartWhenTheyAreReadLate)
{
    // What counts is the gap between arrivals, not the time of reading: 100 ms after ESC the 2 is
    // a key of its own, 10 ms after it is Alt+2. The second byte of Å may come 50 ms late, longer
    // than the ESC delay allows.
    const Foeljetilfaelde tilfaelde[] = {
        {"ESC, then 2 100 ms later", {{0, "\x1b"}, {100, "2"}}, Som({Tast_Esc, Tegn_Tast('2')})},
        {"ESC, then Up 100 ms later", {{0, "\x1b"}, {100, "\x1b[A"}}, Som({Tast_Esc, Tast_Op})},
        {"ESC, then [ A 100 ms later", {{0, "\x1b"}, {100, "[A"}}, Som({Tast_Esc, Tegn_Tast('['), Tegn_Tast('A')})},
        {"two ESCs 60 ms apart", {{0, "\x1b"}, {60, "\x1b"}}, Som({Tast_Esc, Tast_Esc})},
        {"Alt+2 in two reads within the delay", {{0, "\x1b"}, {10, "2"}}, {Ukendt}},
        {"End in two reads within the delay", {{0, "\x1b"}, {5, "[4~"}}, Som({Tast_End})},
        {"a sequence whose rest came too late", {{0, "\x1b[1"}, {300, "5~"}},
         {Ukendt, {Tegn_Tast('5')}, {Tegn_Tast('~')}}},
        {"Alt+2 in one read", {{0, "\x1b" "2"}}, {Ukendt}},
        {"Å split, its second byte on time", {{0, "\xc3"}, {50, "\x85"}}, Som({Tegn_Tast(143)})},
    };
    for (const auto& t : tilfaelde) EXPECT_EQ(Vis(Afkod_Sent(t.stykker)), Vis(t.taster)) << t.hvad;
}

TEST(Tastafkoder, TheEscapeDelayComesFromEscdelay)
{
    struct Tilfaelde {
        const char* escdelay;
        long long ms;
    };
    // Whole numbers from 0 to 60000 are taken, both ends included; unset, empty, negative, larger
    // or otherwise written values give 25.
    const Tilfaelde tilfaelde[] = {
        {nullptr, 25}, {"", 25}, {"200", 200}, {"0", 0}, {"60000", 60000},
        {"60001", 25}, {"-5", 25}, {"abc", 25}, {"20ms", 25}, {" 20", 25},
    };
    for (const auto& t : tilfaelde)
        EXPECT_EQ(terminal::Esc_Frist(t.escdelay), t.ms) << (t.escdelay != nullptr ? t.escdelay : "unset");
    // a slow link: 100 ms between ESC and 2 is still Alt+2
    EXPECT_EQ(Vis(Afkod_Sent({{0, "\x1b"}, {100, "2"}}, 200)), Vis({Ukendt}));
    EXPECT_EQ(Vis(Afkod_Sent({{0, "\x1b"}, {300, "2"}}, 200)), Vis(Som({Tast_Esc, Tegn_Tast('2')})));
}

// Bytes in reads of the terminal's size, each taken as the wait for a key
// takes them: every whole key at once.
std::vector<Afkodet_Tast> Afkod_I_Laesninger(const std::string& bytes, const std::string& bagefter)
{
    Tastafkoder afkoder;
    std::vector<Afkodet_Tast> taster;
    long long nu = 1000;
    const auto hent = [&] {
        while (const auto t = afkoder.Naeste(nu)) taster.push_back(*t);
    };
    // The clock stands still through all the reads, so no deadline can run out inside the flood.
    // The last read may be shorter than 256 bytes.
    for (std::size_t i = 0; i < bytes.size(); i += 256) {
        afkoder.Modtag(std::string_view(bytes).substr(i, 256), nu);
        hent();
    }
    afkoder.Modtag(bagefter, nu += 200);
    hent();
    hent();
    // Long enough for whatever is still pending to run out, such as the lone ESC at the end of an
    // odd run.
    nu += 1000;
    hent();
    EXPECT_EQ(afkoder.Frist(nu), -1) << "bytes left pending";
    return taster;
}

TEST(Tastafkoder, APastedFloodIsReadKeyByKeyAndWhatFollowsStillCounts)
{
    // 1.5 million ESCs pasted: Alt+ESC two by two, and the key typed after them
    const std::vector<Afkodet_Tast> esc = Afkod_I_Laesninger(std::string(1'500'000, '\x1b'), "x");
    // 1,500,000 / 2 = 750,000 pairs, and the x makes one more. ASSERT stops the test here, since
    // back() needs a vector that is not empty.
    ASSERT_EQ(esc.size(), 750'001u);
    EXPECT_EQ(std::count(esc.begin(), esc.end(), Ukendt), 750'000);
    EXPECT_EQ(esc.back(), Afkodet_Tast{Tegn_Tast('x')});
    // an odd run ends in a lone ESC
    EXPECT_EQ(Vis(Afkod_I_Laesninger(std::string(5, '\x1b'), "")), Vis({Ukendt, Ukendt, {Tast_Esc}}));
    // a sequence whose parameters never end is one unknown key, up to its final byte
    std::string parametre = "\x1b[";
    // 200,000 bytes of parameters spread over many reads: the decoder must remember that it is
    // inside a sequence until the A ends it.
    for (int i = 0; i < 100'000; ++i) parametre += "1;";
    EXPECT_EQ(Vis(Afkod_I_Laesninger(parametre + "A", "x")), Vis({Ukendt, {Tegn_Tast('x')}}));
}

TEST(Tastafkoder, TheDescriptionsOwnSequencesCountToo)
{
    Tastafkoder afkoder;
    // Both sequences would otherwise be unknown keys, the second as Alt+x. They are fed without a
    // pause, so each must end at its own last byte.
    afkoder.Kend_Sekvens("\x1b[192~", Funktionstast(9));
    afkoder.Kend_Sekvens("\x1bx", Tast_Del);
    EXPECT_EQ(Vis(Afkod({{0, "\x1b[192~\x1bx"}}, afkoder)), Vis(Som({Funktionstast(9), Tast_Del})));
}

TEST(Taster, AaAndShiftTabNeverCompareEqual)
{
    // The codes are the same, so a comparison of kode alone would take a typed Å for Shift-Tab.
    EXPECT_EQ(Tegn_Tast(143).kode, Tast_Shift_Tab.kode);
    EXPECT_NE(Tegn_Tast(143), Tast_Shift_Tab);
    EXPECT_TRUE(Tegn_Tast(143).tegn());
    EXPECT_FALSE(Tast_Shift_Tab.tegn());
    EXPECT_NE(Tegn_Tast(187), Tast_F1);  // » is no F1
}

}  // namespace
