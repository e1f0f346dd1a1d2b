#pragma once
// A progress dialog with Cancel for long rename and undo runs. Short runs show nothing.

#include "rename/rename_run.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>

namespace tvx {

class RunProgress {
public:
    // More rows than this get the dialog.
    static constexpr int kThreshold = 300;

    RunProgress(QWidget* parent, const QString& title, int total);
    ~RunProgress();
    RunProgress(const RunProgress&) = delete;
    RunProgress& operator=(const RunProgress&) = delete;

    // The callback for the run: false once Cancel was pressed.
    ProgressFn Callback();
    bool Cancelled() const { return cancelled_; }

private:
    bool Step(int done, int total);

    QPointer<QProgressDialog> dialog_;
    QElapsedTimer sinceUpdate_;
    bool cancelled_ = false;
};

} // namespace tvx
