/*
 * Builds the modal settings dialog from five tabs and runs it over the main window. Each tab is
 * filled the first time it is shown, which is tracked in shown_. On OK only the filled tabs apply
 * their values; then the filter combo is refreshed and the preview page is left if it is open. The
 * General and Sequential tabs share one updateInterposer callback: it refuses forbidden characters
 * and otherwise moves or adds the typed text at the front of the list. RunSettingsDialog restores
 * and saves the last tab and position, and InstallSettingsDialog wires the settings action and
 * applies the bar and tool tip looks.
 */
#include "settings/ui/settings_dialog.h"

#include "app/action_registry.h"
#include "app/combo_history.h"
#include "app/from_to_texts.h"
#include "app/main_window.h"
#include "app/rename_pages.h"
#include "app/title_bar/title_bar_frame.h"
#include "app/window_helpers.h"
#include "browse/ui/filter_combo.h"
#include "lang/ui/language_controller.h"
#include "settings/main_settings.h"
#include "settings/ui/filters_tab.h"
#include "settings/ui/general_tab.h"
#include "settings/ui/peek_tab.h"
#include "settings/ui/sequential_tab.h"
#include "settings/ui/shortcuts_tab.h"
#include "settings/ui/window_looks.h"
#include "text/message_sink.h"
#include "text/text_helpers.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tvx {

namespace {

// general selects interposer A's texts and ids; otherwise interposer B's are used.
void ShowNotUpdated(bool general)
{
    Message m;
    m.icon = MsgIcon::Warning;
    if (general) {
        m.text = u"The general renaming interposer string is not updated!";
        m.caption = u"General Interposer";
        m.textId = 5297;
        m.captionId = 5300;
    } else {
        m.text = u"The sequential renaming interposer string is not updated!";
        m.caption = u"Sequential Number-Replacer Interposer";
        m.textId = 5310;
        m.captionId = 5320;
    }
    ShowMessage(m);
}

// An interposer is one line of a list kept as lines: line breaks cannot be part of it.
QString OneLine(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

} // namespace

TfrmSettings::TfrmSettings(TfrmTVX& window)
    : QDialog(&window, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      window_(window)
{
    setObjectName(QStringLiteral("frmSettings"));
    // Follows the main window's stay-on-top action, so the dialog is not hidden behind it.
    setWindowFlag(Qt::WindowStaysOnTopHint, window.action(QStringLiteral("atStayOnTop"))->isChecked());
    setFont(window.font());
    auto* layout = new QVBoxLayout(this);
    pcSettings_ = new QTabWidget(this);
    pcSettings_->setObjectName(QStringLiteral("pcSettings"));
    layout->addWidget(pcSettings_, 1);

    // AddTab stores each tab at its page index, so the General(), Filters() and other accessors
    // rely on this order matching the kTab constants.
    auto* general = new TGeneralTab(window);
    auto* sequential = new TSequentialTab(window);
    AddTab(general, QStringLiteral("General"));
    AddTab(new TFiltersTab(window), QStringLiteral("Define Filters"));
    AddTab(sequential, QStringLiteral("Sequential"));
    AddTab(new TShortcutsTab(window), QStringLiteral("Shortcuts"));
    AddTab(new TPeekTab(window), QStringLiteral("Peek"));
    // One lambda serves both tabs; its bool tells UpdateInterposer which message to show on
    // refusal.
    general->updateInterposer = [this](QComboBox* c, QStringList& l, bool g) { return UpdateInterposer(c, l, g); };
    sequential->updateInterposer = general->updateInterposer;
    // Each edit is checked at once, so forbidden characters are reported while typing, before OK.
    for (QComboBox* combo : {general->cbxInterposerStr(), sequential->cbxInterposerSeq()})
        connect(combo, &QComboBox::editTextChanged, this, [this, combo] { CheckTypedInterposer(combo); });

    btnOk_ = new QPushButton(QStringLiteral("&OK"), this);
    btnOk_->setObjectName(QStringLiteral("btnOk"));
    btnOk_->setProperty("tag", 2215);
    btnOk_->setDefault(true);
    btnCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    btnCancel_->setProperty("tag", 2235);
    SetHint(window, btnOk_, 10200, QStringLiteral("Apply the changes made and dismiss the settings dialog box|"));
    SetHint(window, btnCancel_, 10210, QStringLiteral("Just quit canceling all changes|"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk_);
    buttons->addWidget(btnCancel_);
    layout->addLayout(buttons);
    connect(btnOk_, &QPushButton::clicked, this, &TfrmSettings::btnOkClick);
    connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
    // A tab is filled the first time it becomes current.
    connect(pcSettings_, &QTabWidget::currentChanged, this, &TfrmSettings::EnsureFilled);

    ApplyTexts();
    // The dialog never goes below the design size but grows to a larger size hint, e.g. for a
    // larger font, and then stays fixed.
    setFixedSize(QSize(kDesignWidth, kDesignHeight).expandedTo(sizeHint()));
    AttachDialogTitleBar(this, &window);
}

void TfrmSettings::AddTab(TSettingsTab* tab, const QString& caption)
{
    // The slot is the page count before the add, so the first tab lands at 0 and each slot matches
    // its page index.
    tabs_.at(pcSettings_->count()) = tab;
    pcSettings_->addTab(tab, caption);
}

// These casts hold only while the kTab constants match the order of the AddTab calls in the
// constructor.
TGeneralTab& TfrmSettings::General() const { return *static_cast<TGeneralTab*>(tabs_[kTabGeneral]); }
TSequentialTab& TfrmSettings::Sequential() const { return *static_cast<TSequentialTab*>(tabs_[kTabSequential]); }
TFiltersTab& TfrmSettings::Filters() const { return *static_cast<TFiltersTab*>(tabs_[kTabFilters]); }
TShortcutsTab& TfrmSettings::Shortcuts() const { return *static_cast<TShortcutsTab*>(tabs_[kTabShortcuts]); }
TPeekTab& TfrmSettings::Peek() const { return *static_cast<TPeekTab*>(tabs_[kTabPeek]); }

void TfrmSettings::ApplyTexts()
{
    TLanguageController* language = window_.Language();
    // The built-in title is set when there is no language, when the innate one is in use, or when
    // applying the language fails.
    if (!language || language->IsInnate() || !language->ApplyLanguage(this, FormKind::SettingsDialog))
        setWindowTitle(QStringLiteral("Settings - ") + window_.AppName());
}

void TfrmSettings::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Fills the page that is current on showing; index 0 needs this, because setting the same
    // index again raises no currentChanged.
    EnsureFilled(pcSettings_->currentIndex());
}

void TfrmSettings::EnsureFilled(int index)
{
    // Ignores out-of-range indexes such as -1 and tabs already filled, so Fill runs at most once
    // per tab and edits are not overwritten when a tab is revisited.
    if (index < 0 || index >= kSettingsTabs || shown_[index]) return;
    shown_[index] = true;
    tabs_[index]->Fill();
}

void TfrmSettings::CheckTypedInterposer(QComboBox* combo)
{
    // Warns as soon as the text holds characters a name cannot contain; the text itself stays as
    // typed.
    if (!HasInvalidNameChars(combo->currentText().toStdU16String())) return;
    ShowMessage(ForbiddenCharsMessage(u"Settings", 2365));
    // Focus goes back only to a combo the user can reach.
    if (combo->isEnabled() && combo->isVisible()) combo->setFocus();
}

bool TfrmSettings::UpdateInterposer(QComboBox* combo, QStringList& list, bool general)
{
    const QString text = OneLine(combo->currentText());
    // A refused text leaves the list untouched and returns false after both messages.
    if (HasInvalidNameChars(text.toStdU16String())) {
        pcSettings_->setCurrentIndex(kTabSequential);
        ShowMessage(ForbiddenCharsMessage(u"Sequential Settings", 2365));
        ShowNotUpdated(general);
        return false;
    }
    // Interposers differ by case as the names they go into do: only an equal item moves up.
    QStringList items = ComboItems(combo);
    // An empty text keeps the items in their order, but they still replace the list below.
    if (!text.isEmpty()) {
        // For example, with items [x, y, z] the text y gives [y, x, z]; a new text w with a limit
        // of 3 drops z and gives [w, x, y].
        if (const qsizetype found = items.indexOf(text); found >= 0) items.move(found, 0);
        else {
            while (!items.isEmpty() && items.size() >= window_.MaxHistory()) items.removeLast();
            items.prepend(text);
        }
    }
    list = items;
    return true;
}

void TfrmSettings::btnOkClick()
{
    // A tab that an interposer message brings up while applying was not edited.
    const std::array<bool, kSettingsTabs> shown = shown_;
    // Tabs never shown are skipped, since their widgets were never filled from the window.
    for (int i = 0; i < kSettingsTabs; ++i)
        if (shown[i]) tabs_[i]->Apply();

    // The filter combo holds the tab's list now, with the entry chosen there.
    if (TNrvFilterCombo* filters = window_.fcb()) filters->fcbChange();
    // When the preview page is showing and its return button exists, clicking that button leaves
    // the page.
    if (window_.pcRename()->currentIndex() == kPagePreview && window_.Pages().btnPreviewReturn)
        window_.Pages().btnPreviewReturn->click();
    accept();
}

void RunSettingsDialog(TfrmTVX& window)
{
    TfrmSettings dialog(window);
    const SettingsDialogMemory memory = window.SettingsDialogOpening();
    // The remembered tab is clamped into range; a negative x position centers the dialog instead
    // of moving it.
    dialog.pcSettings()->setCurrentIndex(std::clamp(memory.tab, 0, kSettingsTabs - 1));
    if (memory.pos.x() < 0) CenterOnScreen(&dialog);
    else dialog.move(memory.pos);
    dialog.exec();
    // The tab and the position are saved after both OK and Cancel.
    window.SettingsDialogClosed(dialog.pcSettings()->currentIndex(), dialog.pos());
}

void InstallSettingsDialog(TfrmTVX& window)
{
    QObject::connect(window.action(QStringLiteral("atSettings")), &QAction::triggered, &window,
                     [&window] { RunSettingsDialog(window); });
    window.Actions().SetBuilt(QStringLiteral("atSettings"));
    // The plain tool bar is the one the window is built with.
    if (TestFlag(window.Flags(), flag::kGradientBars)) ApplyGradientBars(window);
    // Tool tips are applied whatever the flag, while gradient bars are applied only when their
    // flag is set.
    ApplyToolTips(window);
}

} // namespace tvx
