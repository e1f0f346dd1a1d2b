/*
 * Keeps the From and To combo texts in step with the commands around them. Every edit of either
 * combo runs FromToChanged: an edit to From enables or disables the range combo, and an edit to To
 * checks at once for characters no name may hold. Clear Text empties the texts and returns focus
 * to the widget that had it when the mouse entered the button, which the event filter records.
 */
#include "app/from_to_texts.h"

#include "app/action_registry.h"
#include "app/page_switcher.h"
#include "rename/rename_texts.h"
#include "text/text_helpers.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace tvx {

namespace {

// Focus goes only to a widget that is shown, enabled and accepts focus; null is refused.
bool CanTakeFocus(const QWidget* widget)
{
    return widget && widget->isVisible() && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus;
}

void FocusIfPossible(QWidget* widget)
{
    if (CanTakeFocus(widget)) widget->setFocus(Qt::OtherFocusReason);
}

} // namespace

// The text is the intro followed by the forbidden characters themselves.
Message ForbiddenCharsMessage(const std::u16string& caption, int captionId)
{
    Message m;
    m.text = rename_text::kForbiddenIntro;
    m.text += kForbiddenNameChars;
    m.caption = caption;
    m.captionId = captionId;
    m.textId = rename_text::kForbiddenId;
    m.icon = MsgIcon::Warning;
    m.buttons = kMbOk;
    return m;
}

FromToTexts::FromToTexts(RenamePageControls& controls, ActionRegistry& actions, const PageSwitcher& pages,
                         QObject* parent)
    : QObject(parent), c_(controls), actions_(actions), pages_(pages)
{
    connect(c_.cbxFrom, &QComboBox::editTextChanged, this, [this] { FromToChanged(true); });
    connect(c_.cbxTo, &QComboBox::editTextChanged, this, [this] { FromToChanged(false); });
    connect(actions_.Get(QStringLiteral("atClearText")), &QAction::triggered, this, &FromToTexts::ClearText);
    connect(c_.btnExchange, &QToolButton::clicked, this, &FromToTexts::Exchange);
    c_.btnClearText->installEventFilter(this);
    // Both texts start empty, so Clear Text and the range combo start disabled.
    actions_.SetEnabled(QStringLiteral("atClearText"), false);
    c_.cbxRange->setEnabled(false);
}

bool FromToTexts::CheckForbiddenChars(const QString& text, const QString& caption, int captionId)
{
    if (!HasInvalidNameChars(text.toStdU16String())) return false;
    ShowMessage(ForbiddenCharsMessage(caption.toStdU16String(), captionId));
    return true;
}

void FromToTexts::FromToChanged(bool fromEdited)
{
    const QString from = c_.cbxFrom->currentText();
    const QString to = c_.cbxTo->currentText();
    // Clear Text is enabled while either text is non-empty.
    actions_.SetEnabled(QStringLiteral("atClearText"), !from.isEmpty() || !to.isEmpty());
    if (fromEdited) {
        // On the first condition page the range stays disabled even with a From text.
        c_.cbxRange->setEnabled(!from.isEmpty() && pages_.ShownPage() != kPageCond1);
    } else if (CheckForbiddenChars(to, c_.lblTo->text(), 3105)) {
        FocusIfPossible(c_.cbxTo);
    }
}

void FromToTexts::ClearText()
{
    // On the first condition page the From text is kept.
    if (pages_.ShownPage() != kPageCond1) c_.cbxFrom->setEditText(QString());
    c_.cbxTo->setEditText(QString());
    // The setEditText calls above already ran FromToChanged; this disables Clear Text even when
    // the From text was kept.
    actions_.SetEnabled(QStringLiteral("atClearText"), false);
    FocusIfPossible(focusBeforeClear_);
}

void FromToTexts::Exchange()
{
    // From is saved before it is overwritten; each setEditText triggers FromToChanged, so the new
    // To text is checked too.
    const QString from = c_.cbxFrom->currentText();
    c_.cbxFrom->setEditText(c_.cbxTo->currentText());
    c_.cbxTo->setEditText(from);
}

bool FromToTexts::eventFilter(QObject* watched, QEvent* event)
{
    // Clear Text gives the focus back to where it was before the mouse came to the button.
    if (watched == c_.btnClearText && event->type() == QEvent::Enter)
        focusBeforeClear_ = QApplication::focusWidget();
    // The event is never consumed; the button handles it as usual.
    return QObject::eventFilter(watched, event);
}

} // namespace tvx
