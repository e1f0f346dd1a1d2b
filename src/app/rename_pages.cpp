/*
 * Builds the widgets of the rename page control in one pass and returns them as a
 * RenamePageControls of plain pointers. Only the tab pages, pnlCond1 and the Preview page's
 * contents are put into layouts here. pnlControls, pnlImage, pnlCmnCtrls and pnlSeq, and the From
 * and To widgets, have no parent until PageSwitcher's constructor places them through LayoutCommon
 * and MoveOnto. Buttons are tied to registry actions through BindButton, so each action's text,
 * state and visibility drive its button. Numeric tags are kept in a dynamic "tag" property.
 */
#include "app/rename_pages.h"

#include "app/action_registry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tvx {

namespace {

// This is the upper bound of every NumberEdit spin box, the largest 16-bit signed value.
constexpr int kMaxUpDown = 32767;
// Number of rows a history combo's drop-down shows before it scrolls.
constexpr int kHistoryRows = 32;

template <typename T>
T* Named(T* widget, const char* name, int tag = 0)
{
    widget->setObjectName(QString::fromLatin1(name));
    // A tag of 0 sets no property at all, so 0 can never be stored as a tag.
    if (tag) widget->setProperty("tag", tag);
    return widget;
}

QLabel* Label(const QString& text, const char* name, int tag = 0)
{
    return Named(new QLabel(text), name, tag);
}

QComboBox* HistoryCombo(const char* name)
{
    auto* combo = Named(new QComboBox, name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert); // the history is kept by AddToHistory
    combo->setCompleter(nullptr);                // typing must give exactly what was typed
    combo->setMaxVisibleItems(kHistoryRows);
    // The combo expands in width but keeps a fixed height, and asks for room for at least 8
    // characters.
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    combo->setMinimumContentsLength(8);
    return combo;
}

QComboBox* ListCombo(const char* name, int tag, const QStringList& items = {})
{
    auto* combo = Named(new QComboBox, name, tag);
    combo->addItems(items);
    return combo;
}

QSpinBox* NumberEdit(const char* name, int minimum, int value)
{
    auto* edit = Named(new QSpinBox, name);
    // The lower bound differs per field; for example, edtBy starts at 1, so an increment of 0
    // cannot be entered.
    edit->setRange(minimum, kMaxUpDown);
    edit->setValue(value);
    edit->setAccelerated(true);
    return edit;
}

QWidget* BuildCommonControls(RenamePageControls& c, ActionRegistry& actions)
{
    c.pnlCmnCtrls = Named(new QWidget, "pnlCmnCtrls");
    auto* layout = new QVBoxLayout(c.pnlCmnCtrls);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* countRow = new QHBoxLayout;
    c.lblFiles2 = Label(QStringLiteral("  No. of Candidates :"), "lblFiles2", 4407);
    c.lblFiles = Label(QStringLiteral("0"), "lblFiles");
    c.btnClearText = Named(new QPushButton, "btnClearText");
    // BindButton runs before the button is in a layout, so its first sync can hide the button but
    // cannot show it.
    BindButton(c.btnClearText, actions.Get(QStringLiteral("atClearText")));
    countRow->addWidget(c.lblFiles2);
    countRow->addWidget(c.lblFiles);
    countRow->addStretch(1);
    countRow->addWidget(c.btnClearText);
    layout->addLayout(countRow);

    c.gbForAFile = Named(new QGroupBox(QStringLiteral(" for Each File Name ")), "gbForAFile", 4500);
    auto* group = new QGridLayout(c.gbForAFile);
    c.lblScope = Label(QStringLiteral("Rename Scope :"), "lblScope", 4501);
    c.cbxScope = ListCombo("cbxScope", 4662);
    c.lblRange = Label(QStringLiteral("Rename Range :"), "lblRange", 4502);
    c.cbxRange = ListCombo("cbxRange", 4673);
    group->addWidget(c.lblScope, 0, 0);
    group->addWidget(c.cbxScope, 0, 1);
    group->addWidget(c.lblRange, 1, 0);
    group->addWidget(c.cbxRange, 1, 1);
    group->setColumnStretch(1, 1);
    layout->addWidget(c.gbForAFile);

    c.chkCase = Named(new QCheckBox(QStringLiteral("Case-sensitive Match")), "chkCase", 2875);
    layout->addWidget(c.chkCase);

    auto* bottomRow = new QHBoxLayout;
    c.lblModeFrame = Named(new QGroupBox(QStringLiteral("Re-name Mode")), "lblModeFrame");
    auto* frame = new QVBoxLayout(c.lblModeFrame);
    c.lblMode = Label(QStringLiteral("< File Re-naming >"), "lblMode");
    c.lblMode->setAlignment(Qt::AlignCenter);
    frame->addWidget(c.lblMode);
    c.btnPreview = Named(new QPushButton, "btnPreview");
    BindButton(c.btnPreview, actions.Get(QStringLiteral("atPreview")));
    c.btnRename = Named(new QPushButton, "btnRename");
    BindButton(c.btnRename, actions.Get(QStringLiteral("atRename")));
    // The mode frame takes the spare width of the bottom row.
    bottomRow->addWidget(c.lblModeFrame, 1);
    bottomRow->addWidget(c.btnPreview);
    bottomRow->addWidget(c.btnRename);
    // This is kept so that PcChange can return btnRename to this row, at the end where it was
    // built.
    c.renameHome = bottomRow;
    layout->addLayout(bottomRow);
    return c.pnlCmnCtrls;
}

void BuildImageArea(RenamePageControls& c)
{
    c.pnlImage = Named(new QWidget, "pnlImage");
    c.pnlImage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    c.imageLayout = new QGridLayout(c.pnlImage);
    c.imageLayout->setContentsMargins(0, 0, 0, 0);
    c.img = Label(QString(), "img");
    c.img->setAlignment(Qt::AlignCenter);
    c.img->hide();
    c.lblResize = Label(QStringLiteral("[Resize Window]\n\nWidth -> [Ctrl] + [+]/[-]\n"
                                       "Height-> [Ctrl] + [Shift] + [+]/[-]"),
                        "lblResize");
    c.lblResize->setAlignment(Qt::AlignCenter);
    c.lblResize->setWordWrap(true);
    QFont font = c.lblResize->font();
    font.setPointSize(12);
    font.setBold(true);
    c.lblResize->setFont(font);
    c.lblResize->setStyleSheet(QStringLiteral("color: silver; background: transparent;"));
    // img and lblResize both start hidden; PageSwitcher::PcResize later shows lblResize only while
    // nothing else in pnlImage is shown.
    c.lblResize->hide();
    // Everything in the image area lies on the same cell, one above the other.
    c.imageLayout->addWidget(c.img, 0, 0);
    c.imageLayout->addWidget(c.lblResize, 0, 0);
}

void BuildFromTo(RenamePageControls& c)
{
    c.pnlControls = Named(new QWidget, "pnlControls");
    // The grid gets no cells here; LayoutCommon and LayoutSequential place these widgets and move
    // them between rows.
    c.controlsGrid = new QGridLayout(c.pnlControls);
    c.controlsGrid->setContentsMargins(0, 0, 0, 0);
    c.lblFrom = Label(QStringLiteral("From :"), "lblFrom", 3100);
    c.lblTo = Label(QStringLiteral("To :"), "lblTo", 3105);
    c.cbxFrom = HistoryCombo("cbxFrom");
    c.cbxTo = HistoryCombo("cbxTo");
    c.btnExchange = Named(new QToolButton, "btnExchange");
    c.btnExchange->setIcon(ThemeIcon(QStringLiteral("object-flip-vertical")));
    c.btnExchange->setText(QStringLiteral("<->"));
    c.btnExchange->setToolTip(QStringLiteral("Exchange"));
}

void BuildSequential(RenamePageControls& c)
{
    c.pnlSeq = Named(new QWidget, "pnlSeq");
    auto* row = new QHBoxLayout(c.pnlSeq);
    row->setContentsMargins(0, 0, 0, 0);
    // SN may start at 0 and Incr at 1; both begin at 1.
    c.edtSN = NumberEdit("edtSN", 0, 1);
    c.edtBy = NumberEdit("edtBy", 1, 1);
    c.cbxPreSuf = ListCombo("cbxPreSuf", 4675, {QStringLiteral("Str+No."), QStringLiteral("No.+Str")});
    c.chkLeadingZeros = Named(new QCheckBox(QStringLiteral("LZ")), "chkLeadingZeros");
    c.chkLeadingZeros->setChecked(true);
    row->addWidget(Label(QStringLiteral("SN"), "lblSN"));
    row->addWidget(c.edtSN);
    row->addWidget(Label(QStringLiteral("Incr"), "lblBy"));
    row->addWidget(c.edtBy);
    row->addWidget(Label(QStringLiteral("How"), "lblPreSuf"));
    row->addWidget(c.cbxPreSuf);
    row->addWidget(c.chkLeadingZeros);
    row->addStretch(1);
    // pnlSeq stays hidden and disabled until LayoutSequential shows and enables it through
    // ShowEnable.
    c.pnlSeq->hide();
    c.pnlSeq->setEnabled(false);
}

void BuildCond1(RenamePageControls& c)
{
    c.pnlCond1 = Named(new QWidget, "pnlCond1");
    auto* row = new QHBoxLayout(c.pnlCond1);
    row->setContentsMargins(0, 0, 0, 0);
    c.lblCond1Replace = Label(QStringLiteral("Change"), "lblCond1Replace", 6310);
    c.cbxCond1 = ListCombo("cbxCond1", 6320,
                           {QStringLiteral("Leading"), QStringLiteral("Trailing"), QStringLiteral("From Index")});
    c.cbxCond1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // edtCond1_ix counts from 1 and edtCond1_count from 0; Cond1PositionChanged shows the index
    // field only for From Index.
    c.edtCond1_ix = NumberEdit("edtCond1_ix", 1, 1);
    c.edtCond1_count = NumberEdit("edtCond1_count", 0, 1);
    c.lblCond1Chars = Label(QStringLiteral("characters"), "lblCond1Chars", 6340);
    row->addWidget(c.lblCond1Replace);
    row->addWidget(c.cbxCond1, 1);
    row->addWidget(c.edtCond1_ix);
    row->addWidget(c.edtCond1_count);
    row->addWidget(c.lblCond1Chars);
}

void BuildPreview(RenamePageControls& c)
{
    // The Preview page is laid out once here: its title label, then previewHost taking all the
    // spare height, then the button row pnlPreview.
    auto* layout = new QVBoxLayout(c.tsPreview);
    c.lblPreview = Label(QString(), "lblPreview");
    c.previewHost = Named(new QWidget, "previewHost");
    auto* host = new QVBoxLayout(c.previewHost);
    host->setContentsMargins(0, 0, 0, 0);
    c.pnlPreview = Named(new QWidget, "pnlPreview");
    auto* buttons = new QHBoxLayout(c.pnlPreview);
    buttons->setContentsMargins(0, 0, 0, 0);
    c.btnPreviewReturn = Named(new QPushButton(QStringLiteral("Re&turn")), "btnPreviewReturn", 4640);
    c.btnPreviewReturn->setIcon(ThemeIcon(QStringLiteral("go-previous")));
    c.chkAllOrNone = Named(new QCheckBox(QStringLiteral("Check &All / None")), "chkAllOrNone", 10485);
    buttons->addWidget(c.btnPreviewReturn);
    buttons->addWidget(c.chkAllOrNone);
    buttons->addStretch(1);
    c.previewButtons = buttons;
    layout->addWidget(c.lblPreview);
    layout->addWidget(c.previewHost, 1);
    layout->addWidget(c.pnlPreview);
}

QWidget* Page(QTabWidget* pc, const char* name, const QString& caption, int tag)
{
    // Tab indices follow the order of the Page calls, and PageSwitcher compares currentIndex()
    // with its kPage constants.
    auto* page = Named(new QWidget, name, tag);
    pc->addTab(page, caption);
    return page;
}

} // namespace

RenamePageControls BuildRenamePages(QWidget* parent, ActionRegistry& actions)
{
    RenamePageControls c;
    c.pc = Named(new QTabWidget(parent), "pc");
    c.tsCommon = Page(c.pc, "tsCommon", QStringLiteral("Common"), 4305);
    c.tsSequential = Page(c.pc, "tsSequential", QStringLiteral("Sequential"), 4330);
    c.tsCond1 = Page(c.pc, "tsCond1", QStringLiteral("Conditional 1"), 4345);
    c.tsPreview = Page(c.pc, "tsPreview", QStringLiteral("Preview"), 4360);
    // tsCommon and tsSequential need a layout of their own, because MoveOnto adds pnlControls to
    // the page's layout.
    new QVBoxLayout(c.tsCommon);
    new QVBoxLayout(c.tsSequential);
    c.cond1Layout = new QVBoxLayout(c.tsCond1);

    BuildFromTo(c);
    BuildImageArea(c);
    BuildCommonControls(c, actions);
    BuildSequential(c);
    BuildCond1(c);
    BuildPreview(c);
    // pnlCond1 comes first on the Cond1 page, above the widgets that BorrowForCond1 appends.
    c.cond1Layout->addWidget(c.pnlCond1);
    // The Preview tab starts hidden, and PcChange hides it again on each rename page.
    c.pc->setTabVisible(kPagePreview, false);
    return c;
}

void BindButton(QAbstractButton* button, QAction* action)
{
    // Without an action, the button is left as it is and is tied to nothing.
    if (!action) return;
    auto sync = [button, action] {
        button->setText(action->text());
        button->setEnabled(action->isEnabled());
        // A button without a parent would become a window of its own.
        if (!action->isVisible()) button->hide();
        else if (button->parentWidget()) button->show();
        button->setToolTip(action->toolTip());
    };
    sync();
    // Every later change to the action's text, state or visibility reaches the button. With the
    // button as the connection's context, the connection ends when the button is deleted.
    QObject::connect(action, &QAction::changed, button, sync);
    // A click triggers the action, so the button does whatever the action's triggered connections
    // do, and only while the action is enabled.
    QObject::connect(button, &QAbstractButton::clicked, action, [action] { action->trigger(); });
}

} // namespace tvx

namespace tvx {

void Cond1PositionChanged(const RenamePageControls& c)
{
    // Index 2 of cbxCond1 is From Index; only then is edtCond1_ix shown and enabled.
    const bool fromIndex = c.cbxCond1->currentIndex() == 2;
    c.edtCond1_ix->setVisible(fromIndex);
    c.edtCond1_ix->setEnabled(fromIndex);
}

} // namespace tvx
