// The undo records across a restart: a batch run and a single rename are offered again
// by the next window on the same state folder, and an interrupted run is settled when
// the window starts.

#include "gui/support/rename_harness.h"
#include "platform/file_move.h"
#include "rename/undo_journal_store.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using renametest::AnsweringSink;
using renametest::Content;
using renametest::MakeFiles;
using renametest::OnDisk;
using renametest::RenameHarness;

class TestUndoJournal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One window renames a1 and a2 to z1 and z2 in a batch; a second window on the same state
    // folder must offer to undo it, and once it is undone a third offers nothing.
    void undoMultipleIsOfferedAgainAfterARestart()
    {
        QTemporaryDir dir, state;
        MakeFiles(dir, {"a1.txt", "a2.txt", "b.txt"});
        AnsweringSink messages;
        {
            // The harness is scoped so its window is gone before the next one reads the state
            // folder.
            RenameHarness h(state.path());
            QCoreApplication::processEvents();
            h.OpenFolder(dir.path());
            h.Type(QStringLiteral("a"), QStringLiteral("z"));
            h.atPreview->trigger();
            h.btnRename->click();
            QCOMPARE(OnDisk(dir), (QStringList{"b.txt", "z1.txt", "z2.txt"}));
        }
        RenameHarness next(state.path());
        // The stored run is not picked up by the constructor; the action turns on only after the
        // queued events run.
        QVERIFY(!next.atUndoMultiple->isEnabled());
        QCoreApplication::processEvents();
        // A finished run is offered again without any message at start.
        QVERIFY(messages.shown.empty());
        QVERIFY(next.atUndoMultiple->isEnabled());
        QVERIFY(!next.atUndoSingle->isEnabled());

        messages.answers = {tvx::kIdYes};
        next.atUndoMultiple->trigger();
        QCOMPARE(messages.Last(), QStringLiteral("Undo successfully done for 2 of 2 name(s)."));
        QCOMPARE(OnDisk(dir), (QStringList{"a1.txt", "a2.txt", "b.txt"}));
        // The content matching the name shows that each file went back under its own name, not
        // swapped with the other.
        QCOMPARE(Content(dir, "a2.txt"), QStringLiteral("a2.txt"));
        // The undo removes its record: no file, hidden ones included, stays in the state folder.
        QCOMPARE(QDir(state.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

        RenameHarness third(state.path());
        QCoreApplication::processEvents();
        QVERIFY(!third.atUndoMultiple->isEnabled());
    }

    void undoSingleIsOfferedAgainAfterARestart()
    {
        QTemporaryDir dir, state;
        MakeFiles(dir, {"old.txt"});
        AnsweringSink messages;
        {
            RenameHarness h(state.path());
            QCoreApplication::processEvents();
            h.OpenFolder(dir.path());
            messages.answers = {tvx::kIdYes};
            // Editing the first name in the model is a single rename; the Yes answer set just
            // before confirms it.
            h.candidates->Model()->setData(h.candidates->Model()->index(0, 0), QStringLiteral("new.txt"),
                                           Qt::EditRole);
            QCoreApplication::processEvents();
            QCOMPARE(OnDisk(dir), QStringList{"new.txt"});
        }
        RenameHarness next(state.path());
        // The folder of the rename is opened first; the single undo is expected to be offered once
        // it is listed.
        next.OpenFolder(dir.path());
        QCoreApplication::processEvents();
        QVERIFY(next.atUndoSingle->isEnabled());
        QVERIFY(!next.atUndoMultiple->isEnabled());
        messages.answers = {tvx::kIdYes};
        next.atUndoSingle->trigger();
        QCOMPARE(messages.Last(), QStringLiteral("Successfully returned the name to its original!"));
        QCOMPARE(OnDisk(dir), QStringList{"old.txt"});
        // After the undo the restored name is the chosen entry.
        QCOMPARE(next.candidates->ChosenIndex(), 0);
    }

    void interruptedRunIsSettledWhenTheWindowStarts()
    {
        QTemporaryDir dir, state;
        MakeFiles(dir, {"f1", "f2", "f3"});
        // A journal begun straight through the store for three renames and never finished, as if a
        // run had been cut off partway.
        tvx::UndoJournalStore store(state.path().toStdU16String());
        std::vector<tvx::PreviewRow> rows = {{u"g1", u"f1"}, {u"g2", u"f2"}, {u"g3", u"f3"}};
        std::vector<tvx::platform::EntryIdentity> ids;
        QVERIFY(store.BeginRun(dir.path().toStdU16String(), rows, u"tavrenix", ids));
        // The run got as far as two names.
        tvx::platform::MoveInFolder(dir.path().toStdU16String(), u"f1", u"g1");
        tvx::platform::MoveInFolder(dir.path().toStdU16String(), u"f2", u"g2");

        AnsweringSink messages;
        // The Yes answers the question at start, which asks whether to return the changed names.
        messages.answers = {tvx::kIdYes};
        RenameHarness h(state.path());
        h.OpenFolder(dir.path());
        // The listing holds all three names before queued events run; the settling happens
        // afterwards, in processEvents.
        QCOMPARE(h.candidates->ItemCount(), 3);
        QCoreApplication::processEvents();
        QCOMPARE(messages.Texts().value(0),
                 QStringLiteral("The last rename in %1 was interrupted: 2 of 3 names were changed. Return them to "
                                "their original names?")
                     .arg(dir.path()));
        QCOMPARE(messages.shown.front().caption, std::u16string(u"Interrupted Rename"));
        QCOMPARE(messages.Last(), QStringLiteral("Undo successfully done for 2 of 2 name(s)."));
        QCOMPARE(OnDisk(dir), (QStringList{"f1", "f2", "f3"}));
        // The list shows the original names again after the settling undo.
        QCOMPARE(h.candidates->ItemAt(0), QStringLiteral("f1"));
        // Once settled at start, the run leaves nothing for Undo Multiple to offer.
        QVERIFY(!h.atUndoMultiple->isEnabled());
    }
};

QTEST_MAIN(TestUndoJournal)
#include "test_undo_journal.moc"
