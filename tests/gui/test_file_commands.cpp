// The commands on the chosen candidate through the main window, with the desktop made in
// a temporary folder: its applications, its default applications, its trash, and a file
// manager on the test's own session bus that records what it is asked.

#include "app/main_window.h"
#include "app/status_panels.h"
#include "browse/ui/dir_tree_view.h"
#include "browse/ui/file_list_view.h"
#include "browse/ui/navigation_controller.h"
#include "filecmd/ui/conflict_dialog.h"
#include "filecmd/ui/file_commands.h"
#include "filecmd/ui/properties_dialog.h"
#include "gui/support/rename_harness.h"
#include "gui/support/test_volumes.h"
#include "platform/file_names.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

using renametest::AnsweringSink;

namespace {

// The desktop of the test: made before anything reads the XDG folders.
struct Desktop {
    Desktop()
    {
        // mkdtemp fills in the XXXXXX in place, so the pattern has to be a writable array and not
        // a string literal.
        char pattern[] = "/tmp/tvx-desktop-XXXXXX";
        const char* made = mkdtemp(pattern);
        root = QString::fromLocal8Bit(made ? made : "/tmp");
        // data/applications takes the desktop entry, config takes mimeapps.list, and share/mime
        // takes the glob file; the XDG variables set below point at these three.
        for (const char* sub : {"data/applications", "config", "share/mime"}) QDir().mkpath(root + u'/' + QLatin1String(sub));
        // Each globs2 line is weight:type:pattern. It gives *.tvxfake a type of its own and *.txt
        // text/plain, so a name that matches neither, such as blob.zzz later on, gets no default
        // application.
        Write(QStringLiteral("share/mime/globs2"), "50:application/x-tvxfake:*.tvxfake\n50:text/plain:*.txt\n");
        // The script appends each of its arguments, quoted so that each stays whole, as one line
        // to "$0.log", which is app.sh.log next to the script; Launched reads that file.
        Write(QStringLiteral("app.sh"), "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$0.log\"; done\n");
        // %F hands the opened paths to the script as separate arguments. Because the entry claims
        // folders too, a folder opened without a file manager also lands in the log.
        Write(QStringLiteral("data/applications/tvxfake.desktop"),
              "[Desktop Entry]\nType=Application\nName=Tvx Fake Viewer\nExec=/bin/sh " + (root + "/app.sh").toLocal8Bit() +
                  " %F\nMimeType=application/x-tvxfake;text/plain;inode/directory;\n");
        // With this list the fake viewer is the default for all three types, so opening a matching
        // file or a folder asks no question about the application.
        Write(QStringLiteral("config/mimeapps.list"),
              "[Default Applications]\napplication/x-tvxfake=tvxfake.desktop\ntext/plain=tvxfake.desktop\n"
              "inode/directory=tvxfake.desktop\n");
        // Overwrite is 1, so values from the real session are replaced. The test never sees the
        // user's applications, and the trash lands under data/Trash, where deleteGoesToTheTrash
        // looks for it.
        setenv("XDG_DATA_HOME", (root + "/data").toLocal8Bit().constData(), 1);
        setenv("XDG_CONFIG_HOME", (root + "/config").toLocal8Bit().constData(), 1);
        setenv("XDG_DATA_DIRS", (root + "/share").toLocal8Bit().constData(), 1);
        setenv("XDG_CONFIG_DIRS", (root + "/config").toLocal8Bit().constData(), 1);
        unsetenv("XDG_CURRENT_DESKTOP");
    }
    // The trash holds names that are not valid UTF-8: removed byte by byte.
    ~Desktop()
    {
        ::nftw(root.toLocal8Bit().constData(), [](const char* p, const struct stat*, int, FTW*) { return ::remove(p); },
               16, FTW_DEPTH | FTW_PHYS);
    }
    // WriteOnly truncates an existing file. A failed open is ignored, so a missing folder leaves
    // nothing behind.
    void Write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(root + u'/' + name);
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    }
    // What the fake application was started with, one argument a line.
    QByteArray Launched() const
    {
        // Empty until the script has run since the last ForgetLaunches, which is why the tests
        // poll it with QTRY_ rather than reading it once.
        QFile f(root + QStringLiteral("/app.sh.log"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // init calls this before every test, so Launched shows only the launches of the running test.
    void ForgetLaunches() const { QFile::remove(root + QStringLiteral("/app.sh.log")); }
    QString root;
};
// Being a namespace-scope object, this is built before the main that QTEST_MAIN makes, so the XDG
// variables are in place before the application or any test reads them.
const Desktop desktop;

// org.freedesktop.FileManager1 on a connection of its own, so calls go over the bus.
class FakeFileManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    // The named connection is separate from the default session connection the program uses, so
    // the program's calls cross the bus and are not delivered in-process. registered is true only
    // when the connection is up, the object is exported at the standard path and the service name
    // is claimed; the && stops at the first failure.
    explicit FakeFileManager(bool answers) : answers_(answers)
    {
        bus_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-file-manager")));
        registered = bus_->isConnected() && bus_->registerObject(QStringLiteral("/org/freedesktop/FileManager1"), this,
                                                                 QDBusConnection::ExportAllSlots) &&
                     bus_->registerService(QStringLiteral("org.freedesktop.FileManager1"));
    }
    // Releasing the name and the object and dropping the connection lets the next test register
    // the same name again.
    ~FakeFileManager() override
    {
        bus_->unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        bus_->unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-file-manager"));
    }
    bool registered = false;
    // One entry per call received, in arrival order: the method name, a space, then the URIs
    // joined by commas. The tests compare whole lists of these entries.
    QStringList calls; // "Method uri"

public Q_SLOTS:
    // The second argument, a startup id, is ignored by all three slots.
    void ShowFolders(const QStringList& uris, const QString&) { Record(QStringLiteral("ShowFolders"), uris); }
    void ShowItems(const QStringList& uris, const QString&) { Record(QStringLiteral("ShowItems"), uris); }
    void ShowItemProperties(const QStringList& uris, const QString&)
    {
        Record(QStringLiteral("ShowItemProperties"), uris);
    }

private:
    // With answers_ false, setDelayedReply(true) tells QtDBus that the reply will come later. None
    // is ever sent, so the caller waits until its own timeout ends.
    void Record(const QString& method, const QStringList& uris)
    {
        calls << method + u' ' + uris.join(u',');
        if (!answers_) setDelayedReply(true); // and never reply
    }
    bool answers_;
    std::unique_ptr<QDBusConnection> bus_;
};

// Turns raw name bytes into a QString through the program's own name decoding. The tests rely on
// Bytes(FromBytes(b)) giving back b, so a name that is not valid UTF-8 can pass through Qt paths
// and still reach the disk unchanged.
QString FromBytes(const std::string& bytes) { return QString::fromStdU16String(tvx::platform::DecodeFileName(bytes)); }

std::string Bytes(const QString& path) { return tvx::platform::EncodeFileName(path.toStdU16String()); }

void WriteFile(const QString& path, const QByteArray& content)
{
    // Goes through the encoded bytes with std::ofstream rather than QFile, so the name on disk is
    // exactly the intended byte string; binary mode writes the content untranslated, and a failed
    // open writes nothing.
    std::ofstream(Bytes(path), std::ios::binary) << content.toStdString();
}

// lstat, so a symbolic link counts as existing even when its target is missing, and the link is
// never followed.
bool Exists(const QString& path)
{
    struct stat st {};
    return ::lstat(Bytes(path).c_str(), &st) == 0;
}

// A file that cannot be opened reads as an empty array, since a stream that failed to open yields
// no characters.
QByteArray ReadFile(const QString& path)
{
    std::ifstream in(Bytes(path), std::ios::binary);
    return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
}

// A temporary folder whose names may not be valid UTF-8: removed byte by byte.
struct TempDir : QTemporaryDir {
    // FTW_DEPTH removes the children before their folder, and FTW_PHYS removes links without
    // following them; 16 is the most descriptors nftw keeps open. QTemporaryDir's own cleanup then
    // finds nothing left.
    ~TempDir()
    {
        ::nftw(Bytes(path()).c_str(), [](const char* p, const struct stat*, int, FTW*) { return ::remove(p); }, 16,
               FTW_DEPTH | FTW_PHYS);
    }
};

// The file system with a trash-less volume, a full disk or a read-only folder as asked.
class InjectedOps : public tvx::FileOps {
public:
    // When set, Trash reports a volume without a trash and leaves the file in place, so the
    // program has to choose its fallback.
    bool noTrash = false;
    // When set, every destination folder is reported as not writable.
    bool noWrite = false;
    std::function<void()> duringCopy; // runs after each chunk of a file copy
    tvx::platform::TrashResult Trash(std::u16string_view path) override
    {
        if (noTrash) return {tvx::platform::TrashStatus::NoTrash, 0, {}};
        return FileOps::Trash(path);
    }
    bool CanWriteInto(std::u16string_view folder) override { return !noWrite && FileOps::CanWriteInto(folder); }
    // The real callback's answer is returned unchanged, so whatever the hook does, such as
    // pressing Cancel on the progress dialog, is seen by onChunk at that same chunk.
    int CopyFile(std::u16string_view from, std::u16string_view to, const tvx::platform::ChunkCallback& onChunk,
                 bool durable) override
    {
        return FileOps::CopyFile(from, to, [&](uint64_t bytes) {
            if (duringCopy) duringCopy();
            return onChunk(bytes);
        }, durable);
    }
};

// A shown main window on a folder of `dir`, whose tree shows `dir` as its volume.
struct Window {
    // The window starts with no volumes; the tree is then given one at root. It is shown and
    // active before navigating so focus and actions behave as they would for a user, and the
    // QTRY_COMPARE waits until the list has loaded the folder. Afterwards the commands use the
    // injected file system, and the folder chooser is replaced.
    explicit Window(const QString& root, const QString& folder) : window(testvolumes::NoVolumes())
    {
        tree = window.Navigation()->Tree();
        tree->SetChangeDelay(0);
        tree->SetVolumeLister(testvolumes::VolumeAt(root));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        list = window.CandidateList();
        list->SetSortColumn(0);
        QVERIFY(tree->NavigateTo(folder));
        QTRY_COMPARE(list->Directory(), folder);
        commands = window.FileCommands();
        commands->SetFileOps(&ops);
        commands->SetFileManagerTimeout(5000);
        // Records each start folder it is given and returns chosenFolder; an empty chosenFolder
        // acts as a cancelled dialog.
        commands->SetFolderChooser([this](const QString&, const QString& start) {
            chooserStarts << start;
            return chosenFolder;
        });
    }
    void Choose(const QString& name) { list->SetChosenIndex(list->FindCaption(name)); }
    // Captions in list order, which is sorted on column 0, so expected lists are written in name
    // order.
    QStringList Items() const
    {
        QStringList items;
        for (int i = 0; i < list->ItemCount(); ++i) items << list->ItemAt(i);
        return items;
    }
    // Actions are found by their object names, such as "atCopyTo".
    QAction* Action(const char* name) { return window.action(QString::fromLatin1(name)); }

    tvx::TfrmTVX window;
    tvx::TNrvDirTreeW* tree = nullptr;
    tvx::TNrvFileListViewW* list = nullptr;
    tvx::TFileCommands* commands = nullptr;
    InjectedOps ops;
    QString chosenFolder;
    QStringList chooserStarts;
};

// Runs `answer` on the next modal dialog of type T once it shows.
template <typename T>
void AnswerDialog(std::function<void(T*)> answer)
{
    // The command that opens the dialog blocks inside the dialog's own event loop, so the answer
    // comes from a 10 ms timer that keeps firing there. The timer polls until a modal widget of
    // type T is active, then stops, deletes itself and answers that one dialog. answer is captured
    // by value because this function returns before the dialog shows.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            answer(dialog);
        }
    });
    timer->start();
}

} // namespace

class TestFileCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { desktop.ForgetLaunches(); }

    void copyNameFillsTheClipboard()
    {
        TempDir dir;
        WriteFile(dir.filePath(QStringLiteral("a.txt")), "a");
        Window w(dir.path(), dir.path());
        AnsweringSink messages;
        // With nothing chosen the command only shows a message and copies nothing.
        w.list->SetChosenIndex(-1);
        w.Action("atCopyName")->trigger();
        QCOMPARE(messages.Last(), QStringLiteral("Please choose a name to copy."));

        w.Choose(QStringLiteral("a.txt"));
        w.Action("atCopyName")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("a.txt"));
        // Only the start of the status text is checked, up to the "[" that follows.
        QVERIFY(w.window.sb()->PanelText(1).startsWith(
            QStringLiteral("Copied the name of the chosen candidate to Windows Clipboard - [")));
        // The one message is the earlier refusal; copying the name shows none.
        QCOMPARE(messages.shown.size(), size_t(1));
    }

    // The default application gets the path as its one argument, bytes as they are.
    void runAssociatedAndTheEditorGetThePathAsItsOwnArgument()
    {
        TempDir dir;
        // The name holds a byte that is not valid UTF-8, spaces, $( ), a semicolon and quotes. A
        // shell given this path in a command line would run touch x, so the test checks that no x
        // appears.
        const QString odd = FromBytes("b\xe9 $(touch x); 'q'.tvxfake");
        WriteFile(dir.filePath(odd), "data");
        // 524288 is 512 × 1024, the limit itself; big.txt is one byte over it.
        WriteFile(dir.filePath(QStringLiteral("big.txt")), QByteArray(524289, 'x'));
        WriteFile(dir.filePath(QStringLiteral("limit.txt")), QByteArray(524288, 'x'));
        Window w(dir.path(), dir.path());
        AnsweringSink messages;

        w.Choose(odd);
        // The first run is asked and declined, so nothing is launched; the second, answered Yes,
        // launches. The first question's id is checked.
        messages.answers = {tvx::kIdNo};
        w.Action("atRunAssoc")->trigger();
        messages.answers = {tvx::kIdYes};
        w.Action("atRunAssoc")->trigger();
        QTRY_VERIFY(!desktop.Launched().isEmpty());
        // A single line holding the full path's raw bytes shows that the declined run launched
        // nothing and that the path arrived as one argument.
        QCOMPARE(desktop.Launched(), QByteArray::fromStdString(Bytes(dir.filePath(odd))) + '\n');
        QCOMPARE(messages.shown.size(), size_t(2));
        QCOMPARE(messages.shown[0].textId, 6004);
        QVERIFY(!Exists(dir.filePath(QStringLiteral("x"))));

        // Exactly 512 KiB opens at once; one byte more asks first.
        desktop.ForgetLaunches();
        w.Choose(QStringLiteral("limit.txt"));
        w.Action("atOpenWithNotepad")->trigger();
        QTRY_COMPARE(desktop.Launched(), QByteArray::fromStdString(Bytes(dir.filePath(QStringLiteral("limit.txt")))) + '\n');
        // Still two messages: limit.txt opened without a question.
        QCOMPARE(messages.shown.size(), size_t(2));
        w.Choose(QStringLiteral("big.txt"));
        messages.answers = {tvx::kIdNo};
        w.Action("atOpenWithNotepad")->trigger();
        QCOMPARE(messages.Last(), QStringLiteral("Size of the file is over 512 KB.\r\n\r\nOpern it with Notepad anyway?"));

        // Directory Mode has neither command.
        w.Action("atDirMode")->trigger();
        // After switching to Directory Mode, both commands are disabled.
        QVERIFY(!w.Action("atRunAssoc")->isEnabled());
        QVERIFY(!w.Action("atOpenWithNotepad")->isEnabled());
    }

    void aTypeWithoutApplicationOffersTheApplicationsAndEnterRunsTheCommand()
    {
        TempDir dir;
        // No glob matches .zzz and the content is binary, so the type has no default application.
        WriteFile(dir.filePath(QStringLiteral("blob.zzz")), QByteArray("\0\1\2\3", 4));
        Window w(dir.path(), dir.path());
        AnsweringSink messages;
        messages.answers = {tvx::kIdYes};
        w.Choose(QStringLiteral("blob.zzz"));
        QStringList offered;
        // Armed before the key press, since the press blocks while the dialog is open. Only the
        // fake viewer is offered, because the XDG variables leave no other application visible.
        AnswerDialog<QInputDialog>([&offered](QInputDialog* d) {
            offered = d->comboBoxItems();
            d->setTextValue(QStringLiteral("Tvx Fake Viewer"));
            d->accept();
        });
        // The key goes to the list's view, which must have focus for Return to reach it.
        w.list->view()->setFocus();
        QTest::keyClick(w.list->view(), Qt::Key_Return);
        QCOMPARE(offered, QStringList{QStringLiteral("Tvx Fake Viewer")});
        QTRY_COMPARE(desktop.Launched(), QByteArray::fromStdString(Bytes(dir.filePath(QStringLiteral("blob.zzz")))) + '\n');
        // The yes/no question answered above is the only message; the application list is an input
        // dialog, not a message.
        QCOMPARE(messages.shown.size(), size_t(1)); // the question only
    }

    void exploreAndPropertiesAskTheFileManager()
    {
        FakeFileManager manager(true);
        QVERIFY(manager.registered);
        TempDir dir;
        const QString odd = FromBytes("n\xff x.txt");
        WriteFile(dir.filePath(odd), "x");
        Window w(dir.path(), dir.path());
        AnsweringSink messages;
        // Path bytes are percent-encoded, with '/' kept, to form the file URI.
        const QString folderUri = QStringLiteral("file://") + QString::fromLatin1(QUrl::toPercentEncoding(dir.path(), "/"));
        // The name's bytes n, 0xFF, space, x.txt encode as n%FF%20x.txt. The raw byte is encoded,
        // not a UTF-8 replacement.
        const QString fileUri = folderUri + QStringLiteral("/n%FF%20x.txt");
        // Each call to the file manager ends with this signal; the tests wait on it before the
        // next trigger so the calls arrive in order.
        QSignalSpy done(w.commands, &tvx::TFileCommands::fileManagerDone);

        // From the candidate pop-up: the candidate selected in its folder.
        w.Choose(odd);
        // Opening the pop-up makes the action count as coming from the candidate menu, which asks
        // for the item itself (ShowItems).
        w.window.mnpFlb()->popup(QPoint(0, 0));
        w.Action("atExploreHere")->trigger();
        w.window.mnpFlb()->hide();
        QVERIFY(done.wait());
        // From the menu, the list not focused: the tree's folder.
        w.tree->setFocus();
        w.Action("atExploreHere")->trigger();
        QVERIFY(done.wait());
        w.list->view()->setFocus();
        w.Action("atProperties")->trigger();
        QVERIFY(done.wait());
        QCOMPARE(manager.calls, (QStringList{QStringLiteral("ShowItems ") + fileUri,
                                             QStringLiteral("ShowFolders ") + folderUri,
                                             QStringLiteral("ShowItemProperties ") + fileUri}));
        QCOMPARE(w.window.sb()->PanelText(1), QStringLiteral("Loading file properties..."));
        QVERIFY(messages.shown.empty());
        // The file manager answered, so the program shows no properties dialog of its own.
        QVERIFY(!w.window.findChild<tvx::TPropertiesDialog*>());

        // A candidate deleted behind the program's back gives way to its folder.
        ::unlink(Bytes(dir.filePath(odd)).c_str());
        w.window.mnpFlb()->popup(QPoint(0, 0));
        w.Action("atExploreHere")->trigger();
        w.window.mnpFlb()->hide();
        QVERIFY(done.wait());
        // A candidate that no longer exists is shown as its folder.
        QCOMPARE(manager.calls.last(), QStringLiteral("ShowFolders ") + folderUri);
    }

    // Without a file manager the folder opens with its application and the program
    // shows the properties itself.
    void withoutFileManagerTheFallbacksServe()
    {
        TempDir dir;
        WriteFile(dir.filePath(QStringLiteral("p.txt")), "12345");
        // Owner read and write is 6, group read is 4, others nothing, which the dialog shows as
        // rw-r----- (640).
        QFile::setPermissions(dir.filePath(QStringLiteral("p.txt")), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        Window w(dir.path(), dir.path());
        AnsweringSink messages;
        QSignalSpy done(w.commands, &tvx::TFileCommands::fileManagerDone);
        w.Choose(QStringLiteral("p.txt"));
        w.list->view()->setFocus();
        w.Action("atExploreHere")->trigger();
        QVERIFY(done.wait());
        // false marks a failed file manager call, after which the fallback runs.
        QCOMPARE(done.last().at(0).toBool(), false);
        // Explore with a file chosen falls back to opening its folder: the log holds the folder
        // path, not the file.
        QTRY_COMPARE(desktop.Launched(), QByteArray::fromStdString(Bytes(dir.path())) + '\n');

        w.Action("atProperties")->trigger();
        QVERIFY(done.wait());
        auto* properties = w.window.findChild<tvx::TPropertiesDialog*>();
        QVERIFY(properties);
        QCOMPARE(properties->Value(QStringLiteral("Name")), QStringLiteral("p.txt"));
        QCOMPARE(properties->Value(QStringLiteral("Folder")), dir.path());
        // The content "12345" is five bytes.
        QCOMPARE(properties->Value(QStringLiteral("Size")), QStringLiteral("5 bytes"));
        QCOMPARE(properties->Value(QStringLiteral("Permissions")), QStringLiteral("rw-r----- (640)"));
        properties->close();
        QVERIFY(messages.shown.empty());
        // Closing the dialog can leave another window active, so the main window is made active
        // again before the next action.
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));

        // The Computer node has no properties.
        w.tree->setCurrentIndex(w.tree->RootNode());
        w.tree->setFocus();
        w.Action("atProperties")->trigger();
        QCOMPARE(messages.Last(), QStringLiteral("No properties can be shown for the Computer node."));
    }

    // A file manager that never answers: the command returns at once, the window goes on
    // working, and the fall-back comes when the wait ends.
    void aSilentFileManagerDoesNotBlockTheWindow()
    {
        FakeFileManager manager(false);
        QVERIFY(manager.registered);
        TempDir dir;
        WriteFile(dir.filePath(QStringLiteral("a.txt")), "a");
        Window w(dir.path(), dir.path());
        AnsweringSink messages;
        // A shorter wait than the 5000 set by Window keeps the test short.
        w.commands->SetFileManagerTimeout(1500);
        QSignalSpy done(w.commands, &tvx::TFileCommands::fileManagerDone);
        w.Choose(QStringLiteral("a.txt"));
        w.list->view()->setFocus();
        w.Action("atProperties")->trigger();
        // trigger has returned while the call is still pending, so the command does not block.
        QCOMPARE(done.count(), 0);
        // The window answers meanwhile: a key in the From box, a timer of the window.
        w.window.cbxFrom()->setFocus();
        // Keys reaching the box and a queued timer firing show the event loop is still running
        // during the call.
        QTest::keyClicks(w.window.cbxFrom(), QStringLiteral("abc"));
        QCOMPARE(w.window.cbxFrom()->currentText(), QStringLiteral("abc"));
        bool ticked = false;
        QTimer::singleShot(0, &w.window, [&ticked] { ticked = true; });
        QTRY_VERIFY(ticked);
        // The call did reach the fake manager, which never replies.
        QTRY_COMPARE(manager.calls.size(), 1);
        QCOMPARE(done.count(), 0);
        // Up to 10000 ms, longer than the 1500 set above, so the wait ends and the fallback
        // properties dialog opens.
        QVERIFY(done.wait(10000));
        QCOMPARE(done.last().at(0).toBool(), false);
        QVERIFY(w.window.findChild<tvx::TPropertiesDialog*>());
    }

    void deleteGoesToTheTrashAndKeepsListAndTreeInStep()
    {
        TempDir dir;
        const QString odd = FromBytes("d\xe9l.txt");
        for (const QString& name : {QStringLiteral("a.txt"), odd, QStringLiteral("z.txt")})
            WriteFile(dir.filePath(name), name.toUtf8());
        Window w(dir.path(), dir.path());
        AnsweringSink messages;
        w.Choose(odd);
        // With a.txt, the odd name and z.txt, the odd name is at index 1. After it goes, z.txt
        // moves into that index, which stays chosen.
        const int index = w.list->ChosenIndex();
        // Declined: the file stays.
        messages.answers = {tvx::kIdNo};
        w.Action("atDelPhysical")->trigger();
        QVERIFY(Exists(dir.filePath(odd)));

        messages.answers = {tvx::kIdYes};
        w.Action("atDelPhysical")->trigger();
        QVERIFY(!Exists(dir.filePath(odd)));
        // Under XDG_DATA_HOME, per the freedesktop trash layout: files/ keeps the item under its
        // own name, and info/ keeps a .trashinfo with the percent-encoded original path and a
        // DeletionDate.
        const QString trash = desktop.root + QStringLiteral("/data/Trash");
        QVERIFY(Exists(trash + QStringLiteral("/files/") + odd));
        const QByteArray info = ReadFile(trash + QStringLiteral("/info/") + odd + QStringLiteral(".trashinfo"));
        // The byte 0xE9 is encoded raw as %E9 after the percent-encoded folder path.
        QVERIFY2(info.contains("Path=" + QUrl::toPercentEncoding(dir.path(), "/") + "/d%E9l.txt"), info.constData());
        QVERIFY(info.contains("DeletionDate="));
        QCOMPARE(w.Items(), (QStringList{QStringLiteral("a.txt"), QStringLiteral("z.txt")}));
        QCOMPARE(w.list->ChosenIndex(), index);

        // A volume without a trash: asked before anything goes for good.
        w.ops.noTrash = true;
        w.Choose(QStringLiteral("z.txt"));
        // Yes to deleting, then No to the further question asked when there is no trash, so z.txt
        // stays; the last question's id is checked.
        messages.answers = {tvx::kIdYes, tvx::kIdNo};
        w.Action("atDelPhysical")->trigger();
        QVERIFY(Exists(dir.filePath(QStringLiteral("z.txt"))));
        QCOMPARE(messages.shown.back().textId, 27500);
        messages.answers = {tvx::kIdYes, tvx::kIdYes};
        w.Action("atDelPhysical")->trigger();
        QVERIFY(!Exists(dir.filePath(QStringLiteral("z.txt"))));
        QCOMPARE(w.Items(), QStringList{QStringLiteral("a.txt")});
        // z.txt was last, at index 1; with only a.txt left, the choice moves to index 0.
        QCOMPARE(w.list->ChosenIndex(), 0);

        // The last candidate leaves an empty list with nothing chosen.
        w.ops.noTrash = false;
        messages.answers = {tvx::kIdYes};
        w.Action("atDelPhysical")->trigger();
        // Deleting the only candidate leaves an empty list with nothing chosen.
        QCOMPARE(w.list->ItemCount(), 0);
        QCOMPARE(w.list->ChosenIndex(), -1);
    }

    void inDirectoryModeDeleteAndMoveKeepTheTreeInStep()
    {
        TempDir dir;
        // work has three subfolders and archive is empty.
        for (const char* sub : {"work/one", "work/two", "work/three", "archive"}) QDir().mkpath(dir.filePath(QLatin1String(sub)));
        const QString work = dir.filePath(QStringLiteral("work"));
        Window w(dir.path(), work);
        AnsweringSink messages;
        w.Action("atDirMode")->trigger();
        QTRY_COMPARE(w.list->ItemCount(), 3);
        // Names are read from the tree model under each folder's loaded node and sorted, so the
        // order in which the tree loads does not matter.
        auto children = [&w](const QString& folder) {
            QStringList names;
            const QModelIndex node = w.tree->LoadedNodeOf(folder);
            for (int i = 0; i < w.tree->Model()->rowCount(node); ++i)
                names << w.tree->Model()->index(i, 0, node).data().toString();
            names.sort();
            return names;
        };
        // Loading these nodes first means the tree already holds work and archive, so the checks
        // show whether the commands update nodes already loaded.
        w.tree->LoadChildren(w.tree->LoadedNodeOf(dir.path()));
        w.tree->LoadChildren(w.tree->LoadedNodeOf(dir.filePath(QStringLiteral("archive"))));
        QCOMPARE(children(work), (QStringList{"one", "three", "two"}));

        w.Choose(QStringLiteral("one"));
        messages.answers = {tvx::kIdYes};
        w.Action("atDelPhysical")->trigger();
        QCOMPARE(children(work), (QStringList{"three", "two"}));

        w.chosenFolder = dir.filePath(QStringLiteral("archive"));
        w.Choose(QStringLiteral("two"));
        w.Action("atMoveTo")->trigger();
        QVERIFY(QDir(dir.filePath(QStringLiteral("archive/two"))).exists());
        QCOMPARE(children(work), QStringList{"three"});
        QCOMPARE(children(dir.filePath(QStringLiteral("archive"))), QStringList{"two"});
        QCOMPARE(w.Items(), QStringList{"three"});
        QCOMPARE(w.window.sb()->PanelText(1), QStringLiteral("Item moved."));
        // Status panel 3 names the moved item.
        QCOMPARE(w.window.sb()->PanelText(3), QStringLiteral("two"));
        // The delete question is the only message; moving asks nothing.
        QVERIFY(messages.shown.size() == 1);
    }

    void copyAndMoveToAFolderRememberTheDestination()
    {
        TempDir dir;
        QDir().mkpath(dir.filePath(QStringLiteral("src")));
        QDir().mkpath(dir.filePath(QStringLiteral("dst")));
        const QString src = dir.filePath(QStringLiteral("src"));
        const QString dst = dir.filePath(QStringLiteral("dst"));
        // Each file's content is its own name, which later reads use to tell the files apart.
        for (const char* name : {"a.txt", "b.txt", "c.txt"}) WriteFile(src + u'/' + QLatin1String(name), name);
        Window w(dir.path(), src);
        AnsweringSink messages;

        // The dialog starts at the parent of the folder, then at the last destination.
        w.Choose(QStringLiteral("a.txt"));
        // The cancelled choice copies nothing but is still recorded as a start folder.
        w.chosenFolder = QString(); // cancelled
        w.Action("atCopyTo")->trigger();
        w.chosenFolder = dst;
        w.Action("atCopyTo")->trigger();
        QCOMPARE(ReadFile(dst + QStringLiteral("/a.txt")), QByteArray("a.txt"));
        // A copy leaves the source list unchanged.
        QCOMPARE(w.Items(), (QStringList{"a.txt", "b.txt", "c.txt"}));
        QCOMPARE(w.window.sb()->PanelText(1), QStringLiteral("Item copied."));
        QCOMPARE(w.window.CopyDestination(), dst);

        w.Choose(QStringLiteral("b.txt"));
        w.Action("atMoveTo")->trigger();
        // The first two dialogs start at the parent of src; once the copy succeeds, the next
        // starts at dst.
        QCOMPARE(w.chooserStarts, (QStringList{dir.path(), dir.path(), dst}));
        QVERIFY(!Exists(src + QStringLiteral("/b.txt")));
        QCOMPARE(w.Items(), (QStringList{"a.txt", "c.txt"}));
        // b.txt was at index 1, and c.txt moves into it.
        QCOMPARE(w.list->ChosenIndex(), 1);
        QVERIFY(messages.shown.empty());

        // A name taken in the destination: the question decides.
        w.Choose(QStringLiteral("a.txt"));
        AnswerDialog<tvx::TConflictDialog>([](tvx::TConflictDialog* d) { d->btnKeepBoth->click(); });
        w.Action("atMoveTo")->trigger();
        // Keep both stores the new file under a name with " (2)" before the extension; panel 3
        // shows that name.
        QCOMPARE(ReadFile(dst + QStringLiteral("/a (2).txt")), QByteArray("a.txt"));
        QCOMPARE(w.window.sb()->PanelText(3), QStringLiteral("a (2).txt"));
        QCOMPARE(w.Items(), QStringList{"c.txt"});
        // Writing c.txt into dst makes the name clash for the next two commands.
        WriteFile(dst + QStringLiteral("/c.txt"), "old");
        AnswerDialog<tvx::TConflictDialog>([](tvx::TConflictDialog* d) { d->btnCancel->click(); });
        w.Action("atMoveTo")->trigger();
        // Cancel leaves both files as they were.
        QCOMPARE(ReadFile(dst + QStringLiteral("/c.txt")), QByteArray("old"));
        QCOMPARE(w.Items(), QStringList{"c.txt"});
        AnswerDialog<tvx::TConflictDialog>([](tvx::TConflictDialog* d) { d->btnReplace->click(); });
        w.Action("atCopyTo")->trigger();
        // Replace overwrites the old content with the source's.
        QCOMPARE(ReadFile(dst + QStringLiteral("/c.txt")), QByteArray("c.txt"));
        // Conflicts are settled in the conflict dialog, never through the message sink.
        QVERIFY(messages.shown.empty());
    }

    void cancelInTheMiddleOfALargeCopyLeavesNothingBehind()
    {
        TempDir dir;
        QDir().mkpath(dir.filePath(QStringLiteral("dst")));
        // 4 << 20 is 4,194,304 bytes. The hook acts on the second chunk callback, so the copy is
        // still running when Cancel is pressed.
        WriteFile(dir.filePath(QStringLiteral("big.bin")), QByteArray(4 << 20, 'b'));
        Window w(dir.path(), dir.path());
        AnsweringSink messages;
        // With no delay the progress dialog shows from the first chunk, so the hook finds it.
        w.commands->SetProgressDelay(0);
        int chunks = 0;
        w.ops.duringCopy = [&w, &chunks] {
            if (++chunks != 2) return;
            auto* progress = w.window.findChild<QProgressDialog*>();
            QVERIFY(progress && progress->isVisible());
            // The caption is not cut short by a dialog sized for its label alone.
            QVERIFY(progress->width() > progress->fontMetrics().horizontalAdvance(progress->windowTitle()) + 100);
            progress->cancel();
        };
        w.chosenFolder = dir.filePath(QStringLiteral("dst"));
        w.Choose(QStringLiteral("big.bin"));
        w.Action("atCopyTo")->trigger();
        // The cancelled copy removes its partial file, leaving the destination empty, and the
        // source keeps its full size.
        QCOMPARE(QDir(w.chosenFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("big.bin"))).size(), qint64(4 << 20));
        // A cancelled copy neither remembers its destination nor leaves status text.
        QVERIFY(w.window.CopyDestination().isEmpty());
        QCOMPARE(w.window.sb()->PanelText(1), QString());
        QVERIFY(messages.shown.empty());
        QVERIFY(!w.window.findChild<QProgressDialog*>());
    }

    void badInputGivesAClearMessageAndChangesNothing()
    {
        TempDir dir;
        for (const char* sub : {"tree/inner", "dst"}) QDir().mkpath(dir.filePath(QLatin1String(sub)));
        WriteFile(dir.filePath(QStringLiteral("a.txt")), "a");
        WriteFile(dir.filePath(QStringLiteral("gone.txt")), "g");
        Window w(dir.path(), dir.path());
        AnsweringSink messages;
        const QString dst = dir.filePath(QStringLiteral("dst"));

        // The destination reports itself as not writable, so the move is refused with a message
        // and a.txt stays.
        w.ops.noWrite = true;
        w.chosenFolder = dst;
        w.Choose(QStringLiteral("a.txt"));
        w.Action("atMoveTo")->trigger();
        QCOMPARE(messages.shown.back().textId, 27585);
        QVERIFY(Exists(dir.filePath(QStringLiteral("a.txt"))));
        w.ops.noWrite = false;

        // gone.txt is removed behind the program's back, so it is still listed; copying it and
        // deleting it report the same message id.
        QFile::remove(dir.filePath(QStringLiteral("gone.txt")));
        w.Choose(QStringLiteral("gone.txt"));
        w.Action("atCopyTo")->trigger();
        QCOMPARE(messages.shown.back().textId, 27510);
        messages.answers = {tvx::kIdYes};
        w.Action("atDelPhysical")->trigger();
        QCOMPARE(messages.shown.back().textId, 27510);

        w.Action("atDirMode")->trigger();
        // Directory Mode lists the two folders, dst and tree.
        QTRY_COMPARE(w.list->ItemCount(), 2);
        w.Choose(QStringLiteral("tree"));
        // The chosen destination lies inside tree, the folder being moved.
        w.chosenFolder = dir.filePath(QStringLiteral("tree/inner"));
        w.Action("atMoveTo")->trigger();
        QCOMPARE(messages.Last(), QStringLiteral("A folder cannot be copied or moved into itself or into one of its own "
                                                 "subfolders."));
        QVERIFY(QDir(dir.filePath(QStringLiteral("tree/inner"))).exists());
        QCOMPARE(w.Items(), (QStringList{"dst", "tree"}));
        // The refused move leaves both the list and dst unchanged.
        QCOMPARE(QDir(dst).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
};

// QTEST_MAIN supplies main, with a QApplication, and runs each private slot with init before it.
// The .moc include is needed because the Q_OBJECT classes live in this .cpp file.
QTEST_MAIN(TestFileCommands)
#include "test_file_commands.moc"
