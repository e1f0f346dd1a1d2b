#pragma once
// Foretells what "&Rename Now" will make of every checked preview row: the rows are run
// through the run's own loop over the folder's names as they were when the preview was
// made, with the same name checks as the move, instead of the disk.
//
// A check box changed alone re-marks only what it can change: the rows after it that
// share a name with it, and in turn the rows sharing a name with a row whose move comes
// or goes. Each row keeps how its two names stood just before it ran, so any row can be
// run again on its own.

#include "platform/zeroed_block.h"
#include "rename/preview.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tvx {

struct ForecastFolder {
    std::vector<std::u16string> entries; // the folder's entry names
    std::u16string ownFileName;          // rows to this name are left out by the run
    size_t nameLimit = 255;              // in bytes, as the folder's file system takes them
};

// Hands every entry name of a folder to the visitor, once each, with the inode number
// its listing gives (0: not known).
using EntryVisitor = std::function<void(std::u16string_view name, uint64_t inode)>;
using EntryNamesFn = std::function<void(const EntryVisitor& visit)>;

class RunForecast {
public:
    // Marks every row of `rows` as the run would in a folder holding the names that
    // `entries` gives. The rows' names must stay where they are while the forecast is
    // used. Returns the number of marked rows.
    int Start(std::vector<PreviewRow>& rows, const EntryNamesFn& entries, std::u16string_view ownFileName,
              size_t nameLimit);
    // Marks every row again, after any number of check boxes changed.
    int Rerun(std::vector<PreviewRow>& rows);
    // Re-marks what row `row`'s check box, changed alone since the last marking, can
    // change. Returns the first and the last row whose mark changed (the row itself at
    // least).
    std::pair<int, int> Toggled(std::vector<PreviewRow>& rows, int row);

    // Per row, the listed inode of the entry the row moves as marked (following rows that
    // move an entry an earlier row brought to its name); 0 for a row that does not move
    // or whose entry the listing gave no inode.
    std::vector<uint64_t> MovedInodes(const std::vector<PreviewRow>& rows) const;

    int Marked() const { return marked_; }
    bool Started() const { return started_; }
    void Clear();

private:
    struct Outcome;
    Outcome Decide(const PreviewRow& row, size_t i, int32_t oldBefore, int32_t newBefore) const;
    bool SetMark(PreviewRow& row, const Outcome& outcome);
    static bool Moves(bool checked, RowFault fault, bool sameName);

    std::u16string ownFileName_;
    size_t nameLimit_ = 255;
    bool started_ = false;
    int marked_ = 0;
    uint32_t names_ = 0;
    platform::LargeVector<uint32_t> nameIds_;  // per row: old name, new name
    platform::LargeVector<int32_t> before_;    // per row: how its old and new name stood before it ran
    platform::LargeVector<uint8_t> fixedFault_; // per row: the move's checks of the names alone
    platform::LargeVector<uint8_t> inFolder_;   // per name: an entry of the folder at the start
    platform::LargeVector<uint64_t> oldInode_;  // per row: the listed inode of its old name, when known
    platform::LargeVector<uint64_t> touched_;   // per name, while re-marking: its state differs
};

// The whole forecast at once: sets every row's fault (None for unchecked rows and rows
// that will be renamed) and returns the number of rows with a fault.
int ForecastRun(std::vector<PreviewRow>& rows, const ForecastFolder& folder);

// The tool tip of a marked row; empty for a row without a fault.
std::u16string DescribeFault(const std::vector<PreviewRow>& rows, int row);

} // namespace tvx
