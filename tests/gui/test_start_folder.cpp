// The folder named on the command line at start, over a settings file that holds another
// folder, with real folders in a temporary directory.
#include "app/main_window.h"
#include "app/status_panels.h"
#include "browse/ui/dir_tree_view.h"
#include "browse/ui/file_list_view.h"
#include "browse/ui/navigation_controller.h"
#include "gui/support/test_volumes.h"
#include "platform/command_line.h"

#include <QtTest>

#include <QTemporaryDir>

#include <memory>

using namespace tvx;

// Each test starts from init's tree: "work" and "other" with three files each, a plain file beside
// them, and a settings file left by a first run that closed in "work" with index 1 chosen.
class TestStartFolder : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp_;
    // The working directory from before init, put back by cleanup because these tests change the
    // process-wide current directory.
    QString oldCwd_;

    // canonicalPath resolves symbolic links in the temporary path, so every expected path below is
    // built from one resolved base.
    QString Base() const { return QDir(tmp_->path()).canonicalPath(); }
    QString Ini() const { return Base() + QStringLiteral("/tavrenix.ini"); }
    QString Work() const { return Base() + QStringLiteral("/work"); }
    QString Other() const { return Base() + QStringLiteral("/other"); }

    // Starts the window as the program does with `argument` on its command line.
    std::unique_ptr<TfrmTVX> Start(const std::string* argument)
    {
        // Settings are read from and written to Ini() inside the temporary tree, so each window
        // reads what the window before it in the same test stored.
        auto w = std::make_unique<TfrmTVX>(testvolumes::VolumeAt(Base()), nullptr, SettingsPlace{Ini(), {}});
        if (argument) {
            // The argument is checked against the current directory, so a relative name such as
            // "other" resolves under Base, where init leaves the process.
            const auto start = platform::CheckStartFolder(*argument, QDir::currentPath().toStdU16String());
            w->SetStartFolder(QString::fromStdU16String(start.path), QString::fromStdU16String(start.reason));
        }
        // The fill count is taken before show, so the wait below needs a fill made after this
        // point and not one made during construction.
        const int fills = w->CandidateList()->FillCount();
        w->show();
        // QVERIFY returns from the enclosing function on failure, which cannot compile in a
        // function that returns a pointer; the lambda gives it a void scope, so a failure is
        // recorded but Start goes on.
        [&] { QVERIFY(QTest::qWaitForWindowExposed(w.get())); }();
        // The start folder is listed after the first paint.
        [&] { QTRY_VERIFY(w->CandidateList()->FillCount() > fills && w->CandidateList()->ItemCount() > 0); }();
        // Runs the events still queued after the listing before the caller reads the window's
        // state.
        QCoreApplication::processEvents();
        return w;
    }

    static void Touch(const QString& path)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

private Q_SLOTS:
    void init()
    {
        tmp_ = std::make_unique<QTemporaryDir>();
        for (const QString& folder : {Work(), Other()}) QVERIFY(QDir().mkpath(folder));
        for (const char* name : {"a.txt", "b.txt", "c.txt"}) Touch(Work() + QLatin1Char('/') + QLatin1String(name));
        // As many entries as "work": the stored choice would fit in either.
        for (const char* name : {"x.txt", "y.txt", "z.txt"}) Touch(Other() + QLatin1Char('/') + QLatin1String(name));
        Touch(Base() + QStringLiteral("/plain.txt"));
        oldCwd_ = QDir::currentPath();
        // A first run closed in "work" with its second file chosen.
        QVERIFY(QDir::setCurrent(Work()));
        auto first = Start(nullptr);
        first->CandidateList()->SetChosenIndex(1);
        // Closing stores the folder and the chosen index 1 in the settings file that later Starts
        // read.
        first->close();
        // Relative arguments in the tests resolve against Base, where "other", "gone" and
        // "plain.txt" all sit.
        QVERIFY(QDir::setCurrent(Base()));
    }
    void cleanup()
    {
        // Restored before the temporary directory is removed, so the process no longer sits inside
        // a folder being deleted.
        QDir::setCurrent(oldCwd_);
        tmp_.reset();
    }

    void theArgumentOpensItsFolderInPlaceOfTheStoredOne()
    {
        const std::string argument = "other";
        auto w = Start(&argument);
        QCOMPARE(w->Navigation()->Tree()->CurrentPath(), Other());
        QCOMPARE(w->CandidateList()->Directory(), Other());
        // Opening the start folder also makes it the process's current directory.
        QCOMPARE(QDir::currentPath(), Other());
        // The stored choice was made in another folder.
        QCOMPARE(w->CandidateList()->ChosenIndex(), -1);
        // Status panel 3 carries the reason a start argument was refused; a good argument leaves
        // it empty.
        QCOMPARE(w->sb()->PanelText(3), QString());
    }

    void withoutAnArgumentTheStoredFolderAndChoiceCome()
    {
        auto w = Start(nullptr);
        QCOMPARE(w->CandidateList()->Directory(), Work());
        QCOMPARE(w->CandidateList()->ChosenIndex(), 1);
    }

    void aBadArgumentOpensTheUsualFolderAndSaysWhy_data()
    {
        // Each row fails a different check: a name absent under Base, an existing file that is not
        // a folder, and bytes that are not valid UTF-8.
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray("gone") << QStringLiteral("The folder given at start does not exist: gone");
        QTest::newRow("file") << QByteArray("plain.txt")
                              << QStringLiteral("What was given at start is not a folder: plain.txt");
        QTest::newRow("notUtf8") << QByteArray("other\xFF")
                                 << QStringLiteral("The folder name given at start is not valid UTF-8; it was not opened.");
    }
    void aBadArgumentOpensTheUsualFolderAndSaysWhy()
    {
        QFETCH(QByteArray, argument);
        QFETCH(QString, reason);
        // Converting to std::string keeps the raw bytes, so the invalid UTF-8 row reaches
        // CheckStartFolder as it is.
        const std::string bytes = argument.toStdString();
        auto w = Start(&bytes);
        // A refused argument falls back to the stored folder and choice, the same as starting
        // without one.
        QCOMPARE(w->CandidateList()->Directory(), Work());
        QCOMPARE(w->CandidateList()->ChosenIndex(), 1);
        QCOMPARE(w->sb()->PanelText(3), reason);
    }
};

QTEST_MAIN(TestStartFolder)
#include "test_start_folder.moc"
