// The batch rename through the main window itself: its controls, commands and status bar.

#include "app/main_window.h"
#include "app/message_dialog.h"
#include "app/status_panels.h"
#include "browse/ui/dir_tree_view.h"
#include "browse/ui/file_list_view.h"
#include "browse/ui/navigation_controller.h"
#include "gui/support/rename_harness.h"
#include "rename/ui/preview_controller.h"
#include "rename/ui/preview_model.h"
#include "rename/ui/rename_commands.h"
#include "gui/support/test_volumes.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using renametest::MakeFiles;
using renametest::OnDisk;

namespace {

// The folder tree shows `root` as its only volume, whatever the machine mounts, and
// acts on a selection at once.
tvx::TNrvDirTreeW* TreeOverVolume(tvx::TfrmTVX& window, const QString& root)
{
    tvx::TNrvDirTreeW* tree = window.Navigation()->Tree();
    // A delay of zero lets a tree selection reach the candidate list without waiting for the
    // tree's timer. The in-place edit test calls this helper and then sets its own nonzero delay
    // afterwards, which overrides this one.
    tree->SetChangeDelay(0);
    // The lister captures root by value, so it stays valid after the caller's string is gone. Each
    // call returns one Fixed volume whose two strings are both root, so the tree never sees the
    // machine's real mounts.
    tree->SetVolumeLister([root] {
        return std::vector<tvx::platform::Volume>{{root, root, tvx::platform::VolumeKind::Fixed}};
    });
    return tree;
}

// Shows `folder` in the tree and the list. The tree may have gone there on its own (its
// only volume, chosen at start, once the change delay passed): only the outcome counts.
void GoTo(tvx::TfrmTVX& window, const QString& folder)
{
    // The result of NavigateTo is not checked here. The QTRY_COMPARE below spins the event loop
    // until the list reports folder, or fails on its timeout, whichever route brought the list
    // there.
    window.Navigation()->Tree()->NavigateTo(folder);
    QTRY_COMPARE(window.CandidateList()->Directory(), folder);
}

QStringList Subfolders(const QString& path)
{
    // Only folder names are listed, sorted by name and without . and .., so they can be compared
    // directly with sorted expected lists.
    return QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList NodeTexts(tvx::TNrvDirTreeW* tree, const QString& folder)
{
    // If this index is invalid, rowCount and index below read the model's top-level rows instead,
    // as Qt's model convention has it.
    const QModelIndex node = tree->LoadedNodeOf(folder);
    QStringList texts;
    // The texts follow the model's row order, so callers compare them against lists written in
    // that order.
    for (int i = 0; i < tree->Model()->rowCount(node); ++i)
        texts << tree->Model()->index(i, 0, node).data().toString();
    return texts;
}

// A window in Directory Mode on `folder`, which its tree shows below `root`.
struct DirModeWindow {
    // The order of steps matters. The volume lister is set before show, so the tree's start-up
    // choice of volume can only be root. The window is exposed before any navigation. Directory
    // Mode is triggered only after the list shows folder, and the list is then awaited again on
    // folder.
    DirModeWindow(const QString& root, const QString& folder)
    {
        tree = TreeOverVolume(window, root);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        list = window.CandidateList();
        // Sorting on the first column makes ItemAt positions follow the name order that the tests
        // expect.
        list->SetSortColumn(0);
        // The folder edit box is found by its object name under the tree's host; box stays null if
        // no such child exists.
        box = window.dirTreeHost()->findChild<QLineEdit*>(QStringLiteral("edtFolder"));
        GoTo(window, folder);
        window.action(QStringLiteral("atDirMode"))->trigger();
        QTRY_COMPARE(list->Directory(), folder);
    }
    void Preview(const QString& from, const QString& to)
    {
        window.cbxFrom()->setEditText(from);
        window.cbxTo()->setEditText(to);
        window.action(QStringLiteral("atPreview"))->trigger();
    }

    // The window is constructed with no volumes and is declared first. The constructor body fills
    // the pointers below from it only after every member exists.
    tvx::TfrmTVX window{testvolumes::NoVolumes()};
    tvx::TNrvDirTreeW* tree = nullptr;
    tvx::TNrvFileListViewW* list = nullptr;
    QLineEdit* box = nullptr;
};

// Presses Yes in the open message, the system's or the program's own.
void ClickYes(QWidget* modal)
{
    // The Qt message box is tried first, then the program's own dialog. Any other modal widget is
    // left open and unanswered.
    if (auto* box = qobject_cast<QMessageBox*>(modal)) box->button(QMessageBox::Yes)->click();
    else if (auto* own = qobject_cast<tvx::TfrmMessage*>(modal)) own->btnYesOk()->click();
}

// Only plain files are listed, sorted by name; subfolders are left out.
QStringList FilesIn(const QString& path) { return QDir(path).entryList(QDir::Files, QDir::Name); }

} // namespace

class TestRenameWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void previewUncheckRenameAndUndoThroughTheWindow()
    {
        QTemporaryDir dir;
        // photo.dat also contains the From text, but the *.txt filter below keeps it out of the
        // list. So only the three .txt files reach the preview.
        MakeFiles(dir, {"photo_1.txt", "photo_2.txt", "photo_3.txt", "photo.dat"});
        tvx::TfrmTVX window{testvolumes::NoVolumes()};
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The sink records every program message shown while it lives and answers questions from
        // its answers list. It must be created before the actions that show messages.
        renametest::AnsweringSink messages;
        tvx::TNrvFileListViewW* list = window.CandidateList();
        list->SetSortColumn(0);
        // The directory is set first and the filter after it; with *.txt the list holds exactly
        // three items.
        QVERIFY(list->SetDirectory(dir.path()));
        list->SetFilter(QStringLiteral("*.txt"));
        QCOMPARE(list->ItemCount(), 3);
        window.cbxFrom()->setEditText(QStringLiteral("photo"));
        window.cbxTo()->setEditText(QStringLiteral("pic"));

        window.action(QStringLiteral("atPreview"))->trigger();
        // The preview model is owned by the TRenameCommands child, found by type. It holds one row
        // per candidate that matches From.
        auto* commands = window.findChild<tvx::TRenameCommands*>();
        QVERIFY(commands);
        tvx::PreviewModel& model = *commands->Preview().Model();
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(window.pcRename()->currentWidget(), window.Pages().tsPreview);
        // Status panel 3 counts the checked rows, so it reads 3 here and follows every change of a
        // check below.
        QCOMPARE(window.sb()->PanelText(3), QStringLiteral("3 item(s) will be renamed."));
        QVERIFY(window.action(QStringLiteral("atRename"))->isEnabled());
        // Before the rename the Rename button sits on the preview panel; after the rename it is
        // moved off it.
        QCOMPARE(window.Pages().btnRename->parentWidget(), window.Pages().pnlPreview);

        // With the name sort, row 1 is photo_2.txt. Unchecking it drops the count to 2 at once,
        // with no new Preview.
        QVERIFY(model.setData(model.index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(window.sb()->PanelText(3), QStringLiteral("2 item(s) will be renamed."));

        // Only checked rows are renamed: photo_1 and photo_3 become pic_1 and pic_3, photo_2
        // stays, and photo.dat was never listed.
        window.Pages().btnRename->click();
        QCOMPARE(OnDisk(dir), (QStringList{"photo.dat", "photo_2.txt", "pic_1.txt", "pic_3.txt"}));
        QCOMPARE(window.sb()->PanelText(3), QStringLiteral("Renamed 2 item(s)."));
        // After the rename the Common page is current again, the Preview tab is hidden, and the
        // From text used is placed first in its history.
        QCOMPARE(window.pcRename()->currentWidget(), window.Pages().tsCommon);
        QVERIFY(!window.pcRename()->isTabVisible(window.pcRename()->indexOf(window.Pages().tsPreview)));
        QVERIFY(window.Pages().btnRename->parentWidget() != window.Pages().pnlPreview);
        QCOMPARE(window.cbxFrom()->itemText(0), QStringLiteral("photo"));
        // A rename in which every checked item succeeds shows no message at all.
        QVERIFY(messages.shown.empty());

        QAction* undo = window.action(QStringLiteral("atUndoMultiple"));
        QVERIFY(undo->isEnabled());
        // Undo asks for confirmation first. kIdYes is queued before the trigger so that the sink
        // answers that question, and the summary message then counts 2 of 2.
        messages.answers = {tvx::kIdYes};
        undo->trigger();
        QCOMPARE(messages.Last(), QStringLiteral("Undo successfully done for 2 of 2 name(s)."));
        QCOMPARE(OnDisk(dir), (QStringList{"photo.dat", "photo_1.txt", "photo_2.txt", "photo_3.txt"}));
        // Once everything is undone, the multiple undo is disabled, since nothing is left to undo.
        QVERIFY(!undo->isEnabled());
    }

    void directoryModeRenameAndUndoKeepTheTreeNodesInStep()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("alpha_1")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("alpha_2")));
        // The temporary folder is the window's only volume, so the tree can reach it without
        // TreeOverVolume.
        tvx::TfrmTVX window{testvolumes::VolumeAt(dir.path())};
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        renametest::AnsweringSink messages;
        tvx::TNrvDirTreeW* tree = window.Navigation()->Tree();
        tree->SetChangeDelay(0);
        GoTo(window, dir.path());
        window.action(QStringLiteral("atDirMode"))->trigger();
        tvx::TNrvFileListViewW* list = window.CandidateList();
        QTRY_COMPARE(list->Directory(), dir.path());
        QTRY_COMPARE(list->ItemCount(), 2);
        // The lookup is made under the tree's selected node, which stays the temporary folder for
        // the whole test.
        auto childExists = [tree](const char* name) {
            return tree->ChildNamed(tree->SelectedNode(), QString::fromLatin1(name), false).isValid();
        };
        QVERIFY(childExists("alpha_1"));

        window.cbxFrom()->setEditText(QStringLiteral("alpha"));
        window.cbxTo()->setEditText(QStringLiteral("beta"));
        window.action(QStringLiteral("atPreview"))->trigger();
        // The folders are renamed on disk, and the nodes under the selected one follow without any
        // refresh being asked for.
        window.Pages().btnRename->click();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{"beta_1", "beta_2"}));
        QVERIFY(childExists("beta_1") && childExists("beta_2"));
        QVERIFY(!childExists("alpha_1"));

        messages.answers = {tvx::kIdYes};
        // The undo question is answered Yes. The beta nodes then go and the alpha nodes come back
        // under the same selected node.
        window.action(QStringLiteral("atUndoMultiple"))->trigger();
        QVERIFY(childExists("alpha_1") && childExists("alpha_2"));
        QVERIFY(!childExists("beta_1"));
    }

    void directoryModeRenameAndUndoMadeFromInsideARenamedFolder()
    {
        QTemporaryDir dir;
        // Every expected path is built from the canonical form, because the paths that the tree,
        // box and list report are compared with these by string.
        const QString base = QDir(dir.path()).canonicalPath();
        // alpha_1 gets a child folder, so the list inside it has a known item after the undo.
        QVERIFY(QDir(base).mkpath(QStringLiteral("alpha_1/inner")));
        QVERIFY(QDir(base).mkpath(QStringLiteral("alpha_2")));
        DirModeWindow w(base, base);
        renametest::AnsweringSink messages;
        // The preview is made while the list is on base, so base is the preview's folder.
        w.Preview(QStringLiteral("alpha"), QStringLiteral("beta"));

        // The user goes into a folder the preview renames, then renames from there.
        QVERIFY(w.tree->NavigateTo(base + "/alpha_1"));
        // The list left base after the preview, so the rename asks the question below. Yes
        // switches back to the preview's folder and renames there.
        messages.answers = {tvx::kIdYes};
        w.window.Pages().btnRename->click();
        QCOMPARE(messages.Texts(), QStringList{QStringLiteral(
                                       "The folder has changed since the preview has been created. Change the "
                                       "folder to that of the preview and proceed (Yes) or quit (No)?")});
        // After the rename, every view points at base: the tree path, the selected node, the edit
        // box and the list. base's nodes carry the new names.
        QCOMPARE(Subfolders(base), (QStringList{"beta_1", "beta_2"}));
        QCOMPARE(w.tree->CurrentPath(), base);
        QCOMPARE(w.tree->NodePath(w.tree->SelectedNode()), base);
        QCOMPARE(w.box->text(), base);
        QCOMPARE(w.list->Directory(), base);
        QCOMPARE(NodeTexts(w.tree, base), (QStringList{"beta_1", "beta_2"}));

        // Undo from inside a folder it renames: the folder shown is the same folder
        // under its old name again.
        QVERIFY(w.tree->NavigateTo(base + "/beta_1"));
        // Undo is run from inside beta_1, one of the folders it renames back. The views follow
        // that folder to its old name, alpha_1, rather than falling back to base.
        messages.answers = {tvx::kIdYes};
        w.window.action(QStringLiteral("atUndoMultiple"))->trigger();
        QCOMPARE(messages.Last(), QStringLiteral("Undo successfully done for 2 of 2 name(s)."));
        QCOMPARE(Subfolders(base), (QStringList{"alpha_1", "alpha_2"}));
        QCOMPARE(w.tree->CurrentPath(), base + "/alpha_1");
        QCOMPARE(w.tree->NodePath(w.tree->SelectedNode()), base + "/alpha_1");
        QCOMPARE(w.box->text(), base + "/alpha_1");
        QCOMPARE(w.list->Directory(), base + "/alpha_1");
        // inner is the only item inside alpha_1, so it is at position 0.
        QCOMPARE(w.list->ItemAt(0), QStringLiteral("inner"));
        QCOMPARE(NodeTexts(w.tree, base), (QStringList{"alpha_1", "alpha_2"}));
    }

    void undoMultipleUpdatesTheUndoFoldersNodeWhereverTheTreeIs()
    {
        QTemporaryDir dir;
        const QString base = QDir(dir.path()).canonicalPath();
        // P holds the two folders to rename, and Q is a sibling to move to before the undo.
        for (const char* folder : {"P/alpha_1", "P/alpha_2", "Q"}) QVERIFY(QDir(base).mkpath(folder));
        DirModeWindow w(base, base + "/P");
        renametest::AnsweringSink messages;
        w.Preview(QStringLiteral("alpha"), QStringLiteral("beta"));
        w.window.Pages().btnRename->click();
        QCOMPARE(NodeTexts(w.tree, base + "/P"), (QStringList{"beta_1", "beta_2"}));

        // Moving to Q means the undo's folder is no longer the tree's current one.
        QVERIFY(w.tree->NavigateTo(base + "/Q"));
        messages.answers = {tvx::kIdYes};
        w.window.action(QStringLiteral("atUndoMultiple"))->trigger();
        QCOMPARE(Subfolders(base + "/P"), (QStringList{"alpha_1", "alpha_2"}));
        // P's nodes are brought back to the old names even though the tree stands on Q, and the
        // current path stays Q.
        QCOMPARE(NodeTexts(w.tree, base + "/P"), (QStringList{"alpha_1", "alpha_2"}));
        QCOMPARE(w.tree->CurrentPath(), base + "/Q");
    }

    void renameThisOnlyTakesEachOtherFoldersNodeOnce()
    {
        QTemporaryDir dir;
        const QString base = QDir(dir.path()).canonicalPath();
        // Two names that differ only in case, plus x. The count check below needs all three to
        // exist as separate folders.
        for (const char* folder : {"Photo", "photo", "x"}) QVERIFY(QDir(base).mkpath(folder));
        DirModeWindow w(base, base);
        renametest::AnsweringSink messages;
        QCOMPARE(w.list->ItemCount(), 3);
        int kept = 0;
        while (w.list->ItemAt(kept) != QStringLiteral("photo")) ++kept;
        w.list->SetChosenIndex(kept);
        w.window.cbxFrom()->setEditText(QStringLiteral("o"));
        w.window.cbxTo()->setEditText(QStringLiteral("0"));
        // Rename This Only runs with From o and To 0 and the lowercase folder chosen. Afterwards
        // the list holds only that folder, under its unchanged name.
        w.window.action(QStringLiteral("atRenameThisOnly"))->trigger();
        QCOMPARE(w.list->ItemCount(), 1);
        QCOMPARE(w.list->ItemAt(0), QStringLiteral("photo"));
        // The kept folder's node stays, also beside a removed one that differs only in case.
        QCOMPARE(NodeTexts(w.tree, base), QStringList{"photo"});
    }

    void inPlaceEditAnsweredAfterTheFolderChangedRenamesNothing()
    {
        QTemporaryDir dir;
        const QString base = QDir(dir.path()).canonicalPath();
        // Each folder gets an x.txt whose content is the folder's own name, so the two files
        // differ.
        for (const char* folder : {"A", "B"}) {
            QVERIFY(QDir(base).mkpath(folder));
            QFile file(base + "/" + folder + "/x.txt");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(folder);
        }
        tvx::TfrmTVX window{testvolumes::NoVolumes()};
        tvx::TNrvDirTreeW* tree = TreeOverVolume(window, base);
        // A nonzero delay holds back the tree's change of folder after the click, so it can arrive
        // while the edit's confirmation question is still open.
        tree->SetChangeDelay(50);
        window.show();
        // The window must be active, not just exposed, because the key and mouse input below go to
        // it.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The window's own sink stays in place for this scope, so the question appears as a real
        // modal widget that the timer below can find and answer.
        tvx::ScopedMessageSink realMessages(&window.MessageSinkForWindow());
        tvx::TNrvFileListViewW* list = window.CandidateList();
        QVERIFY(tree->NavigateTo(base + "/A"));
        // Expanding base loads B's node, so its rectangle is valid for the click.
        tree->expand(tree->LoadedNodeOf(base));

        // The name is edited, and the edit ends by a click on another folder.
        list->SetChosenIndex(0);
        // The in-place editor opens on the chosen item, row 0, which is x.txt.
        list->EditChosen();
        auto* edit = list->findChild<QLineEdit*>(QStringLiteral("edtInplace"));
        QVERIFY(edit);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("y.txt"));
        // "Really change the current name?" is answered Yes once the list shows the
        // other folder: the tree's change of folder came while the question was open.
        QString questionCaption;
        QTimer answer;
        answer.setInterval(5);
        // The timer ticks every 5 ms and waits for both a modal widget and a list already showing
        // B. Only then does it stop itself, record the caption and press Yes.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || list->Directory() != base + "/B") return;
            answer.stop();
            questionCaption = modal->windowTitle();
            ClickYes(modal);
        });
        answer.start();
        // The click on B's node ends the edit and starts the tree's delayed change of folder.
        const QRect b = tree->visualRect(tree->LoadedNodeOf(base + "/B"));
        QVERIFY(b.isValid());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, b.center());
        // The wait lasts until the timer has answered. processEvents then runs whatever the answer
        // queued before the checks are made.
        QTRY_COMPARE(questionCaption, QStringLiteral("In-place Name Edit"));
        QCoreApplication::processEvents();

        // Each folder still holds x.txt: the Yes came after the folder had changed, so nothing was
        // renamed and no single undo is offered.
        QCOMPARE(FilesIn(base + "/A"), QStringList{"x.txt"});
        QCOMPARE(FilesIn(base + "/B"), QStringList{"x.txt"});
        QCOMPARE(list->Directory(), base + "/B");
        QCOMPARE(list->ItemAt(0), QStringLiteral("x.txt"));
        QVERIFY(!window.action(QStringLiteral("atUndoSingle"))->isEnabled());
    }

    void caseOnlyRenameWithTheOtherCaseInTheFromHistory()
    {
        QTemporaryDir dir;
        MakeFiles(dir, {"a.txt"});
        tvx::TfrmTVX window{testvolumes::NoVolumes()};
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        renametest::AnsweringSink messages;
        QVERIFY(window.CandidateList()->SetDirectory(dir.path()));
        // The From history already holds A, which differs from the typed a only in case.
        window.cbxFrom()->addItem(QStringLiteral("A"));
        window.cbxFrom()->setEditText(QStringLiteral("a"));
        window.cbxTo()->setEditText(QStringLiteral("A"));
        // Matching is case-sensitive, so a matches a.txt and the name wanted is A.txt.
        window.chkCase()->setChecked(true);

        window.action(QStringLiteral("atPreview"))->trigger();
        // Preview keeps the typed a as the current text, while A stays the first history item.
        QCOMPARE(window.cbxFrom()->currentText(), QStringLiteral("a"));
        QCOMPARE(window.cbxFrom()->itemText(0), QStringLiteral("A"));
        window.Pages().btnRename->click();
        // No message is shown, and the file on disk now differs only in case.
        QCOMPARE(messages.Texts(), QStringList());
        QCOMPARE(OnDisk(dir), QStringList{"A.txt"});
    }

    void previewListingNothingFromThePreviewPageKeepsPageAndMode()
    {
        QTemporaryDir dir;
        MakeFiles(dir, {"photo_1.txt"});
        tvx::TfrmTVX window{testvolumes::NoVolumes()};
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        renametest::AnsweringSink messages;
        QVERIFY(window.CandidateList()->SetDirectory(dir.path()));
        // Rename This Only is enabled before the preview and disabled while the Preview page is
        // up.
        QAction* thisOnly = window.action(QStringLiteral("atRenameThisOnly"));
        QVERIFY(thisOnly->isEnabled());
        window.cbxFrom()->setEditText(QStringLiteral("photo"));
        window.cbxTo()->setEditText(QStringLiteral("pic"));
        window.action(QStringLiteral("atPreview"))->trigger();
        QCOMPARE(window.pcRename()->currentWidget(), window.Pages().tsPreview);
        QVERIFY(!thisOnly->isEnabled());

        // Preview Result again, from the Preview page, with a text that matches nothing.
        window.cbxFrom()->setEditText(QStringLiteral("zzz"));
        // A Preview that matches nothing, made from the Preview page, returns to Common. Each
        // check below holds that state, and nothing on disk changes.
        window.action(QStringLiteral("atPreview"))->trigger();
        QCOMPARE(window.pcRename()->currentWidget(), window.Pages().tsCommon);
        QCOMPARE(window.CurrentRenameMode(), tvx::RenameMode::Common);
        QVERIFY(!window.pcRename()->isTabVisible(tvx::kPagePreview));
        QVERIFY(!window.action(QStringLiteral("atRename"))->isVisible());
        QVERIFY(window.Pages().btnRename->parentWidget() != window.Pages().pnlPreview);
        QCOMPARE(window.sb()->PanelText(3), QStringLiteral("No match found for renaming."));
        QVERIFY(thisOnly->isEnabled());
        QCOMPARE(OnDisk(dir), QStringList{"photo_1.txt"});
    }
};

// QTEST_MAIN creates the application object that the widgets need and runs each private slot as a
// test.
QTEST_MAIN(TestRenameWindow)
#include "test_rename_window.moc"
