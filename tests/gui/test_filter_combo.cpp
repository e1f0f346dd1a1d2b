/*
 * Tests TNrvFilterCombo alone and wired to TNrvFileListViewW. It checks the default entries, how a
 * chosen entry becomes a pattern emitted through patternChanged, how Directory Mode holds that
 * signal back until it is left, and how an overlong entry is refused with a warning and no signal.
 * Each slot builds its own widgets, so no state passes between tests. In the wiring test the list
 * changes only through the combo's signal.
 */
#include "browse/ui/file_list_view.h"
#include "browse/ui/filter_combo.h"
#include "gui/support/list_test_support.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QtTest>

using tvx::TNrvFilterCombo;
using tvx::TNrvFileListViewW;

class TestFilterCombo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void offersTheDefaultFiltersWithIcons()
    {
        TNrvFilterCombo combo;
        QCOMPARE(combo.objectName(), QStringLiteral("fcb"));
        // Entries are kept without the "*." prefix; the prefix is added only when a pattern is
        // emitted.
        QCOMPARE(combo.Filters(), (QStringList{"*", "txt", "exe", "htm;html", "xml", "cpp", "css"}));
        QCOMPARE(combo.maxVisibleItems(), 16);
        // The entry's text is the failure message, so a missing icon names its entry.
        for (int i = 0; i < combo.count(); ++i) QVERIFY2(!combo.itemIcon(i).isNull(), qPrintable(combo.itemText(i)));
        QCOMPARE(combo.view()->sizeHintForRow(0), 18);
    }

    // Each piece between semicolons gets "*." in front. A trailing empty piece is dropped, but an
    // inner one stays: "txt;;htm" gives "txt", "" and "htm", which become "*.txt;*.;*.htm".
    void choosingAnEntryAppliesItsPattern_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("all") << "*" << "*.*";
        QTest::newRow("two") << "htm;html" << "*.htm;*.html";
        QTest::newRow("trailing semicolon") << "txt;htm;" << "*.txt;*.htm";
        QTest::newRow("empty piece") << "txt;;htm" << "*.txt;*.;*.htm";
    }
    void choosingAnEntryAppliesItsPattern()
    {
        QFETCH(QString, entry);
        QFETCH(QString, pattern);
        TNrvFilterCombo combo;
        // The tested entry is second, so setCurrentIndex(1) moves the selection away from "css"
        // and one patternChanged is expected.
        combo.SetFilters({"css", entry});
        QSignalSpy applied(&combo, &TNrvFilterCombo::patternChanged);
        combo.setCurrentIndex(1);
        QCOMPARE(applied.count(), 1);
        QCOMPARE(applied.at(0).at(0).toString(), pattern);
    }

    // The combo drives the list as the main window wires them.
    void listShowsWhatTheChosenFilterLetsThrough()
    {
        listtest::Folder folder;
        folder.AddFiles({"a.txt", "b.htm", "c.html", "d.css", "README"});
        TNrvFileListViewW list;
        // Sorting by the first column keeps ItemAt in name order, so whole lists can be compared.
        list.SetSortColumn(0);
        list.SetDirectory(folder.Path());
        TNrvFilterCombo combo;
        connect(&combo, &TNrvFilterCombo::patternChanged, &list, &TNrvFileListViewW::SetFilter);
        combo.SetFilters({"*", "txt;;htm", "txt;htm;"});
        auto captions = [&] {
            QStringList names;
            for (int i = 0; i < list.ItemCount(); ++i) names.append(list.ItemAt(i));
            return names;
        };
        // Before any choice all five names show, README included.
        QCOMPARE(captions().size(), 5);
        combo.setCurrentIndex(1);
        // "*.htm" does not take c.html, and the "*." from the empty piece adds none of the five
        // names.
        QCOMPARE(captions(), (QStringList{"a.txt", "b.htm"}));
        combo.setCurrentIndex(0);
        QCOMPARE(captions().size(), 5);
        combo.setCurrentIndex(2);
        // The trailing semicolon is dropped, so this filters like the previous entry.
        QCOMPARE(captions(), (QStringList{"a.txt", "b.htm"}));

        // In Directory Mode choosing does nothing; leaving it applies the chosen filter.
        combo.setCurrentIndex(0);
        combo.SetDirMode(true);
        list.SetDirMode(true);
        QVERIFY(!combo.isEnabled());
        QSignalSpy applied(&combo, &TNrvFilterCombo::patternChanged);
        combo.setCurrentIndex(1);
        QCOMPARE(applied.count(), 0);
        // The list leaves Directory Mode before the combo does, so the single pattern emitted on
        // leaving reaches a list that shows files again.
        list.SetDirMode(false);
        combo.SetDirMode(false);
        QCOMPARE(applied.count(), 1);
        QCOMPARE(list.Filter(), QStringLiteral("*.txt;*.;*.htm"));
        QCOMPARE(captions(), (QStringList{"a.txt", "b.htm"}));
    }

    void overLongEntryShowsItsMessageAndKeepsThePreviousFilter_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("text past 2048") << QString(2049, u'x');
        // 2048 characters, but every extension grows by "*.": the pattern would not fit.
        QTest::newRow("pattern past 2048") << QStringList(683, QStringLiteral("ab")).join(u';');
    }
    void overLongEntryShowsItsMessageAndKeepsThePreviousFilter()
    {
        QFETCH(QString, entry);
        listtest::MessageRecorder messages;
        // For the scope's lifetime, messages go to the recorder instead of a dialog, so their ids,
        // caption and icon can be read.
        tvx::ScopedMessageSink scope(&messages);
        TNrvFilterCombo combo;
        combo.SetFilters({"txt", entry});
        QSignalSpy applied(&combo, &TNrvFilterCombo::patternChanged);
        combo.setCurrentIndex(1);
        // With no signal, the list keeps whatever filter it had; the warning is the only effect.
        QCOMPARE(applied.count(), 0);
        QCOMPARE(messages.Texts(), QStringList{"Error applying filters: Too many extensions!"});
        // 6118 and 6122 are the text and caption ids that a language file can translate; the
        // language test uses the same pair.
        QCOMPARE(messages.shown[0].textId, 6118);
        QCOMPARE(messages.shown[0].captionId, 6122);
        QCOMPARE(QString::fromStdU16String(messages.shown[0].caption), QStringLiteral("Change Filter"));
        QCOMPARE(messages.shown[0].icon, tvx::MsgIcon::Warning);
    }
};

QTEST_MAIN(TestFilterCombo)
#include "test_filter_combo.moc"
