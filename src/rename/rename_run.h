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

enum class RowStatus {
    NotRun,
    Skipped, // unchecked
    Refused, // its new name is the program's own file name
    Renamed,
    Failed
};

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

// Moves one row (by its index) and tells how it went.
using RowMoveFn = std::function<platform::MoveResult(size_t row)>;

struct RunCounts {
    int renamed = 0;
    int failed = 0;
    bool cancelled = false;
};

// The order and the rules of a run, over any mover: `move(i)` moves row i and returns
// its MoveResult; `outcome(i, RowOutcome&&)` gets each row's outcome as soon as it is
// known (rows after a cancel get none). The preview's forecast replays the run through
// this same loop, so it can never tell another story than the run.
template <class MoveFn, class OutcomeFn>
RunCounts RunEachRow(const std::vector<PreviewRow>& rows, std::u16string_view ownFileName, MoveFn&& move,
                     OutcomeFn&& outcome, const ProgressFn& progress = {})
{
    RunCounts counts;
    int total = 0;
    if (progress) {
        for (const PreviewRow& row : rows) total += row.checked;
    }
    int done = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        RowOutcome o;
        if (!rows[i].checked) {
            o.status = RowStatus::Skipped;
            outcome(i, std::move(o));
            continue;
        }
        if (IsOwnFileName(rows[i].newName, ownFileName)) {
            o.status = RowStatus::Refused;
        } else {
            o.move = move(i);
            o.status = o.move.Ok() ? RowStatus::Renamed : RowStatus::Failed;
            ++(o.move.Ok() ? counts.renamed : counts.failed);
        }
        outcome(i, std::move(o));
        ++done;
        if (progress && !progress(done, total) && done < total) {
            counts.cancelled = true;
            break;
        }
    }
    return counts;
}

// The same loop, every row's outcome kept.
RenameRunResult RunRows(const std::vector<PreviewRow>& rows, std::u16string_view ownFileName,
                        const RowMoveFn& move, const ProgressFn& progress = {});

// The run on disk, in `folder`.
RenameRunResult RunRename(std::u16string_view folder, const std::vector<PreviewRow>& rows,
                          std::u16string_view ownFileName, const ProgressFn& progress = {});

// Full paths of the failed rows, in row order; a row whose entry could not be put back
// after a failed step also names the temporary name it is left under.
std::vector<std::u16string> FailedPaths(std::u16string_view folder, const std::vector<PreviewRow>& rows,
                                        const RenameRunResult& result);
// True when some failed row left its entry under a temporary name: the user must hear of it.
bool AnyLeftUnderAnotherName(const RenameRunResult& result);

} // namespace tvx
