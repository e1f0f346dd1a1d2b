/*
 * Runs the two undo commands and restores saved undo records at start, keeping the undo actions'
 * enabled state in step with RenameState. A run opens a progress dialog only when its first
 * callback gives the total. Afterwards it saves what stays undone to the journal, lets the folder
 * tree follow in Directory Mode, and refills the candidate list while keeping its selection.
 */
#include "rename/ui/undo_controller.h"

#include "browse/ui/file_list_view.h"
#include "platform/file_move.h"
#include "rename/ui/run_progress.h"
#include "rename/undo_restore.h"

#include <QAction>

namespace tvx {

namespace {
QString ToQ(const std::u16string& s) { return QString::fromStdU16String(s); }
} // namespace

TUndoController::TUndoController(const RenameWiring& wiring, RenameState& state, QObject* parent)
    : QObject(parent), w_(wiring), state_(state)
{
    UpdateUndoCommands();
}

void TUndoController::UpdateUndoCommands()
{
    if (w_.atUndoMultiple) w_.atUndoMultiple->setEnabled(!state_.multiple.IsEmpty());
    if (w_.atUndoSingle) w_.atUndoSingle->setEnabled(state_.single.IsSet());
}

void TUndoController::RestoreSavedRecords()
{
    if (!state_.journal.Enabled()) return;
    RestoredRecords restored;
    int moved = 0;
    {
        // Made on the first callback because only then is the total known; the scope ends it
        // before the list refills.
        std::unique_ptr<RunProgress> progress;
        restored = RestoreUndoRecords(state_.journal, w_.lookup, [&](int done, int total) {
            if (!progress) progress = std::make_unique<RunProgress>(w_.window, QStringLiteral("Undo Multiple"), total);
            moved = done;
            return progress->Callback()(done, total);
        });
    }
    // Restored records only fill records that are still empty in memory.
    if (state_.multiple.IsEmpty()) state_.multiple = std::move(restored.multiple);
    if (!state_.single.IsSet()) state_.single = std::move(restored.single);
    // moved holds the last done count, so the list refills only when the restore moved something.
    if (moved > 0 && w_.candidates) w_.candidates->RefillKeepSelection();
    UpdateUndoCommands();
}

void TUndoController::atUndoExecutions(QAction* sender)
{
    // Any other sender, null included, runs Undo Multiple.
    if (sender && sender == w_.atUndoSingle) UndoSingleRun();
    else UndoMultipleRun();
}

void TUndoController::UndoMultipleRun()
{
    UndoMultipleRecord& record = state_.multiple;
    if (record.IsEmpty()) {
        // Brings the actions in line with the empty record.
        UpdateUndoCommands();
        return;
    }
    // Kept for after the run: the record is emptied by a successful undo.
    UndoMultipleRecord before = record;
    UndoMultipleOutcome outcome;
    {
        std::unique_ptr<RunProgress> progress;
        outcome = UndoMultiple(
            record, w_.lookup,
            [&](int done, int total) {
                if (!progress)
                    progress = std::make_unique<RunProgress>(w_.window, QStringLiteral("Undo Multiple"), total);
                return progress->Callback()(done, total);
            },
            [this] { state_.journal.BeginUndo(); });
    }
    // Unless the answer is Done, nothing is saved or refreshed.
    if (outcome.answer != UndoAnswer::Done) return;
    // What did not come back stays the record, at the next start too.
    state_.journal.SaveRecord(record);
    const UndoReplayResult& r = outcome.replay;
    // The undo folder's node follows, wherever the tree is now; in the order of the
    // replay, so a chain renames the right nodes.
    const QString folder = ToQ(before.UndoFolder);
    if (before.UndoTreeNode && w_.folderRenamed) {
        // Walks the moved-back flags from last to first, and the post-decrement test also stops
        // cleanly on an empty vector. Each moved entry's node goes from its new name back to its
        // old one.
        for (size_t k = r.movedBack.size(); k-- > 0;) {
            if (r.movedBack[k]) w_.folderRenamed(folder, ToQ(before.UndoNewNames[k]), ToQ(before.UndoOldNames[k]));
        }
    }
    if (before.UndoTreeNode && w_.refreshTreeFolder) w_.refreshTreeFolder(folder);
    if (r.moved > 0 && w_.candidates) w_.candidates->RefillKeepSelection();
    UpdateUndoCommands();
}

void TUndoController::UndoSingleRun()
{
    // Both values are taken before UndoSingle, which empties the record.
    bool dirMode = w_.candidates && w_.candidates->DirMode();
    // The record is emptied by the undo.
    const QString folder = ToQ(platform::SplitPath(state_.single.UndoSingleOld).first);
    UndoSingleOutcome outcome = UndoSingle(state_.single, w_.lookup);
    if (outcome.answer != UndoAnswer::Done) return;
    state_.journal.SaveSingle(state_.single);
    if (outcome.moved && dirMode && w_.folderRenamed) {
        w_.folderRenamed(folder, ToQ(outcome.newName), ToQ(outcome.oldName));
        if (w_.refreshTreeFolder) w_.refreshTreeFolder(folder);
    }
    UpdateUndoCommands();
    if (w_.candidates) {
        w_.candidates->RefillKeepSelection();
        // Chooses the restored old name in the refilled list.
        w_.candidates->SetChosenIndex(w_.candidates->FindCaption(ToQ(outcome.oldName)));
    }
}

} // namespace tvx
