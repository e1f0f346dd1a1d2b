#pragma once
// The main window's keyboard shortcuts: the command shortcuts on its actions and the
// non-visible shortcuts. The set is kept as stored values and put on the actions as Qt
// key sequences; every change goes through Apply, so the two never disagree.

#include "settings/shortcuts.h"

#include <QKeySequence>
#include <QObject>

class QAction;
class QKeyEvent;

namespace tvx {

class ActionRegistry;
class NrvIniFile;
class TfrmTVX;

class TWindowShortcuts : public QObject {
    Q_OBJECT
public:
    // Takes the actions in their list order and gives them and the records the defaults.
    TWindowShortcuts(ActionRegistry& actions, QObject* parent);

    // What the settings dialog copies, edits and gives back to Apply. Commands[i] is the
    // action at position i of the action list.
    const ShortcutSet& Current() const { return set_; }
    QAction* ActionAt(int index) const;
    void Apply(const ShortcutSet& set);
    void SetDefaults();
    void RemoveAll();

    bool Load(const NrvIniFile& store);
    bool Save(NrvIniFile& store) const;

    // The non-visible shortcut a key press is, -1 for none.
    int NonVisibleSlotOf(const QKeyEvent& event) const;

    static QKeySequence SequenceOf(ShortcutValue value);
    // As the platform writes a shortcut ("Ctrl+F2"); empty for none.
    static QString Text(ShortcutValue value);

private:
    void PutOnActions();

    ActionRegistry& actions_;
    ShortcutSet set_;
};

// "Show Non-visible Shortcuts...": the five records (and Preview from From/To) with
// their keys, in a read-only text window.
QString NonVisibleShortcutsText(const TfrmTVX& window);
void ShowNonVisibleShortcuts(TfrmTVX& window);

} // namespace tvx
