#pragma once
// The rename commands of the main window in one place: the main window creates this
// object with its wiring, and the commands' actions are connected here.

#include "rename/ui/rename_state.h"
#include "rename/ui/rename_wiring.h"

#include <QObject>

namespace tvx {

class TPreviewController;
class TSingleRenameController;
class TUndoController;

class TRenameCommands : public QObject {
    Q_OBJECT
public:
    TRenameCommands(const RenameWiring& wiring, QObject* parent);

    TPreviewController& Preview() { return *preview_; }
    TUndoController& Undo() { return *undo_; }
    TSingleRenameController& Single() { return *single_; }
    RenameState& State() { return state_; }

private:
    RenameState state_;
    TPreviewController* preview_;
    TUndoController* undo_;
    TSingleRenameController* single_;
};

} // namespace tvx
