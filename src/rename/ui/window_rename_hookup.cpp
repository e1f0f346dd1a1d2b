/*
 * Builds the rename commands for the main window and connects them to it. It fills one
 * RenameWiring with the rename page's controls, the five rename and undo actions, and lambdas that
 * read options, set the status text, switch pages and reach the candidate list and folder tree. It
 * then creates TRenameCommands from that wiring as a child of the window. GatherOptions runs each
 * time the commands call gatherOptions, so every call sees the widgets as they are at that moment.
 * When a navigation tree exists, choosing a folder goes through the tree, and folder renames and
 * refreshes are passed on to it.
 */
#include "rename/ui/window_rename_hookup.h"

#include "app/action_registry.h"
#include "app/main_window.h"
#include "lang/ui/language_setup.h"
#include "app/status_panels.h"
#include "browse/ui/dir_tree_view.h"
#include "browse/ui/file_list_view.h"
#include "browse/ui/navigation_controller.h"
#include "browse/ui/filter_combo.h"
#include "platform/file_move.h"
#include "platform/program_info.h"
#include "platform/state_files.h"
#include "rename/ui/preview_controller.h"
#include "rename/ui/rename_commands.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

namespace tvx {

namespace {

RenameOptions GatherOptions(TfrmTVX& w)
{
    const RenamePageControls& c = w.Pages();
    RenameOptions o;
    o.Mode = w.CurrentRenameMode();
    bool dirMode = w.DirectoryMode();
    // The same combo index maps to a different scope depending on whether the window is in
    // directory mode.
    o.Scope = ScopeFromItemIndex(c.cbxScope->currentIndex(), dirMode);
    o.Range = RangeFromItemIndex(c.cbxRange->currentIndex());
    o.CaseSensitive = c.chkCase->isChecked();
    // In the Conditional mode the From text is the count edit's text, which the rules ignore.
    o.FromText = (o.Mode == RenameMode::Conditional ? c.edtCond1_count->text() : c.cbxFrom->currentText())
                     .toStdU16String();
    o.ToText = c.cbxTo->currentText().toStdU16String();
    o.SeqStart = c.edtSN->value();
    o.SeqIncrement = c.edtBy->value();
    // Only item 1 of the prefix/suffix combo puts the number first; any other index, including -1,
    // leaves it last.
    o.NumberFirst = c.cbxPreSuf->currentIndex() == 1;
    o.LeadingZeros = c.chkLeadingZeros->isChecked();
    // currentIndex() is -1 when nothing is selected; std::max turns that into 0 before the cast.
    o.CondPosition = static_cast<CondPos>(std::max(0, c.cbxCond1->currentIndex()));
    o.CondIndex = c.edtCond1_ix->value();
    o.CondCount = c.edtCond1_count->value();
    // The settings' values: item 0 of each interposer list is the one in use.
    const FlagBytes& flags = w.Flags();
    o.InterposerAOn = TestFlag(flags, flag::kInterposerA);
    // value(0) gives an empty QString for an empty list, so a missing interposer becomes empty
    // text instead of an error.
    o.InterposerA = w.InterposerListA().value(0).toStdU16String();
    // A stored position outside 0..2 is clamped before the cast; for example, 5 becomes 2 and -1
    // becomes 0.
    o.InterposerAPos = static_cast<InterposerPos>(std::clamp(w.InterposerAPos(), 0, 2));
    o.InterposerBOn = TestFlag(flags, flag::kInterposerB);
    o.InterposerB = w.InterposerListB().value(0).toStdU16String();
    o.AlwaysCustomDigits = TestFlag(flags, flag::kAlwaysCustomDigits);
    o.MinDigits = w.MinDigits();
    return o;
}

} // namespace

TRenameCommands* AttachRenameCommands(TfrmTVX& window)
{
    const RenamePageControls& c = window.Pages();
    TNrvFileListViewW* list = window.CandidateList();
    ActionRegistry& actions = window.Actions();
    // SetBuilt is called for the same five names that are fetched with window.action() below.
    for (const char* name : {"atPreview", "atRename", "atRenameThisOnly", "atUndoMultiple", "atUndoSingle"})
        actions.SetBuilt(QString::fromLatin1(name));

    RenameWiring w;
    w.window = &window;
    w.pc = c.pc;
    w.tsPreview = c.tsPreview;
    w.lblPreview = c.lblPreview;
    w.pnlPreview = c.pnlPreview;
    w.previewHost = c.previewHost;
    w.renameHome = c.renameHome;
    w.btnPreviewReturn = c.btnPreviewReturn;
    w.chkAllOrNone = c.chkAllOrNone;
    w.btnRename = c.btnRename;
    w.btnPreview = c.btnPreview;
    w.cbxFrom = c.cbxFrom;
    w.cbxTo = c.cbxTo;
    w.atPreview = window.action(QStringLiteral("atPreview"));
    w.atRename = window.action(QStringLiteral("atRename"));
    w.atRenameThisOnly = window.action(QStringLiteral("atRenameThisOnly"));
    w.atUndoMultiple = window.action(QStringLiteral("atUndoMultiple"));
    w.atUndoSingle = window.action(QStringLiteral("atUndoSingle"));
    w.candidates = list;
    // The lambdas keep a reference to the window, so the window must outlive the commands; it
    // does, because the commands are created as its child.
    w.gatherOptions = [&window] { return GatherOptions(window); };
    // Directory mode needs no filter; otherwise a filter counts as chosen only when the combo has
    // a selection, since its index is -1 when it has none.
    w.filterChosen = [&window] { return window.DirectoryMode() || window.fcb()->currentIndex() >= 0; };
    // Status texts always go to panel 3 of the status bar.
    w.setStatus = [&window](const QString& text) { window.sb()->SetPanelText(3, text); };
    w.showModePage = [&window] { window.pcRename()->setCurrentIndex(window.PageControl().ModePage()); };
    w.rememberScopeRange = [&window] { window.PageControl().PcChanging(window.pcRename()->currentIndex()); };
    w.addToHistory = [&window](QComboBox* combo) { window.AddToHistory(combo); };
    // The list keeps the folder tree's current path as its own folder.
    w.currentFolder = [list] { return list->Directory(); };
    w.selectFolder = [list](const QString& path) { list->SetDirectory(path); };
    w.showFailedList = [&window] { return TestFlag(window.Flags(), flag::kShowFailedList); };
    w.previewColumnWidth = [&window](int column) { return window.StoredPreviewColumnWidth(column); };
    // Texts of the current language, looked up when a command shows them.
    w.lookup = CurrentLanguageLookup(window);
    // Only the file-name part of the program's path is kept; SplitPath's second element is the
    // name.
    w.ownFileName = platform::SplitPath(platform::ProgramFilePath()).second;
    w.stateFolder = platform::StateFolder();
    // Without a navigation tree, the list-only selectFolder above stays in place, and
    // folderRenamed and refreshTreeFolder remain unset.
    if (NavigationController* navigation = window.Navigation(); navigation && navigation->Tree()) {
        TNrvDirTreeW* tree = navigation->Tree();
        // The folder is chosen in the tree, which hands it to the list; a folder the
        // tree cannot show still reaches the list.
        w.selectFolder = [tree, list](const QString& path) {
            tree->NavigateTo(path);
            // The second SetDirectory is skipped when the tree has already handed the path to the
            // list.
            if (list->Directory() != path) list->SetDirectory(path);
        };
        w.folderRenamed = [tree](const QString& folder, const QString& oldName, const QString& newName) {
            tree->FolderRenamed(folder, oldName, newName);
        };
        w.refreshTreeFolder = [tree](const QString& folder) { tree->RefreshFolder(folder); };
    }

    // Because the window is the parent, Qt deletes the commands with the window.
    auto* commands = new TRenameCommands(w, &window);
    // Using commands as the context object disconnects this lambda when the commands are
    // destroyed.
    QObject::connect(&window.PageControl(), &PageSwitcher::previewPageShown, commands,
                     [commands] { commands->Preview().PageChanged(); });
    return commands;
}

} // namespace tvx
