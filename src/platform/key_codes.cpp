/*
 * Converts between Qt key values and one-byte virtual-key codes, and between Qt modifiers and a
 * shift-state bit set. Letters, digits, function keys and keypad digits are computed from ranges.
 * Every other key is found in kKeys, which is scanned in order, so the first row for a code
 * decides the key it maps back to. QtCombinationOf joins the reverse key mapping and the modifier
 * mapping into one QKeyCombination.
 */
#include "platform/key_codes.h"

namespace tvx::platform {

namespace {

// One row: a virtual-key code, a Qt key value, and whether that Qt key comes from the keypad. The
// same Qt key can appear twice, with and without the keypad.
struct KeyCode {
    uint8_t code;
    int key;
    bool keypad;
};

// Keys whose code is not a plain range (letters, digits, F-keys, keypad digits are).
// The first row of a code is the key it maps back to; later rows are the other Qt keys
// of the same physical key (shifted symbols of a US keyboard, the keypad's Enter).
constexpr KeyCode kKeys[] = {
    // Editing and navigation.
    {0x08, Qt::Key_Backspace, false},
    {0x09, Qt::Key_Tab, false},
    {0x09, Qt::Key_Backtab, false},
    {0x0C, Qt::Key_Clear, true},
    {0x0C, Qt::Key_Clear, false},
    {0x0D, Qt::Key_Return, false},
    {0x0D, Qt::Key_Enter, true},
    {0x0D, Qt::Key_Enter, false},
    {0x10, Qt::Key_Shift, false},
    {0x11, Qt::Key_Control, false},
    {0x12, Qt::Key_Alt, false},
    {0x13, Qt::Key_Pause, false},
    {0x14, Qt::Key_CapsLock, false},
    {0x1B, Qt::Key_Escape, false},
    {0x20, Qt::Key_Space, false},
    {0x21, Qt::Key_PageUp, false},
    {0x22, Qt::Key_PageDown, false},
    {0x23, Qt::Key_End, false},
    {0x24, Qt::Key_Home, false},
    {0x25, Qt::Key_Left, false},
    {0x26, Qt::Key_Up, false},
    {0x27, Qt::Key_Right, false},
    {0x28, Qt::Key_Down, false},
    {0x29, Qt::Key_Select, false},
    {0x2B, Qt::Key_Execute, false},
    {0x2C, Qt::Key_Print, false},
    {0x2D, Qt::Key_Insert, false},
    {0x2E, Qt::Key_Delete, false},
    {0x2F, Qt::Key_Help, false},
    {0x5B, Qt::Key_Meta, false},
    {0x5D, Qt::Key_Menu, false},
    {0x5F, Qt::Key_Sleep, false},
    {0x90, Qt::Key_NumLock, false},
    {0x91, Qt::Key_ScrollLock, false},
    // The keypad without Num Lock gives the navigation keys.
    {0x21, Qt::Key_PageUp, true},
    {0x22, Qt::Key_PageDown, true},
    {0x23, Qt::Key_End, true},
    {0x24, Qt::Key_Home, true},
    {0x25, Qt::Key_Left, true},
    {0x26, Qt::Key_Up, true},
    {0x27, Qt::Key_Right, true},
    {0x28, Qt::Key_Down, true},
    {0x2D, Qt::Key_Insert, true},
    {0x2E, Qt::Key_Delete, true},
    // Keypad operators.
    {0x6A, Qt::Key_Asterisk, true},
    {0x6B, Qt::Key_Plus, true},
    {0x6C, Qt::Key_Comma, true},
    {0x6D, Qt::Key_Minus, true},
    {0x6E, Qt::Key_Period, true},
    {0x6F, Qt::Key_Slash, true},
    // Shifted digits of a US keyboard.
    {0x30, Qt::Key_ParenRight, false},
    {0x31, Qt::Key_Exclam, false},
    {0x32, Qt::Key_At, false},
    {0x33, Qt::Key_NumberSign, false},
    {0x34, Qt::Key_Dollar, false},
    {0x35, Qt::Key_Percent, false},
    {0x36, Qt::Key_AsciiCircum, false},
    {0x37, Qt::Key_Ampersand, false},
    {0x38, Qt::Key_Asterisk, false},
    {0x39, Qt::Key_ParenLeft, false},
    // Punctuation, unshifted first.
    {0xBA, Qt::Key_Semicolon, false},
    {0xBA, Qt::Key_Colon, false},
    {0xBB, Qt::Key_Equal, false},
    {0xBB, Qt::Key_Plus, false},
    {0xBC, Qt::Key_Comma, false},
    {0xBC, Qt::Key_Less, false},
    {0xBD, Qt::Key_Minus, false},
    {0xBD, Qt::Key_Underscore, false},
    {0xBE, Qt::Key_Period, false},
    {0xBE, Qt::Key_Greater, false},
    {0xBF, Qt::Key_Slash, false},
    {0xBF, Qt::Key_Question, false},
    {0xC0, Qt::Key_QuoteLeft, false},
    {0xC0, Qt::Key_AsciiTilde, false},
    {0xDB, Qt::Key_BracketLeft, false},
    {0xDB, Qt::Key_BraceLeft, false},
    {0xDC, Qt::Key_Backslash, false},
    {0xDC, Qt::Key_Bar, false},
    {0xDD, Qt::Key_BracketRight, false},
    {0xDD, Qt::Key_BraceRight, false},
    {0xDE, Qt::Key_Apostrophe, false},
    {0xDE, Qt::Key_QuoteDbl, false},
    // Browser and media keys.
    {0xA6, Qt::Key_Back, false},
    {0xA7, Qt::Key_Forward, false},
    {0xA8, Qt::Key_Refresh, false},
    {0xA9, Qt::Key_Stop, false},
    {0xAA, Qt::Key_Search, false},
    {0xAB, Qt::Key_Favorites, false},
    {0xAC, Qt::Key_HomePage, false},
    {0xAD, Qt::Key_VolumeMute, false},
    {0xAE, Qt::Key_VolumeDown, false},
    {0xAF, Qt::Key_VolumeUp, false},
    {0xB0, Qt::Key_MediaNext, false},
    {0xB1, Qt::Key_MediaPrevious, false},
    {0xB2, Qt::Key_MediaStop, false},
    {0xB3, Qt::Key_MediaTogglePlayPause, false},
    {0xB3, Qt::Key_MediaPlay, false},
    {0xB4, Qt::Key_LaunchMail, false},
    {0xB5, Qt::Key_LaunchMedia, false},
    {0xB6, Qt::Key_Launch0, false},
    {0xB7, Qt::Key_Launch1, false},
};

// F1 to F24 take codes 0x70 to 0x87; F5, for example, gives 0x70 + 4 = 0x74.
constexpr uint8_t kFirstFunctionCode = 0x70; // F1
constexpr int kFunctionKeys = 24;
// Keypad 0 to 9 take codes 0x60 to 0x69.
constexpr uint8_t kFirstKeypadDigitCode = 0x60; // keypad 0

} // namespace

// Returns 0 when no rule matches. The keypad flag changes the answer: Key_7 gives 0x67 from the
// keypad but 0x37 otherwise. Key_Plus gives 0x6B from the keypad and 0xBB otherwise. Key_Asterisk
// off the keypad gives 0x38, the shifted 8. Function keys ignore the flag.
uint8_t VirtualKeyOfQtKey(int qtKey, bool keypad)
{
    if (keypad && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<uint8_t>(kFirstKeypadDigitCode + (qtKey - Qt::Key_0));
    // Letters are accepted only off the keypad, so a keypad letter falls through to the table and
    // finds nothing.
    if (!keypad && ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)))
        return static_cast<uint8_t>(qtKey); // the codes of digits and letters are their ASCII codes
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + kFunctionKeys)
        return static_cast<uint8_t>(kFirstFunctionCode + (qtKey - Qt::Key_F1));
    for (const KeyCode& k : kKeys)
        if (k.key == qtKey && k.keypad == keypad) return k.code;
    return 0;
}

// A code shared by several rows maps back to its first row. 0x0D gives Key_Return off the keypad,
// so keypad Enter comes back as Return. 0x25 gives the non-keypad Left. Table codes are single
// bytes, so any code above 0xFF matches nothing. The ranges do not overlap: 0x61 is keypad 1, not
// a letter.
QtKeyOfCode QtKeyOfVirtualKey(uint16_t code)
{
    if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')) return {static_cast<int>(code), false};
    if (code >= kFirstKeypadDigitCode && code < kFirstKeypadDigitCode + 10)
        return {Qt::Key_0 + (code - kFirstKeypadDigitCode), true};
    if (code >= kFirstFunctionCode && code < kFirstFunctionCode + kFunctionKeys)
        return {Qt::Key_F1 + (code - kFirstFunctionCode), false};
    for (const KeyCode& k : kKeys)
        if (k.code == code) return {k.key, k.keypad};
    return {};
}

// A code counts as known only when some rule maps it back to a nonzero Qt key.
bool IsKnownVirtualKey(uint16_t code) { return QtKeyOfVirtualKey(code).key != 0; }

// Only Shift, Alt and Control are carried. Meta and KeypadModifier are dropped, so keypad origin
// travels in the separate keypad flag instead.
uint16_t ShiftStateOfQtModifiers(Qt::KeyboardModifiers modifiers)
{
    uint16_t state = 0;
    if (modifiers & Qt::ShiftModifier) state |= kShiftBit;
    if (modifiers & Qt::AltModifier) state |= kAltBit;
    if (modifiers & Qt::ControlModifier) state |= kCtrlBit;
    return state;
}

Qt::KeyboardModifiers QtModifiersOfShiftState(uint16_t shiftState)
{
    Qt::KeyboardModifiers modifiers;
    if (shiftState & kShiftBit) modifiers |= Qt::ShiftModifier;
    if (shiftState & kAltBit) modifiers |= Qt::AltModifier;
    if (shiftState & kCtrlBit) modifiers |= Qt::ControlModifier;
    return modifiers;
}

// An unknown code gives the empty combination. A keypad key gets KeypadModifier, so 0x6D with the
// Control bit becomes Ctrl + keypad Minus.
QKeyCombination QtCombinationOf(uint16_t code, uint16_t shiftState)
{
    const QtKeyOfCode key = QtKeyOfVirtualKey(code);
    if (key.key == 0) return QKeyCombination::fromCombined(0);
    Qt::KeyboardModifiers modifiers = QtModifiersOfShiftState(shiftState);
    if (key.keypad) modifiers |= Qt::KeypadModifier;
    return QKeyCombination(modifiers, static_cast<Qt::Key>(key.key));
}

} // namespace tvx::platform
