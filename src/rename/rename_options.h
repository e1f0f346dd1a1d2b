#pragma once
// The options of one rename run, gathered once from the main window's controls.
// Plain values: the rename rules never read a widget.

#include <cstdint>
#include <string>

namespace tvx {

// The rename page shown.
enum class RenameMode { Common, Sequential, Conditional };

// Which part of the name is worked on; the enum values are the scope combo's item indexes.
enum class RenameScope { NameOnly = 0, NameAndExtension = 1, ExtensionOnly = 2 };

// Which occurrences of the From text are replaced; the values are the range combo's indexes.
enum class RenameRange {
    FirstMatchOnly = 0,
    LastMatchOnly = 1,
    AllMatches = 2,
    AllExceptFirstAndLast = 3,
};

// Where interposer A goes around the replacing text.
enum class InterposerPos { BothLeadingAndTrailing = 0, Leading = 1, Trailing = 2 };

// Where the Conditional mode changes characters.
enum class CondPos { Leading = 0, Trailing = 1, FromIndex = 2 };

struct RenameOptions {
    RenameMode Mode = RenameMode::Common;
    RenameScope Scope = RenameScope::NameOnly;
    RenameRange Range = RenameRange::FirstMatchOnly;
    bool CaseSensitive = false;
    std::u16string FromText{};
    std::u16string ToText{};

    bool InterposerAOn = false;
    std::u16string InterposerA{}; // first item of interposer list A; empty when the list is
    InterposerPos InterposerAPos = InterposerPos::BothLeadingAndTrailing;
    bool InterposerBOn = false;
    std::u16string InterposerB{}; // first item of interposer list B; empty when the list is

    int32_t SeqStart = 1;
    int32_t SeqIncrement = 1; // 0 is taken as 1
    bool NumberFirst = false; // "No.+Str" rather than "Str+No."
    bool LeadingZeros = false;
    bool AlwaysCustomDigits = false;
    int32_t MinDigits = 5; // smallest number width when AlwaysCustomDigits

    CondPos CondPosition = CondPos::Leading;
    int32_t CondIndex = 1; // 1-based first changed character for CondPos::FromIndex
    int32_t CondCount = 0; // characters changed; 0 inserts only

    bool operator==(const RenameOptions&) const = default;
};

// The custom width the settings dialog allows; wider requests are cut to it.
inline constexpr int32_t kMaxMinDigits = 30;

// Scope combo item index to scope: no selection (-1) and unknown indexes count as Name Only.
// Directory Mode always works on the whole folder name.
RenameScope ScopeFromItemIndex(int itemIndex, bool directoryMode);
// Range combo item index to range: no selection and unknown indexes count as First Match Only.
RenameRange RangeFromItemIndex(int itemIndex);

} // namespace tvx
