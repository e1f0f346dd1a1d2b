#include "rename/rename_run.h"

namespace tvx {

RenameRunResult RunRename(std::u16string_view folder, const std::vector<PreviewRow>& rows, int skipRow,
                          const ProgressFn& progress)
{
    RenameRunResult result;
    result.rows.resize(rows.size());
    int total = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].checked && static_cast<int>(i) != skipRow) ++total;
    }

    platform::FolderMover mover(folder);
    int done = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        RowOutcome& outcome = result.rows[i];
        if (!rows[i].checked || static_cast<int>(i) == skipRow) {
            outcome.status = RowStatus::Skipped;
            continue;
        }
        outcome.move = mover.Move(rows[i].oldName, rows[i].newName);
        if (outcome.move.Ok()) {
            outcome.status = RowStatus::Renamed;
            ++result.renamed;
        } else {
            outcome.status = RowStatus::Failed;
            ++result.failed;
        }
        ++done;
        if (progress && !progress(done, total) && done < total) {
            result.cancelled = true;
            break;
        }
    }
    return result;
}

std::vector<std::u16string> FailedPaths(std::u16string_view folder, const std::vector<PreviewRow>& rows,
                                        const RenameRunResult& result)
{
    std::vector<std::u16string> paths;
    for (size_t i = 0; i < rows.size() && i < result.rows.size(); ++i) {
        if (result.rows[i].status == RowStatus::Failed) paths.push_back(platform::JoinPath(folder, rows[i].oldName));
    }
    return paths;
}

} // namespace tvx
