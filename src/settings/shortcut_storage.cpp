/*
 * Moves a ShortcutSet to and from the settings store. Command shortcuts are saved as three
 * parallel little-endian arrays (identity, key and shift state), with their count in "shtcnt".
 * Each non-visible slot is one 8-byte record of id, key and shift state. Loading matches stored
 * identities to the set's commands and checks each key before taking it, so bad data leaves the
 * current shortcut in place.
 */
#include "settings/shortcut_storage.h"

#include "platform/key_codes.h"

#include <span>

namespace tvx {

namespace {

constexpr size_t kRecordSize = 8;
// Files of the Windows program hold the first five records; the sixth is our own.
constexpr int kRequiredRecords = 5;
constexpr std::array<std::u16string_view, kNonVisibleSlots> kRecordKeys = {u"0", u"1", u"2", u"3", u"4", u"5"};

uint16_t ReadU16(std::span<const uint8_t> bytes, size_t at)
{
    return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

int32_t ReadI32(std::span<const uint8_t> bytes, size_t at)
{
    // Each byte is widened to uint32_t before shifting, so a top byte of 0x80 or more shifts
    // without signed overflow. The cast back then yields a negative id such as -2.
    return static_cast<int32_t>(static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
                                static_cast<uint32_t>(bytes[at + 2]) << 16 |
                                static_cast<uint32_t>(bytes[at + 3]) << 24);
}

void AppendU16(std::vector<uint8_t>& out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void AppendI32(std::vector<uint8_t>& out, int32_t value)
{
    // Low byte first, the order ReadI32 expects: -2 is written as FE FF FF FF.
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(bits >> shift));
}

// A stored key and shift state that a shortcut can be made of.
bool IsUsableKey(uint16_t key, uint16_t shiftState)
{
    // Keys above 0xFF are refused because MakeShortcut would turn them into 0. Any shift-state bit
    // outside kShiftStateMask refuses the entry too.
    return key <= 0xFF && platform::IsKnownVirtualKey(key) && (shiftState & ~platform::kShiftStateMask) == 0;
}

struct StoredEntry {
    int32_t id;
    uint16_t key;
    uint16_t shiftState;
};

// The first n entries of the three arrays; empty when an array is missing or too short.
std::vector<StoredEntry> ReadEntries(const NrvIniFile& store, size_t n)
{
    std::span<const uint8_t> ids, keys, sfts;
    if (!store.ReadBinary(kShortcutSection, u"ids", &ids) || !store.ReadBinary(kShortcutSection, u"keys", &keys) ||
        !store.ReadBinary(kShortcutSection, u"sfts", &sfts))
        return {};
    // Checked before anything is allocated: a huge count needs arrays as huge.
    if (ids.size() / 4 < n || keys.size() / 2 < n || sfts.size() / 2 < n) return {};
    std::vector<StoredEntry> entries(n);
    // Entry i reads ids at byte 4*i and keys and sfts at byte 2*i. For n = 3 that needs at least
    // 12, 6 and 6 bytes, which the size check ensures.
    for (size_t i = 0; i < n; ++i)
        entries[i] = {ReadI32(ids, 4 * i), ReadU16(keys, 2 * i), ReadU16(sfts, 2 * i)};
    return entries;
}

bool LoadCommandShortcuts(const NrvIniFile& store, ShortcutSet& set)
{
    const int32_t n = store.ReadInt(kShortcutSection, u"shtcnt", 0);
    if (n < 1) return false;
    std::vector<StoredEntry> entries = ReadEntries(store, static_cast<size_t>(n));
    if (entries.empty()) return false;

    bool ok = true;
    for (CommandShortcut& command : set.Commands) {
        const int32_t identity = ActionIdentity(command.Name);
        if (identity <= 0) continue;
        // A command whose identity matches no stored entry keeps its current shortcut.
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].id != identity) continue;
            // An unusable key fails the load, but the entry is still consumed and the command
            // keeps its shortcut.
            if (IsUsableKey(entries[i].key, entries[i].shiftState))
                command.Value = MakeShortcut(entries[i].key, entries[i].shiftState);
            else
                ok = false;
            // Taken: two actions of equal identity get the stored entries in turn.
            entries[i] = entries.back();
            entries.pop_back();
            break;
        }
    }
    return ok;
}

// False when the record is there but damaged; `missing` tells a record that is not there.
bool LoadRecord(const NrvIniFile& store, int slot, ShortcutSet& set, bool& missing)
{
    std::span<const uint8_t> bytes;
    missing = !store.ReadBinary(kNonVisibleShortcutSection, kRecordKeys[slot], &bytes);
    // A missing record returns true with missing set. A record shorter than 8 bytes returns false
    // as damaged.
    if (missing || bytes.size() < kRecordSize) return missing;
    const NonVisibleShortcut record{ReadI32(bytes, 0), ReadU16(bytes, 4), ReadU16(bytes, 6)};
    // Each slot's record must carry that slot's fixed id (-2 for slot 0). A record under the wrong
    // key counts as damaged.
    if (record.Id != kNonVisibleIds[slot]) return false;
    if (record.Key == 0) {
        // Key 0 means a cleared shortcut: the stored shift state is dropped and the slot holds no
        // shortcut.
        set.Records[slot] = {record.Id, 0, 0};
        return true;
    }
    if (!IsUsableKey(record.Key, record.ShiftState)) return false;
    set.Records[slot] = record;
    return true;
}

bool LoadRecords(const NrvIniFile& store, ShortcutSet& set)
{
    bool ok = true;
    for (int slot = 0; slot < kNonVisibleSlots; ++slot) {
        bool missing = false;
        if (!LoadRecord(store, slot, set, missing)) ok = false;
        // A missing record among the first five stops at once and leaves the later slots
        // unchanged. A missing sixth record leaves ok as it was.
        if (missing && slot < kRequiredRecords) return false;
    }
    return ok;
}

} // namespace

bool LoadShortcuts(const NrvIniFile& store, ShortcutSet& set)
{
    bool ok = true;
    // A store without the section leaves that part of the set untouched and counts as success.
    if (store.FindSection(kShortcutSection) && !LoadCommandShortcuts(store, set)) ok = false;
    // Also after "shtcnt" 0 (all command shortcuts removed): the records were saved too.
    if (store.FindSection(kNonVisibleShortcutSection) && !LoadRecords(store, set)) ok = false;
    return ok;
}

bool SaveShortcuts(NrvIniFile& store, const ShortcutSet& set)
{
    std::vector<uint8_t> ids, keys, sfts;
    int32_t n = 0;
    for (const CommandShortcut& command : set.Commands) {
        const int32_t identity = ActionIdentity(command.Name);
        // Commands with no shortcut, or with identity 0 or less, are skipped, so "shtcnt" counts
        // only the stored entries.
        if (command.Value == 0 || identity <= 0) continue;
        AppendI32(ids, identity);
        AppendU16(keys, ShortcutKey(command.Value));
        AppendU16(sfts, ShortcutShiftState(command.Value));
        ++n;
    }

    bool ok = store.WriteInt(kShortcutSection, u"shtcnt", n);
    if (ok && n == 0) {
        for (const char16_t* key : {u"ids", u"keys", u"sfts"})
            store.DeleteEntry(kShortcutSection, key);
    } else if (ok) {
        // Each array is written only if the one before succeeded. A failed "shtcnt" write skips
        // all three, yet the records below are still written.
        ok = store.WriteBinary(kShortcutSection, u"ids", ids.data(), static_cast<uint32_t>(ids.size())) &&
             store.WriteBinary(kShortcutSection, u"keys", keys.data(), static_cast<uint32_t>(keys.size())) &&
             store.WriteBinary(kShortcutSection, u"sfts", sfts.data(), static_cast<uint32_t>(sfts.size()));
    }

    for (int slot = 0; slot < kNonVisibleSlots; ++slot) {
        const NonVisibleShortcut& record = set.Records[slot];
        std::vector<uint8_t> bytes;
        AppendI32(bytes, record.Id);
        AppendU16(bytes, record.Key);
        AppendU16(bytes, record.ShiftState);
        // All six records are written every time, empty ones with key 0 included, so a later load
        // finds every slot present.
        if (!store.WriteBinary(kNonVisibleShortcutSection, kRecordKeys[slot], bytes.data(), kRecordSize))
            ok = false;
    }
    return ok;
}

} // namespace tvx
