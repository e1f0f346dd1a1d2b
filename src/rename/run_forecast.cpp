#include "rename/run_forecast.h"

#include "rename/rename_run.h"

#include <unordered_map>

namespace tvx {

namespace {

using platform::MoveFailure;
using platform::MoveResult;

MoveResult Fails(MoveFailure failure)
{
    MoveResult result;
    result.failure = failure;
    return result;
}

// The folder's names while the rows run, each with the row that brought it (-1: there
// from the start), and the names rows took away, each with that row.
class SimulatedFolder {
public:
    SimulatedFolder(const std::vector<PreviewRow>& rows, const ForecastFolder& folder)
        : rows_(rows), nameLimit_(folder.nameLimit), culprit_(rows.size(), -1)
    {
        present_.reserve(folder.entries.size() + rows.size());
        for (const auto& name : folder.entries) present_.emplace(name, -1);
    }

    // The same checks, in the same order, as the no-replace move.
    MoveResult Move(size_t i)
    {
        const PreviewRow& row = rows_[i];
        if (!platform::IsUsableEntryName(row.oldName)) return Fails(MoveFailure::BadName);
        if (MoveFailure refused = platform::CheckNewName(row.newName, nameLimit_); refused != MoveFailure::None)
            return Fails(refused);
        auto source = present_.find(row.oldName);
        if (source == present_.end()) {
            auto gone = movedAway_.find(row.oldName);
            culprit_[i] = gone == movedAway_.end() ? -1 : gone->second;
            return Fails(MoveFailure::SourceMissing);
        }
        if (row.newName == row.oldName) return {};
        auto target = present_.find(row.newName);
        if (target != present_.end()) {
            culprit_[i] = target->second;
            return Fails(MoveFailure::TargetExists);
        }
        present_.erase(source);
        movedAway_[row.oldName] = static_cast<int>(i);
        present_.emplace(row.newName, static_cast<int>(i));
        return {};
    }

    int Culprit(size_t i) const { return culprit_[i]; }

private:
    const std::vector<PreviewRow>& rows_;
    size_t nameLimit_;
    std::unordered_map<std::u16string_view, int> present_;
    std::unordered_map<std::u16string_view, int> movedAway_;
    std::vector<int> culprit_;
};

RowFault FaultOf(const RowOutcome& outcome, int culprit)
{
    if (outcome.status == RowStatus::Refused) return RowFault::OwnFile;
    if (outcome.status != RowStatus::Failed) return RowFault::None;
    switch (outcome.move.failure) {
    case MoveFailure::TargetExists: return culprit < 0 ? RowFault::ExistingEntry : RowFault::EarlierRow;
    case MoveFailure::SourceMissing: return RowFault::SourceGone;
    case MoveFailure::NameTooLong: return RowFault::NameTooLong;
    default: return RowFault::BadName;
    }
}

std::u16string Quoted(std::u16string_view name) { return u"\"" + std::u16string(name) + u"\""; }

} // namespace

int ForecastRun(std::vector<PreviewRow>& rows, const ForecastFolder& folder)
{
    SimulatedFolder simulated(rows, folder);
    RenameRunResult run = RunRows(rows, folder.ownFileName, [&](size_t i) { return simulated.Move(i); });
    int marked = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].fault = FaultOf(run.rows[i], simulated.Culprit(i));
        rows[i].faultRow = rows[i].fault == RowFault::None ? -1 : simulated.Culprit(i);
        marked += rows[i].fault != RowFault::None;
    }
    return marked;
}

std::u16string DescribeFault(const std::vector<PreviewRow>& rows, int row)
{
    const PreviewRow& r = rows[static_cast<size_t>(row)];
    const PreviewRow* culprit = r.faultRow >= 0 ? &rows[static_cast<size_t>(r.faultRow)] : nullptr;
    switch (r.fault) {
    case RowFault::None: break;
    case RowFault::ExistingEntry: return Quoted(r.newName) + u" already exists in the folder: this row will fail.";
    case RowFault::EarlierRow:
        return Quoted(r.newName) + u" is also the new name of " + Quoted(culprit ? culprit->oldName : u"") +
               u", renamed before: this row will fail.";
    case RowFault::SourceGone:
        if (culprit)
            return Quoted(r.oldName) + u" is renamed to " + Quoted(culprit->newName) +
                   u" by an earlier row: this row will fail.";
        return Quoted(r.oldName) + u" is no longer in the folder: this row will fail.";
    case RowFault::BadName:
        if (r.newName.empty()) return u"The new name is empty: this row will fail.";
        return Quoted(r.newName) + u" cannot be used as a name on this system: this row will fail.";
    case RowFault::NameTooLong: return u"The new name is longer than the file system allows: this row will fail.";
    case RowFault::OwnFile:
        return Quoted(r.newName) + u" is the name of this program's own file: this row will be skipped.";
    }
    return {};
}

} // namespace tvx
