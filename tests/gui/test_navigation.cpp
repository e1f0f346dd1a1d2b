/*
 * Drives a NavigationController wired to a directory tree, a folder input box, back and forward
 * buttons, history arrows, an up button and a tree popup menu, all over a temporary folder tree.
 * Each test checks where an action leaves the tree, its back and forward lists, the list's folder,
 * the status text and any message caught by a sink. Bench builds that set of widgets for most
 * tests, and its Visit moves the tree directly so history grows one folder at a time. The last two
 * tests build their own widgets so they can use a real file list view and delete the tree and list
 * before the controller.
 */
#include "browse/subfolders.h"
#include "browse/ui/file_list_view.h"
#include "browse/ui/navigation_controller.h"
#include "gui/support/dir_tree_fixture.h"
#include "gui/support/list_test_support.h"

#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace tvx;
using tvx::test::DirTreeFixture;
using tvx::test::RecordingList;

namespace {

// A folder bar, folder input box and tree popup around a tree over a temporary volume.
struct Bench {
    // fs is declared first, so the temporary folders exist before the body builds the tree over
    // them; the tree reports to the recording list, so tests can read which folder it would show.
    explicit Bench(const QStringList& folders) : fs(folders)
    {
        tree = fs.MakeTree(&list);
        // NavigationWidgets collects pointers to the Bench's own widgets, and the controller is
        // built only after every pointer is set.
        NavigationWidgets w;
        w.tree = tree.get();
        w.folderEdit = &edit;
        w.back = &back;
        w.forward = &forward;
        w.histBack = &histBack;
        w.histForward = &histForward;
        w.up = &up;
        w.treeMenu = &treeMenu;
        // Status text goes into the status field instead of a status bar, so tests compare it
        // directly; it stays empty while moves succeed.
        w.showStatus = [this](const QString& text) { status = text; };
        controller = std::make_unique<NavigationController>(&window, w);
    }
    // QVERIFY fails the calling test when the tree refuses the folder.
    void Visit(const QString& relative) { QVERIFY(tree->NavigateTo(fs.Path(relative))); }
    QString Current() const { return tree->CurrentPath(); }
    // Return is sent to the input box itself, and the tests expect the controller to act on that
    // key.
    void TypeAndEnter(const QString& text)
    {
        edit.setText(text);
        QTest::keyClick(&edit, Qt::Key_Return);
    }

    // Members are destroyed in reverse order, so the controller goes first, before the window,
    // buttons and tree it was given, and fs goes last, after the tree built over its folders.
    DirTreeFixture fs;
    RecordingList list;
    std::unique_ptr<TNrvDirTreeW> tree;
    QWidget window;
    QLineEdit edit;
    QPushButton back, forward, histBack, histForward, up;
    QMenu treeMenu;
    QString status;
    std::unique_ptr<NavigationController> controller;
};

} // namespace

class TestNavigation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The process's current folder is saved here and restored in cleanup, so a change made during
    // one test does not reach the next.
    void init() { cwd_ = CurrentFolder(); }
    void cleanup() { ChangeCurrentFolder(cwd_); }

    // Forward gives C and then B, the order in which the two Back clicks left them; once forward
    // history is empty, both the Forward button and the forward arrow only report it in the
    // status.
    void backTwiceThenForwardWithTheButtons()
    {
        Bench b({"A", "B", "C"});
        b.Visit("A");
        b.Visit("B");
        b.Visit("C");
        b.back.click();
        QCOMPARE(b.Current(), b.fs.Path("B"));
        b.back.click();
        QCOMPARE(b.Current(), b.fs.Path("A"));
        b.forward.click();
        QCOMPARE(b.Current(), b.fs.Path("C"));
        // The list view follows the tree, and a successful move leaves the status empty.
        QCOMPARE(b.list.directory, b.fs.Path("C"));
        QCOMPARE(b.status, QString());

        b.forward.click();
        QCOMPARE(b.Current(), b.fs.Path("B"));
        b.forward.click();
        QCOMPARE(b.status, QStringLiteral("No more directory history for advance!"));
        b.histForward.click();
        QCOMPARE(b.status, QStringLiteral("No more directory history for advance!"));
    }

    // After Back, choosing D straight in the tree keeps forward history, so Forward still returns
    // to C.
    void backThenClickingAnotherFolderKeepsForward()
    {
        Bench b({"A", "B", "C", "D"});
        b.Visit("B");
        b.Visit("C");
        b.back.click();
        const QModelIndex vol = b.tree->Model()->index(0, 0, b.tree->RootNode());
        b.tree->setCurrentIndex(b.tree->ChildNamed(vol, "D", false));
        // QTRY_COMPARE polls until the tree reports D after the selection change.
        QTRY_COMPARE(b.Current(), b.fs.Path("D"));
        b.forward.click();
        QCOMPARE(b.Current(), b.fs.Path("C"));
    }

    // With no history the popup hides both history submenus and their separator; after three
    // visits the back submenu lists three entries, each carrying its index in the back list as
    // data.
    void historyMenusAndArrows()
    {
        Bench b({"A", "B", "C"});
        b.controller->TreeMenuPopup();
        QVERIFY(!b.controller->HistorySubmenu(true)->menuAction()->isVisible());
        QVERIFY(!b.controller->HistorySubmenu(false)->menuAction()->isVisible());
        QVERIFY(!b.controller->HistorySeparator()->isVisible());
        // The title is pinned exactly, spacing included.
        QCOMPARE(b.controller->HistorySubmenu(true)->title(), QStringLiteral("Backward Directory  History"));

        b.Visit("A");
        b.Visit("B");
        b.Visit("C");
        b.controller->TreeMenuPopup();
        QMenu* sub = b.controller->HistorySubmenu(true);
        QVERIFY(sub->menuAction()->isVisible());
        QVERIFY(b.controller->HistorySeparator()->isVisible());
        QCOMPARE(sub->actions().size(), 3);
        QCOMPARE(sub->actions()[1]->text(), b.fs.Path("A"));
        QCOMPARE(sub->actions()[1]->data().toInt(), 1);

        // Choosing the second entry goes there and moves it to the front.
        sub->actions()[1]->trigger();
        QCOMPARE(b.Current(), b.fs.Path("A"));
        QCOMPARE(b.tree->History().BackItems(), QStringList({b.fs.Path("A"), b.fs.Path("B"), b.fs.Vol()}));
        // Jumping to A puts the folder left, C, into forward history, so the forward submenu then
        // has one entry.
        QCOMPARE(b.tree->History().ForwardItems(), QStringList({b.fs.Path("C")}));
        b.controller->TreeMenuPopup();
        QCOMPARE(b.controller->HistorySubmenu(false)->actions().size(), 1);

        // The arrow shows a copy of the submenu.
        b.histBack.click();
        // HistoryPopup(true) returns the menu the back arrow opened; its entry 1 is B because the
        // back list now starts with A.
        QMenu* popup = b.controller->HistoryPopup(true);
        QCOMPARE(popup->actions().size(), 3);
        QCOMPARE(popup->actions()[1]->text(), b.fs.Path("B"));
        popup->actions()[1]->trigger();
        QCOMPARE(b.Current(), b.fs.Path("B"));
        // Closes the arrow's popup so it does not stay open after the test.
        popup->close();
    }

    void jumpToHistoryMessages()
    {
        listtest::MessageRecorder messages;
        ScopedMessageSink sink(&messages);
        Bench b({"A", "B", "C"});
        b.Visit("A");
        b.Visit("B");
        b.Visit("C");
        // With A gone from disk, the jump to back entry 1 fails: a warning names A, A leaves the
        // back list and the tree stays on C.
        QVERIFY(b.fs.RemoveFolder("A"));

        b.controller->JumpToHistory(1, true);
        QCOMPARE(messages.Texts(), QStringList({"Cannot change directory to [" + b.fs.Path("A") + "]"}));
        QCOMPARE(QString::fromStdU16String(messages.shown.back().caption), QStringLiteral("Backward Directory History"));
        QCOMPARE(messages.shown.back().icon, MsgIcon::Warning);
        QCOMPARE(b.tree->History().BackItems(), QStringList({b.fs.Path("B"), b.fs.Vol()}));
        QCOMPARE(b.Current(), b.fs.Path("C"));

        // Forward history is set to hold only C, the current folder, so jumping to forward entry 0
        // is refused with the text id the test pins.
        b.tree->History().RestoreForwardHistory({b.fs.Path("C")});
        b.controller->JumpToHistory(0, false);
        QCOMPARE(messages.Texts().back(), QStringLiteral("That's the current directory!"));
        QCOMPARE(messages.shown.back().textId, 18895);
    }

    // Up walks a1 to A, A to the volume and the volume to the Computer node, where the list shows
    // no folder and no message appears; one more Up is refused with both a status text and an
    // information message.
    void upThroughFolderVolumeAndComputer()
    {
        listtest::MessageRecorder messages;
        ScopedMessageSink sink(&messages);
        Bench b({"A/a1"});
        b.Visit("A/a1");
        b.up.click();
        QCOMPARE(b.Current(), b.fs.Path("A"));
        b.up.click();
        QCOMPARE(b.Current(), b.fs.Vol());
        QVERIFY(b.tree->IsDriveNode(b.tree->SelectedNode()));
        // Up records history too: the folder just left, A, heads the back list.
        QCOMPARE(b.tree->History().BackItems().front(), b.fs.Path("A"));

        b.up.click();
        QTRY_COMPARE(b.Current(), QStringLiteral("Computer"));
        QCOMPARE(b.list.directory, QString());
        QVERIFY(messages.shown.empty());

        b.up.click();
        QCOMPARE(b.status, QStringLiteral("Reached the root [Computer]."));
        QCOMPARE(messages.Texts(), QStringList({"Reached the root [Computer]."}));
        QCOMPARE(QString::fromStdU16String(messages.shown[0].caption), QStringLiteral("Parent Directory"));
        QCOMPARE(messages.shown[0].icon, MsgIcon::Information);
    }

    // Typed text is read relative to the current folder, may use .. and may end with a separator;
    // the box then shows the folder without that separator.
    void folderInputBox()
    {
        listtest::MessageRecorder messages;
        ScopedMessageSink sink(&messages);
        Bench b({"A/a1", "B"});
        b.Visit("A");
        QCOMPARE(b.edit.text(), b.fs.Path("A"));

        b.TypeAndEnter("a1");                       // relative to the current folder
        QCOMPARE(b.Current(), b.fs.Path("A/a1"));
        // From A/a1, ../../B/ climbs two levels to the volume and goes into B.
        b.TypeAndEnter("../../B/");
        QCOMPARE(b.Current(), b.fs.Path("B"));
        b.TypeAndEnter(b.fs.Path("A/a1") + "/");    // trailing separator
        QCOMPARE(b.Current(), b.fs.Path("A/a1"));
        QCOMPARE(b.edit.text(), b.fs.Path("A/a1"));
        QVERIFY(messages.shown.empty());

        // Each refused entry must leave the tree and the box on A/a1 with one message captioned
        // Set Folder: a bare unknown name gets text 6163, and both a missing absolute path and
        // q:/nosuch get text 2580.
        struct Case { QString typed; QString text; int textId; };
        const Case cases[] = {
            {"nosuch", "Invalid drive portion specified in the edit field !", 6163},
            {b.fs.Path("nosuch"), "The drive and/or folder specified in the edit field\n\n[" + b.fs.Path("nosuch") +
                                      "]\n\ndoes not exist !\n\nThe current folder won't change.", 2580},
            {"q:/nosuch", "The drive and/or folder specified in the edit field\n\n[q:/nosuch]\n\ndoes not "
                          "exist !\n\nThe current folder won't change.", 2580},
        };
        for (const Case& c : cases) {
            // Cleared for each case so Texts() holds only that case's message.
            messages.shown.clear();
            b.TypeAndEnter(c.typed);
            QCOMPARE(messages.Texts(), QStringList({c.text}));
            QCOMPARE(messages.shown[0].textId, c.textId);
            QCOMPARE(QString::fromStdU16String(messages.shown[0].caption), QStringLiteral("Set Folder"));
            QCOMPARE(b.Current(), b.fs.Path("A/a1"));
            QCOMPARE(b.edit.text(), b.fs.Path("A/a1"));
        }
        messages.shown.clear();
        // An empty entry is ignored without a message.
        b.TypeAndEnter("");
        QVERIFY(messages.shown.empty());
    }

    // Dropping a file goes to its folder; dropping several items visits each existing folder in
    // order, so B joins the back list and the tree ends on C, while the missing file and the web
    // URL after it do not move it.
    void droppedFileAndTwoFolders()
    {
        Bench b({"A", "B", "C"});
        QFile file(b.fs.Path("A/note.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        b.controller->FilesDropped({QUrl::fromLocalFile(b.fs.Path("A/note.txt"))});
        QCOMPARE(b.Current(), b.fs.Path("A"));

        b.controller->FilesDropped({QUrl::fromLocalFile(b.fs.Path("B")), QUrl::fromLocalFile(b.fs.Path("C")),
                                    QUrl::fromLocalFile(b.fs.Path("gone/x.txt")), QUrl("https://example.org/")});
        QCOMPARE(b.Current(), b.fs.Path("C"));
        QCOMPARE(b.tree->History().BackItems(), QStringList({b.fs.Path("B"), b.fs.Path("A"), b.fs.Vol()}));
    }

    void dropEventOnTheWindow()
    {
        Bench b({"A"});
        // AcceptDroppedFiles(true) turns on acceptDrops for the window the controller was given.
        b.controller->AcceptDroppedFiles(true);
        QVERIFY(b.window.acceptDrops());
        // Qt delivers a drop to the widget that accepted the drag's entry.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(b.fs.Path("A"))});
        QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&b.window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&b.window, &drop);
        QCOMPARE(b.Current(), b.fs.Path("A"));
        QVERIFY(drop.isAccepted());

        QMimeData text;
        text.setText("not a file");
        QDragEnterEvent textEnter(QPoint(1, 1), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        // The accepted flag is cleared first, so the check below sees only what the window did
        // with plain text.
        textEnter.setAccepted(false);
        QCoreApplication::sendEvent(&b.window, &textEnter);
        QVERIFY(!textEnter.isAccepted());
    }

    // The folder is opened through a link, and the tree and the list both keep the link's path;
    // when the tree hands the same folder over again, NavigateTo reports no change, the list is
    // not reset and its chosen row stays.
    void folderThroughALinkKeepsOnePathInTreeAndList()
    {
        DirTreeFixture fs({"real"});
        QVERIFY(QFile::link(fs.Path("real"), fs.Path("link")));
        for (const char* name : {"a.txt", "b.txt"}) {
            QFile file(fs.Path("real/") + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The tree reports to this unused list, and the real list view reaches the controller
        // through w.list.
        RecordingList unused;
        auto tree = fs.MakeTree(&unused);
        TNrvFileListViewW list;
        list.SetSortColumn(0);
        NavigationWidgets w;
        w.tree = tree.get();
        w.list = &list;
        QWidget window;
        NavigationController controller(&window, w);

        QVERIFY(tree->NavigateTo(fs.Path("link")));
        QCOMPARE(tree->NodePath(tree->SelectedNode()), fs.Path("link"));
        QCOMPARE(list.Directory(), fs.Path("link"));
        list.SetChosenIndex(1);
        // Counting modelReset shows whether the list was refilled.
        QSignalSpy refills(list.Model(), &QAbstractItemModel::modelReset);
        // The tree's settled selection hands the same folder over again.
        QTest::qWait(5);
        QVERIFY(!tree->NavigateTo(fs.Path("link")));
        QCOMPARE(refills.count(), 0);
        QCOMPARE(list.ChosenIndex(), 1);
    }

    // Passing means Up and BackOrForward return without touching the deleted tree or list.
    void controllerOutlivingItsTreeAndListLeavesThemAlone()
    {
        // As in the main window, whose layout deletes the tree and the list first.
        DirTreeFixture fs({"A", "B"});
        RecordingList unused;
        auto tree = fs.MakeTree(&unused);
        auto list = std::make_unique<TNrvFileListViewW>();
        NavigationWidgets w;
        w.tree = tree.get();
        w.list = list.get();
        QWidget window;
        NavigationController controller(&window, w);
        QVERIFY(tree->NavigateTo(fs.Path("A")));

        tree.reset();
        // The list entering a folder by itself would make the controller move the tree.
        QVERIFY(list->SetDirectory(fs.Path("B")));
        list.reset();
        controller.Up();
        controller.BackOrForward(true);
    }

private:
    QString cwd_;
};

QTEST_MAIN(TestNavigation)
#include "test_navigation.moc"
