/*
 * Asks the user for one line of text through a small dialog that holds a label, an edit and OK and
 * Cancel buttons. TextAsker creates TfrmMyQuery on first use and reuses it for every question.
 * Each ask fills in the caption, label and starting text, and runs the prepare hook. It then
 * widens the dialog for the prompt, places it, runs it modally and keeps its final position for
 * the next ask.
 */
#include "app/query_dialog.h"

#include "app/title_bar/title_bar_frame.h"
#include "app/window_helpers.h"

#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace tvx {

TfrmMyQuery::TfrmMyQuery(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmMyQuery"));
    auto* layout = new QVBoxLayout(this);
    lblInput_ = new QLabel(QStringLiteral("Input :"), this);
    lblInput_->setObjectName(QStringLiteral("lblInput"));
    leInput_ = new QLineEdit(this);
    leInput_->setObjectName(QStringLiteral("leInput"));
    lblInput_->setBuddy(leInput_);
    auto* bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    btnOk_ = new QPushButton(QStringLiteral("&OK"), this);
    btnOk_->setObjectName(QStringLiteral("btnOk"));
    btnOk_->setDefault(true);
    btnCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOk_, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    buttons->addWidget(btnOk_);
    buttons->addWidget(btnCancel_);
    buttons->addStretch(1);
    layout->addWidget(lblInput_);
    layout->addWidget(leInput_);
    layout->addStretch(1);
    layout->addWidget(bevel);
    layout->addLayout(buttons);

    resize(kDesignWidth, kDesignHeight);
    // Only the width can change: the height is fixed, and the width never drops below three OK
    // buttons.
    setFixedHeight(kDesignHeight);
    setMinimumWidth(3 * btnOk_->sizeHint().width());
    AttachDialogTitleBar(this, owner);
}

void TfrmMyQuery::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (parentWidget()) setFont(parentWidget()->window()->font());
    leInput_->setFocus();
    PlacePointerOnControl(btnOk_);
}

bool TextAsker::AskText(const QString& caption, const QString& label, QString& value, bool stayOnTop)
{
    if (!dialog_) dialog_ = new TfrmMyQuery(owner_);
    dialog_->lblInput()->setText(label);
    dialog_->setWindowTitle(caption);
    dialog_->leInput()->setText(value);
    dialog_->setWindowFlag(Qt::WindowStaysOnTopHint, stayOnTop);
    if (prepare) prepare(dialog_);
    // A long prompt widens the dialog (up to the screen) rather than being cut off.
    const QRect screen = dialog_->screen() ? dialog_->screen()->availableGeometry() : QRect();
    // The dialog never gets narrower than it is now. Example: a hint of 700 on a 1920-wide screen
    // widens a 488-wide dialog to 700, while a hint wider than the screen is capped at the screen
    // width.
    const int wanted = std::min(dialog_->minimumSizeHint().width(), screen.isValid() ? screen.width() : INT_MAX);
    if (wanted > dialog_->width()) dialog_->resize(wanted, dialog_->height());
    // Only x is tested, so storedPos is consulted just until a place is known.
    if (lastPos_.x() < 0 && storedPos) lastPos_ = storedPos();
    if (lastPos_.x() < 0) CenterOnScreen(dialog_);
    else dialog_->move(lastPos_);

    // The pointer is put back where it was before the question, whatever happened to it while the
    // dialog was shown.
    const QPoint pointer = QCursor::pos();
    const bool ok = dialog_->exec() == QDialog::Accepted;
    lastPos_ = dialog_->pos();
    QCursor::setPos(pointer);
    if (ok) value = dialog_->leInput()->text();
    return ok;
}

} // namespace tvx
