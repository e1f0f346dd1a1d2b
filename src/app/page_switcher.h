#pragma once
// Switching between the rename pages: the rename mode, the page layouts and the choices
// of Rename Scope and Rename Range remembered per page group.

#include "app/rename_pages.h"
#include "rename/rename_options.h"

#include <QObject>
#include <QStringList>

class QSplitter;

namespace tvx {

class ActionRegistry;
class TvxStatusBar;


// The scope and range choices of one page group ("Sequential", or all the others).
struct ScopeRangeChoice {
    int scope = 0;
    int range = 0;
};

class PageSwitcher : public QObject {
    Q_OBJECT
public:
    PageSwitcher(RenamePageControls& controls, ActionRegistry& actions, TvxStatusBar* statusBar,
                 QSplitter* splitter, QObject* parent = nullptr);

    // Item lists of Rename Scope and Rename Range; the Sequential page takes the first two.
    const QStringList& ScopeItemsCommon() const { return scopeItems_; }
    QStringList ScopeItemsSeq() const { return scopeItems_.mid(0, 2); }
    const QStringList& RangeItemsCommon() const { return rangeItems_; }
    QStringList RangeItemsSeq() const { return rangeItems_.mid(0, 2); }
    // A language's lists; the combos show them at once, keeping their choices.
    void SetScopeRangeItems(const QStringList& scope, const QStringList& range);

    RenameMode Mode() const { return mode_; }
    int ShownPage() const { return shownPage_; }
    // The rename page the mode belongs to; the Preview page returns there.
    int ModePage() const;
    ScopeRangeChoice CommonChoice() const { return common_; }
    ScopeRangeChoice SeqChoice() const { return seq_; }
    void SetCommonChoice(ScopeRangeChoice choice) { common_ = choice; }
    void SetSeqChoice(ScopeRangeChoice choice) { seq_ = choice; }

    // While set, page changes are only recorded; the first show clears it.
    bool Initializing() const { return initializing_; }
    void SetInitializing(bool on) { initializing_ = on; }
    void SetDesignWidth(int width) { designWidth_ = width; }
    // The page control's width while the Preview page shows ("w_prev"); dragging the
    // splitter there changes it. 0 means the design width.
    int PreviewWidth() const { return previewWidth_ > 0 ? previewWidth_ : designWidth_; }
    void SetPreviewWidth(int width) { previewWidth_ = width; }

    // Remembers the choices of the page being left (before a switch).
    void PcChanging(int leavingPage);
    // Sets up the page shown (after a switch; also called directly).
    void PcChange();
    // The "[Resize Window]" label shows while neither the picture nor the text peek does.
    void PcResize();

Q_SIGNALS:
    // The Preview page was shown; the preview run places its controls.
    void previewPageShown();

private:
    void OnCurrentChanged(int index);
    void LayoutCommon();
    void LayoutSequential();
    void BorrowForCond1();
    void LoadScopeRange(const QStringList& scope, const QStringList& range, ScopeRangeChoice choice);
    void ShowRangeControls(bool on);
    void WidenForPreview();

    RenamePageControls& c_;
    ActionRegistry& actions_;
    TvxStatusBar* statusBar_;
    QSplitter* splitter_;
    RenameMode mode_ = RenameMode::Common;
    int shownPage_ = kPageCommon;
    int designWidth_ = 0;
    int previewWidth_ = 0;
    bool initializing_ = true;
    ScopeRangeChoice common_;
    ScopeRangeChoice seq_;
    QStringList scopeItems_{QStringLiteral("Name Only"), QStringLiteral("Name & Extension"),
                            QStringLiteral("Extension Only")};
    QStringList rangeItems_{QStringLiteral("First Match Only"), QStringLiteral("Last Match Only"),
                            QStringLiteral("All Matches"), QStringLiteral("All Except First & Last")};
};

} // namespace tvx
