#pragma once
// The preview of a batch rename as plain data: which candidates change and to what.
// What the run will make of each row is foretold in rename/run_forecast.h.

#include "rename/rename_options.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tvx {

// A candidate as the preview reads it: its name stays where it is while the preview
// is made.
struct PreviewCandidate {
    std::u16string_view name;
    int imageIndex = -1;
};

// Where the names of preview rows live: many names in few blocks instead of a string
// each. A name added stays where it is for the life of the pool, even when the pool is
// moved; so do names kept elsewhere by what the pool holds.
class NamePool {
public:
    std::u16string_view Add(std::u16string_view name);
    void Hold(std::shared_ptr<const void> names) { held_.push_back(std::move(names)); }

private:
    std::vector<std::unique_ptr<char16_t[]>> blocks_;
    std::vector<std::shared_ptr<const void>> held_;
    size_t free_ = 0; // units left in the last block
    char16_t* next_ = nullptr;
};

// What the run will make of a checked row, foretold when the preview is made.
enum class RowFault {
    None,
    ExistingEntry, // the new name is an entry of the folder that no earlier row renames away
    EarlierRow,    // the new name is the new name of an earlier row
    SourceGone,    // the old name is no longer there (gone from the folder, or an earlier row took it)
    BadName,       // empty, "." or "..", a separator, or no byte form on this host
    NameTooLong,   // longer than the folder's file system takes
    OwnFile        // the program's own file name: the run leaves the row out
};

// A name kept elsewhere (the preview's NamePool, a literal, a string that outlives the
// row). A temporary string is refused: it would be gone before the row is read.
struct HeldName : std::u16string_view {
    using std::u16string_view::basic_string_view;
    HeldName() = default;
    HeldName(std::u16string_view name) : std::u16string_view(name) {}
    HeldName(const std::u16string& name) : std::u16string_view(name) {}
    HeldName(std::u16string&&) = delete;
};

struct PreviewRow {
    HeldName newName; // "To"
    HeldName oldName; // "From"
    int imageIndex = -1;
    bool checked = true;
    RowFault fault = RowFault::None;
    int faultRow = -1; // the earlier row that took the new name, or took the old name away
};

// The new name of one candidate, or nothing when the candidate does not take part.
// Called once per candidate in list order (the Sequential numbers depend on that).
using NewNameFn = std::function<std::optional<std::u16string>(std::u16string_view name)>;

struct PreviewResult {
    std::vector<PreviewRow> rows;
    NamePool names; // the rows' names
    bool anyChanged = false; // some candidate took part, even one whose new name is empty
    int ownFilesLeftOut = 0; // candidates named like the program's own file
};

bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b);
// The program's own file is found by its name alone, case ignored, in any folder.
bool IsOwnFileName(std::u16string_view name, std::u16string_view ownFileName);

// The rows' old names are copies, unless `candidateNames` keeps the candidates' names
// where they are for as long as it is held: the rows then view them in place.
PreviewResult BuildPreview(const std::vector<PreviewCandidate>& candidates,
                           std::u16string_view ownFileName, const NewNameFn& newName,
                           std::shared_ptr<const void> candidateNames = {});

// The preview with the rename rules: in the Sequential mode the numbers are made for
// every candidate, and handed out in list order to the names that change.
PreviewResult BuildPreview(const std::vector<PreviewCandidate>& candidates,
                           std::u16string_view ownFileName, const RenameOptions& options,
                           std::shared_ptr<const void> candidateNames = {});

} // namespace tvx
