// The road a user takes through a batch rename: folder and filter, From and To, preview,
// check boxes, rename, undo; on real files in a temporary folder.

#include "gui/support/rename_harness.h"
#include "lang/ui/help_window.h"
#include "rename/ui/preview_controller.h"
#include "rename/ui/preview_list_view.h"
#include "rename/ui/preview_model.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QtTest>

using renametest::AnsweringSink;
using renametest::Content;
using renametest::MakeFiles;
using renametest::OnDisk;
using renametest::RenameHarness;
using tvx::RenameMode;

namespace {

// Every check reads the preview rows through the commands object, from the same model the preview
// list shows.
tvx::PreviewModel& Model(RenameHarness& h) { return *h.commands->Preview().Model(); }

// Flattens the preview into old->new strings, for example photo_1.txt->pic_1.txt, so a whole
// preview compares in one QCOMPARE.
QStringList Rows(RenameHarness& h)
{
    QStringList rows;
    // The name views are not null-terminated, so their length is passed explicitly.
    auto text = [](std::u16string_view name) { return QString::fromUtf16(name.data(), qsizetype(name.size())); };
    for (const auto& r : Model(h).Rows()) rows << text(r.oldName) + QStringLiteral("->") + text(r.newName);
    return rows;
}

// Sets the check box through setData with CheckStateRole, as a view would, and fails the test if
// the model rejects it.
void SetChecked(RenameHarness& h, int row, bool checked)
{
    QVERIFY(Model(h).setData(Model(h).index(row, 0), checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
}

bool PreviewTabVisible(RenameHarness& h) { return h.pc->isTabVisible(h.pc->indexOf(h.tsPreview)); }

} // namespace

class TestRenameFlow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Walks the full common-mode road: the *.txt filter leaves photo.dat out, the preview shows
    // three rows, an unchecked row stays on disk, the rename returns to the common tab with an
    // empty preview, and a multiple undo answered Yes restores every name.
    void commonModeRenameAndUndo()
    {
        QTemporaryDir dir;
        MakeFiles(dir, {"photo_1.txt", "photo_2.txt", "photo_3.txt", "photo.dat"});
        RenameHarness h;
        // The tester watches the preview model through the whole flow and fails the test on any
        // breach of the item model rules.
        QAbstractItemModelTester tester(&Model(h), QAbstractItemModelTester::FailureReportingMode::QtTest);
        h.options.Range = tvx::RenameRange::AllMatches;
        h.candidates->SetSortColumn(0);
        h.OpenFolder(dir.path(), QStringLiteral("*.txt"));
        h.Type(QStringLiteral("photo"), QStringLiteral("pic"));
        AnsweringSink messages;

        h.atPreview->trigger();
        QCOMPARE(Rows(h), (QStringList{"photo_1.txt->pic_1.txt", "photo_2.txt->pic_2.txt", "photo_3.txt->pic_3.txt"}));
        QCOMPARE(h.pc->currentWidget(), h.tsPreview);
        QCOMPARE(h.lblPreview->text(), QStringLiteral("*.txt"));
        QCOMPARE(h.status, QStringLiteral("3 item(s) will be renamed."));
        QVERIFY(h.atRename->isEnabled());
        QVERIFY(h.chkAllOrNone->isChecked());
        // The Rename button moves into the preview panel while the preview is shown and goes back
        // to the common tab afterwards.
        QCOMPARE(h.btnRename->parentWidget(), h.pnlPreview);
        // Column 0 holds the new name and column 1 the old one.
        QCOMPARE(Model(h).headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("To"));
        QCOMPARE(Model(h).headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("From"));

        // Unchecking row 1 drops the count to 2 and clears the all-or-none box, since not every
        // row is checked any more.
        SetChecked(h, 1, false);
        QCOMPARE(h.status, QStringLiteral("2 item(s) will be renamed."));
        QVERIFY(!h.chkAllOrNone->isChecked());

        h.btnRename->click();
        QCOMPARE(OnDisk(dir), (QStringList{"photo.dat", "photo_2.txt", "pic_1.txt", "pic_3.txt"}));
        // MakeFiles gives each file its name as content, as the checks here rely on, so pic_3.txt
        // holding photo_3.txt shows it is the same file renamed.
        QCOMPARE(Content(dir, "pic_3.txt"), QStringLiteral("photo_3.txt"));
        QCOMPARE(h.status, QStringLiteral("Renamed 2 item(s)."));
        QCOMPARE(h.pc->currentWidget(), h.tsCommon);
        QVERIFY(!PreviewTabVisible(h));
        QVERIFY(!h.atRename->isEnabled());
        QCOMPARE(Model(h).rowCount(), 0);
        QCOMPARE(h.btnRename->parentWidget(), h.tsCommon);
        // The candidate list is refilled: photo_2.txt and the two renamed files still match *.txt.
        QCOMPARE(h.candidates->ItemCount(), 3);
        // The From and To texts just used head their combo boxes.
        QCOMPARE(h.cbxFrom->itemText(0), QStringLiteral("photo"));
        QCOMPARE(h.cbxTo->itemText(0), QStringLiteral("pic"));
        QVERIFY(messages.shown.empty());
        // A rename of several rows enables only the multiple undo.
        QVERIFY(h.atUndoMultiple->isEnabled());
        QVERIFY(!h.atUndoSingle->isEnabled());

        // The queued Yes is the answer the sink gives to a question from the undo.
        messages.answers = {tvx::kIdYes};
        h.atUndoMultiple->trigger();
        QCOMPARE(messages.Last(), QStringLiteral("Undo successfully done for 2 of 2 name(s)."));
        QCOMPARE(OnDisk(dir), (QStringList{"photo.dat", "photo_1.txt", "photo_2.txt", "photo_3.txt"}));
        QCOMPARE(Content(dir, "photo_3.txt"), QStringLiteral("photo_3.txt"));
        QVERIFY(!h.atUndoMultiple->isEnabled());
    }

    // With three files and leading zeros on, the numbers stay one digit wide; the unchecked b.jpg
    // keeps its number, so the renamed files are img1 and img3 and no img2 appears.
    void sequentialNumbersKeepGapsOfUncheckedRows()
    {
        QTemporaryDir dir;
        MakeFiles(dir, {"a.jpg", "b.jpg", "c.jpg"});
        RenameHarness h;
        h.candidates->SetSortColumn(0);
        h.OpenFolder(dir.path());
        h.ShowMode(RenameMode::Sequential);
        h.options.LeadingZeros = true;
        h.Type(QString(), QStringLiteral("img"));
        AnsweringSink messages;
        h.atPreview->trigger();
        QCOMPARE(Rows(h), (QStringList{"a.jpg->img1.jpg", "b.jpg->img2.jpg", "c.jpg->img3.jpg"}));
        SetChecked(h, 1, false);
        h.atRename->trigger();
        QCOMPARE(OnDisk(dir), (QStringList{"b.jpg", "img1.jpg", "img3.jpg"}));
        // After the rename the window shows the tab of the mode in use again.
        QCOMPARE(h.pc->currentWidget(), h.tsSequential);
    }

    // With CondPos::Leading and CondCount 2, the first two characters become the To text, so
    // abcdef.txt turns into Xcdef.txt.
    void conditionalModeChangesLeadingCharacters()
    {
        QTemporaryDir dir;
        MakeFiles(dir, {"abcdef.txt"});
        RenameHarness h;
        h.OpenFolder(dir.path());
        h.ShowMode(RenameMode::Conditional);
        h.options.CondPosition = tvx::CondPos::Leading;
        h.options.CondCount = 2;
        h.Type(QStringLiteral("2"), QStringLiteral("X"));
        AnsweringSink messages;
        h.atPreview->trigger();
        h.atRename->trigger();
        QCOMPARE(OnDisk(dir), (QStringList{"Xcdef.txt"}));
    }

    // Every row is checked after the preview, so the first click clears them all and disables
    // Rename; with one row checked again, the next click checks every row.
    void checkAllOrNoneAndTheRenameCommand()
    {
        QTemporaryDir dir;
        MakeFiles(dir, {"a1", "a2"});
        RenameHarness h;
        h.OpenFolder(dir.path());
        h.Type(QStringLiteral("a"), QStringLiteral("b"));
        AnsweringSink messages;
        h.atPreview->trigger();
        h.chkAllOrNone->click(); // all off
        QCOMPARE(Model(h).CheckedCount(), 0);
        QVERIFY(!h.atRename->isEnabled());
        QCOMPARE(h.status, QStringLiteral("No item selected."));
        SetChecked(h, 0, true);
        QVERIFY(h.atRename->isEnabled());
        h.chkAllOrNone->click(); // all on
        QCOMPARE(Model(h).CheckedCount(), 2);
        QVERIFY(h.chkAllOrNone->isChecked());
        // Returning from the preview hides its tab and renames nothing.
        h.btnPreviewReturn->click();
        QCOMPARE(h.pc->currentWidget(), h.tsCommon);
        QVERIFY(!PreviewTabVisible(h));
        QCOMPARE(OnDisk(dir), (QStringList{"a1", "a2"}));
    }

    // Each row gives the From and To texts, whether a filter is chosen, the one expected message
    // and the objectName of the widget that should then have focus, or an empty name to skip that
    // check.
    void refusalsBeforeAnythingMoves_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("filterChosen");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("blank From") << "" << "x" << true << "Nothing to do with a blank string!" << "cbxFrom";
        QTest::newRow("slash in To") << "a" << "x/y" << true
                                     << "The following chararacters are not allowed for a file path or a directory "
                                        "name:\n\n\\/:*?\"<>|"
                                     << "cbxTo";
        // a and A count as the same text, so a change of case alone is refused.
        QTest::newRow("same texts") << "a" << "A" << true << "No effect with the same strings!" << "cbxFrom";
        QTest::newRow("no filter") << "a" << "b" << false << "Please choose a file filter first!" << "";
    }
    void refusalsBeforeAnythingMoves()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, filterChosen);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QTemporaryDir dir;
        MakeFiles(dir, {"a"});
        RenameHarness h;
        // The window is shown and exposed first, since the focus check needs a real focus widget.
        h.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h));
        h.OpenFolder(dir.path());
        h.filterChosen = filterChosen;
        h.Type(from, to);
        AnsweringSink messages;
        h.atPreview->trigger();
        QCOMPARE(messages.Texts(), QStringList{message});
        if (!focus.isEmpty()) QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        // A refusal leaves the preview tab hidden and the file untouched.
        QVERIFY(!PreviewTabVisible(h));
        QCOMPARE(OnDisk(dir), QStringList{"a"});
    }

    // Cases where the preview finds nothing: a From equal to the whole name empties it, a lone
    // file named like the application's executable is refused with a message, and two such names
    // differing only in case bring no message.
    void emptyNewNameAndOwnFileListNothing_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("empty new name") << QStringList{"gone"} << "gone" << QStringList{};
        QTest::newRow("own file alone") << QStringList{"TavReNix"} << "a"
                                        << QStringList{"Cannot re-name this application executable file itself !"};
        QTest::newRow("two own files differing in case") << QStringList{"TavReNix", "tavrenix"} << "a"
                                                         << QStringList{};
    }
    void emptyNewNameAndOwnFileListNothing()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, from);
        QFETCH(QStringList, messages);
        QTemporaryDir dir;
        MakeFiles(dir, files);
        RenameHarness h;
        // NameAndExtension lets From match the whole name gone, so the new name would be empty.
        h.options.Scope = tvx::RenameScope::NameAndExtension;
        h.OpenFolder(dir.path());
        h.Type(from, QString());
        AnsweringSink sink;
        h.atPreview->trigger();
        QCOMPARE(sink.Texts(), messages);
        QCOMPARE(h.status, QStringLiteral("No match found for renaming."));
        QVERIFY(!PreviewTabVisible(h));
        QCOMPARE(h.pc->currentWidget(), h.tsCommon);
    }

    // f1->f2 would land on the existing f2: the preview marks the row with a tooltip and an icon,
    // keeps it checked and counts it as failing, and the run then reports the failure, lists f1 in
    // the failed items window and leaves both files as they were.
    void collisionsAreMarkedAndTheRowFails()
    {
        QTemporaryDir dir;
        MakeFiles(dir, {"f1", "f2", "keep"});
        RenameHarness h;
        h.showFailedList = true;
        h.candidates->SetSortColumn(0);
        h.OpenFolder(dir.path());
        // These texts are replaced by the second Type before the preview is made.
        h.Type(QStringLiteral("f"), QStringLiteral("k")); // f1->k1, f2->k2: no clash
        h.options.Scope = tvx::RenameScope::NameAndExtension;
        // With NameAndExtension set, only f1 contains 1, so it is the single row.
        h.Type(QStringLiteral("1"), QStringLiteral("2")); // f1->f2 while f2 stays
        AnsweringSink messages;
        h.atPreview->trigger();
        QCOMPARE(Rows(h), QStringList{"f1->f2"});
        QModelIndex row = Model(h).index(0, 0);
        QCOMPARE(Model(h).data(row, Qt::ToolTipRole).toString(),
                 QStringLiteral("\"f2\" already exists in the folder: this row will fail."));
        QVERIFY(!Model(h).data(row, Qt::DecorationRole).value<QIcon>().isNull());
        QCOMPARE(h.status, QStringLiteral("1 item(s) will be renamed. 1 of them will fail or be skipped: see the marked rows."));
        QVERIFY(Model(h).Rows()[0].checked);

        QString listed;
        // This zero-delay timer runs inside the modal failed-items window's event loop, records
        // its title and text and closes it, so the rename can return.
        QTimer::singleShot(0, [&] {
            auto* help = qobject_cast<tvx::TfrmHelp*>(QApplication::activeModalWidget());
            if (!help) return;
            listed = help->windowTitle() + QLatin1Char('|') + help->Text();
            help->reject();
        });
        h.atRename->trigger();
        // Only the failure message goes through the sink, while the failed list comes in its own
        // window.
        QCOMPARE(messages.shown.size(), size_t(1));
        QCOMPARE(messages.Last(),
                 QStringLiteral("Failed renaming 1 name(s).\n\nPlease check if the names are on a read-only media or "
                                "any file or directory with any same name with any rename candidate already exists "
                                "under the folder or if they are in use by another application.\n\nOr missing "
                                "permissions might be the cause: renaming needs write permission on the folder."));
        QCOMPARE(listed, QStringLiteral("Re-name Failed Items List|") + dir.filePath("f1"));
        QCOMPARE(h.status, QStringLiteral("No match found for renaming."));
        QCOMPARE(Content(dir, "f2"), QStringLiteral("f2"));
        QCOMPARE(Content(dir, "f1"), QStringLiteral("f1"));
        // Nothing was renamed, so there is nothing to undo.
        QVERIFY(!h.atUndoMultiple->isEnabled());
    }

    // Adding six characters to the 252-character name gives 258, past 255 bytes, so that row is
    // marked; the line feed shows as the U+240A symbol in both columns and gets no tooltip, so
    // only that row is renamed.
    void previewMarksWhatTheRunWillFailAndShowsControlCharacters()
    {
        QTemporaryDir dir;
        const QString longName = QStringLiteral("p_") + QString(250, QLatin1Char('x'));
        MakeFiles(dir, {QStringLiteral("p_line\nfeed"), longName});
        RenameHarness h;
        h.candidates->SetSortColumn(0);
        h.OpenFolder(dir.path());
        h.options.Scope = tvx::RenameScope::NameAndExtension;
        h.Type(QStringLiteral("p_"), QStringLiteral("picture_")); // the long name grows past 255 bytes
        AnsweringSink messages;
        h.atPreview->trigger();
        QCOMPARE(Model(h).rowCount(), 2);
        QModelIndex lineFeed = Model(h).index(0, 0);
        QCOMPARE(Model(h).data(lineFeed, Qt::DisplayRole).toString(), QString::fromUtf8("picture_line\u240Afeed"));
        QCOMPARE(Model(h).data(lineFeed.siblingAtColumn(1), Qt::DisplayRole).toString(),
                 QString::fromUtf8("p_line\u240Afeed"));
        QVERIFY(Model(h).data(lineFeed, Qt::ToolTipRole).isNull());
        QModelIndex tooLong = Model(h).index(1, 0);
        QCOMPARE(Model(h).data(tooLong, Qt::ToolTipRole).toString(),
                 QStringLiteral("The new name is longer than the file system allows: this row will fail."));
        QCOMPARE(h.status,
                 QStringLiteral("2 item(s) will be renamed. 1 of them will fail or be skipped: see the marked rows."));

        h.atRename->trigger();
        QCOMPARE(messages.shown.size(), size_t(1));
        // Sorted order puts the long p_ name first, since _ sorts before i.
        QCOMPARE(OnDisk(dir), (QStringList{longName, QStringLiteral("picture_line\nfeed")}));
        QCOMPARE(h.status, QStringLiteral("Renamed 1 item(s)."));
    }

    // Moving the tree to B after the preview makes Rename ask first: No keeps the preview and
    // renames nothing, while Yes moves back to A and renames there, leaving B alone.
    void folderChangedSincePreview()
    {
        QTemporaryDir dirA, dirB;
        MakeFiles(dirA, {"a1"});
        MakeFiles(dirB, {"a1"});
        RenameHarness h;
        h.OpenFolder(dirA.path());
        h.Type(QStringLiteral("a"), QStringLiteral("b"));
        AnsweringSink messages;
        h.atPreview->trigger();
        h.treeFolder = dirB.path(); // the user went elsewhere meanwhile

        messages.answers = {tvx::kIdNo};
        h.atRename->trigger();
        QCOMPARE(messages.Texts(), QStringList{"The folder has changed since the preview has been created. Change "
                                               "the folder to that of the preview and proceed (Yes) or quit (No)?"});
        QCOMPARE(Rows(h), QStringList{"a1->b1"});
        QCOMPARE(h.status, QString());
        QCOMPARE(OnDisk(dirA), QStringList{"a1"});

        messages.answers = {tvx::kIdYes};
        h.atRename->trigger();
        // The only folder the rename moves to is A.
        QCOMPARE(h.selectedFolders, QStringList{dirA.path()});
        QCOMPARE(OnDisk(dirA), QStringList{"b1"});
        QCOMPARE(OnDisk(dirB), QStringList{"a1"});
    }

    // The preview's old names stay as listed whatever the candidate list does meanwhile.
    void candidateListChangedSincePreview()
    {
        QTemporaryDir dir;
        MakeFiles(dir, {"a1", "a2", "c3"});
        RenameHarness h;
        h.candidates->SetSortColumn(0);
        h.OpenFolder(dir.path());
        h.Type(QStringLiteral("a"), QStringLiteral("b"));
        AnsweringSink messages;
        h.atPreview->trigger();
        QCOMPARE(Rows(h), (QStringList{"a1->b1", "a2->b2"}));

        // Sorting the other way and adding a0 change the candidate list, yet the rename uses only
        // the preview's rows: a1 and a2 become b1 and b2, and a0 stays.
        h.candidates->ColClick(0); // sorted the other way
        MakeFiles(dir, {"a0"});
        QVERIFY(h.candidates->RefillItems());
        QCOMPARE(h.candidates->ItemAt(0), QStringLiteral("c3"));
        h.btnRename->click();
        QCOMPARE(OnDisk(dir), (QStringList{"a0", "b1", "b2", "c3"}));
        QVERIFY(messages.shown.empty());
    }

    // Rename This Only narrows the candidate list to the chosen c_1 and previews just that row;
    // after the rename the list holds all five again and only the single undo is enabled.
    void renameThisOnlyGoesToTheSingleRecord()
    {
        QTemporaryDir dir;
        MakeFiles(dir, {"a_1", "b_1", "c_1", "d_1", "e_1"});
        RenameHarness h;
        h.candidates->SetSortColumn(0);
        h.OpenFolder(dir.path());
        h.candidates->SetChosenIndex(2);
        h.Type(QStringLiteral("_"), QStringLiteral("-"));
        AnsweringSink messages;
        h.atRenameThisOnly->trigger();
        QCOMPARE(h.candidates->ItemCount(), 1);
        QCOMPARE(h.candidates->ItemAt(0), QStringLiteral("c_1"));
        QCOMPARE(h.candidates->ChosenIndex(), 0);
        QCOMPARE(Rows(h), QStringList{"c_1->c-1"});
        h.atRename->trigger();
        QCOMPARE(OnDisk(dir), (QStringList{"a_1", "b_1", "c-1", "d_1", "e_1"}));
        QCOMPARE(h.candidates->ItemCount(), 5);
        QVERIFY(h.atUndoSingle->isEnabled());
        QVERIFY(!h.atUndoMultiple->isEnabled());

        // The undo shows a question naming both full paths with CR LF breaks, then a success
        // message, and the chosen candidate afterwards is c_1 again.
        messages.answers = {tvx::kIdYes};
        h.atUndoSingle->trigger();
        QCOMPARE(messages.shown.size(), size_t(2));
        QCOMPARE(QString::fromStdU16String(messages.shown[0].text),
                 QStringLiteral("This undo operation is changing the name\r\n\r\n") + dir.filePath("c-1") +
                     QStringLiteral("\r\n\r\n\tto\r\n\r\n") + dir.filePath("c_1") + QStringLiteral(".\r\n\r\nProceed?"));
        QCOMPARE(messages.Last(), QStringLiteral("Successfully returned the name to its original!"));
        QCOMPARE(OnDisk(dir), (QStringList{"a_1", "b_1", "c_1", "d_1", "e_1"}));
        QCOMPARE(h.candidates->ItemAt(h.candidates->ChosenIndex()), QStringLiteral("c_1"));
        QVERIFY(!h.atUndoSingle->isEnabled());
    }

    // When the chosen item does not match, the list stays narrowed to that one item and no preview
    // appears.
    void renameThisOnlyWithoutMatchStaysNarrowed()
    {
        QTemporaryDir dir;
        MakeFiles(dir, {"a", "b", "c"});
        RenameHarness h;
        h.OpenFolder(dir.path());
        h.candidates->SetChosenIndex(1);
        h.Type(QStringLiteral("zzz"), QStringLiteral("y"));
        AnsweringSink messages;
        h.atRenameThisOnly->trigger();
        QCOMPARE(h.status, QStringLiteral("No match found for renaming."));
        QCOMPARE(h.candidates->ItemCount(), 1);
        QVERIFY(!PreviewTabVisible(h));
    }

    // A blank name is refused before any question; a slash or an existing sibling is refused after
    // the confirmation question is answered Yes; with confirmation off, new.txt is renamed with no
    // message.
    void inPlaceEdit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("disk");
        QTest::newRow("blank") << "" << true << QStringList{"A name cannot be blank."}
                               << QStringList{"old.txt", "sibling.txt"};
        QTest::newRow("slash") << "a/b" << true
                               << QStringList{"Really change the current name?",
                                              "The following chararacters are not allowed for a directory or file "
                                              "name:\n\n\\/:*?\"<>|"}
                               << QStringList{"old.txt", "sibling.txt"};
        QTest::newRow("existing sibling")
            << "sibling.txt" << true
            << QStringList{"Really change the current name?",
                           "Failed renaming currently chosen item. Please check if a file/directory of the name to be "
                           "changed to already exists under the current directory, or if the chosen file/directory is "
                           "in use by another application.\n\nOtherwise, missing permissions might be the cause: "
                           "renaming needs write permission on the folder."}
            << QStringList{"old.txt", "sibling.txt"};
        QTest::newRow("no confirmation") << "new.txt" << false << QStringList{}
                                         << QStringList{"new.txt", "sibling.txt"};
    }
    void inPlaceEdit()
    {
        QFETCH(QString, text);
        QFETCH(bool, confirm);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, disk);
        QTemporaryDir dir;
        MakeFiles(dir, {"old.txt", "sibling.txt"});
        RenameHarness h;
        h.candidates->SetSortColumn(0);
        h.candidates->SetConfirmInplaceEdit(confirm);
        h.OpenFolder(dir.path());
        AnsweringSink sink;
        sink.answers = {tvx::kIdYes};
        auto* model = h.candidates->Model();
        // Writes the new name through EditRole as an item editor would; processEvents lets any
        // queued handling of it run before the checks.
        model->setData(model->index(0, 0), text, Qt::EditRole);
        QCoreApplication::processEvents();
        QCOMPARE(sink.Texts(), messages);
        QCOMPARE(OnDisk(dir), disk);
        QCOMPARE(h.candidates->ItemAt(0), disk[0]);
        // The single undo is enabled only when the edit renamed the file.
        QCOMPARE(h.atUndoSingle->isEnabled(), disk[0] == QStringLiteral("new.txt"));
    }

    void inPlaceEditIsUndoneBySingleUndo()
    {
        QTemporaryDir dir;
        MakeFiles(dir, {"old.txt"});
        RenameHarness h;
        h.OpenFolder(dir.path());
        AnsweringSink sink;
        // One Yes answers the edit's question and the other the undo's.
        sink.answers = {tvx::kIdYes, tvx::kIdYes};
        h.candidates->Model()->setData(h.candidates->Model()->index(0, 0), QStringLiteral("new.txt"), Qt::EditRole);
        QCoreApplication::processEvents();
        QCOMPARE(OnDisk(dir), QStringList{"new.txt"});
        h.atUndoSingle->trigger();
        QCOMPARE(OnDisk(dir), QStringList{"old.txt"});
        QCOMPARE(Content(dir, "old.txt"), QStringLiteral("old.txt"));
    }

    // Cancels a 1000-file rename part way, then checks that the undo record, the status count and
    // the candidate list all agree with how many files carry the g name on disk, and that undo
    // restores every name.
    void longRunCancelledLeavesRecordAndListExact()
    {
        QTemporaryDir dir;
        QStringList names;
        // Names run from f0000 to f0999, and the zero padding keeps their sorted order the same as
        // their numeric order.
        for (int i = 0; i < 1000; ++i) names << QStringLiteral("f%1").arg(i, 4, 10, QLatin1Char('0'));
        MakeFiles(dir, names);
        RenameHarness h;
        h.candidates->SetSortColumn(0);
        h.OpenFolder(dir.path());
        h.Type(QStringLiteral("f"), QStringLiteral("g"));
        AnsweringSink messages;
        h.atPreview->trigger();
        bool sawDialog = false;
        // Polls every millisecond until the progress dialog is visible, then cancels it; the
        // function reschedules itself through the reference it captured, so it has to live until
        // the run ends, which it does as a local here.
        std::function<void()> cancelLater = [&] {
            auto* dialog = h.findChild<QProgressDialog*>(QStringLiteral("dlgRunProgress"));
            if (!dialog || !dialog->isVisible()) {
                QTimer::singleShot(1, cancelLater);
                return;
            }
            sawDialog = true;
            dialog->cancel();
        };
        QTimer::singleShot(0, cancelLater);
        h.atRename->trigger();
        QVERIFY(sawDialog);
        int renamed = 0;
        for (const QString& n : OnDisk(dir)) renamed += n.startsWith(QLatin1Char('g'));
        QVERIFY(renamed > 0);
        QVERIFY(renamed < 1000);
        // The count stays at 1000, so no file was lost or duplicated by the cancel.
        QCOMPARE(OnDisk(dir).size(), 1000);
        QCOMPARE(int(h.commands->State().multiple.UndoOldNames.size()), renamed);
        QCOMPARE(h.status, QStringLiteral("Renamed %1 item(s).").arg(renamed));
        int listedG = 0;
        for (int i = 0; i < h.candidates->ItemCount(); ++i) listedG += h.candidates->ItemAt(i).startsWith('g');
        QCOMPARE(listedG, renamed);

        messages.answers = {tvx::kIdYes};
        h.atUndoMultiple->trigger();
        // names is built in sorted order, and the list from OnDisk matches it once every name is
        // back.
        QCOMPARE(OnDisk(dir), names);
    }
};

QTEST_MAIN(TestRenameFlow)
#include "test_rename_flow.moc"
