#pragma once
// The question for a name that is taken in the destination: replace, skip, keep both
// (the copy gets a new name), cancel, and whether the answer holds for the rest.

#include "filecmd/transfer.h"
#include "rename/rename_texts.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace tvx {

class TConflictDialog : public QDialog {
    Q_OBJECT
public:
    TConflictDialog(QWidget* owner, const ConflictQuestion& question, const TextLookup& lookup);
    ConflictAnswer Answer() const;

    QPushButton* btnReplace = nullptr;
    QPushButton* btnSkip = nullptr;
    QPushButton* btnKeepBoth = nullptr;
    QPushButton* btnCancel = nullptr;
    QCheckBox* chkApplyToAll = nullptr;

private:
    ConflictChoice choice_ = ConflictChoice::Cancel;
};

// Shows the question and waits for its answer; closing the window cancels.
ConflictAnswer AskConflict(QWidget* owner, const ConflictQuestion& question, const TextLookup& lookup);

} // namespace tvx
