/*
 * Moves MainSettings to and from the store's numbered sections. ReadMainSettings reads each group
 * over the values already in `s`, so a missing key mostly keeps the current value, and
 * out-of-range values are clamped or reset. WriteMainSettings writes them back, some only under
 * conditions: a window rect is present, the detail view is on, a preview width is set, or a dialog
 * place is not negative. Lists are stored as one text joined by line ends, and SplitLines turns
 * them back into lines. Little-endian helpers pack the window rectangle into 16 bytes.
 */
#include "settings/main_settings.h"

#include "platform/code_pages.h"
#include "text/text_helpers.h"

#include <algorithm>

namespace tvx {

namespace sec = settings_section;

namespace {

// Windows of the program's own kind never need more; a longer list is damage.
constexpr size_t kMaxStoredLines = 4096;
// Accepted minimum digit counts are 1 to 30; anything else is reset to 5 on load.
constexpr int32_t kMaxCustomDigits = 30;
constexpr int32_t kViewStyles = 4;
constexpr int32_t kPlacements = 2;     // "Str+No.", "No.+Str"
constexpr int32_t kCond1Positions = 3; // "Leading", "Trailing", "From Index"
constexpr int32_t kRenamePages = 3;    // the Preview page is never restored

// nullopt tells a missing entry apart from a stored empty text; the language setting relies on
// that difference.
std::optional<std::u16string> ReadTextEntry(const NrvIniFile& store, int32_t section, std::u16string_view key)
{
    StrW text;
    if (!store.ReadText(section, key, text)) return std::nullopt;
    return text.ToU16();
}

// The fallback is used only when the key is missing; a stored empty text gives an empty string.
std::u16string ReadTextOr(const NrvIniFile& store, int32_t section, std::u16string_view key,
                          const std::u16string& fallback)
{
    return ReadTextEntry(store, section, key).value_or(fallback);
}

std::vector<std::u16string> ReadLines(const NrvIniFile& store, int32_t section, std::u16string_view key)
{
    auto text = ReadTextEntry(store, section, key);
    return text ? SplitLines(*text) : std::vector<std::u16string>();
}

// 0 (none chosen), the program's own UTF-16 numbers, or a code page the decoder knows.
bool IsKnownEncoding(int32_t codePage)
{
    // Negative numbers fail the test. The decoder runs on empty input only to learn whether it
    // accepts the number.
    return codePage == 0 || codePage == 65002 || codePage == 65003 ||
           (codePage > 0 && platform::DecodeCodePage({}, static_cast<uint32_t>(codePage)).has_value());
}

// An index the control cannot take becomes `fallback` (reads never give a negative one).
int32_t IndexBelow(int32_t value, int32_t count, int32_t fallback = 0) { return value < count ? value : fallback; }

void WriteText(NrvIniFile& store, int32_t section, std::u16string_view key, const std::u16string& text)
{
    // The length is passed in UTF-16 code units.
    store.WriteText(section, key, text.c_str(), static_cast<int64_t>(text.size()));
}

void WriteLinesOrDelete(NrvIniFile& store, int32_t section, std::u16string_view key,
                        const std::vector<std::u16string>& lines)
{
    // An empty list removes the key instead of storing an empty text.
    if (lines.empty()) store.DeleteEntry(section, key);
    else WriteText(store, section, key, JoinLines(lines, u"\r\n"));
}

int32_t ReadI32(const uint8_t* bytes)
{
    // Byte 0 is least significant. Example: 10 00 00 00 gives 16; FF FF FF FF gives 0xFFFFFFFF,
    // which casts to -1.
    return static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                                static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24);
}

void PutI32(uint8_t* bytes, int32_t value)
{
    const auto bits = static_cast<uint32_t>(value);
    // This writes the inverse of ReadI32, lowest byte first.
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
}

std::u16string Decimal(size_t value)
{
    // to_string yields ASCII digits, each widened to one UTF-16 unit: 12 becomes u"12".
    std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

void ReadWindowRect(const NrvIniFile& store, MainSettings& s)
{
    std::span<const uint8_t> bytes;
    // An entry shorter than 16 bytes leaves the rect untouched; a longer one uses its first 16
    // bytes.
    if (!store.ReadBinary(sec::kWindow, u"rt", &bytes) || bytes.size() < 16) return;
    // Without a current rect, zero width and height act as the fallback.
    WindowRect current = s.rect.value_or(WindowRect{});
    WindowRect r{ReadI32(&bytes[0]), ReadI32(&bytes[4]), ReadI32(&bytes[8]), ReadI32(&bytes[12])};
    // A width or height of 0 keeps the current one; a negative one is damage.
    if (r.width <= 0) r.width = current.width;
    if (r.height <= 0) r.height = current.height;
    s.rect = r;
}

void ReadFilters(const NrvIniFile& store, MainSettings& s)
{
    // "fltl" holds the filter text length plus one. Below 1 means no filters were stored, so the
    // list and index keep their values.
    if (store.ReadInt(sec::kGeneral, u"fltl", 0) < 1) return;
    std::vector<std::u16string> filters = ReadLines(store, sec::kGeneral, u"fltr");
    // A length is stored but the text is missing or holds only empty lines, so a single "*" filter
    // is used.
    if (filters.empty()) {
        s.filters = {u"*"};
        s.filterIndex = 0;
        return;
    }
    s.filters = std::move(filters);
    s.filterIndex = store.ReadInt(sec::kGeneral, u"flti", 0);
}

void ReadGeneral(const NrvIniFile& store, MainSettings& s)
{
    s.doubleClickTag = store.ReadInt(sec::kGeneral, u"flba", kRunAssociatedTag);
    ReadFilters(store, s);
    s.leftPaneWidth = store.ReadInt(sec::kGeneral, u"pnlw", s.leftPaneWidth);
    s.scopeIndex = store.ReadInt(sec::kGeneral, u"isco", s.scopeIndex);
    // Example: a stored 0 becomes 1 and 500 becomes 100; a missing key gives 10.
    s.maxFolderHistory = std::clamp(store.ReadInt(sec::kGeneral, u"dlb_mhi", kDefaultMaxFolderHistory), 1,
                                    kMaxFolderHistoryLimit);
    s.imageX = store.ReadInt(sec::kGeneral, u"img_px", -1);
    s.imageY = store.ReadInt(sec::kGeneral, u"img_py", -1);
    s.scopeCommon = store.ReadInt(sec::kGeneral, u"iscpa", 0);
    s.scopeSeq = store.ReadInt(sec::kGeneral, u"iscps", 0);
    s.rangeCommon = store.ReadInt(sec::kGeneral, u"irana", 0);
    s.rangeSeq = store.ReadInt(sec::kGeneral, u"irans", 0);
    s.treeHeight = store.ReadInt(sec::kGeneral, u"dlbh", s.treeHeight);
    s.folder = ReadTextOr(store, sec::kGeneral, u"dlbd", u"");
    // After the clamp the limit is 1 to 100, so the histories are cut to at most that many lines.
    const auto limit = static_cast<size_t>(s.maxFolderHistory);
    s.backHistory = ReadLines(store, sec::kGeneral, u"dlbhist_bk");
    s.forwardHistory = ReadLines(store, sec::kGeneral, u"dlbhist_ff");
    if (s.backHistory.size() > limit) s.backHistory.resize(limit);
    if (s.forwardHistory.size() > limit) s.forwardHistory.resize(limit);
    s.language = ReadTextEntry(store, sec::kGeneral, u"lang");
    s.peekExtensions = ReadTextOr(store, sec::kGeneral, u"pkexts", u"");
    // This value is not clamped; zero or a negative value disables the truncation below.
    s.maxComboHistory = store.ReadInt(sec::kGeneral, u"maxfths", 32);
    for (auto* history : {&s.fromHistory, &s.toHistory}) {
        std::vector<std::u16string> lines =
            ReadLines(store, sec::kGeneral, history == &s.fromHistory ? u"frm_hs" : u"to_hs");
        if (s.maxComboHistory > 0 && lines.size() > static_cast<size_t>(s.maxComboHistory))
            lines.resize(static_cast<size_t>(s.maxComboHistory));
        // An empty result keeps the current history.
        if (!lines.empty()) *history = std::move(lines);
    }
    s.fromText = ReadTextOr(store, sec::kGeneral, u"sfrm", u"");
    s.toText = ReadTextOr(store, sec::kGeneral, u"sto", u"");
    s.page = IndexBelow(store.ReadInt(sec::kGeneral, u"pcacti", 0), kRenamePages);
    s.charset = store.ReadInt(sec::kGeneral, u"cset", 0);
    s.defaultEncoding = store.ReadInt(sec::kGeneral, u"dpenc", 0);
    if (!IsKnownEncoding(s.defaultEncoding)) s.defaultEncoding = 0;
    s.copyDestination = ReadTextOr(store, sec::kGeneral, u"cpto", u"");
}

void ReadListAndColumns(const NrvIniFile& store, MainSettings& s)
{
    s.viewStyle = IndexBelow(store.ReadInt(sec::kList, u"vstl", 3), kViewStyles, 3);
    s.sortColumn = store.ReadInt(sec::kList, u"srtc", 0);
    s.chosenIndex = store.ReadInt(sec::kList, u"iix", -1);

    // A negative stored count casts to a huge size_t, so the min below still bounds the loop by
    // `columns`.
    const auto stored = static_cast<size_t>(store.ReadInt(sec::kColumns, u"cols", 0));
    for (size_t i = 0; i < std::min(stored, s.columns.size()); ++i) {
        ListColumnSetting& column = s.columns[i];
        // Keys are "w0", "a0", "w1", "a1", and so on; missing ones keep the column's value.
        column.width = store.ReadInt(sec::kColumns, u"w" + Decimal(i), column.width);
        column.autoSize = store.ReadInt(sec::kColumns, u"a" + Decimal(i), column.autoSize ? 1 : 0) != 0;
    }
}

void ReadFont(const NrvIniFile& store, FontSetting& font)
{
    // A missing or empty name keeps the current font name.
    if (auto name = ReadTextEntry(store, sec::kFont, u"name"); name && !name->empty()) font.name = *name;
    font.size = store.ReadInt(sec::kFont, u"size", font.size);
    font.color = store.ReadInt(sec::kFont, u"clr", font.color);
    uint8_t style = 0;
    // Unlike the other keys, an unreadable style resets to 0. Only the four style bits survive.
    font.style = store.ReadBinary(sec::kFont, u"style", &style, 1) ? style & 0x0F : 0;
}

void ReadRenameValues(const NrvIniFile& store, MainSettings& s)
{
    s.minDigits = store.ReadInt(sec::kSequential, u"mindgt", 5);
    // Values outside 1 to 30 are reset to 5.
    if (s.minDigits < 1 || s.minDigits > kMaxCustomDigits) s.minDigits = 5;
    s.seqStart = store.ReadInt(sec::kSequential, u"udsn", 1);
    s.seqIncrement = store.ReadInt(sec::kSequential, u"udby", 1);
    s.placement = IndexBelow(store.ReadInt(sec::kSequential, u"prsf", 0), kPlacements);
    s.interposersB = ReadLines(store, sec::kSequential, u"intposnum");
    s.interposersA = ReadLines(store, sec::kSequential, u"intposstr");
    s.condPosition = IndexBelow(store.ReadInt(sec::kCond1, u"cbx1", 0), kCond1Positions);
    s.condIndex = store.ReadInt(sec::kCond1, u"udc1_ix", 1);
    s.condCount = store.ReadInt(sec::kCond1, u"udc1", 1);
}

void WriteGeneral(NrvIniFile& store, const MainSettings& s)
{
    FlagBytes flags = s.flags;
    // Bits 4 to 7 of byte 2 are cleared on the copy before writing.
    flags[2] &= flag::kUsedBitsOfByte2;
    store.WriteBinary(sec::kGeneral, u"bools", flags.data(), static_cast<uint32_t>(flags.size()));
    store.WriteInt(sec::kGeneral, u"pnlw", s.leftPaneWidth);
    store.WriteInt(sec::kGeneral, u"dlbh", s.treeHeight);
    store.WriteInt(sec::kGeneral, u"isco", s.scopeIndex);
    store.WriteInt(sec::kGeneral, u"dlb_mhi", s.maxFolderHistory);
    store.WriteInt(sec::kGeneral, u"img_px", s.imageX);
    store.WriteInt(sec::kGeneral, u"img_py", s.imageY);
    store.WriteInt(sec::kGeneral, u"iscpa", s.scopeCommon);
    store.WriteInt(sec::kGeneral, u"iscps", s.scopeSeq);
    store.WriteInt(sec::kGeneral, u"irana", s.rangeCommon);
    store.WriteInt(sec::kGeneral, u"irans", s.rangeSeq);
    store.WriteInt(sec::kGeneral, u"cset", s.charset);
    WriteText(store, sec::kGeneral, u"dlbd", s.folder);
    // The histories are joined with LF only, while filters and combos use CRLF; SplitLines accepts
    // both.
    WriteText(store, sec::kGeneral, u"dlbhist_bk", JoinLines(s.backHistory, u"\n"));
    WriteText(store, sec::kGeneral, u"dlbhist_ff", JoinLines(s.forwardHistory, u"\n"));
    WriteText(store, sec::kGeneral, u"sfrm", s.fromText);
    // With invalid name characters "sto" is not written, so whatever the store held stays.
    if (!HasInvalidNameChars(s.toText)) WriteText(store, sec::kGeneral, u"sto", s.toText);

    const std::u16string filterText = JoinLines(s.filters, u"\r\n");
    store.WriteInt(sec::kGeneral, u"flti", s.filterIndex);
    store.WriteInt(sec::kGeneral, u"flba", s.doubleClickTag);
    // Example: {"*.txt"} joins to "*.txt\r\n", 7 units, so fltl is 8. With no filters it is 1,
    // which a load takes as filters having been stored.
    store.WriteInt(sec::kGeneral, u"fltl", static_cast<int32_t>(std::min<size_t>(filterText.size() + 1, INT32_MAX)));
    if (!filterText.empty()) WriteText(store, sec::kGeneral, u"fltr", filterText);

    // An unset language is written as an empty text, so the next load sees it as set and empty.
    WriteText(store, sec::kGeneral, u"lang", s.language.value_or(u""));
    WriteText(store, sec::kGeneral, u"pkexts", s.peekExtensions);
    store.WriteInt(sec::kGeneral, u"maxfths", s.maxComboHistory);
    WriteText(store, sec::kGeneral, u"frm_hs", JoinLines(s.fromHistory, u"\r\n"));
    WriteText(store, sec::kGeneral, u"to_hs", JoinLines(s.toHistory, u"\r\n"));
    store.WriteInt(sec::kGeneral, u"pcacti", s.page);
    WriteText(store, sec::kGeneral, u"cpto", s.copyDestination);
    store.WriteInt(sec::kGeneral, u"dpenc", s.defaultEncoding);
}

void WriteListAndPreview(NrvIniFile& store, const MainSettings& s)
{
    store.WriteInt(sec::kList, u"vstl", s.viewStyle);
    // Outside the detail view section 9 is not touched and keeps its earlier values.
    if (s.detailView) {
        store.WriteInt(sec::kColumns, u"cols", static_cast<int32_t>(s.columns.size()));
        for (size_t i = 0; i < s.columns.size(); ++i) {
            store.WriteInt(sec::kColumns, u"w" + Decimal(i), s.columns[i].width);
            store.WriteInt(sec::kColumns, u"a" + Decimal(i), s.columns[i].autoSize ? 1 : 0);
        }
    }
    store.WriteInt(sec::kList, u"srtc", s.sortColumn);
    store.WriteInt(sec::kList, u"iix", s.chosenIndex);
    // The column widths use keys "0", "1", ... in section 8, the same keys ReadPreviewColumnWidths
    // reads.
    if (s.previewPaneWidth) {
        store.WriteInt(sec::kPreview, u"w_prev", *s.previewPaneWidth);
        for (size_t i = 0; i < s.previewColumnWidths.size(); ++i)
            store.WriteInt(sec::kPreview, Decimal(i), s.previewColumnWidths[i]);
    }
    WriteText(store, sec::kPreview, u"img_p", s.imagePath);
}

void WriteFontAndRenameValues(NrvIniFile& store, const MainSettings& s)
{
    store.WriteInt(sec::kFont, u"size", s.font.size);
    store.WriteInt(sec::kFont, u"clr", s.font.color);
    const uint8_t style = s.font.style & 0x0F;
    store.WriteBinary(sec::kFont, u"style", &style, 1);
    WriteText(store, sec::kFont, u"name", s.font.name);

    store.WriteInt(sec::kSequential, u"mindgt", s.minDigits);
    store.WriteInt(sec::kSequential, u"udsn", s.seqStart);
    store.WriteInt(sec::kSequential, u"udby", s.seqIncrement);
    store.WriteInt(sec::kSequential, u"prsf", s.placement);
    WriteLinesOrDelete(store, sec::kSequential, u"intposnum", s.interposersB);
    WriteLinesOrDelete(store, sec::kSequential, u"intposstr", s.interposersA);
    store.WriteInt(sec::kCond1, u"cbx1", s.condPosition);
    store.WriteInt(sec::kCond1, u"udc1_ix", s.condIndex);
    store.WriteInt(sec::kCond1, u"udc1", s.condCount);
}

void WriteDialogPlaces(NrvIniFile& store, const MainSettings& s)
{
    // Only x is tested; a negative x skips both coordinates.
    if (s.settingsX >= 0) {
        store.WriteInt(sec::kDialogs, kSettingsDialogX, s.settingsX);
        store.WriteInt(sec::kDialogs, kSettingsDialogY, s.settingsY);
    }
    if (s.queryX >= 0) {
        store.WriteInt(sec::kDialogs, kQueryDialogX, s.queryX);
        store.WriteInt(sec::kDialogs, kQueryDialogY, s.queryY);
    }
}

} // namespace

void SetFlag(FlagBytes& flags, FlagBit bit, bool on)
{
    // OR sets the bit and AND with the complement clears it; the other bits of the byte are
    // untouched.
    if (on) flags[bit.byte] = static_cast<uint8_t>(flags[bit.byte] | bit.mask);
    else flags[bit.byte] = static_cast<uint8_t>(flags[bit.byte] & ~bit.mask);
}

void ReadFlagBytes(const NrvIniFile& store, FlagBytes& flags)
{
    store.ReadBinary(sec::kGeneral, u"bools", flags.data(), flags.size());
}

void ReadMainSettings(const NrvIniFile& store, MainSettings& s)
{
    ReadWindowRect(store, s);
    ReadFlagBytes(store, s.flags);
    ReadGeneral(store, s);
    ReadListAndColumns(store, s);
    ReadFont(store, s.font);
    ReadRenameValues(store, s);
    s.imagePath = ReadTextOr(store, sec::kPreview, u"img_p", u"");
    const DialogPlace settings = ReadDialogPlace(store, kSettingsDialogX, kSettingsDialogY);
    const DialogPlace query = ReadDialogPlace(store, kQueryDialogX, kQueryDialogY);
    // Unlike most keys, a missing dialog place overwrites the current value with -1.
    s.settingsX = settings.x;
    s.settingsY = settings.y;
    s.queryX = query.x;
    s.queryY = query.y;
}

void WriteMainSettings(NrvIniFile& store, const MainSettings& s)
{
    // With no rect, section 1 is left as it is.
    if (s.rect) {
        uint8_t bytes[16];
        PutI32(bytes, s.rect->left);
        PutI32(bytes + 4, s.rect->top);
        PutI32(bytes + 8, s.rect->width);
        PutI32(bytes + 12, s.rect->height);
        store.WriteBinary(sec::kWindow, u"rt", bytes, sizeof bytes);
    }
    WriteGeneral(store, s);
    WriteListAndPreview(store, s);
    WriteFontAndRenameValues(store, s);
    WriteDialogPlaces(store, s);
}

int32_t ReadPreviewPaneWidth(const NrvIniFile& store, int32_t designWidth)
{
    const int32_t width = store.ReadInt(sec::kPreview, u"w_prev", 0);
    // Zero, negative or missing widths give `designWidth`.
    return width > 0 ? width : designWidth;
}

void ReadPreviewColumnWidths(const NrvIniFile& store, std::vector<int32_t>& widths)
{
    for (size_t i = 0; i < widths.size(); ++i) widths[i] = store.ReadInt(sec::kPreview, Decimal(i), widths[i]);
}

DialogPlace ReadDialogPlace(const NrvIniFile& store, std::u16string_view xKey, std::u16string_view yKey)
{
    return {store.ReadInt(sec::kDialogs, xKey, -1), store.ReadInt(sec::kDialogs, yKey, -1)};
}

int32_t ReadSettingsTab(const NrvIniFile& store) { return store.ReadInt(sec::kGeneral, u"iact", 0); }

void WriteSettingsTab(NrvIniFile& store, int32_t tab)
{
    // A negative tab is not written, so the stored one stays.
    if (tab >= 0) store.WriteInt(sec::kGeneral, u"iact", tab);
}

std::u16string ReadCopyDestination(const NrvIniFile& store) { return ReadTextOr(store, sec::kGeneral, u"cpto", u""); }

std::vector<std::u16string> SplitLines(std::u16string_view text)
{
    std::vector<std::u16string> lines;
    size_t start = 0;
    // At most kMaxStoredLines lines are kept, counting only non-empty ones; text after that is
    // ignored.
    while (start < text.size() && lines.size() < kMaxStoredLines) {
        size_t end = text.find(u'\n', start);
        if (end == std::u16string_view::npos) end = text.size();
        std::u16string_view line = text.substr(start, end - start);
        // Example: "a\r\n\r\nb" gives "a" and "b"; the CR-only middle line becomes empty and is
        // skipped.
        if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
        if (!line.empty()) lines.emplace_back(line);
        // For the last line, end equals the size, so start moves past it and the loop ends.
        start = end + 1;
    }
    return lines;
}

std::u16string JoinLines(const std::vector<std::u16string>& items, std::u16string_view separator)
{
    std::u16string text;
    for (const std::u16string& item : items) {
        text += item;
        // The separator follows every item, the last one too: {"a","b"} with CRLF gives
        // "a\r\nb\r\n", and an empty list gives an empty text.
        text += separator;
    }
    return text;
}

} // namespace tvx
