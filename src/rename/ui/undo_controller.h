#pragma once
// "Undo Multiple..." and "Undo Single...".

#include "rename/ui/rename_state.h"
#include "rename/ui/rename_wiring.h"

#include <QObject>

namespace tvx {

class TUndoController : public QObject {
    Q_OBJECT
public:
    TUndoController(const RenameWiring& wiring, RenameState& state, QObject* parent = nullptr);

    // The sender selects Undo Multiple or Undo Single.
    void atUndoExecutions(QAction* sender);
    // Enables the two commands by their records.
    void UpdateUndoCommands();
    // At start: settles an interrupted run or undo with the user and takes back the
    // saved records (a record made since is kept).
    void RestoreSavedRecords();

private:
    void UndoMultipleRun();
    void UndoSingleRun();

    RenameWiring w_;
    RenameState& state_;
};

} // namespace tvx
