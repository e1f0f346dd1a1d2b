#pragma once
// Keyboard shortcuts: one per command of the main window's action list, and the
// non-visible shortcuts, whose commands have no menu entry. Values are kept as the
// settings file stores them: virtual-key codes and shift-state bits (platform/key_codes.h).

#include "rename/rename_texts.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tvx {

// A command's shortcut: the virtual-key code in the low byte and the modifiers above;
// 0 is no shortcut.
using ShortcutValue = uint16_t;
inline constexpr ShortcutValue kShortcutShift = 0x2000;
inline constexpr ShortcutValue kShortcutCtrl = 0x4000;
inline constexpr ShortcutValue kShortcutAlt = 0x8000;

// 0 for a key above 255. Shift-state bits other than Shift, Alt and Ctrl are dropped.
ShortcutValue MakeShortcut(uint16_t key, uint16_t shiftState);
uint16_t ShortcutKey(ShortcutValue value);
uint16_t ShortcutShiftState(ShortcutValue value);

struct CommandShortcut {
    std::u16string Name; // the action's name; the settings file knows it by its identity
    int Tag = 0;         // the language id of its caption; the defaults go by it
    ShortcutValue Value = 0;
};

// A non-visible shortcut: its identifier names the command in texts. 8 bytes in the
// settings file.
struct NonVisibleShortcut {
    int32_t Id = 0;
    uint16_t Key = 0; // virtual-key code, 0 = none
    uint16_t ShiftState = 0;
};

// The slots of the non-visible shortcuts; each slot's command is fixed. Running Preview
// Result from the From or To box is this program's own addition.
enum NonVisibleSlot : int {
    kSlotInplaceEdit,
    kSlotFocusFolderTree,
    kSlotFocusCandidates,
    kSlotFocusFrom,
    kSlotFocusTo,
    kSlotPreviewFromText,
    kNonVisibleSlots
};
inline constexpr std::array<int32_t, kNonVisibleSlots> kNonVisibleIds = {-2, -3, -4, -6, -7, -8};

struct ShortcutSet {
    std::vector<CommandShortcut> Commands; // in the action list's order
    // Identifiers set, no keys: what a set holds until defaults or stored values come.
    std::array<NonVisibleShortcut, kNonVisibleSlots> Records = {{{-2}, {-3}, {-4}, {-6}, {-7}, {-8}}};
};

// The sum of the name's UTF-16 code units; -1 for an empty name.
int32_t ActionIdentity(std::u16string_view name);

ShortcutValue DefaultShortcut(int tag);
void SetDefaultShortcuts(ShortcutSet& set);
void RemoveAllShortcuts(ShortcutSet& set);

// The first slot whose key and shift state are these; -1 for none and for key 0.
int FindNonVisibleShortcut(const ShortcutSet& set, uint16_t key, uint16_t shiftState);

// Where a shortcut is held: a command (index in Commands) or a non-visible slot.
struct ShortcutPlace {
    enum Kind { None, Command, Record };
    Kind kind = None;
    int index = -1;
    bool operator==(const ShortcutPlace&) const = default;
};

// The first command holding `value`, else the first slot; None for 0 (none is never taken).
ShortcutPlace FindShortcut(const ShortcutSet& set, ShortcutValue value);
// The shortcut of a place (0 for None or an index outside the set).
ShortcutValue ShortcutAt(const ShortcutSet& set, ShortcutPlace place);
// Gives `target` the shortcut unless another place holds it; returns that other place,
// or None when the shortcut was assigned.
ShortcutPlace AssignShortcut(ShortcutSet& set, ShortcutPlace target, ShortcutValue value);

// The texts a non-visible shortcut is shown under: ids of the current language, and the
// captions of the From and To labels as the window shows them.
struct NonVisibleNameTexts {
    TextLookup Lookup;
    std::u16string FromCaption;
    std::u16string ToCaption;
};
// Empty for an identifier of no slot.
std::u16string NonVisibleShortcutName(int32_t id, const NonVisibleNameTexts& texts);

} // namespace tvx
