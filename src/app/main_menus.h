#pragma once
// The menu bar, the tool bar and the candidate list's pop-up menu, built from the actions.

#include <QList>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;

namespace tvx {

class ActionRegistry;

struct MainMenus {
    QMenu* File1 = nullptr;
    QMenu* Commands1 = nullptr;
    QMenu* View1 = nullptr;
    QMenu* Options1 = nullptr;
    QMenu* Help1 = nullptr;
    QMenu* mnuLang = nullptr;           // filled by the language files, hidden while empty
    QAction* mnuLangSeparator = nullptr;
    QMenu* mnuFLVViewAs = nullptr;
    QMenu* mnuFLVSortBy = nullptr;
    QAction* mnuShowNonVisShortcuts = nullptr;
    QAction* mnuAbout = nullptr;
};

MainMenus BuildMainMenu(QMenuBar* bar, ActionRegistry& actions);
void BuildToolBar(QToolBar* bar, const ActionRegistry& actions);

// The candidate list's pop-up menu `mnpFlb`. Its command entries are numbered in menu
// order from 111; the number picks the double-click command and is what the settings keep.
class CandidatePopup {
public:
    static constexpr int kFirstTag = 111;

    CandidatePopup(QMenu* menu, const ActionRegistry& actions);

    QMenu* Menu() const { return menu_; }
    QMenu* ViewAsMenu() const { return viewAs_; }
    QMenu* SortByMenu() const { return sortBy_; }
    QAction* EntryWithTag(int tag) const; // nullptr when no entry has it
    int TagOf(const QAction* entry) const; // 0 for an entry without a number
    const QList<QAction*>& Entries() const { return entries_; }

private:
    QMenu* menu_;
    QMenu* viewAs_ = nullptr;
    QMenu* sortBy_ = nullptr;
    QList<QAction*> entries_; // entries_[i] has the tag kFirstTag + i
};

} // namespace tvx
