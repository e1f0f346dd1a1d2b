/*
 * Moves one shared set of rename controls between the tabs of the page control whenever the
 * current tab changes, and keeps the rename mode, the actions and the splitter in step with it. A
 * tab change first runs PcChanging for the page being left, which saves the Rename Scope and
 * Rename Range indices of its group. PcChange then regrids the From and To widgets, moves
 * pnlControls onto the new page, refills both combos with that group's items and saved indices,
 * and shows or hides the range controls. The Preview page keeps the mode it was opened from and
 * widens the splitter's second pane; every other page narrows it back to the design width.
 */
#include "app/page_switcher.h"

#include "app/action_registry.h"
#include "app/status_panels.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tvx {

namespace {

// Takes a widget out of the layout of its parent, so that another layout can take it.
void Detach(QWidget* widget)
{
    // Only the current parent's layout is asked. The widget keeps its parent until the next
    // addWidget reparents it, and a widget with no parent, or a parent without a layout, is left
    // alone.
    if (QWidget* parent = widget->parentWidget())
        if (QLayout* layout = parent->layout()) layout->removeWidget(widget);
}

void Place(QGridLayout* grid, QWidget* widget, int row, int column, int columnSpan = 1)
{
    Detach(widget);
    grid->addWidget(widget, row, column, 1, columnSpan);
}

void MoveOnto(QWidget* page, QWidget* panel)
{
    if (panel->parentWidget() == page) return;
    Detach(panel);
    page->layout()->addWidget(panel);
}

void ShowEnable(QWidget* widget, bool on)
{
    widget->setVisible(on);
    widget->setEnabled(on);
}

} // namespace

PageSwitcher::PageSwitcher(RenamePageControls& controls, ActionRegistry& actions,
                           TvxStatusBar* statusBar, QSplitter* splitter, QObject* parent)
    : QObject(parent), c_(controls), actions_(actions), statusBar_(statusBar), splitter_(splitter)
{
    // currentChanged reports only the new index, so the shown page is kept here to tell PcChanging
    // which page is being left.
    shownPage_ = c_.pc->currentIndex();
    LayoutCommon();
    MoveOnto(c_.tsCommon, c_.pnlControls);
    LoadScopeRange(ScopeItemsCommon(), RangeItemsCommon(), common_);
    connect(c_.pc, &QTabWidget::currentChanged, this, &PageSwitcher::OnCurrentChanged);
    if (splitter_) {
        connect(splitter_, &QSplitter::splitterMoved, this, [this] {
            // Only drags made while the Preview page shows count; the second pane's width becomes
            // the preview width that WidenForPreview restores next time.
            if (c_.pc->currentIndex() == kPagePreview && splitter_->count() > 1)
                previewWidth_ = splitter_->sizes().value(1);
        });
    }
}

void PageSwitcher::SetScopeRangeItems(const QStringList& scope, const QStringList& range)
{
    scopeItems_ = scope;
    rangeItems_ = range;
    // The indices are read before the combos are refilled, so a language change keeps the chosen
    // index, e.g. 2 on the Common page.
    const ScopeRangeChoice shown{c_.cbxScope->currentIndex(), c_.cbxRange->currentIndex()};
    if (mode_ == RenameMode::Sequential) LoadScopeRange(ScopeItemsSeq(), RangeItemsSeq(), shown);
    else LoadScopeRange(ScopeItemsCommon(), RangeItemsCommon(), shown);
}

int PageSwitcher::ModePage() const
{
    switch (mode_) {
    case RenameMode::Sequential: return kPageSequential;
    case RenameMode::Conditional: return kPageCond1;
    default: return kPageCommon;
    }
}

void PageSwitcher::OnCurrentChanged(int index)
{
    // Saving must come first, because PcChange clears and refills both combos.
    PcChanging(shownPage_);
    shownPage_ = index;
    PcChange();
}

void PageSwitcher::PcChanging(int leavingPage)
{
    // The Preview page shows the combos of the mode it was opened from.
    const bool sequential = leavingPage == kPageSequential ||
                            (leavingPage == kPagePreview && mode_ == RenameMode::Sequential);
    // Cond1 shares the Common group's choice, so leaving Cond1 writes into common_.
    ScopeRangeChoice& pair = sequential ? seq_ : common_;
    pair.scope = c_.cbxScope->currentIndex();
    pair.range = c_.cbxRange->currentIndex();
}

void PageSwitcher::WidenForPreview()
{
    if (!splitter_ || splitter_->count() < 2) return;
    const int width = PreviewWidth();
    // Example: a splitter 1000 wide with a 5-pixel handle and a preview width of 600 gets sizes
    // {395, 600}. A width that does not fit leaves the sizes as they are.
    const int total = splitter_->width() - splitter_->handleWidth();
    if (width > 0 && total > width) splitter_->setSizes({total - width, width});
    splitter_->handle(1)->setEnabled(true);
}

void PageSwitcher::PcChange()
{
    // While this is set, nothing here runs, but OnCurrentChanged has still saved the choices of
    // the page being left and recorded shownPage_.
    if (initializing_) return;
    const int page = c_.pc->currentIndex();
    QAction* rename = actions_.Get(QStringLiteral("atRename"));
    // On the Preview page, atRename is shown and enabled only while its tab is visible. mode_
    // stays as it was, so ModePage still names the page the preview was opened from.
    if (page == kPagePreview) {
        const bool tabShown = c_.pc->isTabVisible(kPagePreview);
        rename->setVisible(tabShown);
        actions_.SetEnabled(QStringLiteral("atRename"), tabShown);
        actions_.SetEnabled(QStringLiteral("atRenameThisOnly"), false);
        Q_EMIT previewPageShown();
        WidenForPreview();
        return;
    }

    if (splitter_ && designWidth_ > 0) {
        const int total = splitter_->width() - splitter_->handleWidth();
        if (total > designWidth_) splitter_->setSizes({total - designWidth_, designWidth_});
        if (splitter_->count() > 1) splitter_->handle(1)->setEnabled(false);
    }
    if (statusBar_) {
        statusBar_->SetPanelText(1, QString());
        statusBar_->SetPanelText(3, QString());
    }
    rename->setVisible(false);
    actions_.SetEnabled(QStringLiteral("atRename"), false);
    c_.pc->setTabVisible(kPagePreview, false);
    actions_.SetEnabled(QStringLiteral("atRenameThisOnly"), page == kPageCommon || page == kPageCond1);
    // btnRename goes back to the end of renameHome, the bottom row it was built in, whenever it
    // has been moved out of pnlCmnCtrls.
    if (c_.btnRename->parentWidget() != c_.pnlCmnCtrls) {
        Detach(c_.btnRename);
        c_.renameHome->addWidget(c_.btnRename);
    }

    if (page == kPageSequential) {
        LayoutSequential();
        MoveOnto(c_.tsSequential, c_.pnlControls);
        mode_ = RenameMode::Sequential;
        LoadScopeRange(ScopeItemsSeq(), RangeItemsSeq(), seq_);
    } else {
        // Cond1 leaves pnlControls on the page and grid where the last Common or Sequential visit
        // put it. BorrowForCond1 then takes lblTo, cbxTo, pnlImage and pnlCmnCtrls out of that
        // grid.
        if (page == kPageCommon) {
            LayoutCommon();
            MoveOnto(c_.tsCommon, c_.pnlControls);
        }
        mode_ = page == kPageCond1 ? RenameMode::Conditional : RenameMode::Common;
        LoadScopeRange(ScopeItemsCommon(), RangeItemsCommon(), common_);
    }

    if (page == kPageCond1) {
        BorrowForCond1();
        ShowRangeControls(false);
    } else {
        ShowRangeControls(true);
    }
    PcResize();
}

void PageSwitcher::PcResize()
{
    // isHidden reflects only explicit hides, so the answer holds even while the page itself is not
    // on screen.
    bool pictureShown = !c_.img->isHidden();
    for (QWidget* child : c_.pnlImage->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child != c_.img && child != c_.lblResize && !child->isHidden()) pictureShown = true;
    c_.lblResize->setVisible(!pictureShown);
}

void PageSwitcher::LayoutCommon()
{
    // Common stacks everything in one column, with btnExchange beside lblTo; row 5, the image,
    // takes the spare height.
    QGridLayout* grid = c_.controlsGrid;
    Place(grid, c_.lblFrom, 0, 0, 2);
    Place(grid, c_.cbxFrom, 1, 0, 2);
    Place(grid, c_.lblTo, 2, 0);
    Place(grid, c_.btnExchange, 2, 1);
    Place(grid, c_.cbxTo, 3, 0, 2);
    Place(grid, c_.pnlSeq, 4, 0, 2);
    Place(grid, c_.pnlImage, 5, 0, 2);
    Place(grid, c_.pnlCmnCtrls, 6, 0, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 0);
    grid->setColumnStretch(2, 0);
    grid->setRowStretch(5, 1);
    grid->setRowStretch(3, 0);
    c_.btnExchange->show();
    ShowEnable(c_.pnlSeq, false);
}

void PageSwitcher::LayoutSequential()
{
    QGridLayout* grid = c_.controlsGrid;
    // From and To share one row, each half as wide.
    Place(grid, c_.lblFrom, 0, 0);
    Place(grid, c_.lblTo, 0, 1);
    Place(grid, c_.cbxFrom, 1, 0);
    Place(grid, c_.cbxTo, 1, 1);
    Place(grid, c_.btnExchange, 1, 2);
    Place(grid, c_.pnlSeq, 2, 0, 3);
    Place(grid, c_.pnlImage, 5, 0, 3);
    Place(grid, c_.pnlCmnCtrls, 6, 0, 3);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 0);
    grid->setRowStretch(5, 1);
    c_.btnExchange->show();
    ShowEnable(c_.pnlSeq, true);
}

void PageSwitcher::BorrowForCond1()
{
    QVBoxLayout* layout = c_.cond1Layout;
    // Each widget is detached first so that it is listed only once. The widgets follow pnlCond1
    // down the page, and pnlImage, with stretch 1, takes the spare height. Place takes them back
    // when the Common or Sequential layout is built.
    for (QWidget* widget : std::initializer_list<QWidget*>{c_.lblTo, c_.cbxTo, c_.pnlImage, c_.pnlCmnCtrls}) {
        Detach(widget);
        layout->addWidget(widget, widget == c_.pnlImage ? 1 : 0);
    }
}

void PageSwitcher::LoadScopeRange(const QStringList& scope, const QStringList& range,
                                  ScopeRangeChoice choice)
{
    c_.cbxScope->clear();
    c_.cbxScope->addItems(scope);
    c_.cbxScope->setCurrentIndex(choice.scope);
    c_.cbxRange->clear();
    c_.cbxRange->addItems(range);
    c_.cbxRange->setCurrentIndex(choice.range);
}

void PageSwitcher::ShowRangeControls(bool on)
{
    ShowEnable(c_.chkCase, on);
    c_.lblRange->setVisible(on);
    c_.cbxRange->setVisible(on);
    // A range means something only for a From text, as when From is edited.
    c_.cbxRange->setEnabled(on && !c_.cbxFrom->currentText().isEmpty());
}

} // namespace tvx
