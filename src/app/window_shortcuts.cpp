/*
 * Keeps the main window's shortcut set in step with its actions. Each registered action gets one
 * command entry in registry order, and every change (defaults, removal, load, apply) ends in
 * PutOnActions, which writes each value onto the action at the same position. Non-visible
 * shortcuts are matched from key events through platform key codes, and their list can be shown as
 * text in the help window.
 */
#include "app/window_shortcuts.h"

#include "app/action_registry.h"
#include "app/main_window.h"
#include "lang/ui/help_window.h"
#include "lang/ui/language_setup.h"
#include "platform/key_codes.h"
#include "settings/shortcut_storage.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>

namespace tvx {

TWindowShortcuts::TWindowShortcuts(ActionRegistry& actions, QObject* parent) : QObject(parent), actions_(actions)
{
    for (const QAction* action : actions_.All())
        set_.Commands.push_back({action->objectName().toStdU16String(), ActionTag(action), 0});
    SetDefaults();
}

// An index past the registry gives nullptr, which PutOnActions skips.
QAction* TWindowShortcuts::ActionAt(int index) const { return actions_.All().value(index, nullptr); }

void TWindowShortcuts::Apply(const ShortcutSet& set)
{
    // Commands go by position; a set of another length changes only the positions both have.
    for (size_t i = 0; i < set_.Commands.size() && i < set.Commands.size(); ++i)
        set_.Commands[i].Value = set.Commands[i].Value;
    // The non-visible records are replaced as a whole, unlike the commands.
    set_.Records = set.Records;
    PutOnActions();
}

void TWindowShortcuts::SetDefaults()
{
    SetDefaultShortcuts(set_);
    PutOnActions();
}

void TWindowShortcuts::RemoveAll()
{
    RemoveAllShortcuts(set_);
    PutOnActions();
}

bool TWindowShortcuts::Load(const NrvIniFile& store)
{
    // The set is put on the actions even when loading fails, so the actions always show what set_
    // holds.
    const bool ok = LoadShortcuts(store, set_);
    PutOnActions();
    return ok;
}

bool TWindowShortcuts::Save(NrvIniFile& store) const { return SaveShortcuts(store, set_); }

void TWindowShortcuts::PutOnActions()
{
    // A value of 0 becomes an empty sequence, which clears the action's shortcut.
    for (size_t i = 0; i < set_.Commands.size(); ++i)
        if (QAction* action = ActionAt(static_cast<int>(i)))
            action->setShortcut(SequenceOf(set_.Commands[i].Value));
}

int TWindowShortcuts::NonVisibleSlotOf(const QKeyEvent& event) const
{
    const uint8_t key = platform::VirtualKeyOfQtKey(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
    // A negative result means no slot matches; TWindowKeys then lets the key pass.
    return FindNonVisibleShortcut(set_, key, platform::ShiftStateOfQtModifiers(event.modifiers()));
}

QKeySequence TWindowShortcuts::SequenceOf(ShortcutValue value)
{
    if (value == 0) return {};
    const QKeyCombination keys = platform::QtCombinationOf(ShortcutKey(value), ShortcutShiftState(value));
    // A combination the platform cannot express also gives an empty sequence.
    return keys.toCombined() ? QKeySequence(keys) : QKeySequence();
}

QString TWindowShortcuts::Text(ShortcutValue value)
{
    return SequenceOf(value).toString(QKeySequence::NativeText);
}

QString NonVisibleShortcutsText(const TfrmTVX& window)
{
    const RenamePageControls& pages = window.Pages();
    const TextLookup lookup = CurrentLanguageLookup(window);
    const NonVisibleNameTexts texts{lookup, pages.lblFrom->text().toStdU16String(),
                                    pages.lblTo->text().toStdU16String()};
    // The list starts with an empty line; each record becomes "name    =    key".
    QStringList lines{QString()};
    for (const NonVisibleShortcut& record : window.Shortcuts().Current().Records) {
        QString key = TWindowShortcuts::Text(MakeShortcut(record.Key, record.ShiftState));
        // A record without a key shows the localized "< None >" text instead of an empty key.
        if (key.isEmpty()) key = QString::fromStdU16String(Localized(lookup, 5356, u"< None >"));
        lines << QString::fromStdU16String(NonVisibleShortcutName(record.Id, texts)) +
                     QStringLiteral("    =    ") + key;
    }
    return lines.join(QLatin1Char('\n'));
}

void ShowNonVisibleShortcuts(TfrmTVX& window)
{
    // Shown modally, with a 12-point bold copy of the window's font.
    TfrmHelp help(&window);
    help.SetCallerContent(QStringLiteral("Show Non-visible Shortcuts"), NonVisibleShortcutsText(window));
    QFont font = window.font();
    font.setPointSize(12);
    font.setBold(true);
    help.SetTextFont(font);
    help.exec();
}

} // namespace tvx
