#pragma once
// Keys as the settings file keeps them: the Windows virtual-key code (one byte) and the
// shift-state bits (Shift 1, Alt 2, Ctrl 4), mapped to and from Qt's keys, so a settings
// file stays exchangeable with the Windows program.

#include <QKeyCombination>

#include <cstdint>

namespace tvx::platform {

enum ShiftStateBits : uint16_t { kShiftBit = 0x01, kAltBit = 0x02, kCtrlBit = 0x04 };
inline constexpr uint16_t kShiftStateMask = kShiftBit | kAltBit | kCtrlBit;

// The virtual-key code of a Qt key, or 0 when the key has none. `keypad` tells the
// numeric keypad's keys from the main keyboard's (Qt reports them as the same keys).
// Shifted symbols give the code of their key on a US keyboard ("!" gives "1").
uint8_t VirtualKeyOfQtKey(int qtKey, bool keypad);

struct QtKeyOfCode {
    int key = 0;         // Qt::Key, 0 when the code has no key
    bool keypad = false; // on the numeric keypad
};
QtKeyOfCode QtKeyOfVirtualKey(uint16_t code);

// True for the codes that name a key of the keyboard.
bool IsKnownVirtualKey(uint16_t code);

uint16_t ShiftStateOfQtModifiers(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers QtModifiersOfShiftState(uint16_t shiftState);

// A stored key and shift state as a Qt key combination; an empty combination when the
// code names no key.
QKeyCombination QtCombinationOf(uint16_t code, uint16_t shiftState);

} // namespace tvx::platform
