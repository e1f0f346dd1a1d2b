/*
 * Shows the candidate list in two views, a detail tree and a list view for the icon and list
 * styles, that share one model and one selection model inside a stacked layout, so switching style
 * keeps the chosen row. A fill reads the folder through CandidateFill in steps, under a wait
 * cursor and a progress dialog that shows up after a delay and keeps the window painting; a
 * request for another fill during a fill makes the running fill start over. The chosen row is the
 * current row while it is selected. Keys on either view go through an event filter to Activate and
 * Delist.
 */
#include "browse/ui/file_list_view.h"

#include "browse/ui/name_edit_delegate.h"
#include "text/message_sink.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QProgressDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QStackedLayout>
#include <QTreeView>

namespace tvx {

namespace {

// Starting widths in pixels of the detail columns, in column order.
constexpr int kColumnWidths[kColumnCount] = {150, 70, 90, 150};
// Colour of the count label while the list has rows; the next is its colour when empty.
const QColor kCountColour(45, 109, 125);
const QColor kNoCountColour(128, 0, 0);

// Information box titled with the list's caption; the numeric id travels with the text.
void ShowListMessage(const char16_t* text, int textId)
{
    Message message;
    message.text = text;
    message.caption = u"Delist Rename Candidate";
    message.captionId = 6139;
    message.textId = textId;
    message.icon = MsgIcon::Information;
    ShowMessage(message);
}

// Steps of a fill between two looks at the clock: a few milliseconds of work.
constexpr int kFillStep = 2048;
// Smallest gap between two progress updates, each of which processes events.
constexpr qint64 kProgressEveryMs = 60;

// The progress of a long fill: a window-modal dialog with the count found so far, so the
// window repaints while the user can do nothing else with it but cancel (when allowed).
class FillProgress {
public:
    // The clock starts at construction, so `delayMs` is counted from the start of the fill.
    FillProgress(QWidget* owner, bool cancellable, int delayMs)
        : owner_(owner), cancellable_(cancellable), delayMs_(delayMs)
    {
        clock_.start();
    }
    // The dialog lives only as long as the fill; it closes when this object goes out of scope.
    ~FillProgress() { delete dialog_; }
    FillProgress(const FillProgress&) = delete;
    FillProgress& operator=(const FillProgress&) = delete;

    // False when the user cancelled.
    bool Update(int found)
    {
        const qint64 now = clock_.elapsed();
        // Example with a 500 ms delay: at 300 ms nothing happens; at 520 ms the dialog appears and
        // shownAt_ becomes 520; at 550 ms it is skipped; at 590 ms it updates. shownAt_ starts at
        // -60 so the first check after the delay always passes.
        if (now < delayMs_ || now - shownAt_ < kProgressEveryMs) return true;
        if (!dialog_) Show();
        shownAt_ = now;
        dialog_->setLabelText(QStringLiteral("Reading the folder...\n%1 candidate(s) found").arg(QLocale().toString(found)));
        // While the dialog is up it keeps the user's input from the window; should it be
        // closed anyway, the window only repaints.
        QCoreApplication::processEvents(dialog_->isVisible() ? QEventLoop::AllEvents
                                                             : QEventLoop::ExcludeUserInputEvents);
        // The cancel state counts only for cancellable fills.
        return !(cancellable_ && dialog_->wasCanceled());
    }

private:
    void Show()
    {
        dialog_ = new QProgressDialog(owner_);
        dialog_->setObjectName(QStringLiteral("dlgFillProgress"));
        dialog_->setWindowTitle(QStringLiteral("Reading Folder"));
        dialog_->setWindowModality(Qt::WindowModal);
        // A range of 0 to 0 makes the dialog a busy indicator.
        dialog_->setRange(0, 0); // the total is known only at the end
        dialog_->setMinimumDuration(0);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        // Non-cancellable fills show no cancel button.
        if (!cancellable_) dialog_->setCancelButton(nullptr);
        dialog_->show();
    }

    QWidget* owner_;
    bool cancellable_;
    int delayMs_;
    QElapsedTimer clock_;
    qint64 shownAt_ = -kProgressEveryMs;
    QProgressDialog* dialog_ = nullptr;
};

class WaitCursor {
public:
    // Sets the busy cursor for the object's lifetime; each construction is matched by one restore.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

TNrvFileListViewW::TNrvFileListViewW(QWidget* parent)
    : QWidget(parent), model_(new TCandidateModel(list_, this)),
      selection_(new QItemSelectionModel(model_, this)), stack_(new QStackedLayout(this)),
      detail_(new QTreeView(this)), icons_(new QListView(this))
{
    setObjectName(QStringLiteral("flb"));
    setMinimumHeight(10);
    stack_->setContentsMargins(0, 0, 0, 0);
    SetUpDetailView();
    SetUpIconView();
    stack_->addWidget(detail_);
    stack_->addWidget(icons_);
    stack_->setCurrentWidget(detail_);
    connect(model_, &TCandidateModel::captionEdited, this, &TNrvFileListViewW::captionEdited);
    connect(selection_, &QItemSelectionModel::selectionChanged, this,
            [this] { Q_EMIT chosenChanged(ChosenIndex()); });
    setFocusProxy(detail_);
}

// The views and the model read the rows: they go before the rows do.
TNrvFileListViewW::~TNrvFileListViewW()
{
    delete detail_;
    delete icons_;
    delete selection_;
    delete model_;
}

void TNrvFileListViewW::SetUpDetailView()
{
    detail_->setObjectName(QStringLiteral("flbDetail"));
    detail_->setModel(model_);
    detail_->setSelectionModel(selection_);
    detail_->setRootIsDecorated(false);
    detail_->setItemsExpandable(false);
    detail_->setUniformRowHeights(true);
    detail_->setAllColumnsShowFocus(true);
    detail_->setSortingEnabled(false);
    QHeaderView* header = detail_->header();
    header->setStretchLastSection(false);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(false);
    header->setSectionsMovable(false);
    // One width per column, by index into kColumnWidths.
    for (int column = 0; column < kColumnCount; ++column) header->resizeSection(column, kColumnWidths[column]);
    connect(header, &QHeaderView::sectionClicked, this, &TNrvFileListViewW::ColClick);
    WireView(detail_);
}

void TNrvFileListViewW::SetUpIconView()
{
    icons_->setObjectName(QStringLiteral("flbIcons"));
    icons_->setModel(model_);
    icons_->setSelectionModel(selection_);
    icons_->setModelColumn(kColName);
    icons_->setUniformItemSizes(true);
    // The list view lays out 500 items per batch, so very long lists do not block the window while
    // laid out.
    icons_->setLayoutMode(QListView::Batched);
    icons_->setBatchSize(500);
    icons_->setResizeMode(QListView::Adjust);
    icons_->setMovement(QListView::Static);
    icons_->setWrapping(true);
    WireView(icons_);
}

void TNrvFileListViewW::WireView(QAbstractItemView* view)
{
    // Shared by both views: single row selection, editing by a click on the selected item, and the
    // filter that routes their keys to eventFilter.
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The key that starts an edit is the window's shortcut (F2 unless the user chose another).
    view->setEditTriggers(QAbstractItemView::SelectedClicked);
    view->setItemDelegate(new NameEditDelegate(view));
    view->setTextElideMode(Qt::ElideRight);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    view->installEventFilter(this);
    connect(view, &QAbstractItemView::doubleClicked, this, [this] { Activate(); });
    connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint& at) {
        // No menu is shown until SetPopupMenu has given one.
        if (popup_) popup_->popup(view->viewport()->mapToGlobal(at));
    });
}

// Folder, filter and mode -----------------------------------------------------------

bool TNrvFileListViewW::SetDirectory(const QString& path)
{
    // Outcomes: Unchanged counts as done with no signal; Refused fails; Cleared empties the model;
    // Changed fills cancellably, and a cancel puts the old directory back and returns false so the
    // caller can roll back too.
    cancelled_ = false;
    const QString shown = list_.Directory();
    switch (list_.ChangeDirectory(path)) {
    case DirectoryChange::Unchanged: return true;
    case DirectoryChange::Refused: return false;
    case DirectoryChange::Cleared:
        model_->Rebuild([] {});
        AfterRowsChanged();
        break;
    case DirectoryChange::Changed:
        if (!RefillItems(true)) {
            list_.RestoreDirectory(shown);
            cancelled_ = true;
            return false;
        }
        break;
    }
    // Emitted only after a clear or a completed fill.
    Q_EMIT directoryChanged(list_.Directory());
    return true;
}

void TNrvFileListViewW::SetFilter(const QString& pattern)
{
    if (list_.ChangeFilter(pattern)) RefillItems();
}

void TNrvFileListViewW::SetDirMode(bool on)
{
    if (list_.ChangeDirectoryMode(on)) RefillItems();
}

bool TNrvFileListViewW::RefillItems(bool cancellable)
{
    // With no directory, or while fills are suppressed, nothing is read and the call counts as
    // done.
    if (list_.Directory().isEmpty() || fillSuppressed_) return true;
    if (filling_) {
        // Something run while the window repainted changed what to list.
        refillAgain_ = true;
        return true;
    }
    filling_ = true;
    bool finished = false;
    {
        WaitCursor wait;
        FillProgress progress(this, cancellable, progressDelayMs_);
        do {
            refillAgain_ = false;
            CandidateFill fill(list_);
            bool cancelled = false;
            // Each round reads up to kFillStep entries; Step returning true ends the reading, and
            // a new request ends it early.
            while (!fill.Step(kFillStep) && !refillAgain_) {
                if (!progress.Update(fill.Found())) {
                    cancelled = true;
                    break;
                }
            }
            // On cancel the model keeps its old rows and the method returns false.
            if (cancelled) break;
            if (refillAgain_) continue;
            // The model is rebuilt with the fill's result only when a fill ran to its end.
            model_->Rebuild([&fill] { fill.Finish(); });
            finished = true;
            ++fillCount_;
        } while (refillAgain_);
    }
    // Cleared after the progress dialog and wait cursor are gone, so a refill asked for from here
    // on runs normally.
    filling_ = false;
    if (finished) AfterRowsChanged();
    return finished;
}

void TNrvFileListViewW::RefillKeepSelection()
{
    int index = ChosenIndex();
    // Remembered by caption, because rows may move or vanish in the refill.
    QString caption = index >= 0 ? ItemAt(index) : QString();
    RefillItems();
    index = std::min(index, ItemCount() - 1);
    // When a row was chosen, its position comes from the caption alone; only a non-negative result
    // is selected.
    if (!caption.isNull()) index = FindCaption(caption);
    if (index >= 0) SetChosenIndex(index);
}

void TNrvFileListViewW::AfterRowsChanged()
{
    UpdateCountLabel();
    Q_EMIT countChanged(ItemCount());
}

// Rows --------------------------------------------------------------------------------

int TNrvFileListViewW::ItemCount() const { return list_.Store().Count(); }

QString TNrvFileListViewW::ItemAt(int index) const
{
    if (index < 0 || index >= ItemCount()) return {};
    auto name = list_.Store().Name(index);
    // The UTF-16 name is copied into a QString; an out-of-range index gives a null string.
    return QString(reinterpret_cast<const QChar*>(name.data()), static_cast<qsizetype>(name.size()));
}

std::u16string_view TNrvFileListViewW::NameAt(int index) const
{
    return (index < 0 || index >= ItemCount()) ? std::u16string_view() : list_.Store().Name(index);
}

std::shared_ptr<const void> TNrvFileListViewW::HoldNames() const { return list_.Store().HoldNames(); }

ItemNfo TNrvFileListViewW::ItemNfoAt(int index) const
{
    return (index < 0 || index >= ItemCount()) ? ItemNfo{} : list_.Store().Nfo(index);
}

int TNrvFileListViewW::FindCaption(const QString& caption) const
{
    return list_.Store().Find(caption.toStdU16String());
}

int TNrvFileListViewW::ChosenIndex() const
{
    QModelIndex current = selection_->currentIndex();
    if (!current.isValid()) return -1;
    // The current row counts only while its name cell is selected; otherwise -1.
    return selection_->isSelected(model_->index(current.row(), kColName)) ? current.row() : -1;
}

void TNrvFileListViewW::SetChosenIndex(int index)
{
    // An out-of-range index, -1 included, clears the selection.
    if (index < 0 || index >= ItemCount()) {
        selection_->clear();
        return;
    }
    QModelIndex at = model_->index(index, kColName);
    selection_->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view()->scrollTo(at);
}

void TNrvFileListViewW::DeleteItemAt(int index)
{
    if (index < 0 || index >= ItemCount()) return;
    // Read before removal, for the signal below.
    QString caption = ItemAt(index);
    model_->RemoveCandidate(index);
    // The delisted name is announced only in directory mode, where rows are folders.
    if (list_.DirectoryMode()) Q_EMIT folderDelisted(caption);
    AfterRowsChanged();
}

void TNrvFileListViewW::RenameItemAt(int index, const QString& newName)
{
    model_->RenameCandidate(index, newName);
}

void TNrvFileListViewW::Delist()
{
    int chosen = ChosenIndex();
    if (chosen < 0) {
        ShowListMessage(u"Please choose one to be delisted from the target candidate list.", 6136);
        if (ItemCount() > 0) SetChosenIndex(0);
        view()->setFocus();
        return;
    }
    // The last row can never be delisted.
    if (ItemCount() == 1) {
        ShowListMessage(u"Needs at least one rename candidate !", 6143);
        view()->setFocus();
        return;
    }
    DeleteItemAt(chosen);
    // Keeps the same position or falls back to the new last row: deleting row 4 of 5 leaves 4 rows
    // and selects row 3.
    SetChosenIndex(std::min(chosen, ItemCount() - 1));
}

void TNrvFileListViewW::EnterChosenFolder()
{
    int chosen = ChosenIndex();
    if (!list_.DirectoryMode() || chosen < 0) return;
    QString path = list_.Directory();
    // The chosen name is joined to the directory with "/" unless it already ends in one.
    if (!path.endsWith(u'/')) path += u'/';
    path += ItemAt(chosen);
    // The navigate callback, when set, takes the move; a refused or cancelled move keeps the
    // current list and selection.
    if (!(navigate_ ? navigate_(path) : SetDirectory(path))) return;
    if (ItemCount() > 0) SetChosenIndex(0);
    view()->setFocus();
}

void TNrvFileListViewW::EditChosen()
{
    int chosen = ChosenIndex();
    if (chosen >= 0) view()->edit(model_->index(chosen, kColName));
}

// Sorting -----------------------------------------------------------------------------

void TNrvFileListViewW::SetSortColumn(int column)
{
    // Stores the column and re-sorts without going through ColumnClicked and without emitting
    // columnClicked.
    list_.StoreSortColumn(column);
    ShowSortArrows(column);
    model_->SortRows();
}

void TNrvFileListViewW::SortByColumn(int column)
{
    list_.StoreSortColumn(column);
    // Stores the column, then takes the same path as a header click.
    ColClick(column);
}

void TNrvFileListViewW::ColClick(int column)
{
    list_.ColumnClicked(column);
    ShowSortArrows(column);
    model_->SortRows();
    // The chosen row is brought back into view after sorting moves it.
    if (ChosenIndex() >= 0) view()->scrollTo(model_->index(ChosenIndex(), kColName));
    Q_EMIT columnClicked(column);
}

void TNrvFileListViewW::ShowSortArrows(int column)
{
    QHeaderView* header = detail_->header();
    // Any column outside the header range hides the indicator.
    bool shown = column >= 0 && column < kColumnCount;
    header->setSortIndicatorShown(shown);
    if (shown) header->setSortIndicator(column, list_.SortDescending() ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// Look --------------------------------------------------------------------------------

QAbstractItemView* TNrvFileListViewW::view() const
{
    // Report uses the detail tree; every other style uses the list view.
    return style_ == ListViewStyle::Report ? static_cast<QAbstractItemView*>(detail_) : icons_;
}

void TNrvFileListViewW::SetViewStyle(ListViewStyle style)
{
    if (style == style_) return;
    // Focus is checked on the old view before style_ changes what view() returns.
    bool hadFocus = view()->hasFocus();
    style_ = style;
    if (style != ListViewStyle::Report) {
        // Icon style: 32-pixel icons on a 96×64 grid with word wrap; List style flows top to
        // bottom; others flow left to right with 16-pixel icons and no grid.
        bool big = style == ListViewStyle::Icon;
        icons_->setViewMode(big ? QListView::IconMode : QListView::ListMode);
        icons_->setIconSize(big ? QSize(32, 32) : QSize(16, 16));
        icons_->setFlow(style == ListViewStyle::List ? QListView::TopToBottom : QListView::LeftToRight);
        icons_->setWrapping(true);
        icons_->setMovement(QListView::Static);
        icons_->setGridSize(big ? QSize(96, 64) : QSize());
        icons_->setWordWrap(big);
        icons_->setSpacing(big ? 0 : 2);
    }
    stack_->setCurrentWidget(view());
    setFocusProxy(view());
    if (ChosenIndex() >= 0) view()->scrollTo(model_->index(ChosenIndex(), kColName));
    if (hadFocus) view()->setFocus();
}

void TNrvFileListViewW::SetColumnCaptions(const QStringList& captions)
{
    model_->SetColumnCaptions(captions);
    ShowSortArrows(list_.SortColumn());
}

void TNrvFileListViewW::SetWords(const CandidateWords& words)
{
    model_->Words() = words;
    // The words shape what the model shows, so the rows are refilled keeping the chosen one.
    RefillKeepSelection();
}

void TNrvFileListViewW::SetCountLabel(QLabel* label)
{
    countLabel_ = label;
    UpdateCountLabel();
}

void TNrvFileListViewW::UpdateCountLabel()
{
    if (!countLabel_) return;
    countLabel_->setText(QString::number(ItemCount()));
    QPalette palette = countLabel_->palette();
    // The colour tells an empty list from a filled one.
    palette.setColor(QPalette::WindowText, ItemCount() > 0 ? kCountColour : kNoCountColour);
    countLabel_->setPalette(palette);
}

void TNrvFileListViewW::SetPopupMenu(QMenu* menu) { popup_ = menu; }

void TNrvFileListViewW::SetReadOnly(bool readOnly)
{
    model_->SetEditable(!readOnly);
}

// Keys --------------------------------------------------------------------------------

void TNrvFileListViewW::Activate()
{
    int chosen = ChosenIndex();
    if (chosen < 0) return;
    // In directory mode the chosen folder is entered; otherwise the row is reported with
    // itemActivated.
    if (list_.DirectoryMode()) EnterChosenFolder();
    else Q_EMIT itemActivated(chosen);
}

bool TNrvFileListViewW::eventFilter(QObject* watched, QEvent* event)
{
    auto* view = qobject_cast<QAbstractItemView*>(watched);
    // Keys that reach the view from an open edit box belong to the edit.
    if (view && event->type() == QEvent::KeyPress && !view->indexWidget(view->currentIndex())) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl and Alt combinations are passed on untouched.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return QWidget::eventFilter(watched, event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Activate();
            // Return, Enter and Delete are consumed so the view itself does not act on them as
            // well.
            return true;
        }
        if (key->key() == Qt::Key_Delete) {
            Delist();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tvx
