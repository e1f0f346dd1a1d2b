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

    // The entry an in-place edit was made on, taken when the edit ended.
    struct EditedEntry {
        int index = -1;
        QString name;
        QString folder;
    };
    // The candidate list's in-place edit of `entry` ended with `text`.
    void CandidateEdited(const EditedEntry& entry, const QString& text);

private:
    // Whether the list still shows the entry in its folder.
    bool StillListed(const EditedEntry& entry) const;

    RenameWiring w_;
    RenameState& state_;
    TPreviewController& preview_;
};

} // namespace tvx
