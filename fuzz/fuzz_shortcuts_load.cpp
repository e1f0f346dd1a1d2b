// Loads the shortcut sections of arbitrary settings bytes. Whatever a command or record
// takes must be a shortcut the program can show, and what is loaded must save and load
// back to the same shortcuts.
#include "platform/key_codes.h"
#include "settings/shortcut_storage.h"

#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

tvx::ShortcutSet DefaultSet()
{
    tvx::ShortcutSet set;
    // One of each pair of equal identities: with both, a shortcut of the later one comes
    // back on the earlier one, as it should.
    set.Commands = {{u"atUpdateDlbFlb", 4102}, {u"atExit", 2335},         {u"atDelist2", 4303},
                    {u"atPreview", 4630},      {u"atUndoMultiple", 6440}, {u"atUndoSingle", 6450}};
    tvx::SetDefaultShortcuts(set);
    return set;
}

bool Usable(uint16_t key, uint16_t shiftState)
{
    return key == 0 ||
           (tvx::platform::IsKnownVirtualKey(key) && (shiftState & ~tvx::platform::kShiftStateMask) == 0);
}

bool SameShortcuts(const tvx::ShortcutSet& a, const tvx::ShortcutSet& b)
{
    for (size_t i = 0; i < a.Commands.size(); ++i)
        if (a.Commands[i].Value != b.Commands[i].Value) return false;
    for (int slot = 0; slot < tvx::kNonVisibleSlots; ++slot)
        if (a.Records[slot].Id != b.Records[slot].Id || a.Records[slot].Key != b.Records[slot].Key ||
            a.Records[slot].ShiftState != b.Records[slot].ShiftState)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tvx::NrvIniFile store(u"v2013");
    store.LoadFromBytes(std::span(data, size));
    tvx::ShortcutSet set = DefaultSet();
    tvx::LoadShortcuts(store, set);
    for (const tvx::CommandShortcut& c : set.Commands)
        if (!Usable(tvx::ShortcutKey(c.Value), tvx::ShortcutShiftState(c.Value))) std::abort();
    for (int slot = 0; slot < tvx::kNonVisibleSlots; ++slot)
        if (set.Records[slot].Id != tvx::kNonVisibleIds[slot] ||
            !Usable(set.Records[slot].Key, set.Records[slot].ShiftState))
            std::abort();

    tvx::NrvIniFile saved(u"v2013");
    saved.LoadFromBytes({});
    if (!tvx::SaveShortcuts(saved, set)) std::abort();
    tvx::ShortcutSet again = DefaultSet();
    tvx::RemoveAllShortcuts(again);
    tvx::LoadShortcuts(saved, again);
    // Commands without shortcut are not saved: they keep none, as in `again`.
    if (!SameShortcuts(set, again)) std::abort();
    return 0;
}
