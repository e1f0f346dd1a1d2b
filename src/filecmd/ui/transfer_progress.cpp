#include "filecmd/ui/transfer_progress.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressDialog>

#include <algorithm>

namespace tvx {

namespace {
constexpr qint64 kEventsEveryMs = 50;
constexpr int kSteps = 1000;
constexpr int kMinWidth = 360;
constexpr int kCaptionRoom = 160;
} // namespace

TTransferProgress::TTransferProgress(QWidget* owner, const QString& caption, int delayMs)
    : owner_(owner), caption_(caption), delayMs_(delayMs)
{
    clock_.start();
}

TTransferProgress::~TTransferProgress() { delete dialog_; }

bool TTransferProgress::Update(const TransferProgress& progress)
{
    const qint64 now = clock_.elapsed();
    if (!dialog_ && now >= delayMs_) {
        dialog_ = new QProgressDialog(owner_);
        dialog_->setObjectName(QStringLiteral("frmTransferProgress"));
        dialog_->setWindowTitle(caption_);
        dialog_->setWindowModality(Qt::WindowModal);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->setMinimumDuration(0);
        dialog_->setRange(0, kSteps);
        // Wide enough for the window manager to show the whole caption beside its buttons.
        dialog_->setMinimumWidth(std::max(kMinWidth, dialog_->fontMetrics().horizontalAdvance(caption_) + kCaptionRoom));
        dialog_->show();
    }
    if (dialog_) {
        const double share = progress.totalBytes ? double(progress.doneBytes) / double(progress.totalBytes) : 0.0;
        dialog_->setValue(static_cast<int>(std::min(1.0, share) * kSteps));
        dialog_->setLabelText(QFileInfo(QString::fromStdU16String(progress.current)).fileName());
    }
    // The window repaints and the Cancel button answers while the job runs.
    if (lastEventsMs_ < 0 || now - lastEventsMs_ >= kEventsEveryMs || delayMs_ == 0) {
        lastEventsMs_ = now;
        // Until the modal dialog shows, the window takes no input that could start another job.
        QCoreApplication::processEvents(dialog_ ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    }
    return !(dialog_ && dialog_->wasCanceled());
}

} // namespace tvx
