/*
 * Tests how MainSettings values pass through an NrvIniFile store: WriteMainSettings puts each
 * field under its section and key, ReadMainSettings fills a MainSettings from the store, and
 * separate readers serve the preview pane, dialog places, the settings tab and the copy
 * destination. Reading starts from the window's current values, so a key with no stored value
 * either keeps the current value or takes a fixed default, and each stored value is checked alone
 * so one damaged key does not spoil the others. Writing skips values that must not be stored,
 * which leaves any earlier stored value in place. SplitLines and JoinLines convert the line lists
 * kept in text values.
 */
#include "settings/main_settings.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace tvx;
namespace sec = settings_section;

namespace {

using Lines = std::vector<std::u16string>;

NrvIniFile LoadedStore()
{
    // Loading an empty byte vector gives each test a store with no sections.
    NrvIniFile store(u"v2013");
    store.LoadFromBytes({});
    return store;
}

std::u16string Text(const NrvIniFile& store, int32_t section, std::u16string_view key)
{
    StrW text;
    return store.ReadText(section, key, text) ? text.ToU16() : u"<none>";
}

bool HasText(const NrvIniFile& store, int32_t section, std::u16string_view key)
{
    // True when the section holds a non-integer entry under the key; integer keys are looked up
    // apart in HasInt.
    return store.FindSection(section) && store.FindSection(section)->FindEntry(key);
}

bool HasInt(const NrvIniFile& store, int32_t section, std::u16string_view key)
{
    return store.FindSection(section) && store.FindSection(section)->FindInt(key);
}

// Every key with a value that differs from its default.
MainSettings Distinctive()
{
    MainSettings s;
    s.rect = WindowRect{-20, 30, 1111, 777};
    // The third flag byte uses only its low four bits, matching what a save keeps.
    s.flags = {0xBD, 0x39, 0x05};
    s.doubleClickTag = 115;
    s.filters = {u"txt;htm", u"*", u"cpp"};
    s.filterIndex = 2;
    s.leftPaneWidth = 321;
    s.scopeIndex = 1;
    s.scopeCommon = 2;
    s.scopeSeq = 1;
    s.rangeCommon = 3;
    s.rangeSeq = 1;
    s.maxFolderHistory = 7;
    s.treeHeight = 222;
    s.folder = u"/home/u/photos";
    s.backHistory = {u"/a", u"/b"};
    s.forwardHistory = {u"/c"};
    s.imageX = 40;
    s.imageY = 50;
    s.language = u"korean.lng";
    s.peekExtensions = u"txt;log";
    s.maxComboHistory = 12;
    s.fromHistory = {u"IMG_", u"DSC"};
    s.toHistory = {u"holiday "};
    s.fromText = u"IMG_";
    s.toText = u"trip ";
    s.page = 2;
    s.charset = 3;
    s.defaultEncoding = 932;
    s.copyDestination = u"/mnt/backup";
    s.viewStyle = 1;
    s.sortColumn = 3;
    s.chosenIndex = 4;
    s.font = {u"DejaVu Sans", 11, 0x0000FF, 0x05};
    s.minDigits = 7;
    s.seqStart = 10;
    s.seqIncrement = 5;
    s.placement = 1;
    s.interposersB = {u"-", u"_"};
    s.interposersA = {u"~"};
    s.condPosition = 2;
    s.condIndex = 3;
    s.condCount = 4;
    s.imagePath = u"/home/u/photos/a.jpg";
    s.previewPaneWidth = 600;
    s.previewColumnWidths = {150, 170};
    // detailView true makes the save write the column widths.
    s.detailView = true;
    s.columns = {{200, false}, {80, true}, {90, false}, {120, true}};
    s.settingsX = 100;
    s.settingsY = 110;
    s.queryX = 120;
    s.queryY = 130;
    return s;
}

// The state a window holds before a load: the values keys without a stored value keep.
MainSettings Current()
{
    // Fields not set here keep the MainSettings defaults.
    MainSettings s;
    s.rect = WindowRect{10, 20, 900, 600};
    s.leftPaneWidth = 434;
    s.scopeIndex = 0;
    s.treeHeight = 180;
    s.font = {u"Sans", 9, 0, 0};
    s.columns = {{150, false}, {60, false}, {60, false}, {110, false}};
    return s;
}

// Compares every field ReadMainSettings fills; the preview pane and column widths are left out
// because separate readers return them, and detailView is not compared.
void ExpectSameSettings(const MainSettings& a, const MainSettings& b)
{
    EXPECT_EQ(a.rect, b.rect);
    EXPECT_EQ(a.flags, b.flags);
    EXPECT_EQ(a.doubleClickTag, b.doubleClickTag);
    EXPECT_EQ(a.filters, b.filters);
    EXPECT_EQ(a.filterIndex, b.filterIndex);
    EXPECT_EQ(a.leftPaneWidth, b.leftPaneWidth);
    EXPECT_EQ((std::array{a.scopeIndex, a.scopeCommon, a.scopeSeq, a.rangeCommon, a.rangeSeq}),
              (std::array{b.scopeIndex, b.scopeCommon, b.scopeSeq, b.rangeCommon, b.rangeSeq}));
    EXPECT_EQ(a.maxFolderHistory, b.maxFolderHistory);
    EXPECT_EQ(a.treeHeight, b.treeHeight);
    EXPECT_EQ(a.folder, b.folder);
    EXPECT_EQ(a.backHistory, b.backHistory);
    EXPECT_EQ(a.forwardHistory, b.forwardHistory);
    EXPECT_EQ(a.imageX, b.imageX);
    EXPECT_EQ(a.imageY, b.imageY);
    EXPECT_EQ(a.language, b.language);
    EXPECT_EQ(a.peekExtensions, b.peekExtensions);
    EXPECT_EQ(a.maxComboHistory, b.maxComboHistory);
    EXPECT_EQ(a.fromHistory, b.fromHistory);
    EXPECT_EQ(a.toHistory, b.toHistory);
    EXPECT_EQ(a.fromText, b.fromText);
    EXPECT_EQ(a.toText, b.toText);
    EXPECT_EQ(a.page, b.page);
    EXPECT_EQ(a.charset, b.charset);
    EXPECT_EQ(a.defaultEncoding, b.defaultEncoding);
    EXPECT_EQ(a.copyDestination, b.copyDestination);
    EXPECT_EQ((std::array{a.viewStyle, a.sortColumn, a.chosenIndex}),
              (std::array{b.viewStyle, b.sortColumn, b.chosenIndex}));
    EXPECT_EQ(a.font, b.font);
    EXPECT_EQ((std::array{a.minDigits, a.seqStart, a.seqIncrement, a.placement}),
              (std::array{b.minDigits, b.seqStart, b.seqIncrement, b.placement}));
    EXPECT_EQ(a.interposersB, b.interposersB);
    EXPECT_EQ(a.interposersA, b.interposersA);
    EXPECT_EQ((std::array{a.condPosition, a.condIndex, a.condCount}),
              (std::array{b.condPosition, b.condIndex, b.condCount}));
    EXPECT_EQ(a.imagePath, b.imagePath);
    EXPECT_EQ(a.columns, b.columns);
    EXPECT_EQ((std::array{a.settingsX, a.settingsY, a.queryX, a.queryY}),
              (std::array{b.settingsX, b.settingsY, b.queryX, b.queryY}));
}

} // namespace

TEST(MainSettings, EveryKeyComesBackAsWrittenAndASecondSaveWritesTheSameBytes)
{
    const MainSettings written = Distinctive();
    NrvIniFile store = LoadedStore();
    WriteMainSettings(store, written);
    // first is the baseline for the byte-for-byte check at the end.
    const std::vector<uint8_t> first = store.SaveToBytes();

    NrvIniFile again(u"v2013");
    ASSERT_TRUE(again.LoadFromBytes(first));
    // Reading into Current shows that stored values replace every current one.
    MainSettings read = Current();
    ReadMainSettings(again, read);
    ExpectSameSettings(read, written);
    // The preview values come from their own readers; 430 is only the fallback width, and the {1,
    // 1} widths are replaced by the stored ones.
    EXPECT_EQ(ReadPreviewPaneWidth(again, 430), 600);
    std::vector<int32_t> widths{1, 1};
    ReadPreviewColumnWidths(again, widths);
    EXPECT_EQ(widths, (std::vector<int32_t>{150, 170}));

    // ReadMainSettings leaves the preview fields alone, so they are copied in to give the second
    // write every value the first had.
    read.previewPaneWidth = ReadPreviewPaneWidth(again, 430);
    read.previewColumnWidths = widths;
    WriteMainSettings(again, read);
    // Writing the read values back must reproduce the first save byte for byte, so a read and
    // write cycle loses and reorders nothing.
    EXPECT_EQ(again.SaveToBytes(), first);
}

TEST(MainSettings, AFileWithoutTheKeysGivesTheDefaultsAndKeepsTheCurrentValues)
{
    NrvIniFile store = LoadedStore();
    store.WriteInt(99, u"other", 1); // not empty, but none of the keys
    MainSettings s = Current();
    // The flags differ from Current's so that keeping the current bytes can be told apart from
    // taking defaults.
    s.flags = {0x11, 0x22, 0x03};
    ReadMainSettings(store, s);

    // Keys without a default keep the current value: rect, flags, pane width, tree height, font
    // and columns; the others take fixed defaults such as 112, 10 and 32, and -1 marks a dialog or
    // image position that was never stored.
    EXPECT_EQ(s.rect, (WindowRect{10, 20, 900, 600}));
    EXPECT_EQ(s.flags, (FlagBytes{0x11, 0x22, 0x03}));
    EXPECT_EQ(s.doubleClickTag, 112);
    EXPECT_EQ(s.maxFolderHistory, 10);
    EXPECT_EQ(s.maxComboHistory, 32);
    EXPECT_EQ(s.leftPaneWidth, 434);
    EXPECT_EQ(s.treeHeight, 180);
    EXPECT_TRUE(s.filters.empty());
    EXPECT_FALSE(s.language.has_value());
    EXPECT_EQ((std::array{s.viewStyle, s.sortColumn, s.chosenIndex}), (std::array{3, 0, -1}));
    EXPECT_EQ(s.font, (FontSetting{u"Sans", 9, 0, 0}));
    EXPECT_EQ((std::array{s.minDigits, s.seqStart, s.seqIncrement, s.condIndex, s.condCount}),
              (std::array{5, 1, 1, 1, 1}));
    EXPECT_EQ(s.columns, Current().columns);
    EXPECT_EQ((std::array{s.imageX, s.settingsX, s.queryY}), (std::array{-1, -1, -1}));
}

TEST(MainSettings, StoredValuesAreCheckedOnLoading)
{
    struct Case {
        const char* name;
        int32_t section;
        std::u16string key;
        int32_t stored;
        // A pointer to the int member that the key fills, so one loop can check any key.
        int32_t MainSettings::*field;
        int32_t expected;
    };
    // History limits clamp to 1..100 while a negative one takes the default 10; values outside a
    // key's known set, including unknown encodings, take the key's default, and a negative pane
    // width keeps the current 434.
    const Case cases[] = {
        {"history limit 0", sec::kGeneral, u"dlb_mhi", 0, &MainSettings::maxFolderHistory, 1},
        {"history limit 500", sec::kGeneral, u"dlb_mhi", 500, &MainSettings::maxFolderHistory, 100},
        {"history limit 50", sec::kGeneral, u"dlb_mhi", 50, &MainSettings::maxFolderHistory, 50},
        {"negative history limit", sec::kGeneral, u"dlb_mhi", -5, &MainSettings::maxFolderHistory, 10},
        {"placement refused", sec::kSequential, u"prsf", 2, &MainSettings::placement, 0},
        {"placement taken", sec::kSequential, u"prsf", 1, &MainSettings::placement, 1},
        {"position refused", sec::kCond1, u"cbx1", 3, &MainSettings::condPosition, 0},
        {"position taken", sec::kCond1, u"cbx1", 2, &MainSettings::condPosition, 2},
        {"Preview page", sec::kGeneral, u"pcacti", 3, &MainSettings::page, 0},
        {"unknown view style", sec::kList, u"vstl", 9, &MainSettings::viewStyle, 3},
        {"big icons", sec::kList, u"vstl", 0, &MainSettings::viewStyle, 0},
        {"negative pane width", sec::kGeneral, u"pnlw", -300, &MainSettings::leftPaneWidth, 434},
        {"absurd custom digits", sec::kSequential, u"mindgt", 5000, &MainSettings::minDigits, 5},
        {"negative start number", sec::kSequential, u"udsn", -1, &MainSettings::seqStart, 1},
        {"unknown encoding", sec::kGeneral, u"dpenc", 12345, &MainSettings::defaultEncoding, 0},
        {"Japanese encoding", sec::kGeneral, u"dpenc", 932, &MainSettings::defaultEncoding, 932},
        {"UTF-16 big endian", sec::kGeneral, u"dpenc", 65003, &MainSettings::defaultEncoding, 65003},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NrvIniFile store = LoadedStore();
        store.WriteInt(c.section, c.key, c.stored);
        MainSettings s = Current();
        ReadMainSettings(store, s);
        EXPECT_EQ(s.*c.field, c.expected);
    }
}

TEST(MainSettings, FilterListIsRestoredOnlyWithItsLength)
{
    struct Case {
        const char* name;
        int32_t length; // -1: no "fltl"
        std::u16string text;
        int32_t index;
        Lines filters;
        int32_t expectedIndex;
    };
    // The list is restored only when "fltl" is present and not 0; with length 1 and an empty text
    // the list becomes a single "*", and an index past the list's end drops to 0.
    const Case cases[] = {
        {"no length", -1, u"txt\r\n", 0, {}, 0},
        {"length 0", 0, u"txt\r\n", 0, {}, 0},
        {"empty text", 1, u"", 3, {u"*"}, 0},
        {"lines", 16, u"*\r\ntxt;htm\r\ncpp\r\n", 2, {u"*", u"txt;htm", u"cpp"}, 2},
        {"line feeds only", 9, u"*\ntxt\n", 1, {u"*", u"txt"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NrvIniFile store = LoadedStore();
        if (c.length >= 0) store.WriteInt(sec::kGeneral, u"fltl", c.length);
        store.WriteText(sec::kGeneral, u"fltr", c.text.c_str(), static_cast<int64_t>(c.text.size()));
        store.WriteInt(sec::kGeneral, u"flti", c.index);
        MainSettings s = Current();
        ReadMainSettings(store, s);
        EXPECT_EQ(s.filters, c.filters);
        EXPECT_EQ(s.filterIndex, c.expectedIndex);
    }

    NrvIniFile store = LoadedStore();
    MainSettings s = Current();
    s.filters = {u"*", u"txt"};
    WriteMainSettings(store, s);
    // Writing puts CR LF after every line, and "fltl" holds 9 for the eight units of that text,
    // one more than its length.
    EXPECT_EQ(Text(store, sec::kGeneral, u"fltr"), u"*\r\ntxt\r\n");
    EXPECT_EQ(store.ReadInt(sec::kGeneral, u"fltl", -1), 9);
}

TEST(MainSettings, SaveLeavesOutWhatMustNotBeWritten)
{
    NrvIniFile store = LoadedStore();
    MainSettings earlier = Distinctive();
    // The earlier save fills every key, so the second save shows which keys it leaves in place.
    WriteMainSettings(store, earlier);

    MainSettings s = Distinctive();
    s.rect.reset();              // maximized
    s.toText = u"what?";         // a character no name may hold
    s.interposersB.clear();      // an empty list is removed
    s.detailView = false;        // the list view keeps the detail view's widths
    s.columns = {{1, false}};
    s.previewPaneWidth.reset();  // no preview list this run
    s.previewColumnWidths.clear();
    s.settingsX = -1;
    s.queryX = -1;
    s.flags = {0x00, 0x00, 0xFF};
    WriteMainSettings(store, s);

    std::span<const uint8_t> rect;
    ASSERT_TRUE(store.ReadBinary(sec::kWindow, u"rt", &rect));
    EXPECT_EQ(rect[8], 1111 & 0xFF); // the earlier place stays
    // The refused "what?" leaves the earlier "trip " in place.
    EXPECT_EQ(Text(store, sec::kGeneral, u"sto"), u"trip ");
    // The empty interposer list removes its key even though a value was stored before.
    EXPECT_FALSE(HasText(store, sec::kSequential, u"intposnum"));
    EXPECT_EQ(Text(store, sec::kSequential, u"intposstr"), u"~\r\n");
    // With detailView false the columns are not written, so the earlier count 4 and width 80 stay.
    EXPECT_EQ(store.ReadInt(sec::kColumns, u"cols", -1), 4);
    EXPECT_EQ(store.ReadInt(sec::kColumns, u"w1", -1), 80);
    // An unset preview width leaves the stored 600, and a -1 dialog x leaves the stored 100.
    EXPECT_EQ(store.ReadInt(sec::kPreview, u"w_prev", -1), 600);
    EXPECT_EQ(store.ReadInt(sec::kDialogs, u"setf_x", -2), 100);
    uint8_t flags[3] = {};
    store.ReadBinary(sec::kGeneral, u"bools", flags, 3);
    EXPECT_EQ(flags[2], 0x0F); // the unused bits are written as 0

    // A fresh store shows the skipped keys are not written at all; the folder history is joined
    // with bare line feeds, unlike the CR LF of the filter list.
    NrvIniFile fresh = LoadedStore();
    WriteMainSettings(fresh, s);
    EXPECT_FALSE(HasText(fresh, sec::kWindow, u"rt"));
    EXPECT_FALSE(HasText(fresh, sec::kGeneral, u"sto"));
    EXPECT_FALSE(HasInt(fresh, sec::kColumns, u"cols"));
    EXPECT_FALSE(HasInt(fresh, sec::kPreview, u"w_prev"));
    EXPECT_FALSE(HasInt(fresh, sec::kDialogs, u"qryf_x"));
    EXPECT_EQ(Text(fresh, sec::kGeneral, u"dlbhist_bk"), u"/a\n/b\n");
}

TEST(MainSettings, DamagedValuesFallBackOneByOne)
{
    NrvIniFile store = LoadedStore();
    // Each key carries its own damage: a rect too short, a single flag byte, text where an int
    // belongs, 10000 history lines, a huge column count and a style byte with its high bits set.
    const uint8_t shortRect[] = {1, 2, 3};
    store.WriteBinary(sec::kWindow, u"rt", shortRect, 3);
    const uint8_t oneFlag = 0x01;
    store.WriteBinary(sec::kGeneral, u"bools", &oneFlag, 1);
    store.WriteText(sec::kList, u"vstl", u"text where a number belongs");
    std::u16string manyLines;
    for (int i = 0; i < 10000; ++i) manyLines += u"/folder\n";
    store.WriteText(sec::kGeneral, u"dlbhist_bk", manyLines.c_str(), static_cast<int64_t>(manyLines.size()));
    store.WriteInt(sec::kGeneral, u"dlb_mhi", 20);
    store.WriteText(sec::kGeneral, u"frm_hs", manyLines.c_str(), static_cast<int64_t>(manyLines.size()));
    store.WriteInt(sec::kColumns, u"cols", 0x7FFFFFFF);
    store.WriteInt(sec::kColumns, u"w0", 77);
    const uint8_t style = 0xFF;
    store.WriteBinary(sec::kFont, u"style", &style, 1);

    MainSettings s = Current();
    ReadMainSettings(store, s);
    EXPECT_EQ(s.rect, Current().rect);
    // The one stored byte fills only the first flag; the other two are not taken from the short
    // value.
    EXPECT_EQ(s.flags, (FlagBytes{0x01, 0xC6, 0x0B}));
    EXPECT_EQ(s.viewStyle, 3);
    // History lists are cut to their limits: 20 from dlb_mhi for the folder history, and the
    // default 32 for frm_hs.
    EXPECT_EQ(s.backHistory.size(), 20u);
    EXPECT_EQ(s.fromHistory.size(), 32u);
    // A column count of 0x7FFFFFFF is not taken as is; four columns remain, and w0 still sets the
    // first width.
    ASSERT_EQ(s.columns.size(), 4u);
    EXPECT_EQ(s.columns[0].width, 77);
    // The style keeps only its low four bits, so 0xFF becomes 0x0F.
    EXPECT_EQ(s.font.style, 0x0F);
}

TEST(MainSettings, WindowRectKeepsTheCurrentSizeForAStoredZero)
{
    NrvIniFile store = LoadedStore();
    MainSettings written;
    // Only the stored zero width is replaced by the current 900; the negative x and the height are
    // taken as stored.
    written.rect = WindowRect{-5, 7, 0, 480};
    WriteMainSettings(store, written);
    MainSettings s = Current();
    ReadMainSettings(store, s);
    EXPECT_EQ(s.rect, (WindowRect{-5, 7, 900, 480}));
}

// The worked example of the file format: section 2 holds "isco" 1 and "sto" "x".
TEST(MainSettings, AFileInTheFixedByteLayoutLoads)
{
    std::ifstream in(TVX_TEST_DATA "/ini/worked_example.ini", std::ios::binary);
    // The whole file is read in binary mode, so its bytes reach LoadFromBytes unchanged.
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    NrvIniFile store(u"v2013");
    ASSERT_TRUE(store.LoadFromBytes(bytes));
    MainSettings s = Current();
    ReadMainSettings(store, s);
    EXPECT_EQ(s.scopeIndex, 1);
    EXPECT_EQ(s.toText, u"x");
}

TEST(MainSettings, DialogUsesReadTheirOwnKeys)
{
    NrvIniFile store = LoadedStore();
    // With no "iact" key the tab is 0, and writing -1 stores nothing.
    EXPECT_EQ(ReadSettingsTab(store), 0);
    WriteSettingsTab(store, -1);
    EXPECT_FALSE(HasInt(store, sec::kGeneral, u"iact"));
    WriteSettingsTab(store, 3);
    EXPECT_EQ(ReadSettingsTab(store), 3);
    // A place that was never stored reads as -1.
    EXPECT_EQ(ReadDialogPlace(store, kQueryDialogX, kQueryDialogY).x, -1);
    store.WriteInt(sec::kDialogs, u"qryf_x", 15);
    store.WriteInt(sec::kDialogs, u"qryf_y", 25);
    EXPECT_EQ(ReadDialogPlace(store, kQueryDialogX, kQueryDialogY).y, 25);
    EXPECT_EQ(ReadCopyDestination(store), u"");
    store.WriteText(sec::kGeneral, u"cpto", u"/mnt/x");
    EXPECT_EQ(ReadCopyDestination(store), u"/mnt/x");
    EXPECT_EQ(ReadPreviewPaneWidth(store, 430), 430);
    store.WriteInt(sec::kPreview, u"w_prev", 0);
    // A missing or 0 preview width gives the caller's fallback, here 430.
    EXPECT_EQ(ReadPreviewPaneWidth(store, 430), 430);
}

TEST(MainSettings, LinesSplitAtLineFeedsAndSkipEmptyOnes)
{
    // A CR before a line feed is dropped, and empty lines, including one that is only a CR, are
    // skipped.
    EXPECT_EQ(SplitLines(u"a\r\nb\n\r\n\nc"), (Lines{u"a", u"b", u"c"}));
    EXPECT_EQ(SplitLines(u""), Lines{});
    // JoinLines puts the separator after every line, the last one too, and gives an empty text for
    // no lines.
    EXPECT_EQ(JoinLines({u"a", u"b"}, u"\n"), u"a\nb\n");
    EXPECT_EQ(JoinLines({}, u"\r\n"), u"");
}
