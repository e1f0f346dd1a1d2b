#pragma once
// The progress of a copy or move with its Cancel button. It shows only when the job
// runs longer than the delay, and keeps the window painting while the job runs.

#include "filecmd/transfer.h"

#include <QElapsedTimer>
#include <QPointer>

class QProgressDialog;
class QWidget;

namespace tvx {

class TTransferProgress {
public:
    TTransferProgress(QWidget* owner, const QString& caption, int delayMs);
    ~TTransferProgress();
    TTransferProgress(const TTransferProgress&) = delete;
    TTransferProgress& operator=(const TTransferProgress&) = delete;

    // False once the user pressed Cancel.
    bool Update(const TransferProgress& progress);

private:
    QWidget* owner_;
    QString caption_;
    int delayMs_;
    QElapsedTimer clock_;
    qint64 lastEventsMs_ = -1;
    QPointer<QProgressDialog> dialog_;
};

} // namespace tvx
