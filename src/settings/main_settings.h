#pragma once
// The main window's settings as plain values, and their keys in the settings store. The
// window fills MainSettings from its controls before a save, and from its current state
// before a load: a key the file lacks then keeps the value in force. The caller loads,
// saves and clears the store.

#include "settings/nrv_ini_file.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tvx {

namespace settings_section {
inline constexpr int32_t kWindow = 1;
inline constexpr int32_t kGeneral = 2;
inline constexpr int32_t kList = 3;
inline constexpr int32_t kFont = 4;
inline constexpr int32_t kSequential = 5;
inline constexpr int32_t kCond1 = 7;
inline constexpr int32_t kPreview = 8;
inline constexpr int32_t kColumns = 9;
inline constexpr int32_t kDialogs = 10;
} // namespace settings_section

// The flag bytes ("bools"): byte index and bit.
struct FlagBit {
    int byte;
    uint8_t mask;
};

namespace flag {
inline constexpr FlagBit kMaximized{0, 0x01};
inline constexpr FlagBit kSortDescending{0, 0x02};
inline constexpr FlagBit kCaseSensitive{0, 0x04};
inline constexpr FlagBit kInterposerB{0, 0x08};
inline constexpr FlagBit kInterposerA{0, 0x10};
inline constexpr FlagBit kAlwaysCustomDigits{0, 0x20};
inline constexpr FlagBit kShowFailedList{0, 0x40};
inline constexpr FlagBit kStayOnTop{0, 0x80};
inline constexpr FlagBit kDirectoryMode{1, 0x01};
inline constexpr FlagBit kConfirmInplaceEdit{1, 0x02};
inline constexpr FlagBit kLeadingZeros{1, 0x04};
inline constexpr FlagBit kFitImage{1, 0x08};
inline constexpr FlagBit kImageView{1, 0x10};
inline constexpr FlagBit kTextPeek{1, 0x20};
inline constexpr FlagBit kToolTips{1, 0x40};
inline constexpr FlagBit kFolderInputBox{1, 0x80};
inline constexpr FlagBit kToolBar{2, 0x01};
inline constexpr FlagBit kStatusBar{2, 0x02};
inline constexpr FlagBit kGradientBars{2, 0x04};
inline constexpr FlagBit kClassicTitleBar{2, 0x08};
// Bits 4 to 7 of byte 2 are unused and written as 0.
inline constexpr uint8_t kUsedBitsOfByte2 = 0x0F;
} // namespace flag

using FlagBytes = std::array<uint8_t, 3>;
inline constexpr FlagBytes kDefaultFlags{0x40, 0xC6, 0x0B};

inline bool TestFlag(const FlagBytes& flags, FlagBit bit) { return (flags[bit.byte] & bit.mask) != 0; }
void SetFlag(FlagBytes& flags, FlagBit bit, bool on);

// The command a double click on a candidate runs: the tag of "Run &Associated...".
inline constexpr int32_t kRunAssociatedTag = 112;
// The folder history limit: 16 without a file, 10 when a file lacks the key; 1 to 100.
inline constexpr int32_t kNoFileMaxFolderHistory = 16;
inline constexpr int32_t kDefaultMaxFolderHistory = 10;
inline constexpr int32_t kMaxFolderHistoryLimit = 100;
// A left pane at least as wide as the window's client area is narrowed to this.
inline constexpr int32_t kFallbackLeftPaneWidth = 200;

struct WindowRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const WindowRect&) const = default;
};

struct ListColumnSetting {
    int32_t width = 0;
    bool autoSize = false;
    bool operator==(const ListColumnSetting&) const = default;
};

struct FontSetting {
    std::u16string name;
    int32_t size = 0;   // points
    int32_t color = 0;  // as stored: 0x00BBGGRR
    uint8_t style = 0;  // bit 0 bold, 1 italic, 2 underline, 3 strike-out
    bool operator==(const FontSetting&) const = default;
};

// Everything the start-up load applies and the save at close writes.
struct MainSettings {
    // Section 1. Written only while the window is not maximized.
    std::optional<WindowRect> rect;

    // Section 2.
    FlagBytes flags = kDefaultFlags;
    int32_t doubleClickTag = kRunAssociatedTag;
    // The filter combo's entries and the chosen one; no entries means none were stored.
    std::vector<std::u16string> filters;
    int32_t filterIndex = 0;
    int32_t leftPaneWidth = 0;
    int32_t scopeIndex = 0;
    int32_t scopeCommon = 0;
    int32_t scopeSeq = 0;
    int32_t rangeCommon = 0;
    int32_t rangeSeq = 0;
    int32_t maxFolderHistory = kNoFileMaxFolderHistory;
    int32_t treeHeight = 0;
    std::u16string folder;
    std::vector<std::u16string> backHistory;
    std::vector<std::u16string> forwardHistory;
    int32_t imageX = -1;
    int32_t imageY = -1;
    // The listed name of the chosen language, empty for the innate one; a load leaves it
    // unset when the file has none.
    std::optional<std::u16string> language;
    std::u16string peekExtensions;
    int32_t maxComboHistory = 32;
    // Loaded only when not empty.
    std::vector<std::u16string> fromHistory;
    std::vector<std::u16string> toHistory;
    std::u16string fromText;
    std::u16string toText;
    int32_t page = 0;
    int32_t charset = 0;
    int32_t defaultEncoding = 0;
    std::u16string copyDestination;

    // Section 3.
    int32_t viewStyle = 3;
    int32_t sortColumn = 0;
    int32_t chosenIndex = -1;

    // Section 4. A load leaves `name` as it was when the file has none.
    FontSetting font;

    // Section 5.
    int32_t minDigits = 5;
    int32_t seqStart = 1;
    int32_t seqIncrement = 1;
    int32_t placement = 0;
    std::vector<std::u16string> interposersB; // "intposnum"
    std::vector<std::u16string> interposersA; // "intposstr"

    // Section 7.
    int32_t condPosition = 0;
    int32_t condIndex = 1;
    int32_t condCount = 1;

    // Section 8. The preview widths are written only when the preview list exists.
    std::u16string imagePath;
    std::optional<int32_t> previewPaneWidth;
    std::vector<int32_t> previewColumnWidths;

    // Section 9, written only in the detail view (`detailView`). A load reads at most as
    // many columns as `columns` holds.
    bool detailView = true;
    std::vector<ListColumnSetting> columns;

    // Section 10: -1 centres the dialog; written only when not negative.
    int32_t settingsX = -1;
    int32_t settingsY = -1;
    int32_t queryX = -1;
    int32_t queryY = -1;
};

// Construction: the stored flag bytes over `flags` (a shorter entry replaces fewer).
void ReadFlagBytes(const NrvIniFile& store, FlagBytes& flags);

// The start-up load of a store that is not empty, over the values in `s`.
void ReadMainSettings(const NrvIniFile& store, MainSettings& s);
// The save at close. Keys this program does not write stay as they are.
void WriteMainSettings(NrvIniFile& store, const MainSettings& s);

// "w_prev": the page control's width while the Preview page shows; 0 or missing gives
// `designWidth`.
int32_t ReadPreviewPaneWidth(const NrvIniFile& store, int32_t designWidth);
// The preview list's column widths under "0", "1", ...; missing ones keep their value.
void ReadPreviewColumnWidths(const NrvIniFile& store, std::vector<int32_t>& widths);

// A dialog's stored place (-1 when none), by its "x" and "y" keys in section 10.
struct DialogPlace {
    int32_t x = -1;
    int32_t y = -1;
};
inline constexpr std::u16string_view kSettingsDialogX = u"setf_x";
inline constexpr std::u16string_view kSettingsDialogY = u"setf_y";
inline constexpr std::u16string_view kQueryDialogX = u"qryf_x";
inline constexpr std::u16string_view kQueryDialogY = u"qryf_y";
DialogPlace ReadDialogPlace(const NrvIniFile& store, std::u16string_view xKey, std::u16string_view yKey);
// The settings dialog's last tab ("iact", default 0).
int32_t ReadSettingsTab(const NrvIniFile& store);
void WriteSettingsTab(NrvIniFile& store, int32_t tab);
// The last Copy To / Move To destination ("cpto"); empty when none.
std::u16string ReadCopyDestination(const NrvIniFile& store);

// A list stored as one text: lines split at LF with a CR before it dropped; empty lines
// are skipped.
std::vector<std::u16string> SplitLines(std::u16string_view text);
// Every item followed by `separator`.
std::u16string JoinLines(const std::vector<std::u16string>& items, std::u16string_view separator);

} // namespace tvx
