#pragma once
// The rename run: the checked preview rows, strictly in their order, each moved with
// the no-replace move. A failure does not stop the run; every row's outcome is kept.

#include "platform/file_move.h"
#include "rename/preview.h"

#include <functional>
#include <string>
#include <vector>

namespace tvx {

// Called after each row with the rows done so far and the rows to do in all.
// Returning false stops the run after that row.
using ProgressFn = std::function<bool(int done, int total)>;

enum class RowStatus { NotRun, Skipped, Renamed, Failed };

struct RowOutcome {
    RowStatus status = RowStatus::NotRun;
    platform::MoveResult move;
};

struct RenameRunResult {
    std::vector<RowOutcome> rows; // one per preview row
    int renamed = 0;
    int failed = 0;
    bool cancelled = false;
};

// skipRow: a row left out (the program's own file), -1 for none.
RenameRunResult RunRename(std::u16string_view folder, const std::vector<PreviewRow>& rows,
                          int skipRow = -1, const ProgressFn& progress = {});

// Full paths of the failed rows, in row order.
std::vector<std::u16string> FailedPaths(std::u16string_view folder, const std::vector<PreviewRow>& rows,
                                        const RenameRunResult& result);

} // namespace tvx
