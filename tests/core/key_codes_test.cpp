// Keys as the settings file keeps them (virtual-key codes, shift-state bits) and Qt's keys.
#include "platform/key_codes.h"

#include <gtest/gtest.h>

using namespace tvx::platform;

// Main-row and keypad forms of one Qt key give different codes, such as 0x30 and 0x60 for Key_0,
// while shifted symbols give the code of the key they share, such as ! with 0x31 like 1 and main +
// with 0xBB like =.
TEST(KeyCodes, QtKeysGiveTheirVirtualKeyCodes)
{
    struct Case {
        const char* name;
        int key;
        bool keypad;
        uint8_t code;
    };
    const Case cases[] = {
        {"A", Qt::Key_A, false, 0x41},
        {"Z", Qt::Key_Z, false, 0x5A},
        {"0", Qt::Key_0, false, 0x30},
        {"9", Qt::Key_9, false, 0x39},
        {"F1", Qt::Key_F1, false, 0x70},
        {"F12", Qt::Key_F12, false, 0x7B},
        {"F24", Qt::Key_F24, false, 0x87},
        {"keypad 0", Qt::Key_0, true, 0x60},
        {"keypad 9", Qt::Key_9, true, 0x69},
        {"keypad *", Qt::Key_Asterisk, true, 0x6A},
        {"keypad +", Qt::Key_Plus, true, 0x6B},
        {"keypad -", Qt::Key_Minus, true, 0x6D},
        {"keypad .", Qt::Key_Period, true, 0x6E},
        {"keypad /", Qt::Key_Slash, true, 0x6F},
        {"keypad Enter", Qt::Key_Enter, true, 0x0D},
        {"keypad Home without Num Lock", Qt::Key_Home, true, 0x24},
        {"Return", Qt::Key_Return, false, 0x0D},
        {"Backspace", Qt::Key_Backspace, false, 0x08},
        {"Tab", Qt::Key_Tab, false, 0x09},
        {"Escape", Qt::Key_Escape, false, 0x1B},
        {"Space", Qt::Key_Space, false, 0x20},
        {"PageUp", Qt::Key_PageUp, false, 0x21},
        {"End", Qt::Key_End, false, 0x23},
        {"Left", Qt::Key_Left, false, 0x25},
        {"Down", Qt::Key_Down, false, 0x28},
        {"Insert", Qt::Key_Insert, false, 0x2D},
        {"Delete", Qt::Key_Delete, false, 0x2E},
        {"Menu", Qt::Key_Menu, false, 0x5D},
        {";", Qt::Key_Semicolon, false, 0xBA},
        {"=", Qt::Key_Equal, false, 0xBB},
        {"main +", Qt::Key_Plus, false, 0xBB},
        {",", Qt::Key_Comma, false, 0xBC},
        {"main -", Qt::Key_Minus, false, 0xBD},
        {"_", Qt::Key_Underscore, false, 0xBD},
        {".", Qt::Key_Period, false, 0xBE},
        {"/", Qt::Key_Slash, false, 0xBF},
        {"`", Qt::Key_QuoteLeft, false, 0xC0},
        {"[", Qt::Key_BracketLeft, false, 0xDB},
        {"backslash", Qt::Key_Backslash, false, 0xDC},
        {"]", Qt::Key_BracketRight, false, 0xDD},
        {"'", Qt::Key_Apostrophe, false, 0xDE},
        {"! is shifted 1", Qt::Key_Exclam, false, 0x31},
        {"main * is shifted 8", Qt::Key_Asterisk, false, 0x38},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeyOfQtKey(c.key, c.keypad), c.code) << c.name;
}

// Keys outside the table give 0, including a letter flagged as keypad and = on the keypad, which
// have no keypad code.
TEST(KeyCodes, KeysWithoutCodeGiveNone)
{
    struct Case {
        const char* name;
        int key;
        bool keypad;
    };
    const Case cases[] = {
        {"no key", 0, false},
        {"unknown", Qt::Key_unknown, false},
        {"F25", Qt::Key_F25, false},
        {"accented letter", Qt::Key_Eacute, false},
        {"Cyrillic letter", 0x0416, false},
        {"letter flagged as keypad", Qt::Key_A, true},
        {"keypad =", Qt::Key_Equal, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeyOfQtKey(c.key, c.keypad), 0) << c.name;
}

// Walks all 256 one-byte codes; each code that has a Qt key must be known and must map back to
// itself through that key and its keypad flag.
TEST(KeyCodes, EveryKnownCodeRoundTripsThroughItsQtKey)
{
    for (uint16_t code = 0; code <= 0xFF; ++code) {
        const QtKeyOfCode key = QtKeyOfVirtualKey(code);
        if (key.key == 0) continue;
        EXPECT_TRUE(IsKnownVirtualKey(code)) << code;
        EXPECT_EQ(VirtualKeyOfQtKey(key.key, key.keypad), code) << code;
    }
}

// Values above 0xFF are covered too; a code with no key gives an empty combination even with Ctrl
// set.
TEST(KeyCodes, CodesOfNoKeyAreUnknown)
{
    for (uint16_t code : {0x00, 0x01, 0x07, 0x0A, 0x3A, 0x88, 0xE2, 0xFF, 0x100, 0x170, 0xFFFF}) {
        EXPECT_EQ(QtKeyOfVirtualKey(code).key, 0) << code;
        EXPECT_FALSE(IsKnownVirtualKey(code)) << code;
        EXPECT_EQ(QtCombinationOf(code, kCtrlBit).toCombined(), 0) << code;
    }
}

// Where several Qt keys share a code, the reverse direction returns one of them: Return for 0x0D,
// Equal for 0xBB, Key_1 rather than Exclam for 0x31, the keypad form for 0x6B and the main-row
// form for 0xBD.
TEST(KeyCodes, CanonicalKeysOfSharedCodes)
{
    EXPECT_EQ(QtKeyOfVirtualKey(0x0D).key, Qt::Key_Return);
    EXPECT_EQ(QtKeyOfVirtualKey(0xBB).key, Qt::Key_Equal);
    EXPECT_EQ(QtKeyOfVirtualKey(0x31).key, Qt::Key_1);
    EXPECT_TRUE(QtKeyOfVirtualKey(0x6B).keypad);
    EXPECT_FALSE(QtKeyOfVirtualKey(0xBD).keypad);
}

// Shift, Alt and Ctrl are bits 0x01, 0x02 and 0x04; every state up to kShiftStateMask round-trips,
// and bit 0x08 outside those is dropped when converting to Qt modifiers.
TEST(KeyCodes, ShiftStateBitsAndQtModifiers)
{
    EXPECT_EQ(ShiftStateOfQtModifiers(Qt::ShiftModifier), 0x01);
    EXPECT_EQ(ShiftStateOfQtModifiers(Qt::AltModifier), 0x02);
    EXPECT_EQ(ShiftStateOfQtModifiers(Qt::ControlModifier), 0x04);
    // The keypad flag and the Meta key are no part of a stored set.
    EXPECT_EQ(
        ShiftStateOfQtModifiers(Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier | Qt::MetaModifier),
        0x05);
    for (uint16_t state = 0; state <= kShiftStateMask; ++state)
        EXPECT_EQ(ShiftStateOfQtModifiers(QtModifiersOfShiftState(state)), state);
    EXPECT_EQ(QtModifiersOfShiftState(0x08 | kAltBit), Qt::AltModifier);
}

// A keypad code adds Qt::KeypadModifier to the combination, and a shift state of 0 gives the bare
// key.
TEST(KeyCodes, CombinationCarriesTheKeypadFlag)
{
    EXPECT_EQ(QtCombinationOf(0x6B, kCtrlBit),
              QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus));
    EXPECT_EQ(QtCombinationOf(0x71, kCtrlBit | kShiftBit),
              QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_F2));
    EXPECT_EQ(QtCombinationOf(0x5A, 0), QKeyCombination(Qt::Key_Z));
}
