#pragma once
// The preview of a batch rename as plain data: which candidates change and to what,
// and which of the new names are already taken when the rows run in their order.

#include "rename/rename_options.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tvx {

struct PreviewCandidate {
    std::u16string name;
    int imageIndex = -1;
};

enum class ClashKind {
    None,
    ExistingEntry, // an entry of the folder that no earlier row renames away
    EarlierRow     // the new name of an earlier row
};

struct PreviewRow {
    std::u16string newName; // "To"
    std::u16string oldName; // "From"
    int imageIndex = -1;
    bool checked = true;
    ClashKind clash = ClashKind::None;
    int clashRow = -1; // for EarlierRow: the row that takes the name first
};

// The new name of one candidate, or nothing when the candidate does not take part.
// Called once per candidate in list order (the Sequential numbers depend on that).
using NewNameFn = std::function<std::optional<std::u16string>(std::u16string_view name)>;

struct PreviewResult {
    std::vector<PreviewRow> rows;
    bool anyChanged = false; // some candidate took part, even one whose new name is empty
    int ownFileIndex = -1;   // the candidate left out because it is the program's own file
};

// Index of the first name equal to `name` with case ignored, or -1.
int FindNameIgnoringCase(const std::vector<std::u16string>& names, std::u16string_view name);
bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b);

PreviewResult BuildPreview(const std::vector<PreviewCandidate>& candidates,
                           std::u16string_view ownFileName, const NewNameFn& newName);

// The preview with the rename rules: in the Sequential mode the numbers are made for
// every candidate, and handed out in list order to the names that change.
PreviewResult BuildPreview(const std::vector<PreviewCandidate>& candidates,
                           std::u16string_view ownFileName, const RenameOptions& options);

// Marks the checked rows whose rename would find the new name taken, running the rows
// in preview order over the folder's entry names. Unchecked rows keep their names.
// Returns the number of rows marked.
int MarkCollisions(std::vector<PreviewRow>& rows, const std::vector<std::u16string>& folderEntries);

// The tool tip of a marked row; empty for a row without a clash.
std::u16string DescribeClash(const std::vector<PreviewRow>& rows, int row);

} // namespace tvx
