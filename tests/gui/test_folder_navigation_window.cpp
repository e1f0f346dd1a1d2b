// The folder tree and the folder bar inside the main window.
#include "app/main_window.h"
#include "app/status_panels.h"
#include "browse/subfolders.h"
#include "browse/ui/dir_tree_view.h"
#include "browse/ui/file_list_view.h"
#include "browse/ui/navigation_controller.h"
#include "gui/support/test_volumes.h"

#include <QDir>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace tvx;

class TestFolderNavigationWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The current folder is saved because theStartFolderIsNoStepBack changes it, and the window
    // opens where the process currently is.
    void init() { cwd_ = CurrentFolder(); }
    void cleanup() { ChangeCurrentFolder(cwd_); }

    void treeAndFolderBoxSitInTheLeftPanel()
    {
        // With no volumes the window still builds its tree, folder box and folder bar.
        TfrmTVX window{testvolumes::NoVolumes()};
        QVERIFY(window.Navigation());
        TNrvDirTreeW* tree = window.Navigation()->Tree();
        QCOMPARE(tree->parentWidget(), window.dirTreeHost());
        auto* box = window.dirTreeHost()->findChild<QLineEdit*>(QStringLiteral("edtFolder"));
        QVERIFY(box);
        QVERIFY(window.acceptDrops());
        // Back and Up are enabled even with empty history; pressing Back then reports in the
        // status bar instead.
        QVERIFY(window.pnlDir().btnDirBack->isEnabled());
        QVERIFY(window.pnlDir().btnDirUp->isEnabled());
        auto* menu = tree->findChild<QMenu*>(QStringLiteral("mnpDlb"));
        QVERIFY(menu);
        QVERIFY(menu->findChild<QMenu*>(QStringLiteral("mnpDlbHistBack")));
        QCOMPARE(window.Navigation()->HistorySubmenu(false)->title(), QStringLiteral("Forward Directory  History"));
    }

    void folderBarAndBoxDriveTheTreeAndTheList()
    {
        QTemporaryDir tmp;
        // The canonical path is taken so that it compares equal to CurrentPath when the temporary
        // folder lies behind a symbolic link.
        const QString base = QDir(tmp.path()).canonicalPath();
        QVERIFY(QDir(base).mkpath("one/two"));
        TfrmTVX window{testvolumes::VolumeAt(base)};
        TNrvDirTreeW* tree = window.Navigation()->Tree();
        auto* box = window.dirTreeHost()->findChild<QLineEdit*>(QStringLiteral("edtFolder"));

        window.pnlDir().btnDirBack->click();
        // A fresh window has no back history, so Back writes the message into status panel 1.
        QCOMPARE(window.sb()->PanelText(1), QStringLiteral("No more directory history for retreat!"));

        QVERIFY(tree->NavigateTo(base + "/one"));
        // The relative name "two" is resolved against the tree's current folder, "one"; Return
        // commits it.
        box->setText("two");
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(tree->CurrentPath(), base + "/one/two");
        // The candidate list follows the tree's folder.
        QCOMPARE(window.CandidateList()->Directory(), base + "/one/two");
        window.pnlDir().btnDirUp->click();
        QCOMPARE(tree->CurrentPath(), base + "/one");
        // Up pushed "one/two" onto the history, so Back returns there, and the box shows the full
        // path.
        window.pnlDir().btnDirBack->click();
        QCOMPARE(tree->CurrentPath(), base + "/one/two");
        QCOMPARE(box->text(), base + "/one/two");
    }

    void folderBoxShowsAtStartWhileItsCommandIsChecked()
    {
        TfrmTVX window{testvolumes::NoVolumes()};
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* box = window.dirTreeHost()->findChild<QLineEdit*>(QStringLiteral("edtFolder"));
        QAction* view = window.action(QStringLiteral("atViewFI"));
        QVERIFY(view->isChecked());
        QVERIFY(box->isVisible());
        view->trigger();
        QVERIFY(!box->isVisible());
        // As the settings set it at start-up, without running the command.
        view->setChecked(true);
        QVERIFY(box->isVisible());
    }

    void theStartFolderIsNoStepBack()
    {
        QTemporaryDir tmp;
        const QString base = QDir(tmp.path()).canonicalPath();
        QVERIFY(QDir(base).mkpath("start"));
        // The window takes the process's current folder as its start folder.
        QVERIFY(ChangeCurrentFolder(base + "/start"));
        TfrmTVX window{testvolumes::VolumeAt(base)};
        TNrvDirTreeW* tree = window.Navigation()->Tree();
        QSignalSpy settled(tree, &TNrvDirTreeW::Changed);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The tree settles on the start folder after being shown, so this waits for Changed
        // instead of checking at once.
        QTRY_VERIFY(settled.count() > 0);
        QCOMPARE(tree->CurrentPath(), base + "/start");
        QCOMPARE(tree->NodePath(tree->SelectedNode()), base + "/start");
        QCOMPARE(window.CandidateList()->Directory(), base + "/start");
        // Reaching the start folder must not leave an entry to step back to.
        QCOMPARE(tree->History().BackItems(), QStringList());

        window.pnlDir().btnDirBack->click();
        QCOMPARE(window.sb()->PanelText(1), QStringLiteral("No more directory history for retreat!"));
        QCOMPARE(tree->CurrentPath(), base + "/start");
    }

private:
    QString cwd_;
};

QTEST_MAIN(TestFolderNavigationWindow)
#include "test_folder_navigation_window.moc"
