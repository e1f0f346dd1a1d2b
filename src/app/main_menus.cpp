/*
 * Builds the menu bar, the tool bar and the candidate list's pop-up from the registry's actions,
 * so the same QAction appears in several places and shares its state. Menus and their menu actions
 * get an object name and a language tag. The View As and Sort By actions are made mutually
 * exclusive here, before they are placed. CandidatePopup also keeps the pop-up's plain commands in
 * order and gives each one a tag from kFirstTag upward.
 */
#include "app/main_menus.h"

#include "app/action_registry.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <initializer_list>

namespace tvx {

namespace {

// Separators are recognised by pointer identity, so only this constant marks one; a literal "-"
// would be looked up as an action name.
const char* const kSeparator = "-";

// The menu is named and tagged twice, on the menu and on its menuAction, so it can be found either
// as a widget or as an entry of its parent; bar adds it at the top level, into as a submenu.
QMenu* AddMenu(QWidget* parent, QMenu* into, QMenuBar* bar, const char* name, const QString& title,
               int tag)
{
    auto* menu = new QMenu(title, parent);
    menu->setObjectName(QString::fromLatin1(name));
    menu->setProperty("tag", tag);
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setProperty("tag", tag);
    if (bar) bar->addMenu(menu);
    if (into) into->addMenu(menu);
    return menu;
}

void AddActions(QWidget* into, const ActionRegistry& actions, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        if (name == kSeparator) {
            auto* separator = new QAction(into);
            separator->setSeparator(true);
            into->addAction(separator);
        } else if (QAction* action = actions.Get(QString::fromLatin1(name))) {
            into->addAction(action);
        }
    }
}

void MakeExclusive(ActionRegistry& actions, std::initializer_list<const char*> names, const char* checked)
{
    // The group is a child of the registry and lives as long as it does; checking one action
    // unchecks the others.
    auto* group = new QActionGroup(&actions);
    group->setExclusive(true);
    for (const char* name : names) group->addAction(actions.Get(QString::fromLatin1(name)));
    // The named default is the one checked at start.
    actions.Get(QString::fromLatin1(checked))->setChecked(true);
}

constexpr std::initializer_list<const char*> kViewAs = {"atLVVIcons", "atLVVSmallIcons", "atLVVList",
                                                       "atLVVReport"};
constexpr std::initializer_list<const char*> kSortBy = {"atLVSName", "atLVSSize", "atLVSType",
                                                       "atLVSDate"};

} // namespace

MainMenus BuildMainMenu(QMenuBar* bar, ActionRegistry& actions)
{
    // Detail view and sort by Name are the starting choices.
    MakeExclusive(actions, kViewAs, "atLVVReport");
    MakeExclusive(actions, kSortBy, "atLVSName");

    MainMenus m;
    // Top-level menus are children of the bar.
    m.File1 = AddMenu(bar, nullptr, bar, "File1", QStringLiteral("&File"), 2440);
    AddActions(m.File1, actions, {"atUpdateDlbFlb", kSeparator, "atExit"});

    m.Commands1 = AddMenu(bar, nullptr, bar, "Commands1", QStringLiteral("&Commands"), 4034);
    AddActions(m.Commands1, actions,
               {"atPreview", "atRename", "atClearText", kSeparator, "atRenameThisOnly", "atUndoMultiple",
                "atUndoSingle", kSeparator, "atRunAssoc", "atOpenWithNotepad", "atExploreHere",
                "atProperties", "atCopyName", kSeparator, "atCopyTo", "atMoveTo", "atDelPhysical",
                "atDelist2"});

    m.View1 = AddMenu(bar, nullptr, bar, "View1", QStringLiteral("&View"), 2360);
    AddActions(m.View1, actions, {"atDirMode", kSeparator});
    // The two list submenus are inside View but not on the bar.
    m.mnuFLVViewAs = AddMenu(bar, m.View1, nullptr, "mnuFLVViewAs",
                             QStringLiteral("Re-name Candidates List - View As"), 4864);
    AddActions(m.mnuFLVViewAs, actions, kViewAs);
    m.mnuFLVSortBy = AddMenu(bar, m.View1, nullptr, "mnuFLVSortBy",
                             QStringLiteral("Re-name Candidates List - Sort By"), 4865);
    AddActions(m.mnuFLVSortBy, actions, kSortBy);
    AddActions(m.View1, actions,
               {kSeparator, "atViewTB", "atViewSB", "atViewFI", kSeparator, "atFitImgInScreen"});

    m.Options1 = AddMenu(bar, nullptr, bar, "Options1", QStringLiteral("&Options"), 2450);
    AddActions(m.Options1, actions, {"atSettings", "atSetFont", kSeparator, "atStayOnTop", "atClassicTTLB"});
    m.mnuShowNonVisShortcuts = m.Options1->addAction(QStringLiteral("Show Non-visible Shortcuts..."));
    m.mnuShowNonVisShortcuts->setObjectName(QStringLiteral("mnuShowNonVisShortcuts"));
    m.mnuShowNonVisShortcuts->setProperty("tag", 4863);
    // This entry and About are not registry actions and start disabled.
    m.mnuShowNonVisShortcuts->setEnabled(false);
    m.mnuLangSeparator = m.Options1->addSeparator();
    m.mnuLang = AddMenu(bar, m.Options1, nullptr, "mnuLang", QStringLiteral("&Language"), 2345);
    // The language submenu and the separator before it start hidden.
    m.mnuLangSeparator->setVisible(false);
    m.mnuLang->menuAction()->setVisible(false);

    m.Help1 = AddMenu(bar, nullptr, bar, "Help1", QStringLiteral("&Help"), 2320);
    AddActions(m.Help1, actions, {"atHelpTopics", "atLocalize", kSeparator, "atCredits"});
    m.mnuAbout = m.Help1->addAction(QStringLiteral("&About..."));
    m.mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    m.mnuAbout->setProperty("tag", 2350);
    m.mnuAbout->setEnabled(false);
    return m;
}

void BuildToolBar(QToolBar* bar, const ActionRegistry& actions)
{
    AddActions(bar, actions,
               {"atUpdateDlbFlb", kSeparator, "atDirMode", kSeparator, "atPreview", "atClearText",
                kSeparator, "atRenameThisOnly", "atUndoMultiple", "atUndoSingle", kSeparator,
                "atRunAssoc", "atOpenWithNotepad", "atExploreHere", "atProperties", "atCopyName",
                kSeparator, "atDelPhysical", kSeparator, "atStayOnTop", "atSetFont", "atSettings",
                kSeparator, "atHelpTopics", kSeparator, "atExit"});
}

CandidatePopup::CandidatePopup(QMenu* menu, const ActionRegistry& actions) : menu_(menu)
{
    menu_->setObjectName(QStringLiteral("mnpFlb"));
    AddActions(menu_, actions,
               {"atExploreHere", "atRunAssoc", "atOpenWithNotepad", kSeparator, "atRenameThisOnly",
                kSeparator, "atCopyName", "atCopyTo", "atMoveTo", kSeparator, "atDelist2",
                "atUpdateDlbFlb", kSeparator, "atDelPhysical", kSeparator, "atProperties", kSeparator});
    // These submenus carry tag 0.
    viewAs_ = AddMenu(menu_, menu_, nullptr, "mnpFLVViewAs", QStringLiteral("View As"), 0);
    AddActions(viewAs_, actions, kViewAs);
    sortBy_ = AddMenu(menu_, menu_, nullptr, "mnpFLVSortBy", QStringLiteral("Sort By"), 0);
    AddActions(sortBy_, actions, kSortBy);

    // Only plain commands are counted: separators, submenus and entries without text are left out,
    // so entries_ follows the order of the names above that the registry knew.
    for (QAction* entry : menu_->actions()) {
        if (entry->isSeparator() || entry->menu() || entry->text().isEmpty()) continue;
        entries_.append(entry);
    }
}

QAction* CandidatePopup::EntryWithTag(int tag) const
{
    // For example, kFirstTag gives the first entry (atExploreHere when it was found), kFirstTag +
    // 1 the second; a tag outside the range gives nullptr.
    const int i = tag - kFirstTag;
    return i >= 0 && i < entries_.size() ? entries_[i] : nullptr;
}

int CandidatePopup::TagOf(const QAction* entry) const
{
    const int i = entries_.indexOf(const_cast<QAction*>(entry));
    // An action not among the entries gives 0.
    return i < 0 ? 0 : kFirstTag + i;
}

} // namespace tvx
