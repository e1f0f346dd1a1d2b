#pragma once
// "Rename &This Only..." and the in-place name edit of the candidate list.

#include "rename/ui/rename_state.h"
#include "rename/ui/rename_wiring.h"

#include <QObject>

namespace tvx {

class TPreviewController;

class TSingleRenameController : public QObject {
    Q_OBJECT
public:
    TSingleRenameController(const RenameWiring& wiring, RenameState& state, TPreviewController& preview,
                            QObject* parent = nullptr);

    void atRenameThisOnlyExecute();
    // The candidate list's in-place edit ended with `text` for the entry at `index`.
    void CandidateEdited(int index, const QString& text);

private:
    RenameWiring w_;
    RenameState& state_;
    TPreviewController& preview_;
};

} // namespace tvx
