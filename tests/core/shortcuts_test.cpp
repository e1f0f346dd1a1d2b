// Command and non-visible shortcuts: values, identities, defaults, duplicates, names, and
// their storage in sections 6 and 11 of the settings store.
#include "settings/shortcut_storage.h"
#include "settings/shortcuts.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tvx;

namespace {

using Bytes = std::vector<uint8_t>;

// The Ctrl bit in value form: kCtrl | 'P' is saved as key 0x50 with shift state 0x04.
constexpr ShortcutValue kCtrl = kShortcutCtrl;
// Key codes placed in the low byte of a shortcut value.
constexpr uint16_t kF2 = 0x71, kF5 = 0x74, kF6 = 0x75, kF9 = 0x78;

// A few actions of the list, in list order, with both pairs of equal identities.
ShortcutSet SampleSet()
{
    // Each command has a name and a tag, and defaults are chosen by tag. atDelist2 and atLVSType
    // both sum to 876 and atUndoSingle and atClassicTTLB to 1229, so the set holds both colliding
    // pairs.
    ShortcutSet set;
    set.Commands = {{u"atUpdateDlbFlb", 4102}, {u"atExit", 2335},         {u"atDelist2", 4303},
                    {u"atHelpTopics", 2355},   {u"atClearText", 4408},    {u"atPreview", 4630},
                    {u"atLVSType", 6420},      {u"atUndoMultiple", 6440}, {u"atUndoSingle", 6450},
                    {u"atClassicTTLB", 26670}};
    return set;
}

// Indexes into SampleSet's Commands, in the same order.
enum Cmd {
    UpdateDlbFlb,
    Exit,
    Delist2,
    HelpTopics,
    ClearText,
    Preview,
    LVSType,
    UndoMultiple,
    UndoSingle,
    ClassicTTLB
};

// Only the values, so sets are compared on their shortcuts alone.
std::vector<ShortcutValue> Values(const ShortcutSet& set)
{
    std::vector<ShortcutValue> values;
    for (const CommandShortcut& c : set.Commands)
        values.push_back(c.Value);
    return values;
}

NrvIniFile LoadedStore()
{
    // A store loaded from no bytes; SaveShortcuts fails on a store never loaded, so the storage
    // tests start from this one.
    NrvIniFile store(u"v2013");
    store.LoadFromBytes({});
    return store;
}

Bytes Binary(const NrvIniFile& store, int32_t section, std::u16string_view key)
{
    std::span<const uint8_t> bytes;
    // An entry ReadBinary cannot read comes back as an empty vector.
    if (!store.ReadBinary(section, key, &bytes)) return {};
    return Bytes(bytes.begin(), bytes.end());
}

bool HasEntry(const NrvIniFile& store, int32_t section, std::u16string_view key)
{
    return store.ReadBinary(section, key, nullptr, 0);
}

void Put(NrvIniFile& store, int32_t section, std::u16string_view key, const Bytes& bytes)
{
    ASSERT_TRUE(store.WriteBinary(section, key, bytes.data(), static_cast<uint32_t>(bytes.size())));
}

// Section 6 with n entries, hand-written.
NrvIniFile StoreWithCommands(int32_t n, const Bytes& ids, const Bytes& keys, const Bytes& sfts)
{
    // Writes the count and the three arrays directly, ids four bytes per entry and keys and sfts
    // two each, the layout the save tests show SaveShortcuts writing.
    NrvIniFile store = LoadedStore();
    store.WriteInt(kShortcutSection, u"shtcnt", n);
    Put(store, kShortcutSection, u"ids", ids);
    Put(store, kShortcutSection, u"keys", keys);
    Put(store, kShortcutSection, u"sfts", sfts);
    return store;
}

// Section 11 with the five records of the Windows program: ids -2 -3 -4 -6 -7 on
// Ctrl+A, B, C, D, E.
void PutFiveRecords(NrvIniFile& store)
{
    // Each record is eight bytes: a four-byte identifier, a two-byte key and a two-byte shift
    // state, 0x04 for every record here; the keys '0' to '4' name the slots.
    const char16_t* keys[] = {u"0", u"1", u"2", u"3", u"4"};
    const uint8_t ids[] = {0xFE, 0xFD, 0xFC, 0xFA, 0xF9};
    for (int slot = 0; slot < 5; ++slot)
        Put(store, kNonVisibleShortcutSection, keys[slot],
            {ids[slot], 0xFF, 0xFF, 0xFF, static_cast<uint8_t>('A' + slot), 0x00, 0x04, 0x00});
}

} // namespace

TEST(Shortcuts, ValueHoldsKeyInLowByteAndModifiersAbove)
{
    struct Case {
        uint16_t key, shiftState;
        ShortcutValue value;
    };
    const Case cases[] = {
        {0x50, 0x04, 0x4050}, // Ctrl+P
        {0x70, 0x00, 0x0070}, // F1
        {0x41, 0x01, 0x2041}, // Shift+A
        {0x41, 0x02, 0x8041}, // Alt+A
        {0x41, 0x07, 0xE041}, // Ctrl+Alt+Shift+A
    };
    // Shift state bits 0x01, 0x02 and 0x04 become 0x2000, 0x8000 and 0x4000 above the key byte, so
    // Ctrl+Alt+Shift gives 0xE000 | key, and both accessors must split the value back.
    for (const Case& c : cases) {
        EXPECT_EQ(MakeShortcut(c.key, c.shiftState), c.value) << c.value;
        EXPECT_EQ(ShortcutKey(c.value), c.key) << c.value;
        EXPECT_EQ(ShortcutShiftState(c.value), c.shiftState) << c.value;
    }
    // A key above one byte yields no shortcut at all; bit 0x08 of the shift state is dropped,
    // leaving Ctrl only.
    EXPECT_EQ(MakeShortcut(0x100, 0x04), 0);
    EXPECT_EQ(MakeShortcut(0x41, 0x08 | 0x04), 0x4041); // mouse-button bits are no modifier
}

TEST(Shortcuts, IdentityIsTheSumOfTheNamesCodeUnits)
{
    // a 97 + t 116 + E 69 + x 120 + i 105 + t 116 = 623. Different names can sum alike, as the two
    // pairs show, and an empty name gives -1 rather than 0.
    EXPECT_EQ(ActionIdentity(u"atExit"), 623);
    EXPECT_EQ(ActionIdentity(u"atPreview"), 951);
    EXPECT_EQ(ActionIdentity(u"atDelist2"), 876);
    EXPECT_EQ(ActionIdentity(u"atLVSType"), 876);
    EXPECT_EQ(ActionIdentity(u"atUndoSingle"), 1229);
    EXPECT_EQ(ActionIdentity(u"atClassicTTLB"), 1229);
    EXPECT_EQ(ActionIdentity(u""), -1);
}

TEST(Shortcuts, DefaultsGoByTagAndRemoveAllClearsKeysButNotIds)
{
    ShortcutSet set = SampleSet();
    // Exit gets a key first to show that defaults overwrite every command, giving 0 to those whose
    // tag has no default.
    set.Commands[Exit].Value = kCtrl | 'X';
    SetDefaultShortcuts(set);
    EXPECT_EQ(Values(set), (std::vector<ShortcutValue>{0x74, 0, 0, 0x70, 0x77, 0x78, 0, kCtrl | 'Z', 0, 0}));
    // Default records carry these keys in slot order with no modifier.
    const uint16_t recordKeys[] = {0x71, 0x72, 0x73, 0x75, 0x76, 0x0D};
    for (int slot = 0; slot < kNonVisibleSlots; ++slot) {
        EXPECT_EQ(set.Records[slot].Key, recordKeys[slot]);
        EXPECT_EQ(set.Records[slot].ShiftState, 0);
    }

    // Removal clears every command value and record key but keeps each record's identifier.
    RemoveAllShortcuts(set);
    EXPECT_EQ(Values(set), std::vector<ShortcutValue>(set.Commands.size(), 0));
    for (int slot = 0; slot < kNonVisibleSlots; ++slot) {
        EXPECT_EQ(set.Records[slot].Id, kNonVisibleIds[slot]);
        EXPECT_EQ(set.Records[slot].Key, 0);
    }
}

TEST(Shortcuts, FindNonVisibleMatchesKeyAndWholeShiftState)
{
    ShortcutSet set = SampleSet();
    SetDefaultShortcuts(set);
    // FocusTo moves to Ctrl+F2, so F2 alone still finds InplaceEdit's default; the shift state
    // must match exactly, so 0x05 finds nothing.
    set.Records[kSlotFocusTo] = {-7, kF2, 0x04}; // Ctrl+F2
    EXPECT_EQ(FindNonVisibleShortcut(set, kF2, 0), kSlotInplaceEdit);
    EXPECT_EQ(FindNonVisibleShortcut(set, kF2, 0x04), kSlotFocusTo);
    EXPECT_EQ(FindNonVisibleShortcut(set, kF2, 0x05), -1);
    EXPECT_EQ(FindNonVisibleShortcut(set, 0x0D, 0), kSlotPreviewFromText);
    RemoveAllShortcuts(set);
    EXPECT_EQ(FindNonVisibleShortcut(set, 0, 0), -1); // key 0 is no shortcut
}

TEST(Shortcuts, DuplicatesAreFoundInCommandsFirstThenRecords)
{
    ShortcutSet set = SampleSet();
    SetDefaultShortcuts(set);
    using P = ShortcutPlace;
    // F5 belongs to the first command; F6 to the fourth record.
    EXPECT_EQ(AssignShortcut(set, {P::Command, Exit}, kF5), (P{P::Command, UpdateDlbFlb}));
    // A conflicting assignment returns the holder and changes nothing: Exit keeps the 0 its
    // defaults gave it.
    EXPECT_EQ(AssignShortcut(set, {P::Command, Exit}, kF6), (P{P::Record, kSlotFocusFrom}));
    EXPECT_EQ(set.Commands[Exit].Value, 0);

    // A shortcut given again to its own holder, a new one, and none twice.
    EXPECT_EQ(AssignShortcut(set, {P::Command, UpdateDlbFlb}, kF5), P{});
    // A record stores the value split into key and shift state, here F6 and 0x04; F6 alone is then
    // free, so Exit can take it.
    EXPECT_EQ(AssignShortcut(set, {P::Record, kSlotFocusFrom}, kCtrl | kF6), P{});
    EXPECT_EQ(set.Records[kSlotFocusFrom].Key, kF6);
    EXPECT_EQ(set.Records[kSlotFocusFrom].ShiftState, 0x04);
    EXPECT_EQ(AssignShortcut(set, {P::Command, Exit}, kF6), P{});
    // A value of 0 never conflicts, even when other commands already hold 0.
    EXPECT_EQ(AssignShortcut(set, {P::Command, Preview}, 0), P{});
    EXPECT_EQ(AssignShortcut(set, {P::Command, HelpTopics}, 0), P{});
    // ShortcutAt rebuilds a record's value from its key and shift state, so FocusFrom gives kCtrl
    // | kF6.
    EXPECT_EQ(ShortcutAt(set, {P::Command, Exit}), kF6);
    EXPECT_EQ(ShortcutAt(set, {P::Command, Preview}), 0);
    EXPECT_EQ(ShortcutAt(set, {P::Record, kSlotFocusFrom}), kCtrl | kF6);
    // 0 is never reported as held by anyone.
    EXPECT_EQ(FindShortcut(set, 0), P{});
}

TEST(Shortcuts, NonVisibleNamesUseTheLanguageAndTheLabelCaptions)
{
    NonVisibleNameTexts texts{nullptr, u"From :", u"To :"};
    // Names go by record identifier: -6 and -7 take the From and To label captions and -8 both,
    // while -5 and 0 give empty text.
    EXPECT_EQ(NonVisibleShortcutName(-2, texts), u"[In-place  Name Edit ]");
    EXPECT_EQ(NonVisibleShortcutName(-3, texts), u"Set focus on [ Folder List ]");
    EXPECT_EQ(NonVisibleShortcutName(-4, texts), u"Set focus on [ Re-name Candidates List ]");
    EXPECT_EQ(NonVisibleShortcutName(-6, texts), u"Set focus on [ From : ]");
    EXPECT_EQ(NonVisibleShortcutName(-7, texts), u"Set focus on [ To : ]");
    EXPECT_EQ(NonVisibleShortcutName(-8, texts), u"[Preview Result ] in [ From : ] / [ To : ]");
    EXPECT_EQ(NonVisibleShortcutName(-5, texts), u"");
    EXPECT_EQ(NonVisibleShortcutName(0, texts), u"");

    // A lookup answering one text id replaces only the 'Set focus on [ ' prefix; the folder list
    // name keeps its English text.
    texts.Lookup = [](int id) -> std::u16string { return id == 5762 ? u"Fokus auf [ " : u""; };
    EXPECT_EQ(NonVisibleShortcutName(-3, texts), u"Fokus auf [ Folder List ]");
}

// Storage ------------------------------------------------------------------------------

TEST(ShortcutStorage, SavesCommandArraysAndRecordsInTheirByteLayouts)
{
    ShortcutSet set = SampleSet();
    set.Commands[Preview].Value = kCtrl | 'P';
    set.Records[kSlotFocusFolderTree] = {-3, 0x72, 0x04};
    NrvIniFile store = LoadedStore();
    ASSERT_TRUE(SaveShortcuts(store, set));

    // Only commands with a value are saved, so the count is 1 and 951 = 0x03B7 is stored as B7 03
    // 00 00. All six records are saved, those with key 0 included, each with its identifier.
    EXPECT_EQ(store.ReadInt(kShortcutSection, u"shtcnt", -1), 1);
    EXPECT_EQ(Binary(store, kShortcutSection, u"ids"), (Bytes{0xB7, 0x03, 0x00, 0x00})); // 951
    EXPECT_EQ(Binary(store, kShortcutSection, u"keys"), (Bytes{0x50, 0x00}));
    EXPECT_EQ(Binary(store, kShortcutSection, u"sfts"), (Bytes{0x04, 0x00}));
    EXPECT_EQ(Binary(store, kNonVisibleShortcutSection, u"0"), (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));
    // A record keeps its shift state as its own bytes, 0x04 here, not the value's 0x4000.
    EXPECT_EQ(Binary(store, kNonVisibleShortcutSection, u"1"), (Bytes{0xFD, 0xFF, 0xFF, 0xFF, 0x72, 0, 0x04, 0}));
    EXPECT_EQ(Binary(store, kNonVisibleShortcutSection, u"5"), (Bytes{0xF8, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));
}

TEST(ShortcutStorage, SavesInListOrderWithEqualIdentitiesRepeated)
{
    ShortcutSet set = SampleSet();
    set.Commands[Delist2].Value = kCtrl | 'D';
    set.Commands[LVSType].Value = 0x2000 | 'T';    // Shift+T
    set.Commands[UndoSingle].Value = 0x8000 | kF9; // Alt+F9
    NrvIniFile store = LoadedStore();
    ASSERT_TRUE(SaveShortcuts(store, set));
    // Commands are saved in list order, so the colliding 876 and 876 sit side by side and can be
    // matched back by position; value bits 0x2000 and 0x8000 are saved as shift states 0x01 and
    // 0x02.
    EXPECT_EQ(store.ReadInt(kShortcutSection, u"shtcnt", -1), 3);
    EXPECT_EQ(Binary(store, kShortcutSection, u"ids"),
              (Bytes{0x6C, 0x03, 0, 0, 0x6C, 0x03, 0, 0, 0xCD, 0x04, 0, 0})); // 876, 876, 1229
    EXPECT_EQ(Binary(store, kShortcutSection, u"keys"), (Bytes{'D', 0, 'T', 0, 0x78, 0}));
    EXPECT_EQ(Binary(store, kShortcutSection, u"sfts"), (Bytes{0x04, 0, 0x01, 0, 0x02, 0}));
}

TEST(ShortcutStorage, SavingNoCommandShortcutDeletesTheArrays)
{
    ShortcutSet set = SampleSet();
    SetDefaultShortcuts(set);
    NrvIniFile store = LoadedStore();
    // The defaults give some commands shortcuts, so the arrays exist before the second save.
    ASSERT_TRUE(SaveShortcuts(store, set));
    ASSERT_TRUE(HasEntry(store, kShortcutSection, u"ids"));

    RemoveAllShortcuts(set);
    // With no command shortcut the count is written as 0, all three arrays are deleted, and the
    // save still succeeds.
    EXPECT_TRUE(SaveShortcuts(store, set));
    EXPECT_EQ(store.ReadInt(kShortcutSection, u"shtcnt", -1), 0);
    for (const char16_t* key : {u"ids", u"keys", u"sfts"})
        EXPECT_FALSE(HasEntry(store, kShortcutSection, key));
}

TEST(ShortcutStorage, SaveIntoAStoreNotLoadedFails)
{
    ShortcutSet set = SampleSet();
    SetDefaultShortcuts(set);
    NrvIniFile store(u"v2013");
    // The store was never loaded, so nothing is saved.
    EXPECT_FALSE(SaveShortcuts(store, set));
}

TEST(ShortcutStorage, SavedShortcutsLoadBackIntoADefaultSet)
{
    ShortcutSet saved = SampleSet();
    SetDefaultShortcuts(saved);
    saved.Commands[Exit].Value = kCtrl | 'Q';
    saved.Commands[HelpTopics].Value = 0;
    saved.Records[kSlotInplaceEdit] = {-2, 0xBB, 0x05};
    // A record saved with key 0 loads as 0 and replaces its default 0x0D.
    saved.Records[kSlotPreviewFromText] = {-8, 0, 0};
    NrvIniFile store = LoadedStore();
    ASSERT_TRUE(SaveShortcuts(store, saved));

    ShortcutSet loaded = SampleSet();
    SetDefaultShortcuts(loaded);
    EXPECT_TRUE(LoadShortcuts(store, loaded));
    EXPECT_EQ(Values(loaded)[Exit], kCtrl | 'Q');
    // A command without a stored entry keeps the shortcut it had.
    EXPECT_EQ(Values(loaded)[HelpTopics], 0x70);
    // Every record comes back as saved, the 0x05 shift state and the zero key included.
    for (int slot = 0; slot < kNonVisibleSlots; ++slot) {
        EXPECT_EQ(loaded.Records[slot].Key, saved.Records[slot].Key) << slot;
        EXPECT_EQ(loaded.Records[slot].ShiftState, saved.Records[slot].ShiftState) << slot;
    }
}

TEST(ShortcutStorage, EqualIdentitiesTakeStoredEntriesInListOrder)
{
    // Both of a pair stored: each gets its own back.
    NrvIniFile both = StoreWithCommands(2, {0x6C, 0x03, 0, 0, 0x6C, 0x03, 0, 0}, {'D', 0, 'T', 0}, {4, 0, 4, 0});
    ShortcutSet set = SampleSet();
    EXPECT_TRUE(LoadShortcuts(both, set));
    // Equal identities take the stored entries in list order: the first goes to atDelist2, the
    // second to atLVSType.
    EXPECT_EQ(set.Commands[Delist2].Value, kCtrl | 'D');
    EXPECT_EQ(set.Commands[LVSType].Value, kCtrl | 'T');

    // Only the later one (atLVSType) stored: the earlier one takes it.
    NrvIniFile later = StoreWithCommands(1, {0x6C, 0x03, 0, 0}, {'T', 0}, {4, 0});
    set = SampleSet();
    set.Commands[LVSType].Value = 0x70;
    // With one entry for 876 the earlier command in list order takes it, whichever name saved it,
    // and atLVSType keeps its 0x70.
    EXPECT_TRUE(LoadShortcuts(later, set));
    EXPECT_EQ(set.Commands[Delist2].Value, kCtrl | 'T');
    EXPECT_EQ(set.Commands[LVSType].Value, 0x70);
}

TEST(ShortcutStorage, RecordsOfTheWindowsProgramLoadWithoutTheSixth)
{
    NrvIniFile store = LoadedStore();
    PutFiveRecords(store);
    ShortcutSet set = SampleSet();
    SetDefaultShortcuts(set);
    // The five records load and the load succeeds; the missing sixth keeps its default 0x0D.
    EXPECT_TRUE(LoadShortcuts(store, set));
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(set.Records[slot].Key, 'A' + slot);
        EXPECT_EQ(set.Records[slot].ShiftState, 0x04);
    }
    EXPECT_EQ(set.Records[kSlotPreviewFromText].Key, 0x0D);
}

TEST(ShortcutStorage, FailureStepsReturnFalseAndChangeNothingDamaged)
{
    const Bytes ids = {0x6F, 0x02, 0, 0}; // 623, atExit
    const Bytes keys = {'Q', 0};
    const Bytes sfts = {4, 0};
    struct Case {
        const char* name;
        std::function<void(NrvIniFile&)> damage;
    };
    // Each case spoils one step of a single valid entry; each must make the load return false and
    // leave every command value as the defaults set it.
    const Case cases[] = {
        {"count 0", [](NrvIniFile& s) { s.WriteInt(kShortcutSection, u"shtcnt", 0); }},
        {"count negative", [](NrvIniFile& s) { s.WriteInt(kShortcutSection, u"shtcnt", -3); }},
        {"ids missing", [](NrvIniFile& s) { s.DeleteEntry(kShortcutSection, u"ids"); }},
        {"keys missing", [](NrvIniFile& s) { s.DeleteEntry(kShortcutSection, u"keys"); }},
        {"sfts missing", [](NrvIniFile& s) { s.DeleteEntry(kShortcutSection, u"sfts"); }},
        {"ids a text", [](NrvIniFile& s) { s.WriteText(kShortcutSection, u"ids", u"abcd"); }},
        {"count above the arrays", [](NrvIniFile& s) { s.WriteInt(kShortcutSection, u"shtcnt", 2); }},
        {"huge count", [](NrvIniFile& s) { s.WriteInt(kShortcutSection, u"shtcnt", 0x7FFFFFFF); }},
        {"keys shorter", [](NrvIniFile& s) { Put(s, kShortcutSection, u"keys", {'Q'}); }},
        {"sfts shorter", [](NrvIniFile& s) { Put(s, kShortcutSection, u"sfts", {}); }},
        {"no known key",
         [](NrvIniFile& s) {
             // Key 0x07 is one the loader does not accept.
             Put(s, kShortcutSection, u"keys", {0x07, 0});
         }},
        {"key 0",
         [](NrvIniFile& s) {
             Put(s, kShortcutSection, u"keys", {0, 0});
         }},
        {"key above a byte",
         [](NrvIniFile& s) {
             // A high byte of 1 puts the key above one byte.
             Put(s, kShortcutSection, u"keys", {'Q', 1});
         }},
        {"mouse bits in the set",
         [](NrvIniFile& s) {
             // 0x0C holds the 0x08 bit beside Ctrl, which the loader refuses.
             Put(s, kShortcutSection, u"sfts", {0x0C, 0});
         }},
    };
    for (const Case& c : cases) {
        // A fresh store and set for every case, so one case's damage never carries into the next.
        NrvIniFile store = StoreWithCommands(1, ids, keys, sfts);
        c.damage(store);
        ShortcutSet set = SampleSet();
        SetDefaultShortcuts(set);
        const std::vector<ShortcutValue> before = Values(set);
        EXPECT_FALSE(LoadShortcuts(store, set)) << c.name;
        EXPECT_EQ(Values(set), before) << c.name;
    }
}

TEST(ShortcutStorage, ArraysLongerThanTheCountAreCut)
{
    // Two entries stored, the count says one: only atExit's is read.
    NrvIniFile store =
        StoreWithCommands(1, {0x6F, 0x02, 0, 0, 0xB7, 0x03, 0, 0}, {'Q', 0, 'P', 0, 'X'}, {4, 0, 4, 0, 4, 0, 4});
    ShortcutSet set = SampleSet();
    EXPECT_TRUE(LoadShortcuts(store, set));
    // Only the first entry is read; the surplus id, key and shift bytes, odd trailing bytes
    // included, are ignored.
    EXPECT_EQ(set.Commands[Exit].Value, kCtrl | 'Q');
    EXPECT_EQ(set.Commands[Preview].Value, 0);
}

TEST(ShortcutStorage, EntriesOfNoActionAreIgnoredAndBadKeysSkipOnlyTheirAction)
{
    // 999 names no action; atExit's key names no key; atPreview's is fine.
    NrvIniFile store = StoreWithCommands(3, {0xE7, 0x03, 0, 0, 0x6F, 0x02, 0, 0, 0xB7, 0x03, 0, 0},
                                         {'A', 0, 0xFF, 0, 'P', 0}, {0, 0, 0, 0, 4, 0});
    ShortcutSet set = SampleSet();
    set.Commands[Exit].Value = kF2;
    // A bad key skips only atExit, which keeps F2, and makes the load return false; the identifier
    // 999 of no action is passed over, and atPreview still loads.
    EXPECT_FALSE(LoadShortcuts(store, set));
    EXPECT_EQ(set.Commands[Exit].Value, kF2);
    EXPECT_EQ(set.Commands[Preview].Value, kCtrl | 'P');

    NrvIniFile unknownOnly = StoreWithCommands(1, {0xE7, 0x03, 0, 0}, {'A', 0}, {0, 0});
    set = SampleSet();
    // An unknown identifier alone is no failure: the load succeeds and no value changes.
    EXPECT_TRUE(LoadShortcuts(unknownOnly, set));
    EXPECT_EQ(Values(set), std::vector<ShortcutValue>(set.Commands.size(), 0));
}

TEST(ShortcutStorage, AMissingRecordStopsTheRecordsAndDamagedOnesAreKept)
{
    struct Case {
        const char* name;
        std::u16string_view key;
        Bytes bytes; // empty: the record is deleted
        std::vector<uint16_t> keysAfter;
    };
    const Case cases[] = {
        {"third missing", u"2", {}, {'A', 'B', 0x73, 0x75, 0x76}},
        {"first missing", u"0", {}, {0x71, 0x72, 0x73, 0x75, 0x76}},
        {"short record", u"1", {0xFD, 0xFF, 0xFF, 0xFF, 'Z', 0, 4}, {'A', 0x72, 'C', 'D', 'E'}},
        {"identifier of another slot", u"1", {0xFE, 0xFF, 0xFF, 0xFF, 'Z', 0, 4, 0}, {'A', 0x72, 'C', 'D', 'E'}},
        {"key of no key", u"3", {0xFA, 0xFF, 0xFF, 0xFF, 0x07, 0, 0, 0}, {'A', 'B', 'C', 0x75, 'E'}},
        {"key above a byte", u"3", {0xFA, 0xFF, 0xFF, 0xFF, 'D', 2, 0, 0}, {'A', 'B', 'C', 0x75, 'E'}},
        {"mouse bits", u"4", {0xF9, 0xFF, 0xFF, 0xFF, 'E', 0, 0x14, 0}, {'A', 'B', 'C', 'D', 0x76}},
        {"damaged sixth", u"5", {0xF8, 0xFF}, {'A', 'B', 'C', 'D', 'E'}},
    };
    // A missing record stops the reading, so records after it keep their defaults, as the third
    // missing leaves 0x73, 0x75 and 0x76; a damaged record keeps only its own default and reading
    // goes on. Every case returns false, identifiers stay those of kNonVisibleIds, and the sixth
    // record keeps 0x0D.
    for (const Case& c : cases) {
        NrvIniFile store = LoadedStore();
        PutFiveRecords(store);
        if (c.bytes.empty())
            store.DeleteEntry(kNonVisibleShortcutSection, c.key);
        else
            Put(store, kNonVisibleShortcutSection, c.key, c.bytes);
        ShortcutSet set = SampleSet();
        SetDefaultShortcuts(set);
        EXPECT_FALSE(LoadShortcuts(store, set)) << c.name;
        for (int slot = 0; slot < 5; ++slot) {
            EXPECT_EQ(set.Records[slot].Key, c.keysAfter[slot]) << c.name << " slot " << slot;
            EXPECT_EQ(set.Records[slot].Id, kNonVisibleIds[slot]) << c.name;
        }
        EXPECT_EQ(set.Records[kSlotPreviewFromText].Key, 0x0D) << c.name;
    }
}

TEST(ShortcutStorage, RecordsLoadAfterAllCommandShortcutsWereRemoved)
{
    NrvIniFile store = LoadedStore();
    store.WriteInt(kShortcutSection, u"shtcnt", 0);
    PutFiveRecords(store);
    ShortcutSet set = SampleSet();
    SetDefaultShortcuts(set);
    // A count of 0 makes the load return false, yet the records are still read, so InplaceEdit
    // takes 'A'.
    EXPECT_FALSE(LoadShortcuts(store, set));
    EXPECT_EQ(set.Records[kSlotInplaceEdit].Key, 'A');
    EXPECT_EQ(set.Commands[UpdateDlbFlb].Value, kF5); // no command shortcut changed
}

TEST(ShortcutStorage, NoSectionsChangeNothing)
{
    NrvIniFile store = LoadedStore();
    // An entry in another section only, so neither shortcut section exists.
    store.WriteInt(2, u"isco", 1);
    ShortcutSet set = SampleSet();
    SetDefaultShortcuts(set);
    const ShortcutSet before = set;
    // Missing sections are no failure and leave commands and records as they were.
    EXPECT_TRUE(LoadShortcuts(store, set));
    EXPECT_EQ(Values(set), Values(before));
    EXPECT_EQ(set.Records[kSlotFocusFrom].Key, kF6);
}

TEST(ShortcutStorage, LoadsAWholeFileWrittenByHand)
{
    // "v2013" with section 6: "shtcnt" 1 and atPreview (951) on Ctrl+P.
    const Bytes file = {
        0x0C, 0, 0,    0, 'v',  0, '2',  0, '0',  0, '1',  0, '3',  0,    0x0A, 0, // header
        0x01, 0, 0,    0, 0x0A, 0,                                                 // one section
        0x0A, 0, '[',  0, '0',  0, '0',  0, '6',  0, ']',  0, 0x0A, 0,             // [006]
        0x01, 0, 0,    0, 0x01, 0, 0,    0,                                        // N = 1, value 1
        0x10, 0, 0,    0, 's',  0, 'h',  0, 't',  0, 'c',  0, 'n',  0,    't',  0,
        0x0A, 0, 0,    0, 0x0A, 0, 0x03, 0, 0,    0, 0x0A, 0, // K = 3
        0x0A, 0, 0x06, 0, 0,    0, 'i',  0, 'd',  0, 's',  0, 0x0A, 0,    0x04, 0,
        0,    0, 0x01, 0, 0,    0, 0x0A, 0, 0,    0, 0,    0, 0xB7, 0x03, 0,    0, // ids
        0x0A, 0, 0x08, 0, 0,    0, 'k',  0, 'e',  0, 'y',  0, 's',  0,    0x0A, 0,
        0x02, 0, 0,    0, 0x01, 0, 0,    0, 0x0A, 0, 0,    0, 0,    0,    0x50, 0, // keys
        0x0A, 0, 0x08, 0, 0,    0, 's',  0, 'f',  0, 't',  0, 's',  0,    0x0A, 0,
        0x02, 0, 0,    0, 0x01, 0, 0,    0, 0x0A, 0, 0,    0, 0,    0,    0x04, 0, // sfts
    };
    NrvIniFile store(u"v2013");
    // The bytes must load as a whole settings file before LoadShortcuts can read section 6 from
    // it.
    ASSERT_TRUE(store.LoadFromBytes(file));
    ShortcutSet set = SampleSet();
    SetDefaultShortcuts(set);
    EXPECT_TRUE(LoadShortcuts(store, set));
    // Only atPreview is stored, so the other commands keep their defaults.
    EXPECT_EQ(set.Commands[Preview].Value, kCtrl | 'P');
    EXPECT_EQ(set.Commands[UpdateDlbFlb].Value, kF5);
    EXPECT_EQ(set.Records[kSlotInplaceEdit].Key, kF2); // no section 11: the records keep theirs
}
