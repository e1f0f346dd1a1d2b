/*
 * Shows messages either in the platform's QMessageBox or in its own TfrmMessage dialog, and turns
 * the pressed button into one of the kId answer codes. MessageDialog picks the plain box when
 * neither translation nor stay-on-top is asked for; otherwise it builds a TfrmMessage, places it
 * at the state's last position or centres it, and uses state.lookup to translate the button
 * captions. MessageDialogLoc swaps in translated text and caption for positive ids, and
 * GuiMessageSink::Show turns a Message into a request, filling the translated text's arguments
 * itself first. After either dialog, the mouse pointer is put back where it was, since TfrmMessage
 * moves it onto a button when it is shown.
 */
#include "app/message_dialog.h"

#include "app/title_bar/title_bar_frame.h"
#include "app/window_helpers.h"
#include "lang/text_format.h"

#include <QApplication>
#include <algorithm>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace tvx {

namespace {

// Text with more than 8 line feeds, or 451 or more characters, is shown in the scrolling memo
// instead of the label.
constexpr int kMemoLineFeeds = 8;
constexpr int kMemoLength = 451;
constexpr int kIconWidth = 72;

// Kinds 0 to 3 map to critical, information, question and warning, the same numbering KindIcon
// uses; any other kind shows no icon.
QMessageBox::Icon BoxIcon(int kind)
{
    switch (kind) {
    case 0: return QMessageBox::Critical;
    case 1: return QMessageBox::Information;
    case 2: return QMessageBox::Question;
    case 3: return QMessageBox::Warning;
    default: return QMessageBox::NoIcon;
    }
}

// An unknown button code gets a single OK button.
QMessageBox::StandardButtons BoxButtons(int buttons)
{
    switch (buttons) {
    case kMbOkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case kMbAbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case kMbYesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case kMbYesNo: return QMessageBox::Yes | QMessageBox::No;
    case kMbRetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    default: return QMessageBox::Ok;
    }
}

// QMessageBox::exec returns the standard button pressed; anything not listed here, such as
// NoButton, gets SafeAnswer for the button set.
int AnswerOf(int standardButton, int buttons)
{
    switch (standardButton) {
    case QMessageBox::Ok: return kIdOk;
    case QMessageBox::Cancel: return kIdCancel;
    case QMessageBox::Abort: return kIdAbort;
    case QMessageBox::Retry: return kIdRetry;
    case QMessageBox::Ignore: return kIdIgnore;
    case QMessageBox::Yes: return kIdYes;
    case QMessageBox::No: return kIdNo;
    default: return SafeAnswer(buttons);
    }
}

int SystemMessageBox(QWidget* owner, const MessageRequest& r)
{
    QMessageBox box(BoxIcon(r.iconKind), r.caption, r.text, BoxButtons(r.buttons), owner);
    box.setObjectName(QStringLiteral("systemMessageBox"));
    // Plain text format keeps markup in the message from being rendered as rich text.
    box.setTextFormat(Qt::PlainText);
    return AnswerOf(box.exec(), r.buttons);
}

QIcon KindIcon(int kind)
{
    QStyle* style = QApplication::style();
    switch (kind) {
    case 0: return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case 1: return style->standardIcon(QStyle::SP_MessageBoxInformation);
    case 2: return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    case 3: return style->standardIcon(QStyle::SP_MessageBoxWarning);
    default: return {};
    }
}

void PaintWhite(QWidget* widget)
{
    // The message area and the memo are always white with black text, whatever the application
    // palette.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    widget->setPalette(palette);
}

} // namespace

QString TrimCaptionEnd(const QString& caption)
{
    // Trailing ASCII and CJK full stops, commas and the middle dot are cut, but at least one
    // character is kept: "Done.." becomes "Done", and "." stays ".".
    static const QString kTrimmed = QStringLiteral(".,\u3001\u3002\u30FB\uFF0E\uFF0C");
    qsizetype end = caption.size();
    while (end > 1 && kTrimmed.contains(caption[end - 1])) --end;
    return caption.left(end);
}

bool ShowsInMemo(const QString& text)
{
    return text.count(QLatin1Char('\n')) > kMemoLineFeeds || text.size() >= kMemoLength;
}

TfrmMessage::TfrmMessage(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmMessage"));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("pnlMessageArea"));
    PaintWhite(area);
    auto* areaLayout = new QHBoxLayout(area);
    areaLayout->setContentsMargins(0, 8, 12, 8);
    img_ = new QLabel(area);
    img_->setObjectName(QStringLiteral("img"));
    img_->setFixedWidth(kIconWidth);
    img_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* messageColumn = new QVBoxLayout;
    shpTop_ = new QWidget(area);
    shpTop_->setObjectName(QStringLiteral("shpTop"));
    shpTop_->setFixedHeight(4);
    lblMessage_ = new QLabel(area);
    lblMessage_->setObjectName(QStringLiteral("lblMessage"));
    lblMessage_->setWordWrap(true);
    lblMessage_->setTextFormat(Qt::PlainText);
    lblMessage_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblMessage_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    memMessage_ = new QPlainTextEdit(area);
    memMessage_->setObjectName(QStringLiteral("memMessage"));
    memMessage_->setReadOnly(true);
    memMessage_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PaintWhite(memMessage_);
    QFont messageFont = font();
    messageFont.setPointSize(9);
    lblMessage_->setFont(messageFont);
    memMessage_->setFont(messageFont);
    messageColumn->addWidget(shpTop_);
    messageColumn->addWidget(lblMessage_, 1);
    messageColumn->addWidget(memMessage_, 1);
    areaLayout->addWidget(img_);
    areaLayout->addLayout(messageColumn, 1);
    layout->addWidget(area, 1);

    pnlBottom_ = new QWidget(this);
    pnlBottom_->setObjectName(QStringLiteral("pnlBottom"));
    auto* row = new QHBoxLayout(pnlBottom_);
    row->setSpacing(8); // the visible buttons form one centred row
    row->addStretch(1);
    btnYesOk_ = Button("btnYesOk", 0);
    btnYesToAll_ = Button("btnYesToAll", 2220);
    btnNo_ = Button("btnNo", 2230);
    btnNoToAll_ = Button("btnNoToAll", 2225);
    btnCancel_ = Button("btnCancel", 2235);
    btnNo_->setText(QStringLiteral("&No"));
    btnCancel_->setText(QStringLiteral("Cancel"));
    btnYesToAll_->setText(QStringLiteral("Yes To &All"));
    btnNoToAll_->setText(QStringLiteral("No To A&ll"));
    for (QPushButton* b : {btnYesOk_, btnYesToAll_, btnNo_, btnNoToAll_, btnCancel_}) row->addWidget(b);
    row->addStretch(1);
    layout->addWidget(pnlBottom_);

    btnYesOk_->setDefault(true);
    // One button serves as both Yes and OK: SetupButtons sets firstResult_, and the button closes
    // the dialog with it.
    connect(btnYesOk_, &QPushButton::clicked, this, [this] { done(firstResult_); });
    connect(btnNo_, &QPushButton::clicked, this, [this] { done(kIdNo); });
    connect(btnCancel_, &QPushButton::clicked, this, [this] { done(kIdCancel); });
    setMinimumSize(kDesignWidth, kDesignHeight);
    resize(kDesignWidth, kDesignHeight);
    AttachDialogTitleBar(this, owner);
}

// Every button starts hidden and disabled until SetupButtons shows it; a tag of 0 stores no
// property, which is why the first button gets its caption from yesCaption_ or okCaption_ instead
// of a lookup.
QPushButton* TfrmMessage::Button(const char* name, int tag)
{
    auto* button = new QPushButton(pnlBottom_);
    button->setObjectName(QString::fromLatin1(name));
    if (tag) button->setProperty("tag", tag);
    button->setAutoDefault(false);
    button->hide();
    button->setEnabled(false);
    return button;
}

void TfrmMessage::SetupButtons(int buttons)
{
    auto show = [](QPushButton* b) {
        b->show();
        b->setEnabled(true);
    };
    // kMbYesNoCancel shows Yes, No and Cancel, kMbOkCancel shows OK and Cancel, and any other
    // code, kMbAbortRetryIgnore included, shows OK alone.
    const bool yes = buttons == kMbYesNo || buttons == kMbYesNoCancel;
    firstResult_ = yes ? kIdYes : kIdOk;
    btnYesOk_->setText(yes ? yesCaption_ : okCaption_);
    btnYesOk_->setIcon(style()->standardIcon(yes ? QStyle::SP_DialogYesButton : QStyle::SP_DialogOkButton));
    show(btnYesOk_);
    if (yes) show(btnNo_);
    if (buttons == kMbYesNoCancel || buttons == kMbOkCancel) show(btnCancel_);
}

void TfrmMessage::Setup(const QString& text, const QString& caption, int buttons, int iconKind,
                        int height, bool stayOnTop)
{
    setWindowTitle(caption);
    SetupButtons(buttons);
    const QIcon icon = KindIcon(iconKind);
    if (icon.isNull()) img_->clear();
    else img_->setPixmap(icon.pixmap(32, 32));

    const bool memo = ShowsInMemo(text);
    lblMessage_->setVisible(!memo);
    shpTop_->setVisible(memo);
    memMessage_->setVisible(memo);
    if (memo) memMessage_->setPlainText(text);
    else lblMessage_->setText(text);

    // A positive height can only make the dialog taller than the design height: 100 gives
    // kDesignHeight, and the width stays the same.
    if (height > 0) resize(width(), std::max(height, kDesignHeight));
    setWindowFlag(Qt::WindowStaysOnTopHint, stayOnTop);
}

void TfrmMessage::TranslateButtons(const StringLookup& lookup)
{
    // Without a lookup every caption stays in English, and a missing id keeps its current caption;
    // firstResult_ chooses the Yes or OK caption, so SetupButtons must have run first, as it does
    // in MessageDialog.
    if (!lookup) return;
    if (auto yes = lookup(2210)) yesCaption_ = *yes;
    if (auto ok = lookup(2215)) okCaption_ = *ok;
    btnYesOk_->setText(firstResult_ == kIdYes ? yesCaption_ : okCaption_);
    for (QPushButton* b : {btnYesToAll_, btnNoToAll_, btnNo_, btnCancel_})
        if (auto text = lookup(b->property("tag").toInt())) b->setText(*text);
}

// Escape or the title bar's close button answers kIdCancel even when no Cancel button is shown.
void TfrmMessage::reject() { done(kIdCancel); }

void TfrmMessage::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The pointer goes to the first visible button in this order, so with Yes, No and Cancel it
    // lands on Cancel, and with OK alone it lands on OK.
    for (QPushButton* b : {btnCancel_, btnNoToAll_, btnNo_, btnYesOk_}) {
        if (!b->isHidden()) {
            PlacePointerOnControl(b);
            break;
        }
    }
}

int MessageDialog(QWidget* owner, const MessageRequest& request, MessageDialogState& state)
{
    const QPoint pointer = QCursor::pos();
    int result;
    // Only the custom dialog can be translated or stay on top; when neither is asked for, the
    // platform box is enough.
    if (!request.translate && !request.stayOnTop) {
        result = SystemMessageBox(owner, request);
    } else {
        TfrmMessage dialog(owner);
        dialog.Setup(request.text, TrimCaptionEnd(request.caption), request.buttons, request.iconKind,
                     request.height, request.stayOnTop);
        if (owner) dialog.setFont(owner->window()->font());
        // A negative x means no earlier dialog, so the dialog is centred; afterwards its position
        // is stored, and the next one opens in the same place.
        if (state.lastPos.x() < 0) CenterOnScreen(&dialog);
        else dialog.move(state.lastPos);
        if (request.translate) dialog.TranslateButtons(state.lookup);
        result = dialog.exec();
        state.lastPos = dialog.pos();
    }
    QCursor::setPos(pointer);
    return result;
}

int MessageDialogLoc(QWidget* owner, MessageRequest request, int captionId, int textId,
                     MessageDialogState& state)
{
    // Only positive ids are looked up, and a missing translation keeps the request's own text or
    // caption.
    if (state.lookup) {
        if (textId > 0)
            if (auto text = state.lookup(textId)) request.text = *text;
        if (captionId > 0)
            if (auto caption = state.lookup(captionId)) request.caption = TrimCaptionEnd(*caption);
    }
    return MessageDialog(owner, request, state);
}

int GuiMessageSink::Show(const Message& message)
{
    MessageRequest request;
    request.text = QString::fromStdU16String(message.text);
    request.caption = QString::fromStdU16String(message.caption);
    request.height = message.height;
    request.iconKind = static_cast<int>(message.icon);
    request.buttons = message.buttons;
    // Unset callbacks count as false, which sends the message to the platform box unless the other
    // one is set.
    request.translate = translate && translate();
    request.stayOnTop = stayOnTop && stayOnTop();
    int textId = message.textId;
    // The formatted translation replaces the text, and the id is then zeroed so MessageDialogLoc
    // cannot replace it with the unformatted string; if the lookup or the formatting fails, the
    // message's own text stays.
    if (textId > 0 && !message.textArgs.empty()) {
        // The lookup below would show the translation with its places unfilled.
        QStringList args;
        for (const std::u16string& arg : message.textArgs) args << QString::fromStdU16String(arg);
        if (state.lookup)
            if (auto translated = state.lookup(textId))
                if (auto text = FormatTextArgs(*translated, args)) request.text = *text;
        textId = 0;
    }
    return MessageDialogLoc(owner_, request, message.captionId, textId, state);
}

} // namespace tvx
