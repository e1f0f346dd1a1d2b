/*
 * Edits a copy of the window's shortcut set. The command list and the non-visible list each show
 * one entry per place. Whichever list was last entered or activated is the active one, and the
 * modifier and key combos show its current shortcut. Changing either combo enables the apply
 * button only when the combination differs from the stored one. Applying, resetting and removing
 * all change only the copy, and Apply hands that copy to the window; Fill must run first, since it
 * loads the copy and both lists.
 */
#include "settings/ui/shortcuts_tab.h"

#include "app/action_registry.h"
#include "app/main_window.h"
#include "app/rename_pages.h"
#include "app/window_shortcuts.h"
#include "lang/text_format.h"
#include "lang/ui/language_setup.h"
#include "platform/key_codes.h"
#include "text/message_sink.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tvx {

namespace {

constexpr uint16_t kVkF1 = 0x70;
const QColor kCommandLabelColour(0xBA, 0xB0, 0xF9); // the colour value 16363706
const QColor kNonVisibleLabelColour(0xC0, 0xDC, 0xC0); // money green

// The modifier combo's entries, in order, with their shift states.
const std::pair<const char*, uint16_t> kModifiers[] = {
    {"[Ctrl]", platform::kCtrlBit},
    {"[Alt]", platform::kAltBit},
    {"[Shift]", platform::kShiftBit},
    {"[Ctrl + Alt]", platform::kCtrlBit | platform::kAltBit},
    {"[Ctrl + Shift]", platform::kCtrlBit | platform::kShiftBit},
    {"[Alt + Shift]", platform::kAltBit | platform::kShiftBit},
    {"[Ctrl + Alt + Shift]", platform::kCtrlBit | platform::kAltBit | platform::kShiftBit},
};

// True only when Yes is the answer.
bool Ask(int textId, const char16_t* text, int captionId, const char16_t* caption)
{
    Message m;
    m.textId = textId;
    m.text = text;
    m.captionId = captionId;
    m.caption = caption;
    m.icon = MsgIcon::Question;
    m.buttons = kMbYesNo;
    return ShowMessage(m) == kIdYes;
}

void SetColour(QLabel* label, const QColor& colour)
{
    // Without auto-fill the label does not paint its Window palette role, so the colour would not
    // show.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    label->setPalette(palette);
}

} // namespace

TShortcutsTab::TShortcutsTab(TfrmTVX& window) : TSettingsTab(window, "tsShortcuts", 5345)
{
    Build();
    FillCombos();
    // Focus-in through the event filter and activation by the user both make a list active. A
    // change of current entry updates the key combos only for the active list, so moving the other
    // list's selection leaves them alone.
    for (QComboBox* list : {cbxeActShortcuts_, cbxeNonVisShortcuts_}) {
        list->installEventFilter(this);
        connect(list, &QComboBox::activated, this, [this, list] { Activate(list); });
        connect(list, &QComboBox::currentIndexChanged, this, [this, list] {
            if (list == active_) ShowSelected();
        });
    }
    // A change in either combo re-checks whether the apply button may be enabled.
    for (QComboBox* keys : {cbxShiftState_, cbxKey_})
        connect(keys, &QComboBox::currentIndexChanged, this, &TShortcutsTab::KeysChanged);
    connect(btnApplySC_, &QPushButton::clicked, this, &TShortcutsTab::ApplyChanged);
    connect(btnDefShortcuts_, &QPushButton::clicked, this, &TShortcutsTab::ResetDefaults);
    connect(btnRemoveAllSC_, &QPushButton::clicked, this, &TShortcutsTab::RemoveAll);
}

void TShortcutsTab::Build()
{
    auto* layout = new QVBoxLayout(this);
    lblActShortcuts_ = MakeLabel(this, "lblActShortcuts", QStringLiteral("Command Shortcuts"), 5330);
    cbxeActShortcuts_ = new QComboBox(this);
    cbxeActShortcuts_->setObjectName(QStringLiteral("cbxeActShortcuts"));
    cbxeActShortcuts_->setMaxVisibleItems(16);
    lblNonVisShortcuts_ = MakeLabel(this, "lblNonVisShortcuts", QStringLiteral("Non-visible Shortcuts"), 5335);
    cbxeNonVisShortcuts_ = new QComboBox(this);
    cbxeNonVisShortcuts_->setObjectName(QStringLiteral("cbxeNonVisShortcuts"));
    SetColour(lblActShortcuts_, kCommandLabelColour);
    SetColour(lblNonVisShortcuts_, kNonVisibleLabelColour);
    for (QWidget* w : {static_cast<QWidget*>(lblActShortcuts_), static_cast<QWidget*>(cbxeActShortcuts_),
                       static_cast<QWidget*>(lblNonVisShortcuts_), static_cast<QWidget*>(cbxeNonVisShortcuts_)})
        layout->addWidget(w);

    auto* group = new QGroupBox(QStringLiteral(" Assign Shortcut "), this);
    group->setObjectName(QStringLiteral("gbAssignShortcut"));
    group->setProperty("tag", 5350);
    auto* grid = new QGridLayout(group);
    lblShift_ = MakeLabel(group, "lblShift", QStringLiteral("Special Key"), 5337);
    lblKey_ = MakeLabel(group, "lblKey", QStringLiteral("Key"), 5340);
    cbxShiftState_ = new QComboBox(group);
    cbxShiftState_->setObjectName(QStringLiteral("cbxShiftState"));
    cbxKey_ = new QComboBox(group);
    cbxKey_->setObjectName(QStringLiteral("cbxKey"));
    cbxKey_->setMaxVisibleItems(16);
    grid->addWidget(lblShift_, 0, 0);
    grid->addWidget(lblKey_, 0, 2);
    grid->addWidget(cbxShiftState_, 1, 0);
    grid->addWidget(MakeLabel(group, "lblPlus", QStringLiteral("+"), 0), 1, 1);
    grid->addWidget(cbxKey_, 1, 2);
    btnApplySC_ = new QPushButton(QStringLiteral("Apply Changed Shortcut"), group);
    btnApplySC_->setObjectName(QStringLiteral("btnApplySC"));
    btnApplySC_->setProperty("tag", 5748);
    // Stays disabled until the chosen keys differ from the selected entry's shortcut; see
    // KeysChanged.
    btnApplySC_->setEnabled(false);
    grid->addWidget(btnApplySC_, 1, 3);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    layout->addWidget(group);

    auto* buttons = new QHBoxLayout;
    btnRemoveAllSC_ = new QPushButton(QStringLiteral("Remove All..."), this);
    btnRemoveAllSC_->setObjectName(QStringLiteral("btnRemoveAllSC"));
    btnRemoveAllSC_->setProperty("tag", 5783);
    btnDefShortcuts_ = new QPushButton(QStringLiteral("Reset Default..."), this);
    btnDefShortcuts_->setObjectName(QStringLiteral("btnDefShortcuts"));
    btnDefShortcuts_->setProperty("tag", 5758);
    // The glyphs of the main window's commands stand for the three buttons.
    btnApplySC_->setIcon(window_.action(QStringLiteral("atPreview"))->icon());
    btnRemoveAllSC_->setIcon(window_.action(QStringLiteral("atDelist2"))->icon());
    btnDefShortcuts_->setIcon(window_.action(QStringLiteral("atUpdateDlbFlb"))->icon());
    buttons->addStretch(1);
    buttons->addWidget(btnRemoveAllSC_);
    buttons->addWidget(btnDefShortcuts_);
    layout->addLayout(buttons);
    layout->addStretch(1);

    SetHint(window_, cbxeActShortcuts_, 10420, QStringLiteral("Shortcuts for visually accessible commands|"));
    SetHint(window_, cbxeNonVisShortcuts_, 10430,
            QStringLiteral("Non-visual shortcuts that can be accessed via key strokes|"));
    SetHint(window_, btnApplySC_, 10440, QStringLiteral("Apply change to current shortcut|"));
    SetHint(window_, btnRemoveAllSC_, 10450, QStringLiteral("Remove all current shortcuts from every command|"));
    SetHint(window_, btnDefShortcuts_, 10460,
            QStringLiteral("Remove all current shortcuts and introduce default ones by the application|"));
    SetHint(window_, cbxShiftState_, 10470,
            QStringLiteral("Specify special key (Ctrl, Shift, Alt,...) for current shortcut|"));
    SetHint(window_, cbxKey_, 10480, QStringLiteral("Specify the key for current shortcut|"));
}

// The keys and modifiers that can be assigned: none, A to Z, F1 to F12.
void TShortcutsTab::FillCombos()
{
    // The key combo's data is the key code: 0 for none, the character code for letters (A is 65),
    // and kVkF1 plus f minus one for F1 to F12, so F12 is kVkF1 + 11.
    const QString none = LanguageText(window_, 5356, QStringLiteral("< none >"));
    cbxKey_->addItem(none, 0);
    for (char16_t c = u'A'; c <= u'Z'; ++c) cbxKey_->addItem(QString(QChar(c)), int(c));
    for (int f = 1; f <= 12; ++f) cbxKey_->addItem(QStringLiteral("[F%1]").arg(f), int(kVkF1 + f - 1));
    // Index 0 is no modifier, with state 0; indices 1 to 7 follow kModifiers in order, each
    // carrying its combined shift bits. Both none entries use text id 5356 and differ only in
    // their innate text.
    cbxShiftState_->addItem(LanguageText(window_, 5356, QStringLiteral("< NONE >")), 0);
    for (const auto& [text, state] : kModifiers) cbxShiftState_->addItem(QString::fromLatin1(text), int(state));
}

void TShortcutsTab::Fill()
{
    // The window's shortcuts are untouched until Apply. The command list becomes active first, and
    // this also loads the key combos.
    copies_ = window_.Shortcuts().Current();
    FillLists();
    Activate(cbxeActShortcuts_);
    if (cbxeActShortcuts_->isVisible()) cbxeActShortcuts_->setFocus();
}

void TShortcutsTab::FillLists()
{
    // These blockers stop clearing and refilling from firing currentIndexChanged, which would call
    // ShowSelected against half-built lists. They stay in force through the final resets to the
    // first entries, so callers run ShowSelected themselves.
    QSignalBlocker quietCommands(cbxeActShortcuts_);
    QSignalBlocker quietRecords(cbxeNonVisShortcuts_);
    cbxeActShortcuts_->clear();
    // Each item's data is its command index. A missing action still gets an entry, with no icon
    // and empty text, so the indices stay aligned with the copy's commands.
    for (int i = 0; i < static_cast<int>(copies_.Commands.size()); ++i) {
        const QAction* action = window_.Shortcuts().ActionAt(i);
        cbxeActShortcuts_->addItem(action ? action->icon() : QIcon(),
                                   CaptionWithoutAccelerator(action ? action->text() : QString()), i);
    }
    const RenamePageControls& pages = window_.Pages();
    // Each slot's name comes from its record's id, the current language and the texts of the page
    // labels.
    const NonVisibleNameTexts texts{CurrentLanguageLookup(window_), pages.lblFrom->text().toStdU16String(),
                                    pages.lblTo->text().toStdU16String()};
    cbxeNonVisShortcuts_->clear();
    for (int slot = 0; slot < kNonVisibleSlots; ++slot)
        cbxeNonVisShortcuts_->addItem(QString::fromStdU16String(NonVisibleShortcutName(copies_.Records[slot].Id, texts)),
                                      slot);
    cbxeActShortcuts_->setCurrentIndex(0);
    cbxeNonVisShortcuts_->setCurrentIndex(0);
}

bool TShortcutsTab::eventFilter(QObject* watched, QEvent* event)
{
    // Entering either list makes it active, and the event still goes on to normal handling.
    if (event->type() == QEvent::FocusIn && (watched == cbxeActShortcuts_ || watched == cbxeNonVisShortcuts_))
        Activate(static_cast<QComboBox*>(watched));
    return TSettingsTab::eventFilter(watched, event);
}

void TShortcutsTab::Activate(QComboBox* list)
{
    active_ = list;
    // Both combo labels take the active list's label colour, which shows which list the keys edit.
    const QColor colour = list == cbxeActShortcuts_ ? kCommandLabelColour : kNonVisibleLabelColour;
    SetColour(lblShift_, colour);
    SetColour(lblKey_, colour);
    ShowSelected();
}

ShortcutPlace TShortcutsTab::Selected() const
{
    // With no active list, or no current item in it, a default-constructed place is returned.
    if (!active_ || active_->currentIndex() < 0) return {};
    return {active_ == cbxeActShortcuts_ ? ShortcutPlace::Command : ShortcutPlace::Record, active_->currentIndex()};
}

// The two combos' combination; a key of none is no shortcut, whatever the modifier.
ShortcutValue TShortcutsTab::Chosen() const
{
    const uint16_t key = static_cast<uint16_t>(cbxKey_->currentData().toInt());
    // Example: key A (data 65) with [Ctrl] gives MakeShortcut(65, kCtrlBit). Key none gives 0 even
    // when a modifier is chosen.
    return key == 0 ? 0 : MakeShortcut(key, static_cast<uint16_t>(cbxShiftState_->currentData().toInt()));
}

void TShortcutsTab::ShowSelected()
{
    const ShortcutValue value = ShortcutAt(copies_, Selected());
    {
        QSignalBlocker quietShift(cbxShiftState_);
        QSignalBlocker quietKey(cbxKey_);
        // findData gives -1 for a state or key that has no entry, and max turns that into index 0,
        // the none entry. The blockers keep these changes from reaching KeysChanged.
        cbxShiftState_->setCurrentIndex(std::max(0, cbxShiftState_->findData(int(ShortcutShiftState(value)))));
        cbxKey_->setCurrentIndex(std::max(0, cbxKey_->findData(int(ShortcutKey(value)))));
    }
    // The combos now match the stored shortcut, so there is nothing to apply.
    btnApplySC_->setEnabled(false);
}

void TShortcutsTab::KeysChanged()
{
    // Enabled only when an entry is selected and the combination differs from its stored shortcut.
    // Choosing the stored keys again disables it.
    btnApplySC_->setEnabled(Selected().kind != ShortcutPlace::None && Chosen() != ShortcutAt(copies_, Selected()));
}

QString TShortcutsTab::EntryName(ShortcutPlace place) const
{
    const QComboBox* list = place.kind == ShortcutPlace::Command ? cbxeActShortcuts_ : cbxeNonVisShortcuts_;
    return list->itemText(place.index);
}

void TShortcutsTab::ApplyChanged()
{
    // A combo without a current item is put on index 0 before Chosen reads it.
    for (QComboBox* keys : {cbxShiftState_, cbxKey_})
        if (keys->currentIndex() < 0) keys->setCurrentIndex(0);
    const ShortcutPlace target = Selected();
    const ShortcutValue value = Chosen();
    if (target.kind != ShortcutPlace::None && value != ShortcutAt(copies_, target)) {
        // AssignShortcut returns the place that already holds the value, if any. The message then
        // names that place by its one-based index, its entry's text and its list's label.
        const ShortcutPlace holder = AssignShortcut(copies_, target, value);
        if (holder.kind != ShortcutPlace::None) {
            const QLabel* label = holder.kind == ShortcutPlace::Command ? lblActShortcuts_ : lblNonVisShortcuts_;
            const QStringList args{QString::number(holder.index + 1), EntryName(holder), label->text()};
            Message m;
            m.textId = 5737;
            // An empty text is used when formatting with the three arguments fails.
            m.text = FormatTextArgs(QStringLiteral("Duplicate shortcut exists at index ( %d )-< %s > of [ %s ] !\n\n"
                                                   "Please change the keys and try again."),
                                    args)
                         .value_or(QString())
                         .toStdU16String();
            for (const QString& arg : args) m.textArgs.push_back(arg.toStdU16String());
            m.captionId = 5746;
            m.caption = u"Change Shortcut";
            m.icon = MsgIcon::Information;
            ShowMessage(m);
        }
    }
    // The button is disabled whether or not the shortcut changed, until a combo changes again.
    btnApplySC_->setEnabled(false);
}

void TShortcutsTab::ResetDefaults()
{
    if (!Ask(5749,
             u"This removes all the current shortcuts and introduce all new predefined ones by the application !\n\n"
             u"Proceed?",
             5755, u"Default Shortcuts"))
        return;
    // Only the copy changes. Refilling puts both lists back on their first entries, and
    // ShowSelected then loads the active list's keys.
    SetDefaultShortcuts(copies_);
    FillLists();
    ShowSelected();
}

void TShortcutsTab::RemoveAll()
{
    if (!Ask(5776, u"This removes all the current shortcuts assigned !\n\nProceed?", 5779, u"Remove All Shortcuts"))
        return;
    RemoveAllShortcuts(copies_);
    FillLists();
    ShowSelected();
}

// Only the copy's state at this moment reaches the window; nothing else on this tab writes to the
// window.
void TShortcutsTab::Apply() { window_.Shortcuts().Apply(copies_); }

} // namespace tvx
