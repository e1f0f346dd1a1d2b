/*
 * Shows a window-modal progress dialog only for runs of more than kThreshold rows, and hands the
 * run a callback that updates the dialog and reports Cancel.
 */
#include "rename/ui/run_progress.h"

#include <QCoreApplication>

namespace tvx {

RunProgress::RunProgress(QWidget* parent, const QString& title, int total)
{
    // For example, 300 rows show nothing and Step always returns true, while 301 rows get the
    // dialog.
    if (total <= kThreshold) return;
    dialog_ = new QProgressDialog(parent);
    dialog_->setObjectName(QStringLiteral("dlgRunProgress"));
    dialog_->setWindowTitle(title);
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setRange(0, total);
    dialog_->setMinimumDuration(0);
    // The dialog neither closes nor resets at the maximum, so it stays until the destructor
    // deletes it.
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setLabelText(QStringLiteral("0 of %1 done").arg(total));
    dialog_->show();
    sinceUpdate_.start();
    QCoreApplication::processEvents();
}

RunProgress::~RunProgress() { delete dialog_; }

ProgressFn RunProgress::Callback()
{
    return [this](int done, int total) { return Step(done, total); };
}

bool RunProgress::Step(int done, int total)
{
    if (!dialog_) return true;
    // Painting costs far more than a rename: update a few times a second only.
    if (done == total || sinceUpdate_.elapsed() >= 40) {
        dialog_->setValue(done);
        dialog_->setLabelText(QStringLiteral("%1 of %2 done").arg(done).arg(total));
        QCoreApplication::processEvents();
        sinceUpdate_.restart();
    }
    // Checked again because processEvents can let the dialog be destroyed, which nulls the
    // QPointer. Once set, cancelled_ never goes back to false.
    if (dialog_ && dialog_->wasCanceled()) cancelled_ = true;
    return !cancelled_;
}

} // namespace tvx
