/*
 * Widget tests for the candidate file list: each slot builds a temporary folder with
 * listtest::Folder, points a TNrvFileListViewW at it with SetDirectory, and checks sorting,
 * directory mode, keys, delisting, view styles, refills, the count label, failed and cancelled
 * fills, odd names and in-place editing. The helpers read back what the list shows: Captions
 * through ItemAt, Shown through the model's cells and icon cache keys, and ColumnWidths through
 * the detail view's header. Some slots install a message recorder with ScopedMessageSink, so the
 * messages the list raises are recorded rather than shown. QAbstractItemModelTester checks the
 * model's signals while it is refilled and sorted.
 */
#include "browse/ui/file_list_view.h"
#include "browse/ui/filter_combo.h"
#include "browse/ui/name_edit_delegate.h"
#include "gui/support/list_test_support.h"

#include <QAbstractItemModelTester>
#include <QProgressDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

#include <cstdio>

using tvx::ListViewStyle;
using tvx::TNrvFileListViewW;

namespace {

// Captions are the names in display order, which is what the sort checks compare against.
QStringList Captions(const TNrvFileListViewW& list)
{
    QStringList captions;
    for (int i = 0; i < list.ItemCount(); ++i) captions.append(list.ItemAt(i));
    return captions;
}

// Everything a row shows: its four texts and its icon.
QStringList Shown(const TNrvFileListViewW& list)
{
    // Each row becomes one string of its column texts plus the icon's cache key, joined by "|", so
    // a whole list can be compared before and after a view-style change.
    QStringList rows;
    const QAbstractItemModel* model = list.Model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column) {
            cells.append(model->index(row, column).data().toString());
        }
        // Equal cache keys mean the row kept the very same icon, not just one that looks alike.
        cells.append(QString::number(model->index(row, 0).data(Qt::DecorationRole).value<QIcon>().cacheKey()));
        rows.append(cells.join(u'|'));
    }
    return rows;
}

QList<int> ColumnWidths(const TNrvFileListViewW& list)
{
    QList<int> widths;
    // Only the first four header sections are read, the four columns a row shows.
    for (int column = 0; column < 4; ++column) widths.append(list.DetailView()->header()->sectionSize(column));
    return widths;
}

// Files whose name, size, type and date orders all differ.
void AddSortFixture(listtest::Folder& folder)
{
    // Sizes 10 < 20 < 300 and times 1e9 < 1.5e9 < 2e9 both give A.png, c.html, b.txt, while names
    // give A.png, b.txt, c.html, so a name sort can be told apart from a size or date sort.
    folder.AddFile("b.txt", 300, 2000000000);
    folder.AddFile("A.png", 10, 1000000000);
    folder.AddFile("c.html", 20, 1500000000);
}

} // namespace

class TestCandidateList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void headerClicksSortAndReverseWithArrows()
    {
        listtest::Folder folder;
        AddSortFixture(folder);
        TNrvFileListViewW list;
        // The tester watches every reset the sorts below make and fails the test on any
        // inconsistent model signal.
        QAbstractItemModelTester tester(list.Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(list.SetDirectory(folder.Path()));
        // c.html is chosen before any sort so the last check can see the choice follow its row.
        list.SetChosenIndex(list.FindCaption("c.html"));
        QHeaderView* header = list.DetailView()->header();
        QSignalSpy clicked(&list, &TNrvFileListViewW::columnClicked);

        // A real click in the size section (section 1) must sort ascending by size, 10, 20, 300,
        // and emit columnClicked once.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
        QCOMPARE(Captions(list), (QStringList{"A.png", "c.html", "b.txt"}));
        QCOMPARE(clicked.count(), 1);
        QVERIFY(header->isSortIndicatorShown());
        QCOMPARE(header->sortIndicatorSection(), 1);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);

        list.ColClick(1);  // the same column again: reversed
        QCOMPARE(Captions(list), (QStringList{"b.txt", "c.html", "A.png"}));
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        list.ColClick(3);  // another column: ascending
        QCOMPARE(Captions(list), (QStringList{"A.png", "c.html", "b.txt"}));
        list.ColClick(0);
        QCOMPARE(Captions(list), (QStringList{"A.png", "b.txt", "c.html"}));
        // "Sort By Size" while sorted ascending by name sorts by size descending.
        list.SortByColumn(1);
        QCOMPARE(Captions(list), (QStringList{"b.txt", "c.html", "A.png"}));
        QCOMPARE(header->sortIndicatorSection(), 1);
        // A second SortByColumn on the same column flips back to ascending size: A.png 10, c.html
        // 20, b.txt 300.
        list.SortByColumn(1);
        QCOMPARE(Captions(list), (QStringList{"A.png", "c.html", "b.txt"}));
        // The chosen entry follows its row through every sort.
        QCOMPARE(list.ItemAt(list.ChosenIndex()), QStringLiteral("c.html"));
    }

    void typesHaveNamesAndIconsAndSortByName()
    {
        listtest::Folder folder;
        AddSortFixture(folder);
        TNrvFileListViewW list;
        QVERIFY(list.SetDirectory(folder.Path()));
        // Sorted by column 2 (type); the loop reads the type texts in row order and checks they
        // are already in CompareCaptions order and that none is empty.
        list.SetSortColumn(2);
        QStringList types;
        for (int row = 0; row < list.ItemCount(); ++row) types.append(list.Model()->index(row, 2).data().toString());
        QStringList sorted = types;
        std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
            return tvx::CompareCaptions(a.toStdU16String(), b.toStdU16String()) < 0;
        });
        QCOMPARE(types, sorted);
        QVERIFY(!types.contains(QString()));
        // Each type has its own picture: a text file and a picture do not look alike.
        auto image = [&](const QString& name) {
            QModelIndex at = list.Model()->index(list.FindCaption(name), 0);
            // The icons are rendered at 16x16 and compared as images, so the pictures themselves
            // must differ.
            return at.data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage();
        };
        QVERIFY(!image("b.txt").isNull());
        QVERIFY(image("b.txt") != image("A.png"));
    }

    void directoryModeListsFoldersWithThePaleIconForHiddenOnes()
    {
        listtest::Folder folder;
        folder.AddFolder("photos");
        folder.AddFolder(".cache");
        folder.AddFile("file.txt");
        TNrvFileListViewW list;
        QAbstractItemModelTester tester(list.Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Name sort, so in directory mode ".cache" comes before "photos".
        list.SetSortColumn(0);
        list.SetDirectory(folder.Path());
        // Outside directory mode only files are listed.
        QCOMPARE(Captions(list), QStringList{"file.txt"});
        list.SetDirMode(true);
        QCOMPARE(Captions(list), (QStringList{".cache", "photos"}));
        auto icon = [&](int row) { return list.Model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>(); };
        QVERIFY(!icon(0).isNull());
        QVERIFY(!icon(1).isNull());
        // The hidden ".cache" (row 0) gets its own icon, which ItemNfoAt records as
        // kHiddenFolderIcon.
        QVERIFY(icon(0).cacheKey() != icon(1).cacheKey());
        QCOMPARE(list.ItemNfoAt(0).icon, tvx::kHiddenFolderIcon);
        QCOMPARE(list.Model()->index(1, 1).data().toString(), QString());  // no size text for folders
        QCOMPARE(list.Model()->index(1, 2).data().toString(), QString());

        // Enter goes into the chosen folder and chooses its first entry.
        folder.AddFolder("photos/2024");
        // The spy counts the directory changes caused by the Return key below.
        QSignalSpy moved(&list, &TNrvFileListViewW::directoryChanged);
        list.SetChosenIndex(1);
        // Return on "photos" (row 1) enters it; its only entry "2024" is then chosen at index 0.
        QTest::keyClick(list.DetailView(), Qt::Key_Return);
        QCOMPARE(list.Directory(), folder.PathOf("photos"));
        QCOMPARE(Captions(list), QStringList{"2024"});
        QCOMPARE(list.ChosenIndex(), 0);
        QCOMPARE(moved.count(), 1);
    }

    void enterOnAFileAsksForItsCommand()
    {
        listtest::Folder folder;
        folder.AddFiles({"a.txt", "b.txt"});
        TNrvFileListViewW list;
        list.SetSortColumn(0);
        list.SetDirectory(folder.Path());
        QSignalSpy activated(&list, &TNrvFileListViewW::itemActivated);
        list.SetChosenIndex(1);
        // Enter on a file does not change the folder; itemActivated carries the row index, here 1.
        QTest::keyClick(list.DetailView(), Qt::Key_Enter);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.at(0).at(0).toInt(), 1);
        QCOMPARE(list.Directory(), folder.Path());
    }

    void delistRemovesTheChosenButNeverTheLastCandidate()
    {
        listtest::Folder folder;
        folder.AddFiles({"a.txt", "b.txt", "c.txt"});
        listtest::MessageRecorder messages;
        // The scoped sink records the messages Delist raises, so their texts and ids can be
        // checked.
        tvx::ScopedMessageSink scope(&messages);
        TNrvFileListViewW list;
        QLabel count;
        list.SetCountLabel(&count);
        list.SetSortColumn(0);
        list.SetDirectory(folder.Path());

        list.Delist();  // nothing chosen
        // With nothing chosen Delist only shows a message; afterwards the chosen index reads 0.
        QCOMPARE(messages.Texts(), QStringList{"Please choose one to be delisted from the target candidate list."});
        QCOMPARE(list.ChosenIndex(), 0);

        list.SetChosenIndex(2);
        // Delete on the last row (c.txt) delists it as Delist does.
        QTest::keyClick(list.DetailView(), Qt::Key_Delete);
        QCOMPARE(Captions(list), (QStringList{"a.txt", "b.txt"}));
        QCOMPARE(list.ChosenIndex(), 1);  // the removed one was last: the new last is chosen
        QCOMPARE(count.text(), QStringLiteral("2"));
        list.SetChosenIndex(0);
        // Removing the first row keeps index 0 chosen, which is now b.txt.
        list.Delist();
        QCOMPARE(Captions(list), QStringList{"b.txt"});
        QCOMPARE(list.ChosenIndex(), 0);

        // With one candidate left Delist refuses, keeps b.txt and shows a message with the ids
        // checked below.
        list.Delist();
        QCOMPARE(Captions(list), QStringList{"b.txt"});
        QCOMPARE(messages.Texts().last(), QStringLiteral("Needs at least one rename candidate !"));
        QCOMPARE(messages.shown.back().textId, 6143);
        QCOMPARE(messages.shown.back().captionId, 6139);
        QVERIFY(QFile::exists(folder.PathOf("a.txt")));  // delisting never touches the disk
    }

    void viewStyleChangeKeepsOrderIconsTextsAndWidths()
    {
        listtest::Folder folder;
        AddSortFixture(folder);
        TNrvFileListViewW list;
        // A shown widget of fixed size, so the header has real section sizes.
        list.resize(400, 300);
        list.show();
        list.SetSortColumn(1);
        list.SetDirectory(folder.Path());
        // The name column is widened to 211 so the checks prove a custom width survives each style
        // switch; the other three keep 70, 90 and 150.
        list.DetailView()->header()->resizeSection(0, 211);
        list.SetChosenIndex(1);
        const QStringList before = Shown(list);
        const QList<int> widths = ColumnWidths(list);
        QCOMPARE(widths, (QList<int>{211, 70, 90, 150}));

        // Report comes last, so the loop also checks the return to the detail view from the other
        // styles.
        for (auto style : {ListViewStyle::Icon, ListViewStyle::SmallIcon, ListViewStyle::List, ListViewStyle::Report}) {
            list.SetViewStyle(style);
            QCOMPARE(list.ViewStyle(), style);
            QVERIFY(list.view()->isVisible());
            QCOMPARE(Shown(list), before);
            QCOMPARE(ColumnWidths(list), widths);
            QCOMPARE(list.ChosenIndex(), 1);
        }
        // After all the switches the icon view keeps 16x16 icons and the header still marks column
        // 1 as the sort column.
        QCOMPARE(list.IconView()->iconSize(), QSize(16, 16));
        QCOMPARE(list.DetailView()->header()->sortIndicatorSection(), 1);
    }

    void refillKeepsTheChosenEntryByName()
    {
        listtest::Folder folder;
        folder.AddFiles({"b.txt", "c.txt"});
        TNrvFileListViewW list;
        list.SetSortColumn(0);
        list.SetDirectory(folder.Path());
        list.SetChosenIndex(1);

        folder.AddFile("a.txt");  // sorts before the chosen one
        // The refill finds the chosen entry by name: a.txt pushes c.txt from index 1 to index 2
        // and the choice follows it.
        list.RefillKeepSelection();
        QCOMPARE(Captions(list), (QStringList{"a.txt", "b.txt", "c.txt"}));
        QCOMPARE(list.ItemAt(list.ChosenIndex()), QStringLiteral("c.txt"));

        // Once the chosen name is gone from the disk, the refill leaves nothing chosen (-1).
        QVERIFY(QFile::rename(folder.PathOf("c.txt"), folder.PathOf("d.txt")));
        list.RefillKeepSelection();
        QCOMPARE(Captions(list), (QStringList{"a.txt", "b.txt", "d.txt"}));
        QCOMPARE(list.ChosenIndex(), -1);
    }

    void countLabelShowsTheCountInItsColours()
    {
        listtest::Folder folder;
        folder.AddFiles({"a.txt", "b.txt"});
        TNrvFileListViewW list;
        QLabel count;
        list.SetCountLabel(&count);
        list.SetDirectory(folder.Path());
        QCOMPARE(count.text(), QStringLiteral("2"));
        // A nonzero count and a zero count show in different colours; the filter "*.htm" matches
        // neither file, which gives 0.
        QCOMPARE(count.palette().color(QPalette::WindowText), QColor(45, 109, 125));
        list.SetFilter("*.htm");
        QCOMPARE(count.text(), QStringLiteral("0"));
        QCOMPARE(count.palette().color(QPalette::WindowText), QColor(128, 0, 0));
    }

    void folderThatCannotBeEnteredKeepsTheOldFolderAndItems()
    {
        listtest::Folder folder;
        folder.AddFiles({"a.txt", "file"});
        listtest::MessageRecorder messages;
        tvx::ScopedMessageSink scope(&messages);
        TNrvFileListViewW list;
        list.SetDirectory(folder.Path());
        // "file" is a file, not a folder: SetDirectory returns false, keeps the old folder with
        // its 2 items and raises exactly one message.
        QVERIFY(!list.SetDirectory(folder.PathOf("file")));
        QCOMPARE(list.Directory(), folder.Path());
        QCOMPARE(list.ItemCount(), 2);
        QCOMPARE(messages.shown.size(), size_t(1));
        QCOMPARE(messages.shown[0].textId, 26590);
        // An empty path is accepted and empties the list.
        QVERIFY(list.SetDirectory(QString()));
        QCOMPARE(list.ItemCount(), 0);
    }

    // A long fill shows how many candidates it found and can be cancelled; the list then
    // still shows the folder it showed, with its rows, and stays in that folder.
    void longFillShowsItsCountAndCancelKeepsThePreviousFolder()
    {
        listtest::Folder small, big;
        small.AddFiles({"a.txt", "b.txt"});
        QStringList names;
        for (int i = 0; i < 5000; ++i) names.append(QStringLiteral("f%1.dat").arg(i));
        big.AddFiles(names);
        TNrvFileListViewW list;
        list.SetSortColumn(0);
        QVERIFY(list.SetDirectory(small.Path()));
        list.SetChosenIndex(1);
        // A zero delay makes the progress dialog appear at once, so the 5000-file fill below opens
        // it.
        list.SetProgressDelay(0);

        QString shownText;
        // The single-shot callback runs once the fill lets events through while its progress
        // dialog is the active modal widget; it reads the label and cancels.
        auto cancelWhenShown = [&] {
            QTimer::singleShot(0, &list, [&] {
                auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                shownText = dialog->labelText();
                dialog->cancel();
            });
        };
        cancelWhenShown();
        // The cancelled fill returns false; the list still shows small's two rows with b.txt
        // chosen, and the process's current folder is still small.
        QVERIFY(!list.SetDirectory(big.Path()));
        QVERIFY(list.Cancelled());
        QVERIFY(shownText.contains(QStringLiteral("candidate(s) found")));
        QCOMPARE(list.Directory(), small.Path());
        QCOMPARE(Captions(list), (QStringList{"a.txt", "b.txt"}));
        QCOMPARE(list.ChosenIndex(), 1);
        QCOMPARE(QDir::currentPath(), small.Path());

        // A fill of the same folder (a new filter, a refresh) shows its progress but
        // cannot be cancelled: the rows it replaces may be gone from the disk.
        QVERIFY(list.SetDirectory(big.Path()));
        QCOMPARE(list.ItemCount(), 5000);
        cancelWhenShown();
        // The new filter refills the same folder: cancelWhenShown fires, but the fill still ends
        // with all 5000 rows and the new filter, and leaves no dialog open.
        list.SetFilter(QStringLiteral("*.dat;*.txt"));
        QVERIFY(!shownText.isEmpty());
        QCOMPARE(list.ItemCount(), 5000);
        QCOMPARE(list.Filter(), QStringLiteral("*.dat;*.txt"));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void oddNamesShowOnOneLineAndKeepTheirCaption()
    {
        listtest::Folder folder;
        folder.AddFile("two\nlines.txt");
        // One name with a byte that is not valid UTF-8, one with a newline, and one of 251 + 4 =
        // 255 characters.
        folder.AddFile("raw\xff.txt");
        folder.AddFile(QByteArray(251, 'x') + ".txt");
        TNrvFileListViewW list;
        list.show();
        list.SetSortColumn(0);
        list.SetDirectory(folder.Path());
        QCOMPARE(list.ItemCount(), 3);
        // The caption keeps one character in place of the invalid byte.
        QCOMPARE(list.ItemAt(0), QStringLiteral("raw") + QChar(0xDCFF) + QStringLiteral(".txt"));
        QCOMPARE(list.ItemAt(1), QStringLiteral("two\nlines.txt"));
        // The model shows the newline as U+240A, so the row stays on one line, while ItemAt keeps
        // the real newline.
        QCOMPARE(list.Model()->index(1, 0).data().toString(), QStringLiteral("two\u240Alines.txt"));
        QCOMPARE(list.ItemAt(2).size(), 255);
        // Rows keep one height whatever the name.
        QTreeView* view = list.DetailView();
        QCOMPARE(view->visualRect(list.Model()->index(1, 0)).height(),
                 view->visualRect(list.Model()->index(0, 0)).height());
    }

    void inPlaceEditPreselectsTheNameAndHandsTheNewNameOn()
    {
        // PreselectLength counts the characters before the first dot: 7 for "archive.tar.gz", 1
        // for "a.b"; a name with no dot, or with only a leading one, gives -1.
        QCOMPARE(tvx::PreselectLength("archive.tar.gz"), 7);
        QCOMPARE(tvx::PreselectLength(".bashrc"), -1);
        QCOMPARE(tvx::PreselectLength("README"), -1);
        QCOMPARE(tvx::PreselectLength("a.b"), 1);

        listtest::Folder folder;
        folder.AddFile("archive.tar.gz");
        TNrvFileListViewW list;
        list.show();
        list.SetDirectory(folder.Path());
        list.SetChosenIndex(0);
        QSignalSpy edited(&list, &TNrvFileListViewW::captionEdited);
        // EditChosen opens the in-place editor, named "edtInplace", on the chosen row.
        list.EditChosen();
        auto* edit = list.findChild<QLineEdit*>("edtInplace");
        QVERIFY(edit);
        QCOMPARE(edit->maxLength(), 127);
        QCOMPARE(edit->selectedText(), QStringLiteral("archive"));
        // The typed text replaces the selected "archive", so the edited name is "backup.tar.gz".
        QTest::keyClicks(edit, "backup");
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_COMPARE(edited.count(), 1);  // the edit box commits from the event loop
        // Argument 1 of captionEdited carries the new name.
        QCOMPARE(edited.at(0).at(1).toString(), QStringLiteral("backup.tar.gz"));
        QCOMPARE(list.ItemAt(0), QStringLiteral("archive.tar.gz"));  // the rename is its caller's
        QVERIFY(QFile::exists(folder.PathOf("archive.tar.gz")));
    }

    void longNameIsNotCutByTheEditLimit()
    {
        listtest::Folder folder;
        // 200 + 4 = 204 characters, more than the 127 the editor's maxLength allows; the editor
        // must still show the whole name.
        const QByteArray name = QByteArray(200, 'n') + ".txt";
        folder.AddFile(name);
        TNrvFileListViewW list;
        list.show();
        list.SetDirectory(folder.Path());
        list.SetChosenIndex(0);
        list.EditChosen();
        auto* edit = list.findChild<QLineEdit*>("edtInplace");
        QVERIFY(edit);
        QCOMPARE(edit->text(), QString::fromLatin1(name));
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs every slot.
QTEST_MAIN(TestCandidateList)
#include "test_candidate_list.moc"
