/*
 * Checks how Oversaet_Tast turns a curses read, given as a status and a value, into the program's
 * key and a refusal flag. OK marks the value as a character and KEY_CODE_YES as a curses key code,
 * so the same number can mean different things. No terminal is opened; the table supplies the
 * pairs directly.
 */
#include "tui/tastkoder.h"

#include <curses.h>
#include <gtest/gtest.h>

namespace {

struct Tasttilfaelde {
    int status;
    std::uint32_t vaerdi;
    Tast forventet;
    // True only for characters the code page lacks. A resize, F11 or a failed read also gives
    // Ingen_Tast, but without a refusal.
    bool afvist;
};

TEST(Taster, CursesKeysBecomeTheProgramsCodes)
{
    // Function keys run on from 187, so F5 is 191 and F10 is 196.
    const Tasttilfaelde tilfaelde[] = {
        {OK, U'Å', Tegn_Tast(143), false},       // Å: a character ...
        {KEY_CODE_YES, KEY_BTAB, Tast_Shift_Tab, false},  // ... Shift-Tab: the same code, extended
        {OK, U'å', Tegn_Tast(0x86), false},
        {OK, U'½', Tegn_Tast(0xAB), false},
        {OK, U'a', Tegn_Tast('a'), false},
        {OK, '\r', Tast_Enter, false},
        {OK, '\n', Tast_Enter, false},
        {OK, 27, Tast_Esc, false},
        {OK, '\t', Tast_Tab, false},
        {OK, 127, Tast_Backspace, false},
        {KEY_CODE_YES, KEY_BACKSPACE, Tast_Backspace, false},
        {KEY_CODE_YES, KEY_ENTER, Tast_Enter, false},
        {KEY_CODE_YES, KEY_F(1), Udvidet_Tast(187), false},
        {KEY_CODE_YES, KEY_F(5), Udvidet_Tast(191), false},
        {KEY_CODE_YES, KEY_F(10), Udvidet_Tast(196), false},
        {KEY_CODE_YES, KEY_HOME, Udvidet_Tast(199), false},
        {KEY_CODE_YES, KEY_UP, Udvidet_Tast(200), false},
        {KEY_CODE_YES, KEY_PPAGE, Udvidet_Tast(201), false},
        {KEY_CODE_YES, KEY_LEFT, Udvidet_Tast(203), false},
        {KEY_CODE_YES, KEY_RIGHT, Udvidet_Tast(205), false},
        {KEY_CODE_YES, KEY_END, Udvidet_Tast(207), false},
        {KEY_CODE_YES, KEY_DOWN, Udvidet_Tast(208), false},
        {KEY_CODE_YES, KEY_NPAGE, Udvidet_Tast(209), false},
        {KEY_CODE_YES, KEY_IC, Udvidet_Tast(210), false},
        {KEY_CODE_YES, KEY_DC, Udvidet_Tast(211), false},
        {KEY_CODE_YES, KEY_RESIZE, Ingen_Tast, false},
        {KEY_CODE_YES, KEY_F(11), Ingen_Tast, false},
        {OK, U'€', Ingen_Tast, true},  // not in the code page: refused with the beep
        {OK, U'語', Ingen_Tast, true},
        {ERR, 0, Ingen_Tast, false},
    };
    for (const auto& t : tilfaelde) {
        // Starts as the opposite of the expected value, so the row fails unless the call really
        // sets the flag, to false as well as to true.
        bool afvist = !t.afvist;
        EXPECT_EQ(terminal::Oversaet_Tast(t.status, t.vaerdi, afvist), t.forventet) << t.status << " " << t.vaerdi;
        EXPECT_EQ(afvist, t.afvist) << t.vaerdi;
    }
}

TEST(Taster, AaAndShiftTabNeverCompareEqual)
{
    // The shared code 143 makes the extended flag decisive in the comparisons below.
    EXPECT_EQ(Tegn_Tast(143).kode, Tast_Shift_Tab.kode);
    EXPECT_NE(Tegn_Tast(143), Tast_Shift_Tab);
    EXPECT_TRUE(Tegn_Tast(143).tegn());
    EXPECT_FALSE(Tast_Shift_Tab.tegn());
    EXPECT_NE(Tegn_Tast(187), Tast_F1);  // » is no F1
}

}  // namespace
