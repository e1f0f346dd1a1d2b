/*
 * Creates the three rename controllers around one shared RenameState and connects the window's
 * rename and undo actions to them. When a state folder is given, it also opens the undo journal
 * and restores the saved records once the event loop runs.
 */
#include "rename/ui/rename_commands.h"

#include "rename/ui/preview_controller.h"
#include "rename/ui/single_rename_controller.h"
#include "rename/ui/undo_controller.h"

#include <QAction>
#include <QTimer>

namespace tvx {

// state_ is declared before the controller pointers, so it exists when they take it by reference.
// single_ comes after preview_ because it takes *preview_.
TRenameCommands::TRenameCommands(const RenameWiring& wiring, QObject* parent)
    : QObject(parent),
      preview_(new TPreviewController(wiring, state_, this)),
      undo_(new TUndoController(wiring, state_, this)),
      single_(new TSingleRenameController(wiring, state_, *preview_, this))
{
    auto wire = [this](QAction* action, auto handler) {
        if (action) connect(action, &QAction::triggered, this, handler);
    };
    wire(wiring.atPreview, [this, a = wiring.atPreview] { preview_->atPreviewRenameExecutions(a); });
    wire(wiring.atRename, [this, a = wiring.atRename] { preview_->atPreviewRenameExecutions(a); });
    wire(wiring.atRenameThisOnly, [this] { single_->atRenameThisOnlyExecute(); });
    wire(wiring.atUndoMultiple, [this, a = wiring.atUndoMultiple] { undo_->atUndoExecutions(a); });
    wire(wiring.atUndoSingle, [this, a = wiring.atUndoSingle] { undo_->atUndoExecutions(a); });
    // The action behind "&Rename Now" starts hidden and disabled.
    if (wiring.atRename) {
        wiring.atRename->setVisible(false);
        wiring.atRename->setEnabled(false);
    }
    if (!wiring.stateFolder.empty()) {
        state_.journal = UndoJournalStore(wiring.stateFolder);
        // Once the window is up: the start may ask about an interrupted run.
        QTimer::singleShot(0, this, [this] { undo_->RestoreSavedRecords(); });
    }
}

} // namespace tvx
