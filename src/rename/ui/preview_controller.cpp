/*
 * Drives the Preview page of the rename window. atPreviewRenameExecutions checks the input and
 * then either builds a preview or starts a rename. Preview turns the candidate list into
 * PreviewModel rows and forecasts them against a listing of the folder. RenameRun moves the rows
 * in that same folder, journals them and records undo, then leaves the page. previewFolder_,
 * listedStamp_ and icons_ carry state from the preview to the run and to the rows' icons, while
 * building_ keeps bulk check changes from updating the status row by row. The Rename button is
 * moved between its home and the preview panel as pages change.
 */
#include "rename/ui/preview_controller.h"

#include "browse/ui/file_list_view.h"
#include "lang/ui/help_window.h"
#include "platform/file_move.h"
#include "platform/folder_entries.h"
#include "rename/rename_run.h"
#include "rename/run_messages.h"
#include "rename/ui/preview_list_view.h"
#include "rename/ui/preview_model.h"
#include "rename/ui/run_progress.h"

#include <QAbstractItemView>
#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace tvx {

namespace {

// The length is passed explicitly, so the view does not need a terminating null.
QString ToQ(std::u16string_view s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }
std::u16string ToU(const QString& s) { return s.toStdU16String(); }

void PointAt(QWidget* widget)
{
    // Moves the mouse pointer to the centre of the widget, but only when the widget is visible,
    // since a hidden widget has no place on the screen.
    if (widget && widget->isVisible()) QCursor::setPos(widget->mapToGlobal(widget->rect().center()));
}

// Index of `widget` in `layout`, or -1.
int IndexIn(QLayout* layout, QWidget* widget)
{
    return layout ? layout->indexOf(widget) : -1;
}

} // namespace

// Remembers btnRename's parent, position and layout index, so PlaceRenameButtons can put the
// button back after the preview page. A check change in the model updates the Rename Now state
// only outside building_.
TPreviewController::TPreviewController(const RenameWiring& wiring, RenameState& state, QObject* parent)
    : QObject(parent), w_(wiring), state_(state), model_(new PreviewModel(this))
{
    // The model gets its row icons from icons_, which ListCandidates fills; an unknown index gives
    // an empty icon.
    model_->SetIconProvider([this](int imageIndex) { return IconOf(imageIndex); });
    connect(model_, &PreviewModel::CheckChanged, this, [this] {
        if (!building_) UpdateRenameNow();
    });
    if (w_.chkAllOrNone) connect(w_.chkAllOrNone, &QCheckBox::clicked, this, [this] { chkAllOrNoneClick(); });
    if (w_.btnPreviewReturn)
        connect(w_.btnPreviewReturn, &QPushButton::clicked, this, [this] { btnPreviewReturnClick(); });
    if (w_.btnRename) {
        renameHome_ = w_.btnRename->parentWidget();
        renameHomePos_ = w_.btnRename->pos();
        renameHomeLayoutIndex_ = renameHome_ ? IndexIn(renameHome_->layout(), w_.btnRename) : -1;
    }
}

QIcon TPreviewController::IconOf(int imageIndex) const
{
    auto it = icons_.find(imageIndex);
    return it == icons_.end() ? QIcon() : it->second;
}

void TPreviewController::SetColumnCaptions(const QString& to, const QString& from)
{
    model_->SetColumnCaptions(to, from);
}

TNrvListView* TPreviewController::PreviewList()
{
    // The list view is made on the first call only; every later call returns the same view.
    if (list_) return list_;
    list_ = new TNrvListView(w_.tsPreview);
    list_->setModel(model_);
    // The language file's "To :" and "From :" labels, when it has them.
    QString to = ToQ(Localized(w_.lookup, 3105, u"To"));
    QString from = ToQ(Localized(w_.lookup, 3100, u"From"));
    // Drops colons and the surrounding spaces, so "To :" becomes "To".
    model_->SetColumnCaptions(to.remove(QLatin1Char(':')).trimmed(), from.remove(QLatin1Char(':')).trimmed());
    // With a previewHost the list is appended to its layout. Otherwise it goes into tsPreview's
    // box layout just before pnlPreview, or at the end when pnlPreview is not in it. When the page
    // has no layout, a new one is made with the label and the panel put in first.
    if (w_.previewHost) {
        QLayout* host = w_.previewHost->layout();
        if (!host) {
            host = new QVBoxLayout(w_.previewHost);
            host->setContentsMargins(0, 0, 0, 0);
        }
        list_->setParent(w_.previewHost);
        host->addWidget(list_);
    } else if (w_.tsPreview) {
        auto* box = qobject_cast<QBoxLayout*>(w_.tsPreview->layout());
        if (!box) {
            box = new QVBoxLayout(w_.tsPreview);
            if (w_.lblPreview) box->addWidget(w_.lblPreview);
            if (w_.pnlPreview) box->addWidget(w_.pnlPreview);
        }
        int at = IndexIn(box, w_.pnlPreview);
        box->insertWidget(at < 0 ? box->count() : at, list_, 1);
    }
    // 400 is the pane width used when there is no preview page to measure.
    int pane = w_.tsPreview ? w_.tsPreview->width() : 400;
    list_->ApplyColumnWidths(w_.previewColumnWidth ? w_.previewColumnWidth(0) : 0,
                             w_.previewColumnWidth ? w_.previewColumnWidth(1) : 0, pane);

    // The action is parented to list_, so it is deleted together with the list.
    auto* locate = new QAction(ToQ(Localized(w_.lookup, 6500, u"Locate Among Candidates")), list_);
    locate->setObjectName(QStringLiteral("atLocateAmongCandidates"));
    connect(locate, &QAction::triggered, this, [this] { LocateAmongCandidates(); });
    list_->addAction(locate);
    return list_;
}

bool TPreviewController::PreviewShown() const
{
    // The preview counts as shown only while its page is the current page of pc.
    return w_.pc && w_.tsPreview && w_.pc->currentWidget() == w_.tsPreview;
}

void TPreviewController::SetPreviewTabVisible(bool visible)
{
    if (!w_.pc || !w_.tsPreview) return;
    int index = w_.pc->indexOf(w_.tsPreview);
    // The tab's visibility is set only when it differs from what is asked.
    if (index >= 0 && w_.pc->isTabVisible(index) != visible) w_.pc->setTabVisible(index, visible);
}

void TPreviewController::SetStatus(const QString& text)
{
    if (w_.setStatus) w_.setStatus(text);
}

void TPreviewController::FocusCombo(FocusTarget target)
{
    QComboBox* combo = target == FocusTarget::To ? w_.cbxTo : w_.cbxFrom;
    if (combo && combo->isEnabled() && combo->isVisible()) combo->setFocus();
}

void TPreviewController::AddHistories()
{
    if (!w_.addToHistory) return;
    if (w_.cbxFrom) w_.addToHistory(w_.cbxFrom);
    if (w_.cbxTo) w_.addToHistory(w_.cbxTo);
}

void TPreviewController::atPreviewRenameExecutions(QAction* sender)
{
    // Only the atRename action starts a Rename run; a null sender or any other action makes a
    // preview.
    RunKind kind = sender && sender == w_.atRename ? RunKind::Rename : RunKind::Preview;
    RenameOptions options = w_.gatherOptions ? w_.gatherOptions() : RenameOptions{};
    RunCheckInput check;
    check.kind = kind;
    check.commonMode = options.Mode == RenameMode::Common;
    check.fromText = options.FromText;
    check.toText = options.ToText;
    check.caseSensitive = options.CaseSensitive;
    check.previewPageActive = PreviewShown();
    // CheckRunInput names a combo box when it refuses the input; that box gets the focus and
    // nothing runs.
    if (auto focus = CheckRunInput(check, w_.lookup)) {
        FocusCombo(*focus);
        return;
    }
    // The old status is cleared before the remaining checks, so a refused run does not leave a
    // stale text behind.
    SetStatus({});
    if (w_.filterChosen && !w_.filterChosen()) {
        ShowNoFilterChosen(w_.lookup);
        return;
    }
    if (kind == RunKind::Preview) Preview(sender, options);
    else RenameRun();
}

void TPreviewController::Preview(QAction* sender, const RenameOptions& options)
{
    TNrvFileListViewW* candidates = w_.candidates;
    int n = candidates ? candidates->ItemCount() : 0;
    // Without candidates only the message is shown; the rows and the page stay as they were.
    if (n < 1) {
        ShowNoCandidates(w_.lookup);
        return;
    }
    PreviewList();
    // RenameRun compares the current folder against this one and always renames in it.
    previewFolder_ = w_.currentFolder ? w_.currentFolder() : candidates->Directory();
    // thisOnly decides later whether the run is journaled as a batch or recorded as a single undo.
    state_.thisOnly = sender && sender == w_.atRenameThisOnly;
    // While building_ is set, the model's CheckChanged signals skip UpdateRenameNow; it is called
    // once at the end instead.
    building_ = true;

    // The list of candidates goes as soon as the rows are made: the forecast reuses its memory.
    PreviewResult result = BuildPreview(ListCandidates(*candidates), w_.ownFileName, options, candidates->HoldNames());
    // The refusal is shown only when the sole candidate was the one left out as the application's
    // own file.
    if (result.ownFilesLeftOut > 0 && n == 1) ShowOwnFileRefused(w_.lookup, RunKind::Preview);
    if (result.anyChanged) {
        SetPreviewTabVisible(true);
        if (w_.lblPreview) w_.lblPreview->setText(candidates->Filter());
    }
    const std::u16string folder = ToU(previewFolder_);
    // listed is taken before result.rows is moved into the model.
    bool listed = !result.rows.empty();
    model_->SetRows(std::move(result.rows), std::move(result.names));
    // The forecast gets the folder's entry names from a fresh listing. The listing also stores
    // listedStamp_, which RenameRun later hands to the journal. The name limit comes from the
    // folder's file system.
    model_->UpdateForecast([&](const EntryVisitor& visit) { platform::ForEachEntryName(folder, visit, &listedStamp_); },
                           w_.ownFileName, platform::NameLimit(folder));
    building_ = false;

    if (listed) {
        if (w_.rememberScopeRange) w_.rememberScopeRange();
        if (w_.pc) w_.pc->setCurrentWidget(w_.tsPreview);
        ShowPreviewPage();
        PointAt(w_.btnPreviewReturn);
    } else if (PreviewShown()) {
        // Made from the Preview page: back to the page of the mode, as "Re&turn" does;
        // hiding the shown tab alone would show its neighbour and switch the mode.
        if (w_.showModePage) w_.showModePage();
        // The tab is hidden only after the mode page has become current.
        SetPreviewTabVisible(false);
        LeavePreviewPage();
    } else {
        SetPreviewTabVisible(false);
    }
    if (w_.atUndoMultiple) w_.atUndoMultiple->setEnabled(!state_.multiple.IsEmpty());
    AddHistories();
    // When rows exist, UpdateRenameNow below replaces this text with the checked count.
    SetStatus(ToQ(PreviewStatus(w_.lookup, model_->rowCount(), model_->FaultCount())));
    UpdateRenameNow();
}

// The candidates as the preview reads them; the icon of each of their types is kept for
// the preview's rows.
std::vector<PreviewCandidate> TPreviewController::ListCandidates(const TNrvFileListViewW& candidates)
{
    // icons_ is rebuilt with one icon per distinct icon index, taken from the candidate model's
    // decoration of the first item that has that index.
    const int n = candidates.ItemCount();
    std::vector<PreviewCandidate> list;
    list.reserve(static_cast<size_t>(n));
    icons_.clear();
    QAbstractItemModel* candidateModel = candidates.view() ? candidates.view()->model() : nullptr;
    for (int i = 0; i < n; ++i) {
        int icon = candidates.ItemNfoAt(i).icon;
        list.push_back({candidates.NameAt(i), icon});
        if (candidateModel && icons_.find(icon) == icons_.end())
            icons_.emplace(icon, candidateModel->data(candidateModel->index(i, 0), Qt::DecorationRole).value<QIcon>());
    }
    return list;
}

void TPreviewController::RenameRun()
{
    const std::vector<PreviewRow>& rows = model_->Rows();
    // The warning does not stop the run; RunRename also receives the own file name.
    if (rows.size() == 1 && IsOwnFileName(rows[0].newName, w_.ownFileName))
        ShowOwnFileRefused(w_.lookup, RunKind::Rename);

    // The names of the rows belong to the preview's folder: the run always goes there.
    QString current = w_.currentFolder ? w_.currentFolder() : previewFolder_;
    // With no rows there is no question. On No the run ends with nothing moved; on Yes the shown
    // folder switches to the preview's folder, and the run then works in previewFolder_.
    if (!rows.empty() && current != previewFolder_) {
        if (!AskFolderChanged(w_.lookup)) return;
        if (w_.selectFolder) w_.selectFolder(previewFolder_);
    }
    std::u16string folder = ToU(previewFolder_);
    bool dirMode = w_.candidates && w_.candidates->DirMode();

    // A batch run is journaled before its first move; the single record is saved after.
    std::vector<platform::EntryIdentity> ids;
    // BeginRun fills ids, which RecordRun uses at the end. MovedInodes gives the per-row inodes
    // that go with listedStamp_.
    if (!state_.thisOnly)
        state_.journal.BeginRun(folder, rows, w_.ownFileName, ids, {listedStamp_, model_->MovedInodes()});
    RenameRunResult result;
    {
        // The progress window lives only in this block, so it is gone before EndRun and the
        // messages.
        RunProgress progress(w_.window, ToQ(Localized(w_.lookup, rename_text::kCaptionRename,
                                                      rename_text::kCaptionRenameText)),
                             model_->CheckedCount());
        result = RunRename(folder, rows, w_.ownFileName, progress.Callback());
    }
    if (!state_.thisOnly) state_.journal.EndRun(result);

    // Only renamed rows count here. In directory mode they are reported as folder renames, and in
    // this-only mode each one sets the single undo record and saves it again.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (result.rows[i].status != RowStatus::Renamed) continue;
        if (dirMode && w_.folderRenamed) w_.folderRenamed(previewFolder_, ToQ(rows[i].oldName), ToQ(rows[i].newName));
        if (state_.thisOnly) {
            state_.single.SetUndoSingle(platform::JoinPath(folder, rows[i].oldName),
                                        platform::JoinPath(folder, rows[i].newName),
                                        platform::FolderMover(folder).Identify(rows[i].newName));
            state_.journal.SaveSingle(state_.single);
            if (w_.atUndoSingle) w_.atUndoSingle->setEnabled(state_.single.IsSet());
        }
    }
    if (!state_.thisOnly) RecordRun(state_.multiple, folder, dirMode, rows, result, ids);

    if (w_.candidates) w_.candidates->RefillKeepSelection();
    if (result.failed > 0) {
        ShowRenameFailures(w_.lookup, result.failed);
        // The failed list is shown when the option asks for it, or when some row was left under
        // another name.
        if ((w_.showFailedList && w_.showFailedList()) || AnyLeftUnderAnotherName(result)) {
            QStringList lines;
            for (const auto& path : FailedPaths(folder, rows, result)) lines << ToQ(path);
            ShowTextList(w_.window, ToQ(Localized(w_.lookup, rename_text::kFailedList, rename_text::kFailedListText)),
                         lines);
        }
    }
    int attempted = result.renamed + result.failed;
    // The tree is refreshed only when at least one attempt succeeded: 0 renamed with 3 failed
    // gives 3 < 3, so there is no refresh.
    if (dirMode && result.failed < attempted && w_.refreshTreeFolder) w_.refreshTreeFolder(previewFolder_);
    if (w_.atUndoMultiple) w_.atUndoMultiple->setEnabled(!state_.multiple.IsEmpty());
    AddHistories();
    // The run always ends by clearing the model and leaving the preview page; the run's status is
    // written after that.
    btnPreviewReturnClick();
    SetStatus(ToQ(RunStatus(w_.lookup, result.renamed)));
    UpdateRenameNow();
}

void TPreviewController::UpdateRenameNow()
{
    int rows = model_->rowCount();
    int checked = model_->CheckedCount();
    // Rename Now is enabled only when there are rows, the preview is the current page and at least
    // one row is checked.
    if (w_.atRename) w_.atRename->setEnabled(rows > 0 && PreviewShown() && checked > 0);
    if (w_.chkAllOrNone) {
        // The box's signals are blocked while its state is set to follow the rows; it ends up
        // checked only when every row is checked.
        QSignalBlocker quiet(w_.chkAllOrNone);
        w_.chkAllOrNone->setChecked(rows > 0 && checked == rows);
    }
    // Without rows the status keeps what the run wrote ("No match found for renaming.").
    if (rows > 0) SetStatus(ToQ(CheckedStatus(w_.lookup, checked, model_->FaultCount())));
}

void TPreviewController::chkAllOrNoneClick()
{
    // building_ keeps each row's CheckChanged from updating the status; one UpdateRenameNow
    // follows the bulk change.
    building_ = true;
    model_->SetAllChecked(w_.chkAllOrNone && w_.chkAllOrNone->isChecked());
    building_ = false;
    UpdateRenameNow();
}

void TPreviewController::btnPreviewReturnClick()
{
    if (w_.lblPreview) w_.lblPreview->clear();
    model_->Clear();
    // The mode's page first: hiding the shown tab would make its neighbour current.
    if (w_.showModePage) w_.showModePage();
    SetPreviewTabVisible(false);
    LeavePreviewPage();
    PointAt(w_.btnPreview);
}

void TPreviewController::PageChanged()
{
    // Called on a page change; it places the Rename action and button for the page now current.
    if (PreviewShown()) ShowPreviewPage();
    else LeavePreviewPage();
}

void TPreviewController::ShowPreviewPage()
{
    PreviewList();
    int index = w_.pc ? w_.pc->indexOf(w_.tsPreview) : -1;
    // The Rename action is shown and enabled, and the button moved onto the preview panel, only
    // when the preview tab is visible.
    bool tabVisible = index >= 0 && w_.pc->isTabVisible(index);
    if (w_.atRename) {
        w_.atRename->setVisible(tabVisible);
        w_.atRename->setEnabled(tabVisible);
    }
    if (tabVisible) PlaceRenameButtons(true);
}

void TPreviewController::LeavePreviewPage()
{
    if (w_.atRename) {
        w_.atRename->setVisible(false);
        w_.atRename->setEnabled(false);
    }
    PlaceRenameButtons(false);
}

void TPreviewController::PlaceRenameButtons(bool onPreview)
{
    QPushButton* rename = w_.btnRename;
    if (!rename) return;
    QWidget* target = onPreview ? w_.pnlPreview : renameHome_;
    // A button already on its target is only shown again when that target is the preview panel;
    // nothing else changes.
    if (!target || rename->parentWidget() == target) {
        if (onPreview && rename->parentWidget() == target) rename->show();
        return;
    }
    // A home layout given in the wiring takes the button back before any remembered index or
    // position is used.
    if (!onPreview && w_.renameHome) {
        if (rename->parentWidget() && rename->parentWidget()->layout()) rename->parentWidget()->layout()->removeWidget(rename);
        w_.renameHome->addWidget(rename);
        rename->show();
        return;
    }
    if (QLayout* old = rename->parentWidget() ? rename->parentWidget()->layout() : nullptr) old->removeWidget(rename);
    rename->setParent(target);
    auto* box = qobject_cast<QBoxLayout*>(target->layout());
    if (onPreview) {
        // 10 pixels right of "Re&turn", and "Check &All / None" 10 pixels right of it.
        if (box) {
            box->setSpacing(10);
            int at = IndexIn(box, w_.btnPreviewReturn);
            // When Return is not in the box, at is -1 and the button goes in at index 0.
            box->insertWidget(at + 1, rename);
            if (w_.chkAllOrNone && IndexIn(box, w_.chkAllOrNone) >= 0) {
                box->removeWidget(w_.chkAllOrNone);
                box->insertWidget(at + 2, w_.chkAllOrNone);
            }
        } else if (w_.btnPreviewReturn) {
            QRect r = w_.btnPreviewReturn->geometry();
            // right() is the button's last pixel column, so the +1 steps past it and the +10
            // leaves a 10-pixel gap.
            rename->move(r.right() + 1 + 10, r.top());
            if (w_.chkAllOrNone) w_.chkAllOrNone->move(rename->geometry().right() + 1 + 10, r.top());
        }
    } else if (box && renameHomeLayoutIndex_ >= 0) {
        // The remembered index is capped at the box's current count.
        box->insertWidget(std::min(renameHomeLayoutIndex_, box->count()), rename);
    } else {
        rename->move(renameHomePos_);
    }
    rename->show();
}

void TPreviewController::LocateAmongCandidates()
{
    TNrvFileListViewW* candidates = w_.candidates;
    // Nothing happens without candidates, the preview list or a current row.
    if (!candidates || candidates->ItemCount() == 0 || !list_) return;
    QModelIndex current = list_->currentIndex();
    if (!current.isValid()) return;
    // The row's old name is looked up among the candidates' captions; when it is not found, the
    // choice stays as it was.
    int found = candidates->FindCaption(ToQ(model_->Rows()[static_cast<size_t>(current.row())].oldName));
    if (found < 0) return;
    candidates->SetChosenIndex(found);
    if (QAbstractItemView* view = candidates->view()) {
        view->scrollTo(view->model()->index(found, 0));
        view->setFocus();
    }
}

} // namespace tvx
