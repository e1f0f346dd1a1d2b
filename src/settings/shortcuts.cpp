/*
 * Converts between ShortcutValue and the stored key and shift state, supplies defaults, and finds
 * or assigns shortcuts across the set's commands and its six non-visible slots. AssignShortcut
 * keeps each shortcut in one place at most. It relies on FindShortcut, which searches the commands
 * first and then the slots, converting each slot with MakeShortcut before comparing.
 */
#include "settings/shortcuts.h"

#include "platform/key_codes.h"

namespace tvx {

namespace {

constexpr uint16_t kVkReturn = 0x0D;
constexpr uint16_t kVkF1 = 0x70;
constexpr uint16_t kVkZ = 'Z';

// FKey(1) is kVkF1 and each step adds one, so FKey(5) is 0x74.
constexpr uint16_t FKey(int n) { return static_cast<uint16_t>(kVkF1 + n - 1); }

struct TagDefault {
    int tag;
    ShortcutValue value;
};
constexpr TagDefault kCommandDefaults[] = {
    {2355, FKey(1)},                                          // "&Help Topics..."
    {4102, FKey(5)},                                          // "&Refresh Folder/File List"
    {4408, FKey(8)},                                          // "Clear Text"
    {4630, FKey(9)},                                          // "Preview Result"
    {6440, static_cast<ShortcutValue>(kShortcutCtrl | kVkZ)}, // "Undo Multiple..."
};

constexpr std::array<uint16_t, kNonVisibleSlots> kRecordDefaults = {FKey(2), FKey(3), FKey(4),
                                                                    FKey(6), FKey(7), kVkReturn};

} // namespace

ShortcutValue MakeShortcut(uint16_t key, uint16_t shiftState)
{
    // Key 'Z' (0x5A) with the Ctrl bit gives 0x405A; only Shift, Ctrl and Alt carry over.
    if (key > 0xFF) return 0;
    ShortcutValue value = key;
    if (shiftState & platform::kShiftBit) value |= kShortcutShift;
    if (shiftState & platform::kCtrlBit) value |= kShortcutCtrl;
    if (shiftState & platform::kAltBit) value |= kShortcutAlt;
    return value;
}

// Clears the three modifier bits: 0x405A gives 0x5A.
uint16_t ShortcutKey(ShortcutValue value) { return value & ~(kShortcutShift | kShortcutCtrl | kShortcutAlt); }

uint16_t ShortcutShiftState(ShortcutValue value)
{
    uint16_t state = 0;
    if (value & kShortcutShift) state |= platform::kShiftBit;
    if (value & kShortcutCtrl) state |= platform::kCtrlBit;
    if (value & kShortcutAlt) state |= platform::kAltBit;
    return state;
}

int32_t ActionIdentity(std::u16string_view name)
{
    if (name.empty()) return -1;
    int32_t sum = 0;
    // Sums the code units in int32_t, so different names can share an identity: "ab" and "ba" both
    // give 195.
    for (char16_t unit : name)
        sum += unit;
    return sum;
}

ShortcutValue DefaultShortcut(int tag)
{
    // A tag not in kCommandDefaults gets 0, meaning no shortcut.
    for (const TagDefault& d : kCommandDefaults)
        if (d.tag == tag) return d.value;
    return 0;
}

void SetDefaultShortcuts(ShortcutSet& set)
{
    for (CommandShortcut& command : set.Commands)
        command.Value = DefaultShortcut(command.Tag);
    // Only keys and shift states are reset; each slot keeps its id.
    for (int slot = 0; slot < kNonVisibleSlots; ++slot) {
        set.Records[slot].Key = kRecordDefaults[slot];
        set.Records[slot].ShiftState = 0;
    }
}

void RemoveAllShortcuts(ShortcutSet& set)
{
    for (CommandShortcut& command : set.Commands)
        command.Value = 0;
    for (NonVisibleShortcut& record : set.Records) {
        record.Key = 0;
        record.ShiftState = 0;
    }
}

int FindNonVisibleShortcut(const ShortcutSet& set, uint16_t key, uint16_t shiftState)
{
    if (key == 0) return -1;
    for (int slot = 0; slot < kNonVisibleSlots; ++slot)
        if (set.Records[slot].Key == key && set.Records[slot].ShiftState == shiftState) return slot;
    return -1;
}

ShortcutPlace FindShortcut(const ShortcutSet& set, ShortcutValue value)
{
    if (value == 0) return {};
    for (size_t i = 0; i < set.Commands.size(); ++i)
        if (set.Commands[i].Value == value) return {ShortcutPlace::Command, static_cast<int>(i)};
    for (int slot = 0; slot < kNonVisibleSlots; ++slot) {
        const NonVisibleShortcut& r = set.Records[slot];
        // Slots with key 0 are skipped, because MakeShortcut(0, state) could equal a value made
        // only of modifiers.
        if (r.Key != 0 && MakeShortcut(r.Key, r.ShiftState) == value) return {ShortcutPlace::Record, slot};
    }
    return {};
}

ShortcutValue ShortcutAt(const ShortcutSet& set, ShortcutPlace place)
{
    if (place.kind == ShortcutPlace::Command && place.index >= 0 &&
        place.index < static_cast<int>(set.Commands.size()))
        return set.Commands[place.index].Value;
    if (place.kind == ShortcutPlace::Record && place.index >= 0 && place.index < kNonVisibleSlots) {
        const NonVisibleShortcut& r = set.Records[place.index];
        return MakeShortcut(r.Key, r.ShiftState);
    }
    return 0;
}

ShortcutPlace AssignShortcut(ShortcutSet& set, ShortcutPlace target, ShortcutValue value)
{
    const ShortcutPlace holder = FindShortcut(set, value);
    // The place that already holds the value does not block itself, so assigning it again
    // succeeds. Value 0 is never found, so assigning 0 clears the target.
    if (holder.kind != ShortcutPlace::None && holder != target) return holder;
    if (target.kind == ShortcutPlace::Command && target.index >= 0 &&
        target.index < static_cast<int>(set.Commands.size()))
        set.Commands[target.index].Value = value;
    if (target.kind == ShortcutPlace::Record && target.index >= 0 && target.index < kNonVisibleSlots) {
        set.Records[target.index].Key = ShortcutKey(value);
        set.Records[target.index].ShiftState = ShortcutShiftState(value);
    }
    // None is returned as well when target is None or out of range, with nothing set.
    return {};
}

std::u16string NonVisibleShortcutName(int32_t id, const NonVisibleNameTexts& texts)
{
    // Fetched once and shared by the four focus names.
    const std::u16string setFocusOn = Localized(texts.Lookup, 5762, u"Set focus on [ ");
    switch (id) {
    case -2: return u"[" + Localized(texts.Lookup, 5772, u"In-place  Name Edit") + u" ]";
    case -3: return setFocusOn + Localized(texts.Lookup, 5765, u"Folder List") + u" ]";
    case -4: return setFocusOn + Localized(texts.Lookup, 5769, u"Re-name Candidates List") + u" ]";
    // The From and To parts use the captions as given, with no language id.
    case -6: return setFocusOn + texts.FromCaption + u" ]";
    case -7: return setFocusOn + texts.ToCaption + u" ]";
    case -8:
        return u"[" + Localized(texts.Lookup, 4630, u"Preview Result") + u" ] in [ " + texts.FromCaption +
               u" ] / [ " + texts.ToCaption + u" ]";
    default: return {};
    }
}

} // namespace tvx
