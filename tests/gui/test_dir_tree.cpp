/*
 * Widget tests for the folder tree: each slot builds a folder layout with DirTreeFixture, makes a
 * tree wired to a RecordingList, and checks what the tree shows and what it passes on. Navigating
 * the tree changes the process's current folder, so init saves that folder and cleanup restores it
 * around every slot. The checks go through the tree's model indexes, ChildNamed and NodePath. They
 * also read the RecordingList's directory, handed and refills fields, which record what the tree
 * told the list. Settle lets a few milliseconds of queued events run after selection changes and
 * refreshes.
 */
#include "browse/subfolders.h"
#include "gui/support/dir_tree_fixture.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QLineEdit>
#include <QtTest>

using namespace tvx;
using tvx::test::DirTreeFixture;
using tvx::test::RecordingList;

namespace {

// Five milliseconds of event processing lets queued selection handling and refreshes finish before
// the checks.
void Settle() { QTest::qWait(5); }

// Sorting makes the check independent of the tree's own child order, which
// childrenAreInLocaleOrderIgnoringCase tests on its own.
QStringList ChildTexts(const QAbstractItemModel* model, const QModelIndex& node)
{
    QStringList texts;
    for (int i = 0; i < model->rowCount(node); ++i) texts.append(model->index(i, 0, node).data().toString());
    texts.sort();
    return texts;
}

} // namespace

class TestDirTree : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Navigation changes the process's current folder; saving it here and restoring it in cleanup
    // keeps each slot from starting where the last one ended.
    void init() { cwd_ = CurrentFolder(); }
    void cleanup() { ChangeCurrentFolder(cwd_); }

    void buildsComputerVolumeAndFoldersWithExactExpandButtons()
    {
        // The volume holds A (with a1), B, the hidden .hid and C.
        DirTreeFixture fs({"A/a1", "B", ".hid", "C"});
        RecordingList list;
        auto tree = fs.MakeTree(&list);
        QAbstractItemModelTester tester(tree->Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        tree->show();
        Settle();

        const QModelIndex root = tree->RootNode();
        QCOMPARE(root.data().toString(), QStringLiteral("Computer"));
        QCOMPARE(tree->RootText(), QStringLiteral("Computer"));
        const QModelIndex vol = tree->Model()->index(0, 0, root);
        QCOMPARE(vol.data().toString(), "Test (" + fs.Vol() + ")");
        QVERIFY(tree->IsDriveNode(vol));
        QCOMPARE(tree->SelectedNode(), vol); // the start path's volume
        // ".hid" is listed with the others; only the hidden role and its icon mark it.
        QCOMPARE(ChildTexts(tree->Model(), vol), QStringList({".hid", "A", "B", "C"}));

        // Before the volume is expanded its folders' own children are not read.
        const QModelIndex a = tree->ChildNamed(vol, "A", false);
        QVERIFY(!tree->Model()->hasChildren(a));
        // Expanding the volume reads one level below each shown folder, so A now has a child while
        // the empty B has none.
        tree->expand(vol);
        QVERIFY(tree->Model()->hasChildren(a));
        QVERIFY(!tree->Model()->hasChildren(tree->ChildNamed(vol, "B", false)));

        const QModelIndex hid = tree->ChildNamed(vol, ".hid", false);
        QVERIFY(hid.data(DirTreeModel::kHiddenRole).toBool());
        QVERIFY(!a.data(DirTreeModel::kHiddenRole).toBool());
        const auto pixmapKey = [](const QModelIndex& i) {
            return i.data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage();
        };
        // Rendered images are compared, so the hidden folder's picture must really differ from a
        // plain one.
        QVERIFY(pixmapKey(hid) != pixmapKey(a));
        QCOMPARE(tree->NodePath(tree->ChildNamed(a, "a1", false)), fs.Path("A/a1"));
        QCOMPARE(tree->NodePath(vol), fs.Vol());
        // The root node's path is its text "Computer", not a file-system path.
        QCOMPARE(tree->NodePath(root), QStringLiteral("Computer"));
    }

    void navigateMakesFolderCurrentAndHandsItToTheList()
    {
        DirTreeFixture fs({"A/a1", "B"});
        RecordingList list;
        auto tree = fs.MakeTree(&list);
        QLineEdit edit;
        tree->SetFolderEdit(&edit);

        // A folder change returns true and moves the tree, the process's current folder, the list,
        // the selected node and the folder edit to A/a1, with the volume pushed onto the back
        // history.
        QVERIFY(tree->NavigateTo(fs.Path("A/a1")));
        QCOMPARE(tree->CurrentPath(), fs.Path("A/a1"));
        QCOMPARE(tree->PreviousPath(), fs.Vol());
        QCOMPARE(CurrentFolder(), fs.Path("A/a1"));
        QCOMPARE(list.directory, fs.Path("A/a1"));
        QCOMPARE(tree->NodePath(tree->SelectedNode()), fs.Path("A/a1"));
        QCOMPARE(edit.text(), fs.Path("A/a1"));
        QCOMPARE(tree->History().BackItems(), QStringList({fs.Vol()}));

        // A trailing separator names the same folder: nothing changes but the list is told again.
        list.handed.clear();
        QVERIFY(!tree->NavigateTo(fs.Path("A/a1/")));
        QCOMPARE(list.handed, QStringList({fs.Path("A/a1")}));
        QCOMPARE(tree->History().BackItems(), QStringList({fs.Vol()}));

        // Case tells folders apart on this host.
        QVERIFY(!tree->NavigateTo(fs.Path("a")));
        QCOMPARE(tree->CurrentPath(), fs.Path("A/a1"));

        // Only the first `length` characters count.
        QVERIFY(tree->NavigateTo(fs.Path("B") + "/junk", fs.Path("B").size()));
        QCOMPARE(tree->CurrentPath(), fs.Path("B"));
    }

    void refusedPathsChangeNothing()
    {
        DirTreeFixture fs({"A"});
        RecordingList list;
        auto tree = fs.MakeTree(&list);
        QVERIFY(tree->NavigateTo(fs.Path("A")));
        list.handed.clear();
        // An empty path, a bare name, a relative path, a path outside every volume and a
        // drive-letter path are each refused, and none reaches the list.
        for (const QString& bad : {QString(), QStringLiteral("x"), QStringLiteral("relative/A"),
                                   QStringLiteral("/outside/of/every/volume"), QStringLiteral("Q:\\dir")}) {
            QVERIFY2(!tree->NavigateTo(bad), qPrintable(bad));
        }
        QCOMPARE(tree->CurrentPath(), fs.Path("A"));
        QCOMPARE(list.handed, QStringList());
    }

    void selectingComputerEmptiesTheList()
    {
        DirTreeFixture fs({"A"});
        RecordingList list;
        auto tree = fs.MakeTree(&list);
        QVERIFY(tree->NavigateTo(fs.Path("A")));
        // Choosing the root goes through the selection handling, so QTRY_COMPARE waits on the
        // event loop.
        tree->setCurrentIndex(tree->RootNode());
        QTRY_COMPARE(tree->CurrentPath(), QStringLiteral("Computer"));
        // The list gets an empty directory while the process's current folder stays in A, which
        // becomes the previous path.
        QCOMPARE(list.directory, QString());
        QCOMPARE(tree->PreviousPath(), fs.Path("A"));
        QCOMPARE(CurrentFolder(), fs.Path("A"));
    }

    void selectPathStopsAtTheDeepestExistingFolder()
    {
        DirTreeFixture fs({"A/a1"});
        RecordingList list;
        auto tree = fs.MakeTree(&list);
        // SelectPath succeeds and selects A/a1, the deepest part that exists; an empty path
        // selects the root, and a path on no volume fails.
        QVERIFY(tree->SelectPath(fs.Path("A/a1/missing/deeper")));
        QCOMPARE(tree->NodePath(tree->SelectedNode()), fs.Path("A/a1"));
        QVERIFY(tree->SelectPath(QString()));
        QCOMPARE(tree->SelectedNode(), tree->RootNode());
        QVERIFY(!tree->SelectPath("/not/on/a/volume"));

        // Navigating to such a path cannot enter it and stays in the last good folder.
        QVERIFY(tree->NavigateTo(fs.Path("A")));
        QVERIFY(!tree->NavigateTo(fs.Path("A/a1/missing")));
        QCOMPARE(tree->CurrentPath(), fs.Path("A"));
        QCOMPARE(tree->NodePath(tree->SelectedNode()), fs.Path("A"));
    }

    void folderDeletedWhileShownFallsBackToTheLastGoodFolder()
    {
        DirTreeFixture fs({"A", "B"});
        RecordingList list;
        auto tree = fs.MakeTree(&list);
        QVERIFY(tree->NavigateTo(fs.Path("A")));
        // B is removed from the disk while its node stays in the tree.
        QVERIFY(fs.RemoveFolder("B"));
        const QModelIndex b = tree->ChildNamed(tree->Model()->index(0, 0, tree->RootNode()), "B", false);
        QVERIFY(b.isValid()); // still shown
        // The stale node cannot be entered, so the tree, the list and the current folder stay at
        // A, and the list is refilled at least once.
        tree->setCurrentIndex(b);
        Settle();
        QCOMPARE(tree->CurrentPath(), fs.Path("A"));
        QCOMPARE(tree->NodePath(tree->SelectedNode()), fs.Path("A"));
        QCOMPARE(list.directory, fs.Path("A"));
        QVERIFY(list.refills >= 1);
        QCOMPARE(CurrentFolder(), fs.Path("A"));
    }

    void refreshShowsFolderMadeOutside()
    {
        DirTreeFixture fs({"A"});
        RecordingList list;
        auto tree = fs.MakeTree(&list);
        QVERIFY(tree->NavigateTo(fs.Path("A")));
        const QModelIndex a = tree->SelectedNode();
        QVERIFY(!tree->ChildNamed(a, "new", false).isValid());
        // A folder made outside is not shown until its parent is read again.
        QVERIFY(fs.MakeFolder("A/new/inner"));
        QVERIFY(!tree->ChildNamed(a, "new", false).isValid());

        // The refresh rereads A, shows "new" with its child "inner", keeps the node expanded and
        // refills the list once.
        tree->RefreshSelectedFolder();
        const QModelIndex added = tree->ChildNamed(tree->SelectedNode(), "new", false);
        QVERIFY(added.isValid());
        QVERIFY(tree->Model()->hasChildren(added));
        QVERIFY(tree->isExpanded(tree->SelectedNode()));
        QCOMPARE(list.refills, 1);
    }

    void childNodesFollowCandidateRemovalAndRename()
    {
        DirTreeFixture fs({"A/Dup", "A/dup", "A/Other"});
        RecordingList list;
        auto tree = fs.MakeTree(&list);
        QVERIFY(tree->NavigateTo(fs.Path("A")));
        const QModelIndex a = tree->SelectedNode();

        // Names match exactly: "Dup" and "dup" are two folders here, and removing one
        // must never take the other.
        QVERIFY(tree->RemoveChildByName(a, "dup"));
        // A second removal of the same name finds nothing; the case-insensitive lookup (true)
        // still finds "Dup" by "DUP".
        QVERIFY(!tree->RemoveChildByName(a, "dup"));
        QVERIFY(tree->ChildNamed(a, "Dup", false).isValid());
        QVERIFY(!tree->ChildNamed(a, "dup", false).isValid());
        QVERIFY(tree->ChildNamed(a, "DUP", true).isValid());
        QVERIFY(!tree->RemoveChildByName(a, "absent"));

        // Rename also matches case exactly: "other" fails, "Other" succeeds, and the node's path
        // follows the new name.
        QVERIFY(!tree->RenameChild(a, "other", "Renamed"));
        QVERIFY(tree->RenameChild(a, "Other", "Renamed"));
        QCOMPARE(ChildTexts(tree->Model(), a), QStringList({"Dup", "Renamed"}));
        QCOMPARE(tree->NodePath(tree->ChildNamed(a, "Renamed", false)), fs.Path("A/Renamed"));
    }

    void childrenAreInLocaleOrderIgnoringCase()
    {
        // Names equal apart from case are expected with the capitalised spelling first: ALPHA
        // before Alpha, Beta before beta.
        DirTreeFixture fs({"beta", "Alpha", "gamma", "a", "Beta", "ALPHA"});
        RecordingList list;
        auto tree = fs.MakeTree(&list);
        const QModelIndex vol = tree->Model()->index(0, 0, tree->RootNode());
        QStringList shown;
        for (int i = 0; i < tree->Model()->rowCount(vol); ++i) shown << tree->Model()->index(i, 0, vol).data().toString();
        QCOMPARE(shown, QStringList({"a", "ALPHA", "Alpha", "Beta", "beta", "gamma"}));
    }

    void folderMadeAfterItsParentWasReadIsFound()
    {
        DirTreeFixture fs({"A/a1", "C", "D"});
        RecordingList list;
        auto tree = fs.MakeTree(&list);
        QAbstractItemModelTester tester(tree->Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QLineEdit edit;
        tree->SetFolderEdit(&edit);
        const QModelIndex vol = tree->Model()->index(0, 0, tree->RootNode());
        // Expanding reads the volume's folders before B exists and while C still does.
        tree->expand(vol);
        QVERIFY(tree->NavigateTo(fs.Path("A")));
        // Made and removed outside the program after the volume's folders were read.
        QVERIFY(fs.MakeFolder("B/b1"));
        QVERIFY(fs.RemoveFolder("C"));

        // B/b1 is not in the loaded tree, yet navigation finds it; A and the volume are both in
        // the back history afterwards.
        QVERIFY(tree->NavigateTo(fs.Path("B/b1")));
        Settle();
        QCOMPARE(tree->CurrentPath(), fs.Path("B/b1"));
        QCOMPARE(tree->NodePath(tree->SelectedNode()), fs.Path("B/b1"));
        QCOMPARE(edit.text(), fs.Path("B/b1"));
        QCOMPARE(list.directory, fs.Path("B/b1"));
        QCOMPARE(tree->History().BackItems(), QStringList({fs.Path("A"), fs.Vol()}));

        // The volume was read once more: the new folder in its place, the gone one gone,
        // and what was loaded below the others kept.
        QStringList shown;
        for (int i = 0; i < tree->Model()->rowCount(vol); ++i) shown << tree->Model()->index(i, 0, vol).data().toString();
        // After the reread C is gone, B is in place, and a1 is still loaded below A.
        QCOMPARE(shown, QStringList({"A", "B", "D"}));
        QVERIFY(tree->ChildNamed(tree->ChildNamed(vol, "A", false), "a1", false).isValid());
    }

    void renamedFolderTakesTheCurrentFolderAlong()
    {
        DirTreeFixture fs({"P/A/x", "P/B"});
        RecordingList list;
        auto tree = fs.MakeTree(&list);
        QAbstractItemModelTester tester(tree->Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QLineEdit edit;
        tree->SetFolderEdit(&edit);
        QVERIFY(tree->NavigateTo(fs.Path("P/A/x")));
        // The rename happens on the disk first; FolderRenamed then moves the current folder, the
        // edit, the list and the process's current folder from P/A/x to P/Z/x.
        QVERIFY(QDir().rename(fs.Path("P/A"), fs.Path("P/Z")));

        tree->FolderRenamed(fs.Path("P"), "A", "Z");
        QCOMPARE(tree->CurrentPath(), fs.Path("P/Z/x"));
        QCOMPARE(tree->NodePath(tree->SelectedNode()), fs.Path("P/Z/x"));
        QCOMPARE(edit.text(), fs.Path("P/Z/x"));
        QCOMPARE(list.directory, fs.Path("P/Z/x"));
        QCOMPARE(CurrentFolder(), fs.Path("P/Z/x"));
        // Rereading P after the rename shows B and Z and keeps P/Z/x selected.
        tree->RefreshFolder(fs.Path("P"));
        Settle();
        QCOMPARE(ChildTexts(tree->Model(), tree->LoadedNodeOf(fs.Path("P"))), QStringList({"B", "Z"}));
        QCOMPARE(tree->NodePath(tree->SelectedNode()), fs.Path("P/Z/x"));

        // A folder gone from under the one shown: its parent is shown instead.
        QVERIFY(fs.RemoveFolder("P/Z"));
        // P/Z is gone, so the current folder P/Z/x falls back to P, and the list and the edit
        // follow.
        tree->RefreshFolder(fs.Path("P"));
        Settle();
        QCOMPARE(ChildTexts(tree->Model(), tree->LoadedNodeOf(fs.Path("P"))), QStringList({"B"}));
        QCOMPARE(tree->CurrentPath(), fs.Path("P"));
        QCOMPARE(list.directory, fs.Path("P"));
        QCOMPARE(edit.text(), fs.Path("P"));
    }

    void rightClickDoesNotChangeTheFolder()
    {
        DirTreeFixture fs({"A", "B"});
        RecordingList list;
        auto tree = fs.MakeTree(&list);
        tree->resize(300, 300);
        tree->show();
        // Waiting until the window is exposed gives the rows real rectangles to click on.
        QVERIFY(QTest::qWaitForWindowExposed(tree.get()));
        const QModelIndex vol = tree->Model()->index(0, 0, tree->RootNode());
        tree->expand(vol);
        const QModelIndex b = tree->ChildNamed(vol, "B", false);
        QVERIFY(tree->visualRect(b).isValid());
        // A right click leaves the volume selected; the left click on the same spot then enters B.
        QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, tree->visualRect(b).center());
        Settle();
        QCOMPARE(tree->SelectedNode(), vol);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(b).center());
        QTRY_COMPARE(tree->CurrentPath(), fs.Path("B"));
    }

    void nodeMatchesPath()
    {
        DirTreeFixture fs({"A"});
        RecordingList list;
        auto tree = fs.MakeTree(&list);
        const QModelIndex vol = tree->Model()->index(0, 0, tree->RootNode());
        const QModelIndex a = tree->ChildNamed(vol, "A", false);
        QVERIFY(tree->NodeMatchesPath(a, fs.Path("A")));
        // A trailing separator still matches, a different case does not, and a length argument
        // limits the compare to the first part of the path.
        QVERIFY(tree->NodeMatchesPath(a, fs.Path("A/")));
        QVERIFY(!tree->NodeMatchesPath(a, fs.Path("a")));
        QVERIFY(tree->NodeMatchesPath(vol, fs.Vol() + "/"));
        QVERIFY(tree->NodeMatchesPath(a, fs.Path("A/x"), fs.Path("A").size()));
        // The root node, an invalid index and an empty path never match.
        QVERIFY(!tree->NodeMatchesPath(tree->RootNode(), "Computer"));
        QVERIFY(!tree->NodeMatchesPath(QModelIndex(), fs.Vol()));
        QVERIFY(!tree->NodeMatchesPath(a, QString()));
    }

    void historyEntryWhoseFolderWasDeleted()
    {
        DirTreeFixture fs({"A", "B"});
        RecordingList list;
        auto tree = fs.MakeTree(&list);
        QVERIFY(tree->NavigateTo(fs.Path("A")));
        QVERIFY(tree->NavigateTo(fs.Path("B")));
        QVERIFY(fs.RemoveFolder("A"));
        // Going back to a deleted folder fails and leaves B current; the back history still holds
        // A and the volume.
        QVERIFY(!tree->GoBack());
        QCOMPARE(tree->CurrentPath(), fs.Path("B"));
        QCOMPARE(tree->NodePath(tree->SelectedNode()), fs.Path("B"));
        QCOMPARE(tree->History().BackItems(), QStringList({fs.Path("A"), fs.Vol()}));
    }

private:
    QString cwd_;
};

QTEST_MAIN(TestDirTree)
#include "test_dir_tree.moc"
