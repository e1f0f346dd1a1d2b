// The batch rename through the main window itself: its controls, commands and status bar.

#include "app/main_window.h"
#include "app/status_panels.h"
#include "browse/ui/dir_tree_view.h"
#include "browse/ui/file_list_view.h"
#include "browse/ui/navigation_controller.h"
#include "gui/support/rename_harness.h"
#include "rename/ui/preview_controller.h"
#include "rename/ui/preview_model.h"
#include "rename/ui/rename_commands.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using renametest::MakeFiles;
using renametest::OnDisk;

class TestRenameWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void previewUncheckRenameAndUndoThroughTheWindow()
    {
        QTemporaryDir dir;
        MakeFiles(dir, {"photo_1.txt", "photo_2.txt", "photo_3.txt", "photo.dat"});
        tvx::TfrmTVX window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        renametest::AnsweringSink messages;
        tvx::TNrvFileListViewW* list = window.CandidateList();
        list->SetSortColumn(0);
        QVERIFY(list->SetDirectory(dir.path()));
        list->SetFilter(QStringLiteral("*.txt"));
        QCOMPARE(list->ItemCount(), 3);
        window.cbxFrom()->setEditText(QStringLiteral("photo"));
        window.cbxTo()->setEditText(QStringLiteral("pic"));

        window.action(QStringLiteral("atPreview"))->trigger();
        auto* commands = window.findChild<tvx::TRenameCommands*>();
        QVERIFY(commands);
        tvx::PreviewModel& model = *commands->Preview().Model();
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(window.pcRename()->currentWidget(), window.Pages().tsPreview);
        QCOMPARE(window.sb()->PanelText(3), QStringLiteral("3 item(s) will be renamed."));
        QVERIFY(window.action(QStringLiteral("atRename"))->isEnabled());
        QCOMPARE(window.Pages().btnRename->parentWidget(), window.Pages().pnlPreview);

        QVERIFY(model.setData(model.index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(window.sb()->PanelText(3), QStringLiteral("2 item(s) will be renamed."));

        window.Pages().btnRename->click();
        QCOMPARE(OnDisk(dir), (QStringList{"photo.dat", "photo_2.txt", "pic_1.txt", "pic_3.txt"}));
        QCOMPARE(window.sb()->PanelText(3), QStringLiteral("Renamed 2 item(s)."));
        QCOMPARE(window.pcRename()->currentWidget(), window.Pages().tsCommon);
        QVERIFY(!window.pcRename()->isTabVisible(window.pcRename()->indexOf(window.Pages().tsPreview)));
        QVERIFY(window.Pages().btnRename->parentWidget() != window.Pages().pnlPreview);
        QCOMPARE(window.cbxFrom()->itemText(0), QStringLiteral("photo"));
        QVERIFY(messages.shown.empty());

        QAction* undo = window.action(QStringLiteral("atUndoMultiple"));
        QVERIFY(undo->isEnabled());
        messages.answers = {tvx::kIdYes};
        undo->trigger();
        QCOMPARE(messages.Last(), QStringLiteral("Undo successfully done for 2 of 2 name(s)."));
        QCOMPARE(OnDisk(dir), (QStringList{"photo.dat", "photo_1.txt", "photo_2.txt", "photo_3.txt"}));
        QVERIFY(!undo->isEnabled());
    }

    void directoryModeRenameAndUndoKeepTheTreeNodesInStep()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("alpha_1")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("alpha_2")));
        tvx::TfrmTVX window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        renametest::AnsweringSink messages;
        tvx::TNrvDirTreeW* tree = window.Navigation()->Tree();
        tree->SetChangeDelay(0);
        if (!tree->NavigateTo(dir.path())) QSKIP("the temporary folder is not on a listed volume");
        window.action(QStringLiteral("atDirMode"))->trigger();
        tvx::TNrvFileListViewW* list = window.CandidateList();
        QTRY_COMPARE(list->Directory(), dir.path());
        QTRY_COMPARE(list->ItemCount(), 2);
        auto childExists = [tree](const char* name) {
            return tree->ChildNamed(tree->SelectedNode(), QString::fromLatin1(name), false).isValid();
        };
        QVERIFY(childExists("alpha_1"));

        window.cbxFrom()->setEditText(QStringLiteral("alpha"));
        window.cbxTo()->setEditText(QStringLiteral("beta"));
        window.action(QStringLiteral("atPreview"))->trigger();
        window.Pages().btnRename->click();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{"beta_1", "beta_2"}));
        QVERIFY(childExists("beta_1") && childExists("beta_2"));
        QVERIFY(!childExists("alpha_1"));

        messages.answers = {tvx::kIdYes};
        window.action(QStringLiteral("atUndoMultiple"))->trigger();
        QVERIFY(childExists("alpha_1") && childExists("alpha_2"));
        QVERIFY(!childExists("beta_1"));
    }
};

QTEST_MAIN(TestRenameWindow)
#include "test_rename_window.moc"
