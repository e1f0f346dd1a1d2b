/*
 * Drives the main rename window through Qt Test: each slot builds a new window with no volumes,
 * then works its page tabs, combo boxes and named actions and checks the visible, enabled and
 * geometry state that results. Page changes are checked to save the scope and range choices of the
 * page left and restore those of the page entered, with Common and Conditional 1 sharing one
 * group. The Preview page never saves choices. Calls that open a modal dialog block until it
 * closes, so a zero-delay timer is queued first to answer the dialog. The history rules are tested
 * on a plain combo box and again through the window's limit.
 */
#include "app/action_registry.h"
#include "app/combo_history.h"
#include "app/main_window.h"
#include "app/message_dialog.h"
#include "app/status_panels.h"
#include "browse/ui/file_list_view.h"
#include "browse/ui/filter_combo.h"
#include "support/message_recorder.h"
#include "gui/support/test_volumes.h"

#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

using namespace tvx;

namespace {

// Collects every item text in index order so a whole list can be checked with one QCOMPARE; an
// empty combo gives an empty list.
QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

// The Preview tab is hidden on the Common page, so it is made visible before it is made current.
void ShowPreviewPage(TfrmTVX& w)
{
    w.pcRename()->setTabVisible(kPagePreview, true);
    w.pcRename()->setCurrentIndex(kPagePreview);
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void titleNamesProgramVersionAndPurpose()
    {
        TfrmTVX window{testvolumes::NoVolumes()};
        QCOMPARE(window.windowTitle(), QStringLiteral("Tavrenix v1.0 - File/Directory Rename Utility"));
    }

    // The resize comes after show, so passing means the window keeps a minimum of kDesignWidth by
    // kDesignHeight, not just a starting size.
    void windowKeepsItsDesignSize()
    {
        TfrmTVX w{testvolumes::NoVolumes()};
        w.show();
        w.resize(200, 100);
        QVERIFY(w.width() >= TfrmTVX::kDesignWidth);
        QVERIFY(w.height() >= TfrmTVX::kDesignHeight);
    }

    // The window saves each page group's scope and range indexes when the page is left and
    // restores them when the page is entered; the Sequential lists are shorter than the Common
    // ones.
    void pageSwitchesRestoreTheChoicesOfEachPageGroup()
    {
        TfrmTVX w{testvolumes::NoVolumes()};
        w.show();
        auto* pc = w.pcRename();
        w.cbxFrom()->setEditText(QStringLiteral("x")); // the range combo needs a From text
        // Scope 2 and range 3 exist only in the longer Common lists, so a restore that failed
        // could not show these indexes by chance.
        w.cbxScope()->setCurrentIndex(2);
        w.cbxRange()->setCurrentIndex(3);

        pc->setCurrentIndex(kPageSequential);
        QCOMPARE(Items(w.cbxScope()), QStringList({"Name Only", "Name & Extension"}));
        QCOMPARE(Items(w.cbxRange()), QStringList({"First Match Only", "Last Match Only"}));
        QCOMPARE(w.CurrentRenameMode(), RenameMode::Sequential);
        // Index 1 is the last item of each two-item Sequential list and differs from the Common 2
        // and 3, so the restore of each group can be told apart.
        w.cbxScope()->setCurrentIndex(1);
        w.cbxRange()->setCurrentIndex(1);

        pc->setCurrentIndex(kPageCommon);
        QCOMPARE(w.cbxScope()->currentIndex(), 2);
        QCOMPARE(w.cbxRange()->currentIndex(), 3);
        // The Common scope list has its three items again after the two-item Sequential list was
        // shown.
        QCOMPARE(w.cbxScope()->count(), 3);

        // "Conditional 1" shares the Common choices.
        pc->setCurrentIndex(kPageCond1);
        QCOMPARE(w.cbxScope()->currentIndex(), 2);
        QCOMPARE(w.CurrentRenameMode(), RenameMode::Conditional);

        pc->setCurrentIndex(kPageSequential);
        QCOMPARE(w.cbxScope()->currentIndex(), 1);
        QCOMPARE(w.cbxRange()->currentIndex(), 1);

        // Leaving the Preview page opened from "Sequential" must not overwrite the
        // Common choices with the Sequential ones.
        ShowPreviewPage(w);
        // Preview reports the mode of the page it was opened from, here Sequential.
        QCOMPARE(w.CurrentRenameMode(), RenameMode::Sequential);
        pc->setCurrentIndex(kPageCommon);
        QCOMPARE(w.cbxScope()->currentIndex(), 2);
        QCOMPARE(w.cbxRange()->currentIndex(), 3);
        pc->setCurrentIndex(kPageSequential);
        QCOMPARE(w.cbxScope()->currentIndex(), 1);
    }

    // The shared From, To and common-control panels are reparented into whichever tab is current,
    // and rows, visibility and the Rename-This-Only action follow the page.
    void pagesArrangeTheSharedControls()
    {
        TfrmTVX w{testvolumes::NoVolumes()};
        w.show();
        const auto& c = w.Pages();
        auto* pc = w.pcRename();
        // Marks the command as built, so its enabled state follows the page;
        // commandsOfLaterFeaturesStayDisabled shows an unbuilt command stays off.
        w.Actions().SetBuilt("atRenameThisOnly");

        pc->setCurrentIndex(kPageSequential);
        // Lets the page-change handling and layout finish before parents, positions and visibility
        // are read.
        QCoreApplication::processEvents();
        QVERIFY(!w.action("atRenameThisOnly")->isEnabled());
        QCOMPARE(c.pnlControls->parentWidget(), c.tsSequential);
        QVERIFY(c.pnlSeq->isVisible());
        QVERIFY(c.pnlSeq->isEnabled());
        QCOMPARE(c.cbxTo->y(), c.cbxFrom->y()); // From and To share one row
        QVERIFY(c.cbxTo->x() > c.cbxFrom->x());

        pc->setCurrentIndex(kPageCond1);
        QCoreApplication::processEvents();
        QCOMPARE(c.cbxTo->parentWidget(), c.tsCond1);
        QCOMPARE(c.pnlCmnCtrls->parentWidget(), c.tsCond1);
        // Case, range and its label are hidden on Conditional 1, while Rename This Only becomes
        // enabled.
        QVERIFY(c.chkCase->isHidden());
        QVERIFY(c.cbxRange->isHidden());
        QVERIFY(c.lblRange->isHidden());
        QVERIFY(w.action("atRenameThisOnly")->isEnabled());

        pc->setCurrentIndex(kPageCommon);
        QCoreApplication::processEvents();
        QCOMPARE(c.pnlControls->parentWidget(), c.tsCommon);
        QCOMPARE(c.cbxTo->parentWidget(), c.pnlControls);
        QVERIFY(c.pnlSeq->isHidden());
        QVERIFY(!c.chkCase->isHidden());
        // On Common, To sits below From, unlike the single row on Sequential.
        QVERIFY(c.cbxTo->y() > c.cbxFrom->y());
        // Returning to Common hides the Preview tab again.
        QVERIFY(!w.pcRename()->isTabVisible(kPagePreview));
    }

    // On Conditional 1, item 2 of the condition combo shows and enables the index edit and item 1
    // hides and disables it again.
    void fromIndexShowsTheIndexEdit()
    {
        TfrmTVX w{testvolumes::NoVolumes()};
        w.show();
        w.pcRename()->setCurrentIndex(kPageCond1);
        const auto& c = w.Pages();
        QVERIFY(c.edtCond1_ix->isHidden());
        c.cbxCond1->setCurrentIndex(2);
        QVERIFY(c.edtCond1_ix->isVisible());
        QVERIFY(c.edtCond1_ix->isEnabled());
        c.cbxCond1->setCurrentIndex(1);
        QVERIFY(c.edtCond1_ix->isHidden());
        QVERIFY(!c.edtCond1_ix->isEnabled());
        QCOMPARE(c.edtCond1_ix->maximum(), 32767);
        QCOMPARE(c.edtCond1_count->maximum(), 32767);
    }

    // Each row gives the page and the From text expected after Clear Text; To is expected empty on
    // every page, and only Conditional 1 keeps From.
    void clearText_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("fromAfter");
        QTest::newRow("Common empties both") << int(kPageCommon) << QString();
        QTest::newRow("Sequential empties both") << int(kPageSequential) << QString();
        QTest::newRow("Conditional 1 keeps From") << int(kPageCond1) << QStringLiteral("old");
    }

    void clearText()
    {
        QFETCH(int, page);
        QFETCH(QString, fromAfter);
        TfrmTVX w{testvolumes::NoVolumes()};
        w.show();
        w.pcRename()->setCurrentIndex(page);
        w.cbxFrom()->setEditText(QStringLiteral("old"));
        w.cbxTo()->setEditText(QStringLiteral("new"));
        QAction* clear = w.action("atClearText");
        // Clear Text is on only while there is text, so it must be enabled before the trigger and
        // disabled after it.
        QVERIFY(clear->isEnabled());

        clear->trigger();
        QCOMPARE(w.cbxFrom()->currentText(), fromAfter);
        QCOMPARE(w.cbxTo()->currentText(), QString());
        QVERIFY(!clear->isEnabled());
    }

    // Typing and deleting one character shows that Clear Text and the range combo follow each
    // keyboard edit of From, not only setEditText.
    void fromTextEnablesClearTextAndRange()
    {
        TfrmTVX w{testvolumes::NoVolumes()};
        w.show();
        QVERIFY(!w.action("atClearText")->isEnabled());
        QVERIFY(!w.cbxRange()->isEnabled());
        QTest::keyClicks(w.cbxFrom()->lineEdit(), QStringLiteral("a"));
        QVERIFY(w.action("atClearText")->isEnabled());
        QVERIFY(w.cbxRange()->isEnabled());
        QTest::keyClick(w.cbxFrom()->lineEdit(), Qt::Key_Backspace);
        QVERIFY(!w.action("atClearText")->isEnabled());
        QVERIFY(!w.cbxRange()->isEnabled());
    }

    // A slash typed into To raises one warning at once, and the typed text is left as it is.
    void slashTypedIntoToIsReportedAtOnceAndStays()
    {
        // Created before the window so every message it shows lands in shown, in order.
        MessageRecorder messages;
        TfrmTVX w{testvolumes::NoVolumes()};
        w.show();
        QTest::keyClicks(w.cbxTo()->lineEdit(), QStringLiteral("ab"));
        // Ordinary characters raise no message.
        QCOMPARE(messages.shown.size(), size_t(0));

        QTest::keyClicks(w.cbxTo()->lineEdit(), QStringLiteral("/"));
        QCOMPARE(messages.shown.size(), size_t(1));
        const Message& m = messages.shown[0];
        QCOMPARE(QString::fromStdU16String(m.caption), QStringLiteral("To :"));
        QCOMPARE(m.captionId, 3105);
        QCOMPARE(m.textId, 2730);
        QCOMPARE(m.icon, MsgIcon::Warning);
        // Only the end of the warning text is checked; it ends with the listed characters, the
        // slash among them.
        QVERIFY(QString::fromStdU16String(m.text).endsWith(QStringLiteral("\\/:*?\"<>|")));
        // The slash is not removed from the edit after the warning.
        QCOMPARE(w.cbxTo()->currentText(), QStringLiteral("ab/"));

        // The From text is only searched for: no message.
        QTest::keyClicks(w.cbxFrom()->lineEdit(), QStringLiteral("c/d"));
        QCOMPARE(messages.shown.size(), size_t(1));
    }

    // The Exchange button swaps the two edit texts.
    void exchangeSwapsFromAndTo()
    {
        TfrmTVX w{testvolumes::NoVolumes()};
        w.show();
        w.cbxFrom()->setEditText(QStringLiteral("one"));
        w.cbxTo()->setEditText(QStringLiteral("two"));
        w.Pages().btnExchange->click();
        QCOMPARE(w.cbxFrom()->currentText(), QStringLiteral("two"));
        QCOMPARE(w.cbxTo()->currentText(), QStringLiteral("one"));
    }

    // Rows give the starting items, the edit text, the limit and the expected list: a
    // case-insensitive match moves to the top with its stored spelling, new text goes on top, the
    // limit cuts the list after the insert, and a limit of 0 means no cut.
    void history_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("max");
        QTest::addColumn<QStringList>("expected");
        const QStringList six{"a", "b", "c", "d", "e", "F"};
        QTest::newRow("new text on top") << QStringList{"a", "b"} << "n" << 32 << QStringList{"n", "a", "b"};
        // "f" matches "F" at index 5, so "F" moves to index 0, a to e shift down one, and the
        // count stays six.
        QTest::newRow("known text at position 5 moves up, case ignored")
            << six << "f" << 32 << QStringList{"F", "a", "b", "c", "d", "e"};
        QTest::newRow("text already on top") << six << "a" << 32 << six;
        QTest::newRow("known text on top in another case") << six << "A" << 32 << six;
        QTest::newRow("full list drops its last item")
            << QStringList{"a", "b", "c"} << "n" << 3 << QStringList{"n", "a", "b"};
        // Six items, limit 3: "n" goes on top giving seven, then the list is cut to n, a, b, so
        // the limit also trims an existing overflow.
        QTest::newRow("over-long list is cut to the limit")
            << six << "n" << 3 << QStringList{"n", "a", "b"};
        // Even a limit of 1 leaves two items when the text is empty, so the cut happens only when
        // text is added.
        QTest::newRow("empty text changes nothing") << QStringList{"a", "b"} << "" << 1 << QStringList{"a", "b"};
        QTest::newRow("no limit") << QStringList{"a", "b"} << "n" << 0 << QStringList{"n", "a", "b"};
    }

    void history()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, text);
        QFETCH(int, max);
        QFETCH(QStringList, expected);
        QComboBox combo;
        combo.setEditable(true);
        combo.addItems(items);
        combo.setEditText(text);
        AddToHistory(&combo, max);
        QCOMPARE(Items(&combo), expected);
        // After a non-empty text is added, the top item is the current one.
        if (!text.isEmpty()) QCOMPARE(combo.currentIndex(), 0);
        // What the user typed stays, whatever case the history item has.
        QCOMPARE(combo.currentText(), text);
    }

    // Forty distinct texts against a limit of 32: "text 39" ends at index 0 and index 31 holds 39
    // − 31 = 8, so texts 0 to 7 fell off the bottom.
    void historyNeverExceedsMaxHistory()
    {
        TfrmTVX w{testvolumes::NoVolumes()};
        QCOMPARE(w.MaxHistory(), 32);
        for (int i = 0; i < 40; ++i) {
            w.cbxFrom()->setEditText(QStringLiteral("text %1").arg(i));
            w.AddToHistory(w.cbxFrom());
        }
        QCOMPARE(w.cbxFrom()->count(), 32);
        QCOMPARE(w.cbxFrom()->itemText(0), QStringLiteral("text 39"));
        QCOMPARE(w.cbxFrom()->itemText(31), QStringLiteral("text 8"));
    }

    // For each note and message pair, checks the panel widths and order at design size, at 1500 by
    // 700 and maximized, then that an over-long message is cut without widening the window.
    void statusMessagePanelTakesTheFreeWidth()
    {
        // Notes and summaries (panel 1) and messages of runs (panel 3) share the free width:
        // a long summary beside a short message, a long message beside a short note.
        const std::pair<QString, QString> texts[] = {
            {QStringLiteral("No more directory history for retreat!"),
             QStringLiteral("100000 item(s) will be renamed.")},
            {QStringLiteral("Size: 0 bytes, Type: JPEG image, Date Modified: 12/13/2026 (Su) 06:29"),
             QStringLiteral("20 item(s) will be renamed.")},
            {QStringLiteral("Item copied."),
             QStringLiteral("A rename failed for 12 item(s) in /home/ann/Pictures/2026/Holiday")},
        };
        for (const auto& [note, message] : texts) {
            TfrmTVX w{testvolumes::NoVolumes()};
            w.show();
            // Widths are read only after the window is exposed, when the layout has real sizes.
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.sb()->SetPanelText(3, message);
            w.sb()->SetPanelText(1, note);
            int messageWidth = 0;
            // textsFit false skips only the check that each text fits its panel; the width and
            // order checks always run.
            auto panelsFit = [&](bool textsFit) {
                QCoreApplication::processEvents();
                const TvxStatusBar* sb = w.sb();
                // Expected widths of panels 0, 2 and 4; a 0 marks panels 1 and 3, whose widths
                // vary and are not compared here.
                const int fixed[TvxStatusBar::kPanelCount] = {20, 0, 10, 0, 20};
                for (int i = 0; i < TvxStatusBar::kPanelCount; ++i) {
                    if (fixed[i] > 0) QCOMPARE(sb->Panel(i)->width(), fixed[i]);
                    // Each panel starts to the right of the previous panel's right edge, so
                    // neighbours never overlap.
                    if (i > 0) QVERIFY(sb->Panel(i - 1)->geometry().right() < sb->Panel(i)->x());
                }
                // The right edge of panel 4, mapped into the status bar, must not pass the bar's
                // width.
                QVERIFY(sb->Panel(4)->mapTo(sb, QPoint(sb->Panel(4)->width(), 0)).x() <= sb->width());
                for (int i : {1, 3}) {
                    auto* panel = static_cast<QLabel*>(sb->Panel(i));
                    QVERIFY(panel->isVisible());
                    if (!textsFit) continue;
                    QVERIFY2(panel->contentsRect().width() >= panel->fontMetrics().horizontalAdvance(panel->text()),
                             qPrintable(panel->text()));
                }
                QVERIFY(sb->Panel(1)->width() >= 200);
                QVERIFY(sb->Panel(3)->width() >= 350);
                // Between them all the width the fixed panels leave but the gaps and the grip.
                QVERIFY(sb->Panel(1)->width() + sb->Panel(3)->width() > sb->width() - 50 - 60);
                // Saved so the caller can compare panel 3 at design width with its width after the
                // resize.
                messageWidth = sb->Panel(3)->width();
            };
            panelsFit(true);
            const int atDesignWidth = messageWidth;
            w.resize(1500, 700);
            panelsFit(true);
            // The extra width from 1500 pixels must go partly to the message panel.
            QVERIFY(messageWidth > atDesignWidth);
            w.showMaximized();
            QTRY_VERIFY(w.isMaximized());
            QCoreApplication::processEvents();
            // A screen narrower than the window's least width leaves less than the texts need.
            panelsFit(w.width() >= TfrmTVX::kDesignWidth);
            // A text longer than the window is cut; it does not widen the window.
            w.showNormal();
            QTRY_VERIFY(!w.isMaximized());
            w.resize(TfrmTVX::kDesignWidth, TfrmTVX::kDesignHeight);
            // Forty copies make the message far wider than the window.
            w.sb()->SetPanelText(3, message.repeated(40));
            QCoreApplication::processEvents();
            // The long text must not have grown the window past its design width.
            QCOMPARE(w.width(), TfrmTVX::kDesignWidth);
            QVERIFY(w.sb()->Panel(4)->mapTo(w.sb(), QPoint(w.sb()->Panel(4)->width(), 0)).x() <= w.sb()->width());
        }
    }

    // The candidate popup has eleven entries tagged 111 to 121 in caption order; 110 and 122 fall
    // outside, and a double click runs tag 112, the second entry.
    void candidatePopupNumbersItsCommands()
    {
        TfrmTVX w{testvolumes::NoVolumes()};
        const QStringList captions{"&Explore Here",        "Run &Associated...",     "Open With Notepad...",
                                   "Rename &This Only...", "&Copy Name",             "Copy To Folder...",
                                   "Move To Folder...",    "Delist Selected (&Del)", "&Refresh Folder/File List",
                                   "Delete from Disk...",  "Properties..."};
        const CandidatePopup& popup = w.CandidateMenu();
        QCOMPARE(popup.Entries().size(), captions.size());
        for (int i = 0; i < captions.size(); ++i) {
            QAction* entry = popup.EntryWithTag(111 + i);
            QVERIFY(entry);
            QCOMPARE(entry->text(), captions[i]);
        }
        QVERIFY(!popup.EntryWithTag(110));
        QVERIFY(!popup.EntryWithTag(122));
        QCOMPARE(w.DoubleClickTag(), 112);
    }

    // Directory mode leaves Preview for Common, clears panel 3, hides scope, disables size and
    // type sorting and keeps date sorting; a second trigger switches back.
    void directoryModeSwitchesTheControls()
    {
        TfrmTVX w{testvolumes::NoVolumes()};
        w.show();
        const auto& c = w.Pages();
        ShowPreviewPage(w);
        w.sb()->SetPanelText(3, QStringLiteral("old note"));

        w.action("atDirMode")->trigger();
        QVERIFY(w.DirectoryMode());
        // The window left Preview before switching mode, as the existing note says, and landed on
        // Common.
        QCOMPARE(w.pcRename()->currentIndex(), int(kPageCommon)); // left the Preview page first
        QCOMPARE(w.sb()->PanelText(3), QString());
        QCOMPARE(c.lblMode->text(), QStringLiteral("< Directory Re-naming >"));
        QVERIFY(c.cbxScope->isHidden());
        QVERIFY(c.lblScope->isHidden());
        QVERIFY(!w.fcb()->isEnabled());
        QVERIFY(!w.action("atLVSSize")->isEnabled());
        QVERIFY(!w.action("atLVSType")->isEnabled());
        QVERIFY(w.action("atLVSDate")->isEnabled());

        // The same action toggles back to file mode.
        w.action("atDirMode")->trigger();
        QVERIFY(!w.DirectoryMode());
        QCOMPARE(c.lblMode->text(), QStringLiteral("< File Re-naming >"));
        QVERIFY(!c.cbxScope->isHidden());
        QVERIFY(w.fcb()->isEnabled());
        QVERIFY(w.action("atLVSSize")->isEnabled());
    }

    // atViewTB starts checked and each trigger of atViewTB or atViewSB flips its bar; a second
    // atViewSB trigger shows the bar again.
    void viewTogglesShowAndHideTheBars()
    {
        TfrmTVX w{testvolumes::NoVolumes()};
        w.show();
        QVERIFY(w.action("atViewTB")->isChecked());
        w.action("atViewTB")->trigger();
        QVERIFY(w.tb()->isHidden());
        w.action("atViewSB")->trigger();
        QVERIFY(w.sb()->isHidden());
        w.action("atViewSB")->trigger();
        QVERIFY(!w.sb()->isHidden());
    }

    // Switching the classic title bar shows one message asking for a restart; its ids and text are
    // checked.
    void classicTitleBarAsksForARestart()
    {
        MessageRecorder messages;
        TfrmTVX w{testvolumes::NoVolumes()};
        w.action("atClassicTTLB")->trigger();
        QCOMPARE(messages.shown.size(), size_t(1));
        QCOMPARE(messages.shown[0].captionId, 26670);
        QCOMPARE(messages.shown[0].textId, 26680);
        QCOMPARE(QString::fromStdU16String(messages.shown[0].text),
                 QStringLiteral("The application must be re-started for the changes to take effect."));
    }

    // Triggering any command first empties panel 1, so a note lasts only until the next command.
    void everyCommandClearsTheNoteOfTheOneBefore()
    {
        TfrmTVX w{testvolumes::NoVolumes()};
        w.show();
        w.sb()->SetPanelText(1, QStringLiteral("note"));
        w.action("atFitImgInScreen")->trigger();
        QCOMPARE(w.sb()->PanelText(1), QString());
    }

    // Two empty files are made in a temporary folder, which is the current folder only while the
    // window is built; the list is empty at first and fills after the first paint.
    void listShowsTheCurrentFolderUntilATreeHandsOneOver()
    {
        QTemporaryDir dir;
        for (const char* name : {"a.txt", "b.htm"}) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        TfrmTVX w{testvolumes::NoVolumes()};
        w.show();
        // The current folder is restored before the list fills, so the listing must use the folder
        // found when the window was built.
        QDir::setCurrent(before);
        // The start folder is listed right after the window's first paint.
        QCOMPARE(w.CandidateList()->ItemCount(), 0);
        QTRY_COMPARE(w.CandidateList()->ItemCount(), 2);
        QCOMPARE(w.Pages().lblFiles->text(), QStringLiteral("2"));

        w.action("atDirMode")->trigger();
        // Directory mode lists subfolders and the temporary folder has none; switching back lists
        // the two files again.
        QCOMPARE(w.CandidateList()->ItemCount(), 0); // no subfolders
        w.action("atDirMode")->trigger();
        QCOMPARE(w.CandidateList()->ItemCount(), 2);
    }

    void setFontChangesTheWindowFontOnlyOnOk()
    {
        TfrmTVX w{testvolumes::NoVolumes()};
        w.show();
        QFont chosen = w.font();
        chosen.setPointSize(w.font().pointSize() + 5);
        const QFont before = w.font();
        // Queues a zero-delay timer that runs inside the font dialog's modal loop, because trigger
        // blocks until the dialog closes; it must be called before each trigger.
        auto answer = [&chosen](bool ok) {
            QTimer::singleShot(0, [&chosen, ok] {
                auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                dialog->setCurrentFont(chosen);
                ok ? dialog->accept() : dialog->reject();
            });
        };
        answer(false);
        w.action("atSetFont")->trigger();
        // Rejecting keeps the old font even though the dialog had a larger one set.
        QCOMPARE(w.font(), before);
        answer(true);
        w.action("atSetFont")->trigger();
        QCOMPARE(w.font().pointSize(), chosen.pointSize());
        QCOMPARE(w.cbxFrom()->font().pointSize(), chosen.pointSize()); // controls follow
    }

    void stayOnTopMessagesUseTheOwnDialog()
    {
        TfrmTVX w{testvolumes::NoVolumes()};
        // Routes messages through the window's own sink for this scope, so the stay-on-top flag
        // decides which dialog is shown.
        ScopedMessageSink route(&w.MessageSinkForWindow());
        QString shownBy;
        auto close = [&shownBy] {
            QTimer::singleShot(0, [&shownBy] {
                QWidget* modal = QApplication::activeModalWidget();
                QVERIFY(modal);
                shownBy = modal->objectName();
                QTest::keyClick(modal, Qt::Key_Escape);
            });
        };
        close();
        w.ShowMsg("note", "Caption", 0, 1, kMbOk);
        QCOMPARE(shownBy, QStringLiteral("systemMessageBox"));

        w.action("atStayOnTop")->trigger();
        QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        close();
        // Escape answers kIdCancel even though only OK is offered.
        QCOMPARE(w.ShowMsg("note", "Caption", 0, 1, kMbOk), int(kIdCancel));
        QCOMPARE(shownBy, QStringLiteral("frmMessage"));
    }

    void commandsOfLaterFeaturesStayDisabled()
    {
        // A command whose feature is not there yet, whatever its mode asks for.
        QObject owner;
        // A standalone registry owned by a plain QObject is used, with no window.
        ActionRegistry actions(&owner);
        actions.SetBuilt("atRunAssoc", false);
        QVERIFY(!actions.Get("atRunAssoc")->isEnabled());
        // Enabling cannot override an unbuilt command; only SetBuilt with no second argument turns
        // it on.
        actions.SetEnabled("atRunAssoc", true);
        QVERIFY(!actions.Get("atRunAssoc")->isEnabled());
        actions.SetBuilt("atRunAssoc");
        QVERIFY(actions.Get("atRunAssoc")->isEnabled());
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
