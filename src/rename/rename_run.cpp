/*
 * Runs the rename over the preview rows and turns its outcome into what the user is told.
 * RunRename binds a mover on the folder to RunRows. RunRows drives the shared RunEachRow loop and
 * stores each row's outcome at that row's index. FailedPaths and AnyLeftUnderAnotherName then read
 * that stored result after the run.
 */
#include "rename/rename_run.h"

namespace tvx {

RenameRunResult RunRows(const std::vector<PreviewRow>& rows, std::u16string_view ownFileName,
                        const RowMoveFn& move, const ProgressFn& progress)
{
    RenameRunResult result;
    // Sized up front so each outcome lands at its row's index; rows after a cancel get no outcome
    // and keep the default NotRun status.
    result.rows.resize(rows.size());
    RunCounts counts = RunEachRow(
        rows, ownFileName, move, [&](size_t i, RowOutcome&& outcome) { result.rows[i] = std::move(outcome); },
        progress);
    result.renamed = counts.renamed;
    result.failed = counts.failed;
    result.cancelled = counts.cancelled;
    return result;
}

RenameRunResult RunRename(std::u16string_view folder, const std::vector<PreviewRow>& rows,
                          std::u16string_view ownFileName, const ProgressFn& progress)
{
    platform::FolderMover mover(folder);
    return RunRows(
        rows, ownFileName, [&](size_t i) { return mover.Move(rows[i].oldName, rows[i].newName); }, progress);
}

std::vector<std::u16string> FailedPaths(std::u16string_view folder, const std::vector<PreviewRow>& rows,
                                        const RenameRunResult& result)
{
    std::vector<std::u16string> paths;
    // Bounded by both sizes, so a result holding fewer outcomes than there are rows is read only
    // as far as it goes.
    for (size_t i = 0; i < rows.size() && i < result.rows.size(); ++i) {
        const RowOutcome& outcome = result.rows[i];
        if (outcome.status != RowStatus::Failed) continue;
        std::u16string line = platform::JoinPath(folder, rows[i].oldName);
        if (!outcome.move.leftAs.empty())
            line += u" (left under the temporary name \"" + platform::JoinPath(folder, outcome.move.leftAs) + u"\")";
        paths.push_back(std::move(line));
    }
    return paths;
}

bool AnyLeftUnderAnotherName(const RenameRunResult& result)
{
    for (const RowOutcome& outcome : result.rows) {
        if (!outcome.move.leftAs.empty()) return true;
    }
    return false;
}

} // namespace tvx
