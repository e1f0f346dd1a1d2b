// The main window's settings across a close and a start, with real settings files in a
// temporary folder.
#include "app/action_registry.h"
#include "app/main_window.h"
#include "app/title_bar/gradient_title_bar.h"
#include "browse/ui/dir_tree_view.h"
#include "browse/ui/file_list_view.h"
#include "browse/ui/filter_combo.h"
#include "browse/ui/navigation_controller.h"
#include "gui/support/test_volumes.h"
#include "platform/settings_location.h"
#include "rename/ui/preview_controller.h"
#include "rename/ui/preview_list_view.h"
#include "rename/ui/rename_commands.h"
#include "settings/main_settings.h"
#include "support/message_recorder.h"

#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeView>

#include <functional>
#include <memory>

using namespace tvx;
namespace sec = settings_section;

namespace {

using Window = std::unique_ptr<TfrmTVX>;

// Returns an empty array when the file cannot be opened, so a missing file and an empty file read
// the same here.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncate makes shorter bytes replace the whole old content, which the truncated damage case
// depends on; a failed open fails the test, but only this helper returns early.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QString Text(const NrvIniFile& store, int32_t section, std::u16string_view key)
{
    StrW text;
    return store.ReadText(section, key, text) ? QString::fromStdU16String(text.ToU16()) : QStringLiteral("<none>");
}

// True only when the section exists and holds the key either as an entry or as an integer, so it
// covers keys written both ways.
bool Has(const NrvIniFile& store, int32_t section, std::u16string_view key)
{
    const Section* s = store.FindSection(section);
    return s && (s->FindEntry(key) || s->FindInt(key));
}

// Any overlap of the frame with the available area of any screen counts, so a window that is only
// partly visible still passes.
bool OnSomeScreen(const QWidget& w)
{
    const QRect frame = w.frameGeometry();
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(frame)) return true;
    return false;
}

} // namespace

// Each test slot starts windows against a settings file in its own temporary folder, closes them
// to make them write, and reads the file back with Stored or rewrites it with Edit between starts.
class TestSettingsWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp_;
    // Saved in init and put back in cleanup, because init changes the process-wide current folder
    // and environment.
    QString oldCwd_;
    QByteArray oldConfigHome_;

    // The settings file that Start uses by default; it does not exist until a window has been
    // closed once.
    QString Ini() const { return tmp_->filePath(QStringLiteral("tavrenix.ini")); }
    // Holds three empty files and is the current folder, so a start without a stored folder lists
    // it with three items.
    QString Work() const { return tmp_->filePath(QStringLiteral("work")); }

    // The window is built on a test volume rooted at the temporary folder and is shown before it
    // is returned, so list and splitter sizes are real when the tests read them.
    Window Start(const SettingsPlace& place)
    {
        auto w = std::make_unique<TfrmTVX>(testvolumes::VolumeAt(tmp_->path()), nullptr, place);
        w->show();
        // QVERIFY returns from the function it is in, which cannot compile inside a function that
        // returns a Window, so it runs in a void lambda; on a failure Start still returns the
        // window.
        [&] { QVERIFY(QTest::qWaitForWindowExposed(w.get())); }();
        QCoreApplication::processEvents(); // the start folder is listed after the first paint
        QCoreApplication::processEvents();
        return w;
    }
    // The second field is left empty, so there is no other file for the window to read from.
    Window Start() { return Start({Ini(), {}}); }

    // Loads a new store from disk on each call, so it shows what the last save wrote and not what
    // a running window holds in memory.
    NrvIniFile Stored() const
    {
        NrvIniFile store(u"v2013");
        store.SetFilePath(Ini().toStdU16String());
        store.LoadFile();
        return store;
    }
    // Changes the file as another run of the program, or a damage, would have left it.
    void Edit(const std::function<void(NrvIniFile&)>& change) const
    {
        // Loads, changes and saves in one step, so any key the change does not touch stays as the
        // window left it.
        NrvIniFile store = Stored();
        change(store);
        store.SaveFile();
    }
    // A file as a first run closed leaves it.
    void FirstRun() { Start()->close(); }

private Q_SLOTS:
    // Runs before every test slot, so each test gets a fresh folder, a fresh file and its own
    // configuration home.
    void init()
    {
        tmp_ = std::make_unique<QTemporaryDir>();
        QDir(tmp_->path()).mkpath(QStringLiteral("work"));
        QDir(tmp_->path()).mkpath(QStringLiteral("config"));
        // Opening for writing creates each file empty; the three names are sorted and counted by
        // later checks.
        for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
            QFile f(Work() + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        oldCwd_ = QDir::currentPath();
        // The window starts in this folder when no stored folder is usable, as the first test and
        // the damaged-file test both check.
        QDir::setCurrent(Work());
        oldConfigHome_ = qgetenv("XDG_CONFIG_HOME");
        // Points the per-user configuration folder into the temporary folder, so
        // LocateSettingsFile resolves to a path under it.
        qputenv("XDG_CONFIG_HOME", tmp_->filePath(QStringLiteral("config")).toLocal8Bit());
    }
    void cleanup()
    {
        QDir::setCurrent(oldCwd_);
        qputenv("XDG_CONFIG_HOME", oldConfigHome_);
        // Destroying the QTemporaryDir also removes the folder and everything the test wrote into
        // it.
        tmp_.reset();
    }

    // Every value checked here is a default, because no file exists yet; the file only appears
    // once the window is closed.
    void firstStartWithoutAFileShowsTheFirstStartState()
    {
        MessageRecorder messages;
        Window w = Start();
        QCOMPARE(w->pcRename()->currentIndex(), int(kPageCommon));
        QCOMPARE(w->CandidateList()->ViewStyle(), ListViewStyle::Report);
        QVERIFY(w->action("atLVVReport")->isChecked());
        QVERIFY(w->action("atLVSName")->isChecked());
        QCOMPARE(w->CandidateList()->SortColumn(), 0);
        QVERIFY(!w->chkCase()->isChecked());
        QVERIFY(w->Pages().chkLeadingZeros->isChecked());
        QVERIFY(w->CandidateList()->ConfirmInplaceEdit());
        QVERIFY(w->tb()->isVisible());
        QVERIFY(w->statusBar()->isVisible());
        QVERIFY(w->dirTreeHost()->findChild<QLineEdit*>(QStringLiteral("edtFolder"))->isVisible());
        QVERIFY(w->action("atClassicTTLB")->isChecked());
        QCOMPARE(w->Flags(), kDefaultFlags);
        QCOMPARE(w->fcb()->Filters().first(), QStringLiteral("*"));
        QCOMPARE(w->CandidateList()->Directory(), Work());
        QCOMPARE(w->CandidateList()->ItemCount(), 3);
        QVERIFY(messages.shown.empty());
        // Starting alone writes nothing; the file is created by the close below.
        QVERIFY(!QFile::exists(Ini()));

        w->close();
        const NrvIniFile store = Stored();
        QVERIFY(!store.IsEmpty());
        // The folder that was listed is what the close stores, here the work folder.
        QCOMPARE(Text(store, sec::kGeneral, u"dlbd"), Work());
    }

    // The stored choice builds the gradient bar at the start; changing it in a run only
    // decides the next start.
    void classicTitleBarChoiceTakesEffectAtTheNextStart()
    {
        // Created before the first run, so it counts every message from both starts and from the
        // trigger.
        MessageRecorder messages;
        FirstRun();
        // Writes a stored choice for which the start builds the gradient bar and a frameless
        // window, as the checks below confirm.
        Edit([](NrvIniFile& s) {
            const uint8_t gradient[] = {0x40, 0xC6, 0x03};
            s.WriteBinary(sec::kGeneral, u"bools", gradient, 3);
        });
        Window w = Start();
        QVERIFY(w->TitleBar());
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!w->ClassicTitleBar());
        w->action("atClassicTTLB")->trigger();
        QVERIFY(w->TitleBar()); // the restart message, nothing else
        // Exactly one message, so the trigger asks for a restart and shows nothing else.
        QCOMPARE(messages.shown.size(), size_t(1));
        w->close();
        uint8_t flags[3] = {};
        QVERIFY(Stored().ReadBinary(sec::kGeneral, u"bools", flags, 3));
        // The new choice reaches the file as this bit of the third byte, and the next start then
        // builds no gradient bar.
        QCOMPARE(flags[2] & 0x08, 0x08);
        w = Start();
        QVERIFY(!w->TitleBar());
        QVERIFY(!(w->windowFlags() & Qt::FramelessWindowHint));
    }

    // With three files sorted by name in descending order the rows are c, b, a, so row 0 is c.txt
    // and the stored index 1 chooses b.txt.
    void theListIsFilledOnceWithTheStoredSortAndSelection()
    {
        FirstRun();
        Edit([](NrvIniFile& s) {
            s.WriteInt(sec::kList, u"srtc", 0);
            s.WriteInt(sec::kList, u"iix", 1);
            const uint8_t descending[] = {0x42, 0xC6, 0x0B};
            s.WriteBinary(sec::kGeneral, u"bools", descending, 3);
        });
        Window w = Start();
        TNrvFileListViewW* list = w->CandidateList();
        // One fill proves the stored sort and selection are applied before the list is first
        // filled, not by refilling it afterwards.
        QCOMPARE(list->FillCount(), 1);
        QVERIFY(list->SortDescending());
        QCOMPARE(list->ItemAt(0), QStringLiteral("c.txt"));
        QCOMPARE(list->ChosenIndex(), 1);
        w.reset();

        Edit([](NrvIniFile& s) { s.WriteInt(sec::kList, u"iix", 3); }); // one past the last
        w = Start();
        // An index past the last of the three rows (0 to 2) leaves nothing chosen instead of being
        // moved to the last row.
        QCOMPARE(w->CandidateList()->ChosenIndex(), -1);
    }

    // The rectangle is deleted first so the test can show that a maximized close stores only the
    // maximized bit and writes no rectangle.
    void closingMaximizedStartsMaximized()
    {
        FirstRun();
        std::span<const uint8_t> rect;
        QVERIFY(Stored().ReadBinary(sec::kWindow, u"rt", &rect));
        Edit([](NrvIniFile& s) { s.DeleteEntry(sec::kWindow, u"rt"); });

        Window w = Start();
        w->showMaximized();
        // Maximizing goes through the window system and can take several event loop turns, so the
        // check is retried until it holds.
        QTRY_VERIFY(w->isMaximized());
        w->close();
        uint8_t flags[3] = {};
        QVERIFY(Stored().ReadBinary(sec::kGeneral, u"bools", flags, 3));
        QCOMPARE(flags[0] & 0x01, 0x01);
        QVERIFY(!Stored().ReadBinary(sec::kWindow, u"rt", &rect));

        w = Start();
        QVERIFY(w->windowState() & Qt::WindowMaximized);
    }

    void folderHistoryLimitIsClamped()
    {
        FirstRun();
        // Each pair is a stored limit and the limit the start should produce: 0 is raised to 1,
        // 500 is lowered to 100, and 40 stays 40.
        for (auto [stored, expected] : {std::pair{0, 1}, {500, 100}, {40, 40}}) {
            // The init-capture gives the lambda its own copy of the loop value.
            Edit([stored = stored](NrvIniFile& s) {
                s.WriteInt(sec::kGeneral, u"dlb_mhi", stored);
                std::u16string many;
                // Builds 150 back entries, more than any limit that is tried, with names that
                // cycle from /folderA to /folderZ.
                for (int i = 0; i < 150; ++i) many += u"/folder" + std::u16string(1, char16_t(u'A' + i % 26)) + u"\n";
                s.WriteText(sec::kGeneral, u"dlbhist_bk", many.c_str());
            });
            Window w = Start();
            const FolderHistory& history = w->Navigation()->Tree()->History();
            QCOMPARE(history.MaxFolderHistory(), expected);
            // The loaded back list is cut to the limit, so even 150 stored entries never exceed
            // it.
            QVERIFY(history.BackItems().size() <= expected);
        }
    }

    // The trailing space is allowed and survives a close and a start, while the question mark is
    // refused with one message and never reaches the file.
    void aToTextWithAForbiddenCharacterIsNotSaved()
    {
        Window w = Start();
        w->cbxTo()->setEditText(QStringLiteral("holiday "));
        w->close();
        w = Start();
        QCOMPARE(w->cbxTo()->currentText(), QStringLiteral("holiday "));
        // Created after the start, so only the message from the refused text is counted.
        MessageRecorder messages;
        w->cbxTo()->setEditText(QStringLiteral("what?"));
        QCOMPARE(messages.shown.size(), size_t(1));
        w->close();
        // The stored text keeps the last allowed value, not the refused one.
        QCOMPARE(Text(Stored(), sec::kGeneral, u"sto"), QStringLiteral("holiday "));
        w = Start();
        QCOMPARE(w->cbxTo()->currentText(), QStringLiteral("holiday "));
    }

    // The preview page is never stored; the stored page is the mode page that was open before the
    // preview, and starting from it restores both that page and the Sequential mode.
    void thePreviewPageAtCloseRestoresItsModePage()
    {
        Window w = Start();
        w->pcRename()->setCurrentIndex(kPageSequential);
        w->cbxFrom()->setEditText(QStringLiteral("a"));
        w->cbxTo()->setEditText(QStringLiteral("x"));
        w->action("atPreview")->trigger();
        QCOMPARE(w->pcRename()->currentIndex(), int(kPagePreview));
        w->close();
        QCOMPARE(Stored().ReadInt(sec::kGeneral, u"pcacti", -1), 1);
        w = Start();
        QCOMPARE(w->pcRename()->currentIndex(), int(kPageSequential));
        QCOMPARE(w->CurrentRenameMode(), RenameMode::Sequential);
    }

    // While the preview is shown the pane width follows the drag; leaving the preview returns it
    // to the fixed page width; the dragged width is stored and reused by the next preview.
    void thePreviewPaneKeepsTheWidthItWasDraggedTo()
    {
        Window w = Start();
        w->cbxFrom()->setEditText(QStringLiteral("a"));
        w->cbxTo()->setEditText(QStringLiteral("x"));
        w->action("atPreview")->trigger();
        QCOMPARE(w->pcRename()->currentIndex(), int(kPagePreview));
        QSplitterHandle* handle = w->splRight()->handle(1);
        QVERIFY(handle->isEnabled());
        QCOMPARE(w->splRight()->sizes().value(1), TfrmTVX::kPageControlWidth);
        const QPoint grip = handle->rect().center();
        // Press, move and release all happen in the handle's own coordinates, and moving 60 pixels
        // to the left makes the right-hand pane wider.
        QTest::mousePress(handle, Qt::LeftButton, {}, grip);
        QTest::mouseMove(handle, grip - QPoint(60, 0));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, grip - QPoint(60, 0));
        const int dragged = w->splRight()->sizes().value(1);
        QVERIFY(dragged > TfrmTVX::kPageControlWidth);
        w->Pages().btnPreviewReturn->click();
        QCOMPARE(w->splRight()->sizes().value(1), TfrmTVX::kPageControlWidth);
        w->close();
        QCOMPARE(Stored().ReadInt(sec::kPreview, u"w_prev", -1), dragged);

        w = Start();
        w->cbxFrom()->setEditText(QStringLiteral("a"));
        w->cbxTo()->setEditText(QStringLiteral("x"));
        w->action("atPreview")->trigger();
        QCOMPARE(w->splRight()->sizes().value(1), dragged);
    }

    // A stored left width far wider than the window still leaves the pages at their fixed width
    // and the left pane above zero.
    void aLeftPaneWiderThanTheWindowLeavesRoomForThePages()
    {
        FirstRun();
        Edit([](NrvIniFile& s) { s.WriteInt(sec::kGeneral, u"pnlw", 5000); });
        Window w = Start();
        QCOMPARE(w->splRight()->sizes().value(1), TfrmTVX::kPageControlWidth);
        QVERIFY(w->splRight()->sizes().value(0) > 0);
    }

    void aStoredDoubleClickCommandRunsOnADoubleClick()
    {
        FirstRun();
        // The stored tag chooses which command a double click in the list runs, here the one
        // behind atCopyName.
        Edit([](NrvIniFile& s) { s.WriteInt(sec::kGeneral, u"flba", 115); });
        Window w = Start();
        QCOMPARE(w->DoubleClickTag(), 115);
        QAction* copyName = w->action("atCopyName");
        // The action is marked as built and enabled so that it can fire, which lets the spies tell
        // the copy from the default run-association command.
        w->Actions().SetBuilt(QStringLiteral("atCopyName"));
        w->Actions().SetEnabled(QStringLiteral("atCopyName"), true);
        QSignalSpy copied(copyName, &QAction::triggered);
        QSignalSpy associated(w->action("atRunAssoc"), &QAction::triggered);
        QTreeView* view = w->CandidateList()->DetailView();
        const QRect row = view->visualRect(view->model()->index(0, 0));
        // Through the window system, so that the application sees the button held.
        const QPoint at = view->viewport()->mapTo(w.get(), row.center());
        // The double click goes to the window handle at the first row's centre, translated into
        // window coordinates.
        QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(copied.count(), 1);
        QCOMPARE(associated.count(), 0);
    }

    // A width set on the detail header is stored on close, kept after the view style changes to
    // List, and comes back at the next start.
    void theListViewKeepsTheStoredDetailWidths()
    {
        Window w = Start();
        QHeaderView* header = w->CandidateList()->DetailView()->header();
        header->resizeSection(0, 250);
        w->close();
        QCOMPARE(Stored().ReadInt(sec::kColumns, u"w0", -1), 250);

        w = Start();
        QCOMPARE(w->CandidateList()->DetailView()->header()->sectionSize(0), 250);
        w->action("atLVVList")->trigger();
        w->close();
        const NrvIniFile store = Stored();
        QCOMPARE(store.ReadInt(sec::kList, u"vstl", -1), 2);
        QCOMPARE(store.ReadInt(sec::kColumns, u"w0", -1), 250);
        // The column layout key is still written while the List style is active.
        QVERIFY(Has(store, sec::kColumns, u"cols"));

        w = Start();
        QCOMPARE(w->CandidateList()->ViewStyle(), ListViewStyle::List);
        QVERIFY(w->action("atLVVList")->isChecked());
    }

    // A non-empty list is stored with a line end after each item; clearing it removes the key
    // instead of storing an empty text.
    void anEmptyInterposerListIsRemovedFromTheFile()
    {
        Window w = Start();
        w->InterposerListB() = QStringList{QStringLiteral("-")};
        w->close();
        QCOMPARE(Text(Stored(), sec::kSequential, u"intposnum"), QStringLiteral("-\r\n"));
        w = Start();
        QCOMPARE(w->InterposerListB(), QStringList{QStringLiteral("-")});
        w->InterposerListB().clear();
        w->close();
        QVERIFY(!Has(Stored(), sec::kSequential, u"intposnum"));
    }

    // The stored flags, interposer and digit count decide the page state and the preview, with
    // nothing set through the window itself.
    void renameValuesComeFromTheSettings()
    {
        FirstRun();
        Edit([](NrvIniFile& s) {
            const uint8_t flags[] = {0x40 | 0x10 | 0x20, 0xC2, 0x0B}; // interposer A, custom digits, no LZ
            s.WriteBinary(sec::kGeneral, u"bools", flags, 3);
            s.WriteText(sec::kSequential, u"intposstr", u"_\r\n");
            s.WriteInt(sec::kSequential, u"mindgt", 3);
        });
        Window w = Start();
        QVERIFY(w->Pages().chkLeadingZeros->isChecked());
        // Leading zeros show as checked but are disabled, so the stored flags still decide them.
        QVERIFY(!w->Pages().chkLeadingZeros->isEnabled());
        QCOMPARE(w->MinDigits(), 3);
        w->cbxFrom()->setEditText(QStringLiteral("a"));
        w->cbxTo()->setEditText(QStringLiteral("X"));
        w->action("atPreview")->trigger();
        auto* model = w->RenameCommands()->Preview().PreviewList()->model();
        // The stored interposer "_" appears on both sides of the To text in the previewed name of
        // a.txt.
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("_X_.txt"));
    }

    // Many values are changed and the file is written; a second start and close must then write
    // exactly the same bytes, so reading followed by writing changes no key.
    void everyKeyComesBackTheSameAfterACloseAndAStart()
    {
        Window w = Start();
        w->cbxFrom()->addItems({QStringLiteral("IMG_"), QStringLiteral("DSC")});
        w->cbxFrom()->setEditText(QStringLiteral("IMG_"));
        w->cbxTo()->setEditText(QStringLiteral("trip "));
        w->chkCase()->setChecked(true);
        w->pcRename()->setCurrentIndex(kPageCond1);
        w->Pages().edtCond1_count->setValue(4);
        w->Pages().cbxPreSuf->setCurrentIndex(1);
        w->Pages().edtSN->setValue(10);
        w->action("atViewSB")->trigger();
        w->action("atLVSSize")->trigger();
        w->fcb()->setCurrentIndex(1);
        w->InterposerListA() = QStringList{QStringLiteral("~")};
        w->SetMinDigits(8);
        w->SetDoubleClickTag(119);
        w->splLeft()->setSizes({150, 200});
        w->CandidateList()->SetChosenIndex(2);
        w->close();
        // The first saved file serves as the reference for the byte comparison after the second
        // round.
        const QByteArray first = ReadBytes(Ini());

        w = Start();
        QVERIFY(!w->statusBar()->isVisible());
        QCOMPARE(w->pcRename()->currentIndex(), int(kPageCond1));
        QCOMPARE(w->cbxTo()->currentText(), QStringLiteral("trip "));
        QCOMPARE(w->CandidateList()->SortColumn(), 1);
        QCOMPARE(w->fcb()->currentIndex(), 1);
        QCOMPARE(w->splLeft()->sizes().value(0), 150);
        w->close();
        QCOMPARE(ReadBytes(Ini()), first);
    }

    // The dialog must open at the stored place, and the place it is moved to must be stored on
    // close.
    void theInputDialogOpensWhereItWasLeft()
    {
        FirstRun();
        Edit([](NrvIniFile& s) {
            s.WriteInt(sec::kDialogs, u"qryf_x", 30);
            s.WriteInt(sec::kDialogs, u"qryf_y", 40);
        });
        Window w = Start();
        QPoint shownAt;
        // AskText blocks in the dialog's own event loop, so the zero timer fires while the dialog
        // is modal and can read, move and reject it.
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            shownAt = dialog->pos();
            dialog->move(55, 66);
            static_cast<QDialog*>(dialog)->reject();
        });
        QString value;
        // Rejecting makes AskText return false.
        QVERIFY(!w->AskText(QStringLiteral("Add Filter"), QStringLiteral("New filter:"), value));
        QCOMPARE(shownAt, QPoint(30, 40));
        w->close();
        QCOMPARE(Stored().ReadInt(sec::kDialogs, u"qryf_x", -1), 55);
        QCOMPARE(Stored().ReadInt(sec::kDialogs, u"qryf_y", -1), 66);
    }

    // Dialog tab and place are read from the file only on the first opening in a run; later
    // openings use what the window remembered, even when the file has changed.
    void theSettingsDialogReadsItsTabAndPlaceOncePerRun()
    {
        Window w = Start();
        QCOMPARE(w->SettingsDialogOpening().tab, 0);
        // With no stored keys the defaults are tab 0 and the place (-1, -1).
        QCOMPARE(w->SettingsDialogOpening().pos, QPoint(-1, -1));
        w->SettingsDialogClosed(-1, QPoint(-1, -1));
        w->close();
        Edit([](NrvIniFile& s) {
            s.WriteInt(sec::kGeneral, u"iact", 2);
            s.WriteInt(sec::kDialogs, u"setf_x", 50);
            s.WriteInt(sec::kDialogs, u"setf_y", 60);
        });
        w = Start();
        SettingsDialogMemory opened = w->SettingsDialogOpening();
        QCOMPARE(opened.tab, 2);
        QCOMPARE(opened.pos, QPoint(50, 60));
        w->SettingsDialogClosed(3, QPoint(70, 80));
        // Closing the dialog writes at once and leaves the store unloaded; the file already holds
        // tab 3 below, before the window closes.
        QVERIFY(!w->SettingsStore().IsLoaded());
        QCOMPARE(Stored().ReadInt(sec::kGeneral, u"iact", -1), 3);
        Edit([](NrvIniFile& s) { s.WriteInt(sec::kGeneral, u"iact", 1); });
        // The file was edited to tab 1, but the run keeps tab 3 and the place it remembered.
        opened = w->SettingsDialogOpening(); // remembered for the run
        QCOMPARE(opened.tab, 3);
        QCOMPARE(opened.pos, QPoint(70, 80));
        w->SettingsDialogClosed(3, QPoint(70, 80));
        w->close();
        QCOMPARE(Stored().ReadInt(sec::kDialogs, u"setf_x", -1), 70);
    }

    // When the given check returns false for every path, the settings file goes to the tavrenix
    // folder under the configuration home, and nothing is written beside the program.
    void aReadOnlyProgramFolderUsesTheConfigurationFolder()
    {
        QDir(tmp_->path()).mkpath(QStringLiteral("bin"));
        const auto files = platform::LocateSettingsFile(tmp_->filePath(QStringLiteral("bin/tavrenix")).toStdU16String(),
                                                        [](const std::u16string&) { return false; });
        const QString file = QString::fromStdU16String(files.file);
        QCOMPARE(file, tmp_->filePath(QStringLiteral("config/tavrenix/tavrenix.ini")));
        // The first-read path from the lookup is passed on with the file, so the window knows
        // where else to read from on a first start.
        Window w = Start({file, QString::fromStdU16String(files.firstRead)});
        w->cbxTo()->setEditText(QStringLiteral("kept"));
        w->close();
        QVERIFY(QFile::exists(file));
        QVERIFY(!QFile::exists(tmp_->filePath(QStringLiteral("bin/tavrenix.ini"))));
        w = Start({file, {}});
        QCOMPARE(w->cbxTo()->currentText(), QStringLiteral("kept"));
    }

    // The new file does not exist yet, so the start reads its values from the file given second;
    // the close then writes them to the new place.
    void aFirstStartReadsTheFileOfTheOtherPlace()
    {
        Window w = Start({Ini(), {}});
        w->cbxTo()->setEditText(QStringLiteral("shipped"));
        w->close();
        const QString fresh = tmp_->filePath(QStringLiteral("config/fresh.ini"));
        w = Start({fresh, Ini()});
        QCOMPARE(w->cbxTo()->currentText(), QStringLiteral("shipped"));
        w->close();
        QVERIFY(QFile::exists(fresh));
    }

    void damagedFilesStartWithDefaultsAndSaveASoundFile_data()
    {
        // Each row names one way of damaging a good file before the next start.
        QTest::addColumn<QString>("damage");
        QTest::newRow("truncated") << "truncated";
        QTest::newRow("garbage") << "garbage";
        QTest::newRow("newer signature") << "newer";
        QTest::newRow("absurd values") << "absurd";
    }

    void damagedFilesStartWithDefaultsAndSaveASoundFile()
    {
        QFETCH(QString, damage);
        Window w = Start();
        w->cbxTo()->setEditText(QStringLiteral("good"));
        w->close();
        // The window is destroyed before the file is read and damaged.
        w.reset();
        const QByteArray good = ReadBytes(Ini());
        // Keeps only the first half of the bytes; the garbage row writes 3000 bytes of one value
        // with no structure at all.
        if (damage == QLatin1String("truncated")) WriteBytes(Ini(), good.left(good.size() / 2));
        else if (damage == QLatin1String("garbage")) WriteBytes(Ini(), QByteArray(3000, '\xA5'));
        else if (damage == QLatin1String("newer")) {
            QByteArray newer = good;
            newer[8] = '9'; // the header reads "v2913"
            WriteBytes(Ini(), newer);
        } else {
            // Writes extreme, out-of-range or missing-target values for many keys at once, so each
            // one must be clamped or dropped on its own.
            Edit([this](NrvIniFile& s) {
                const uint8_t far[] = {0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x80, // most negative
                                       0xFF, 0xFF, 0xFF, 0x7F, 0x9C, 0xFF, 0xFF, 0xFF}; // huge, -100
                s.WriteBinary(sec::kWindow, u"rt", far, sizeof far);
                s.WriteInt(sec::kGeneral, u"dlbh", 0x7FFFFFFF);
                s.WriteInt(sec::kGeneral, u"pnlw", 0x7FFFFFFF);
                s.WriteText(sec::kFont, u"name", u"No Such Font At All");
                s.WriteInt(sec::kFont, u"size", 0x7FFFFFFF);
                s.WriteText(sec::kGeneral, u"lang", u"gone.lng");
                const std::u16string gone = (Work() + QStringLiteral("/deleted")).toStdU16String();
                s.WriteText(sec::kGeneral, u"dlbd", gone.c_str());
                std::u16string many;
                // Ten thousand history entries; the start may keep at most 32, as the check below
                // requires.
                for (int i = 0; i < 10000; ++i) many += u"IMG\r\n";
                s.WriteText(sec::kGeneral, u"frm_hs", many.c_str());
                s.WriteInt(sec::kGeneral, u"cset", 9999);
                s.WriteInt(sec::kList, u"srtc", 77);
                s.WriteInt(sec::kGeneral, u"pcacti", 42);
                s.WriteText(sec::kGeneral, u"sto", u"bad/name");
                s.WriteInt(sec::kDialogs, u"qryf_x", 0x7FFFFFF0);
                s.WriteInt(sec::kDialogs, u"qryf_y", 0x7FFFFFF0);
            });
        }

        // Created after the damage so only this start's messages are counted; a damaged file must
        // not cause any message.
        MessageRecorder messages;
        w = Start();
        QVERIFY(messages.shown.empty());
        // An extreme stored rectangle still has to leave the window visible on some screen.
        QVERIFY(OnSomeScreen(*w));
        // The stored folder that no longer exists falls back to the work folder.
        QCOMPARE(w->CandidateList()->Directory(), Work());
        QCOMPARE(w->pcRename()->currentIndex(), int(kPageCommon));
        QVERIFY(w->fcb()->count() > 0);
        QVERIFY(w->cbxFrom()->count() <= 32);
        QVERIFY(w->cbxCharset()->currentIndex() >= 0);
        QCOMPARE(w->cbxTo()->currentText().contains(QLatin1Char('/')), false);
        QVERIFY(w->splRight()->sizes().value(1) > 0);
        QVERIFY(w->splLeft()->sizes().value(1) > 0);
        QVERIFY(w->font().pointSize() < 200);
        w->close();

        // The file saved after a damaged start must parse again with values inside their ranges,
        // so the damage does not carry over to the next run.
        NrvIniFile saved = Stored();
        QVERIFY(!saved.IsEmpty());
        MainSettings s;
        ReadMainSettings(saved, s);
        QCOMPARE(QString::fromStdU16String(s.folder), Work());
        QVERIFY(s.fromHistory.size() <= 32);
        // The stored column 77 did not survive; the saved column is below 4.
        QVERIFY(s.sortColumn < 4);
    }
};

// Creates the application and runs each private slot, with init before it and cleanup after it;
// the moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestSettingsWindow)
#include "test_settings_window.moc"
