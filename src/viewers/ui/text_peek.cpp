/*
 * Reads at most a byte limit from the start of a file and decodes it through DecodePeek as plain
 * text or rich text. The result goes into a read-only QTextEdit that is created on first use in
 * the image area's grid cell. ShowFirstLook reads the first-look amount and colours the marker to
 * show whether the file was cut. A click on a cut marker, or a Reload As entry, calls ReloadPeek,
 * which reads up to the maximum. SetSelected must come first, because these three read path_ and
 * size_. The context menu is built on first request, and its items are addressed by position:
 * copy, select all, separator, then the Reload As submenu.
 */
#include "viewers/ui/text_peek.h"

#include "viewers/peek_content.h"
#include "viewers/selection_summary.h"
#include "viewers/ui/rich_text_view.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QTextCharFormat>
#include <QTextEdit>

namespace tvx {

const QColor TTextPeek::kMarkerCut = QColor(255, 0, 0);
const QColor TTextPeek::kMarkerWhole = QColor(0, 128, 0);
const QColor TTextPeek::kMarkerMaximum = QColor(128, 0, 0);
const QColor TTextPeek::kMarkerNone = QColor(0, 0, 0);

namespace {

// Text ids passed to Localized, each with the English text beside it as the fallback.
constexpr int kTextCopy = 10760;
constexpr int kTextSelectAll = 10765;
constexpr int kTextReloadAs = 10770;
constexpr int kTextKorean = 10775;
constexpr int kTextJapanese = 10780;

struct ReloadEntry {
    int encoding;
    int textId;
    const char16_t* caption;
};
// The submenu's items follow this order, and ApplyMenuTexts pairs them by index. Entries with text
// id 0 show their caption as it stands.
constexpr ReloadEntry kReloadEntries[] = {
    {encoding::kAscii437, 0, u"ASCII [437]"}, {encoding::kAnsi949, kTextKorean, u"Korean [949]"},
    {encoding::kAnsi932, kTextJapanese, u"Japanese [932]"}, {encoding::kUtf7, 0, u"UTF-7"},
    {encoding::kUtf8, 0, u"UTF-8"},          {encoding::kUtf16Le, 0, u"UTF-16 LE"},
    {encoding::kUtf16Be, 0, u"UTF-16 BE"},
};

// The wait cursor for as long as a long read runs.
class WaitCursorWhile {
public:
    // The override cursor is set and restored in pairs, and only when asked for, so a short read
    // never changes the cursor.
    explicit WaitCursorWhile(bool on) : on_(on)
    {
        if (on_) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursorWhile()
    {
        if (on_) QApplication::restoreOverrideCursor();
    }
    WaitCursorWhile(const WaitCursorWhile&) = delete;
    WaitCursorWhile& operator=(const WaitCursorWhile&) = delete;

private:
    bool on_;
};

} // namespace

TTextPeek::TTextPeek(Wiring wiring, QObject* parent) : QObject(parent), w_(std::move(wiring))
{
    if (w_.marker) {
        w_.marker->setFrameShape(QFrame::NoFrame);
        w_.marker->setFixedSize(10, 10);
        w_.marker->setAutoFillBackground(true);
        w_.marker->installEventFilter(this);
    }
    // This runs even without a marker widget, so markerColor_ still starts as kMarkerNone.
    PaintMarker(kMarkerNone, false);
}

void TTextPeek::SetSelected(const QString& path, uint64_t size)
{
    path_ = path;
    size_ = size;
}

void TTextPeek::SetTextLookup(TextLookup lookup)
{
    w_.lookup = std::move(lookup);
    // A menu that has not been built yet gets its texts when BuildMenu runs.
    if (menu_) ApplyMenuTexts();
}

QString TTextPeek::Text(int id, const char16_t* innate) const
{
    return QString::fromStdU16String(Localized(w_.lookup, id, innate));
}

void TTextPeek::EnsureView()
{
    // The view is created once, parented to the area, and stays hidden until a peek shows it.
    if (view_) return;
    view_ = new QTextEdit(w_.area);
    view_->setObjectName(QStringLiteral("redPeek"));
    view_->setReadOnly(true);
    view_->setAcceptRichText(false);
    view_->setLineWrapMode(QTextEdit::WidgetWidth);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The Ignored policy keeps the text from making the area grow.
    view_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    view_->hide();
    connect(view_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PreparedMenu()->popup(view_->viewport()->mapToGlobal(at)); });
    // Over the picture, in the same cell.
    if (w_.areaLayout) w_.areaLayout->addWidget(view_, 0, 0);
}

bool TTextPeek::IsShowing() const { return view_ && !view_->isHidden(); }

void TTextPeek::ClearText()
{
    if (view_) view_->clear();
}

void TTextPeek::Clear()
{
    currentEncoding_ = encoding::kNone;
    if (w_.setStatus) w_.setStatus(QString());
    PaintMarker(kMarkerNone, false);
    if (view_) {
        view_->clear();
        view_->hide();
    }
}

bool TTextPeek::PeekText(const QString& path, int requested, int64_t limit)
{
    if (path.isEmpty()) return false;
    // The limit is capped at kPeekMaximum whatever the caller asks for.
    limit = std::min(limit, kPeekMaximum);
    std::optional<std::string> bytes;
    {
        // The inner block ends the wait cursor as soon as the read finishes, before decoding and
        // display.
        WaitCursorWhile wait(limit > kPeekWaitCursor);
        bytes = ReadPeekBytes(path.toStdU16String(), limit);
    }
    // An unreadable file clears and hides the peek.
    if (!bytes) {
        Clear();
        return false;
    }
    EnsureView();
    const PeekContent content = DecodePeek(*bytes, requested, defaultEncoding_);
    currentEncoding_ = content.encoding;

    // Repainting stays off while the document is replaced, so the old and new content never show
    // half mixed.
    view_->setUpdatesEnabled(false);
    if (content.richText) {
        view_->setAcceptRichText(true);
        // Rich text takes the area's font as its base, or the view's font when there is no area.
        FillTextDocument(*view_->document(), *content.richText, w_.area ? w_.area->font() : view_->font());
    } else {
        view_->setAcceptRichText(false);
        // Nothing of a Rich Text shown before carries over: plain text in the view's font.
        view_->document()->setDefaultFont(view_->font());
        view_->setCurrentCharFormat(QTextCharFormat());
        view_->setPlainText(QString::fromStdU16String(content.text));
    }
    view_->setUpdatesEnabled(true);

    if (w_.setStatus) {
        const std::u16string fullPath = path.toStdU16String();
        const std::u16string_view name = StatusFileName(fullPath);
        // Written as the encoding name in brackets, then " - " and the name returned by
        // StatusFileName.
        w_.setStatus(QStringLiteral("[") + QString::fromStdU16String(std::u16string(EncodingName(currentEncoding_))) +
                     QStringLiteral("] - ") + QString::fromStdU16String(std::u16string(name)));
    }
    return true;
}

bool TTextPeek::ShowFirstLook()
{
    if (!PeekText(path_, encoding::kUnknown, std::min<int64_t>(static_cast<int64_t>(size_), kPeekFirstLook)))
        return false;
    // A file no larger than the first look is shown whole. A longer one is cut, and its marker
    // gets the hand pointer because a click loads more.
    if (size_ <= static_cast<uint64_t>(kPeekFirstLook)) PaintMarker(kMarkerWhole, false);
    else PaintMarker(kMarkerCut, true);
    view_->show();
    return true;
}

bool TTextPeek::ReloadPeek(int encoding)
{
    // Reads the whole file up to the maximum, and paints the maximum colour when even that cut it.
    const auto limit = static_cast<int64_t>(std::min<uint64_t>(size_, kPeekMaximum));
    if (!PeekText(path_, encoding, limit)) return false;
    PaintMarker(size_ > static_cast<uint64_t>(kPeekMaximum) ? kMarkerMaximum : kMarkerWhole, false);
    view_->show();
    return true;
}

void TTextPeek::MarkerClicked()
{
    // Only a cut marker reacts to a click.
    if (path_.isEmpty() || markerColor_ != kMarkerCut || !view_) return;
    QTextCursor selection = view_->textCursor();
    const int anchor = selection.anchor();
    const int position = selection.position();
    if (!ReloadPeek(encoding::kUnknown)) return;
    // The selection saved before the reload is restored, clamped to the new text, because a
    // different decoding can shorten it. The end is characterCount() - 1 because the count
    // includes the document's closing paragraph separator. Example: an anchor at 500 in a text now
    // 300 characters long is placed at 300.
    QTextCursor restored(view_->document());
    const int end = view_->document()->characterCount() - 1;
    restored.setPosition(std::min(anchor, end));
    restored.setPosition(std::min(position, end), QTextCursor::KeepAnchor);
    view_->setTextCursor(restored);
    view_->ensureCursorVisible();
}

void TTextPeek::PaintMarker(const QColor& color, bool hand)
{
    markerColor_ = color;
    if (!w_.marker) return;
    QPalette palette = w_.marker->palette();
    // The marker fills its background from the Window role, which the constructor enabled with
    // auto-fill.
    palette.setColor(QPalette::Window, color);
    w_.marker->setPalette(palette);
    w_.marker->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool TTextPeek::eventFilter(QObject* watched, QEvent* event)
{
    // Left presses on the marker are consumed; everything else goes on to the base filter.
    if (watched == w_.marker && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        MarkerClicked();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TTextPeek::BuildMenu()
{
    // The menu is parented to the view. The order of the items added below fixes the indices used
    // in ApplyMenuTexts and PreparedMenu.
    menu_ = new QMenu(view_);
    menu_->setObjectName(QStringLiteral("mnpPeek"));
    QAction* copy = menu_->addAction(QString());
    copy->setObjectName(QStringLiteral("mniPeekCopy"));
    connect(copy, &QAction::triggered, view_, &QTextEdit::copy);
    QAction* selectAll = menu_->addAction(QString());
    selectAll->setObjectName(QStringLiteral("mniPeekSelectAll"));
    connect(selectAll, &QAction::triggered, view_, &QTextEdit::selectAll);
    menu_->addSeparator()->setObjectName(QStringLiteral("mniPeekSeparator"));
    QMenu* reload = menu_->addMenu(QString());
    reload->setObjectName(QStringLiteral("mnpReloadAs"));
    reload->menuAction()->setObjectName(QStringLiteral("mniReloadAs"));
    for (const ReloadEntry& entry : kReloadEntries) {
        QAction* a = reload->addAction(QString());
        a->setData(entry.encoding);
        // Each action captures its own encoding by value and reloads the selected file in it.
        connect(a, &QAction::triggered, this, [this, e = entry.encoding] { ReloadPeek(e); });
    }
    ApplyMenuTexts();
}

void TTextPeek::ApplyMenuTexts()
{
    const QList<QAction*> items = menu_->actions();
    items[0]->setText(Text(kTextCopy, u"Copy"));
    items[1]->setText(Text(kTextSelectAll, u"Select All"));
    // Index 3 is the Reload As submenu's action, because index 2 is the separator.
    QAction* reload = items[3];
    reload->setText(Text(kTextReloadAs, u"Reload As"));
    const QList<QAction*> entries = reload->menu()->actions();
    for (size_t i = 0; i < std::size(kReloadEntries); ++i) {
        const ReloadEntry& e = kReloadEntries[i];
        entries[static_cast<qsizetype>(i)]->setText(e.textId ? Text(e.textId, e.caption)
                                                              : QString::fromStdU16String(e.caption));
    }
}

QMenu* TTextPeek::PreparedMenu()
{
    EnsureView();
    if (!menu_) BuildMenu();
    const QList<QAction*> items = menu_->actions();
    // Copy is enabled only while text is selected. The separator and Reload As are hidden while
    // rich text is shown.
    items[0]->setEnabled(view_->textCursor().hasSelection());
    const bool rich = currentEncoding_ == encoding::kRichText;
    items[2]->setVisible(!rich);
    items[3]->setVisible(!rich);
    return menu_;
}

} // namespace tvx
