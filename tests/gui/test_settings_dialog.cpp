// The settings dialog over a real main window: each tab's OK and Cancel, the tabs that
// OK writes back, the interposer checks, the up-downs, and where the dialog opens.
#include "app/main_menus.h"
#include "app/main_window.h"
#include "browse/ui/dir_tree_view.h"
#include "browse/ui/file_list_view.h"
#include "browse/ui/navigation_controller.h"
#include "gui/support/test_volumes.h"
#include "settings/main_settings.h"
#include "settings/ui/general_tab.h"
#include "settings/ui/peek_tab.h"
#include "settings/ui/sequential_tab.h"
#include "settings/ui/settings_dialog.h"
#include "support/message_recorder.h"
#include "viewers/ui/viewers.h"

#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

using namespace tvx;

namespace {

struct Window {
    TfrmTVX w;
    explicit Window(const SettingsPlace& place = {}) : w(testvolumes::NoVolumes(), nullptr, place)
    {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }
};

// A dialog shown on one tab, as the user sees it.
std::unique_ptr<TfrmSettings> Open(TfrmTVX& w, int tab = kTabGeneral)
{
    auto dialog = std::make_unique<TfrmSettings>(w);
    dialog->pcSettings()->setCurrentIndex(tab);
    dialog->show();
    return dialog;
}

QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

QListWidgetItem* Entry(QListWidget* list, const QString& text)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

QStringList Checked(QListWidget* list)
{
    QStringList checked;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked) checked << list->item(i)->text();
    return checked;
}

} // namespace

class TestSettingsDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void doubleClickCaptionsLoseOneAmpersand_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("leading") << "&Copy Name" << "Copy Name";
        QTest::newRow("inner") << "Run &Associated..." << "Run Associated...";
        QTest::newRow("last of two") << "A&b&c" << "A&bc";
        QTest::newRow("leading, the later stays") << "&A&b" << "A&b";
        QTest::newRow("none") << "Properties..." << "Properties...";
    }
    void doubleClickCaptionsLoseOneAmpersand()
    {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QCOMPARE(DoubleClickCaption(caption), shown);
    }

    void generalTabFillsAndOkWritesBack()
    {
        Window win;
        TfrmTVX& w = win.w;
        w.InterposerListA() = {QStringLiteral("-"), QStringLiteral("_")};
        w.InterposerListB() = {QStringLiteral("b1"), QStringLiteral("b2"), QStringLiteral("b3")};
        w.SetInterposerAPos(2);
        w.SetMaxHistory(20);
        for (const char* text : {"one", "two", "three"}) w.cbxFrom()->addItem(QString::fromLatin1(text));
        auto d = Open(w);
        TGeneralTab& g = d->General();
        QVERIFY(d->TabShown(kTabGeneral));
        QCOMPARE(g.cbxInterposerStr()->currentText(), QStringLiteral("-"));
        QCOMPARE(g.cbxInterposerStrPos()->currentIndex(), 2);
        QCOMPARE(g.edtMaxComboHC()->value(), 20);
        QCOMPARE(g.chkRenFailList()->isChecked(), TestFlag(w.Flags(), flag::kShowFailedList));
        QVERIFY(!g.cbxInterposerStr()->isEnabled()); // follows "A - Interposer" (off by default)
        // One entry per command of the candidate list's menu, sorted, the double-click one checked.
        QCOMPARE(g.cklFlbDbl()->count(), w.CandidateMenu().Entries().size());
        QCOMPARE(g.cklFlbDbl()->item(0)->text(), QStringLiteral("Copy Name"));
        QCOMPARE(Checked(g.cklFlbDbl()), QStringList{QStringLiteral("Run Associated...")});

        Entry(g.cklFlbDbl(), QStringLiteral("Properties..."))->setCheckState(Qt::Checked);
        g.edtMRFI()->setValue(5);
        g.edtMaxComboHC()->setValue(2);
        g.chkInterposerStr()->setChecked(true);
        QVERIFY(g.cbxInterposerStr()->isEnabled());
        g.cbxInterposerStr()->setEditText(QStringLiteral("+"));
        g.cbxInterposerStrPos()->setCurrentIndex(1);
        g.chkRenFailList()->setChecked(false);
        g.chkConfirmInplaceEdit()->setChecked(false);
        g.chkGradientBars()->setChecked(true);
        d->btnOk()->click();

        QCOMPARE(d->result(), int(QDialog::Accepted));
        QCOMPARE(w.DoubleClickTag(), 121);
        QCOMPARE(w.Navigation()->Tree()->History().MaxFolderHistory(), 5);
        QCOMPARE(w.MaxHistory(), 2);
        QCOMPARE(Items(w.cbxFrom()), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
        // The new text goes on top, the oldest makes room; list B is cut to the limit too.
        QCOMPARE(w.InterposerListA(), (QStringList{QStringLiteral("+"), QStringLiteral("-")}));
        QCOMPARE(w.InterposerListB(), (QStringList{QStringLiteral("b1"), QStringLiteral("b2")}));
        QCOMPARE(w.InterposerAPos(), 1);
        QVERIFY(TestFlag(w.Flags(), flag::kInterposerA));
        QVERIFY(!TestFlag(w.Flags(), flag::kShowFailedList));
        QVERIFY(!w.CandidateList()->ConfirmInplaceEdit());
        QVERIFY(TestFlag(w.Flags(), flag::kGradientBars));
    }

    void exactlyOneDoubleClickCommandStaysChecked()
    {
        Window win;
        auto d = Open(win.w);
        QListWidget* list = d->General().cklFlbDbl();
        Entry(list, QStringLiteral("Run Associated..."))->setCheckState(Qt::Unchecked);
        QCOMPARE(Checked(list), QStringList{QStringLiteral("Run Associated...")});
        Entry(list, QStringLiteral("Copy Name"))->setCheckState(Qt::Checked);
        QCOMPARE(Checked(list), QStringList{QStringLiteral("Copy Name")});
    }

    // Opened on General, OK must leave what the other tabs hold alone, although their
    // controls were never filled.
    void okWritesBackOnlyTheTabsShown()
    {
        Window win;
        TfrmTVX& w = win.w;
        MessageRecorder messages;
        w.SetMinDigits(8);
        SetFlag(w.Flags(), flag::kAlwaysCustomDigits, true);
        w.InterposerListB() = {QStringLiteral("~")};
        const QString peek = w.Viewers().PeekExtensions();
        w.Viewers().SetDefaultEncoding(949);
        const FlagBytes flagsBefore = w.Flags();
        auto d = Open(w);
        d->btnOk()->click();
        QVERIFY(!d->TabShown(kTabSequential));
        QVERIFY(!d->TabShown(kTabPeek));
        QCOMPARE(w.MinDigits(), 8);
        QCOMPARE(w.InterposerListB(), QStringList{QStringLiteral("~")});
        QCOMPARE(w.Viewers().PeekExtensions(), peek);
        QCOMPARE(w.Viewers().DefaultEncoding(), 949);
        QCOMPARE(w.Flags(), flagsBefore);
        QVERIFY(messages.shown.empty());
    }

    void cancelChangesNothing()
    {
        Window win;
        TfrmTVX& w = win.w;
        MessageRecorder messages;
        w.InterposerListA() = {QStringLiteral("-")};
        const QString peek = w.Viewers().PeekExtensions();
        const FlagBytes flagsBefore = w.Flags();
        auto d = Open(w);
        for (int tab = 0; tab < kSettingsTabs; ++tab) d->pcSettings()->setCurrentIndex(tab);
        d->General().edtMaxComboHC()->setValue(1);
        d->General().chkInterposerStr()->setChecked(true);
        d->General().cbxInterposerStr()->setEditText(QStringLiteral("new"));
        d->Sequential().edtMinDigits()->setValue(20);
        d->Sequential().chkACSD()->setChecked(true);
        d->Peek().memPeekExts()->setPlainText(QStringLiteral("md"));
        d->Peek().chkEnableTextPeek()->toggle();
        d->btnCancel()->click();
        QCOMPARE(d->result(), int(QDialog::Rejected));
        QCOMPARE(w.MaxHistory(), 32);
        QCOMPARE(w.InterposerListA(), QStringList{QStringLiteral("-")});
        QCOMPARE(w.MinDigits(), 5);
        QCOMPARE(w.Viewers().PeekExtensions(), peek);
        QCOMPARE(w.Flags(), flagsBefore);
    }

    void sequentialTabFillsAndOkWritesBack()
    {
        Window win;
        TfrmTVX& w = win.w;
        w.InterposerListB() = {QStringLiteral("x"), QStringLiteral("y")};
        auto d = Open(w, kTabSequential);
        TSequentialTab& s = d->Sequential();
        QCOMPARE(s.edtMinDigits()->value(), 5);
        QCOMPARE(s.cbxInterposerSeq()->currentText(), QStringLiteral("x"));
        QVERIFY(!s.cbxInterposerSeq()->isEnabled());
        s.chkInterposerSeq()->setChecked(true);
        s.cbxInterposerSeq()->setEditText(QStringLiteral("Y")); // not "y": names keep their case
        s.chkACSD()->setChecked(true);
        s.edtMinDigits()->setValue(12);
        d->btnOk()->click();
        QCOMPARE(w.MinDigits(), 12);
        QVERIFY(TestFlag(w.Flags(), flag::kAlwaysCustomDigits));
        QVERIFY(TestFlag(w.Flags(), flag::kInterposerB));
        QCOMPARE(w.InterposerListB(), (QStringList{QStringLiteral("Y"), QStringLiteral("x"), QStringLiteral("y")}));
        QVERIFY(w.Pages().chkLeadingZeros->isChecked());
        QVERIFY(!w.Pages().chkLeadingZeros->isEnabled());
    }

    void peekTabFillsAndOkWritesBack()
    {
        Window win;
        TfrmTVX& w = win.w;
        MessageRecorder messages;
        w.Viewers().SetPeekExtensions(QStringLiteral("txt;log"));
        w.Viewers().SetDefaultEncoding(932);
        auto d = Open(w, kTabPeek);
        TPeekTab& p = d->Peek();
        QCOMPARE(p.memPeekExts()->toPlainText(), QStringLiteral("txt;log"));
        QCOMPARE(p.cbxDefEnc()->currentText(), QStringLiteral("ANSI [932]"));
        QCOMPARE(p.cbxDefEnc()->count(), 8);
        QCOMPARE(p.cbxDefEnc()->itemText(7), QStringLiteral("System Code Page"));
        QCOMPARE(p.chkEnableTextPeek()->isChecked(), w.Viewers().TextPeekEnabled());
        p.memPeekExts()->setPlainText(QStringLiteral("txt; md \n\nlog;;"));
        p.cbxDefEnc()->setCurrentIndex(p.cbxDefEnc()->findText(QStringLiteral("UTF-16 BE")));
        p.chkEnableTextPeek()->setChecked(!w.Viewers().TextPeekEnabled());
        p.chkEnableImgView()->setChecked(!w.Viewers().ImageViewEnabled());
        const bool peekWanted = p.chkEnableTextPeek()->isChecked();
        const bool imageWanted = p.chkEnableImgView()->isChecked();
        d->btnOk()->click();
        QCOMPARE(w.Viewers().PeekExtensions(), QStringLiteral("txt;md;log"));
        QCOMPARE(w.Viewers().DefaultEncoding(), 65003);
        QCOMPARE(w.Viewers().TextPeekEnabled(), peekWanted);
        QCOMPARE(w.Viewers().ImageViewEnabled(), imageWanted);
        QVERIFY(messages.shown.empty());
    }

    void anEmptyPeekListIsRefusedAndTheOldOneKept()
    {
        Window win;
        TfrmTVX& w = win.w;
        MessageRecorder messages;
        w.Viewers().SetPeekExtensions(QStringLiteral("txt"));
        auto d = Open(w, kTabPeek);
        d->Peek().memPeekExts()->setPlainText(QStringLiteral(" ;\n ; "));
        d->Peek().chkEnableTextPeek()->setChecked(true);
        d->btnOk()->click();
        QCOMPARE(w.Viewers().PeekExtensions(), QStringLiteral("txt"));
        QCOMPARE(messages.shown.size(), size_t(1));
        QCOMPARE(messages.shown[0].icon, MsgIcon::Warning);
        QVERIFY(w.Viewers().TextPeekEnabled()); // the rest of the tab is applied
    }

    // Without a stored default the system's code page is chosen: the test runs under
    // C.UTF-8, whose code page is UTF-8's.
    void withoutADefaultEncodingTheSystemCodePageIsChosen()
    {
        Window win;
        TfrmTVX& w = win.w;
        w.Viewers().SetDefaultEncoding(0);
        auto d = Open(w, kTabPeek);
        QCOMPARE(d->Peek().cbxDefEnc()->currentText(), QStringLiteral("UTF-8"));
        d->btnOk()->click();
        QCOMPARE(w.Viewers().DefaultEncoding(), 65001);
    }

    // An interposer that no name may hold is refused twice, the rest of OK still applies,
    // and the dialog is left on the Sequential tab.
    void aForbiddenInterposerIsReportedAndNotStored()
    {
        Window win;
        TfrmTVX& w = win.w;
        w.InterposerListA() = {QStringLiteral("-")};
        auto d = Open(w);
        d->General().chkInterposerStr()->setChecked(true);
        {
            MessageRecorder typing;
            d->General().cbxInterposerStr()->setEditText(QStringLiteral("a?b"));
            QCOMPARE(typing.shown.size(), size_t(1));
            QCOMPARE(QString::fromStdU16String(typing.shown[0].caption), QStringLiteral("Settings"));
        }
        d->General().edtMaxComboHC()->setValue(7);
        MessageRecorder messages;
        d->btnOk()->click();
        QCOMPARE(messages.shown.size(), size_t(2));
        QCOMPARE(QString::fromStdU16String(messages.shown[0].caption), QStringLiteral("Sequential Settings"));
        QVERIFY(QString::fromStdU16String(messages.shown[0].text).endsWith(QStringLiteral("\\/:*?\"<>|")));
        QCOMPARE(messages.shown[1].textId, 5297);
        QCOMPARE(w.InterposerListA(), QStringList{QStringLiteral("-")});
        QCOMPARE(w.MaxHistory(), 7);
        QCOMPARE(d->pcSettings()->currentIndex(), int(kTabSequential));
        QCOMPARE(w.MinDigits(), 5); // the Sequential tab came up during OK, untouched
    }

    void lineBreaksInAnInterposerAreDroppedAndAKnownOneMovesUp()
    {
        Window win;
        TfrmTVX& w = win.w;
        MessageRecorder messages;
        w.InterposerListB() = {QStringLiteral("c"), QStringLiteral("ab")};
        auto d = Open(w, kTabSequential);
        d->Sequential().cbxInterposerSeq()->setEditText(QStringLiteral("a\nb\r\n"));
        d->btnOk()->click();
        QCOMPARE(w.InterposerListB(), (QStringList{QStringLiteral("ab"), QStringLiteral("c")}));
        QVERIFY(messages.shown.empty());
    }

    void upDownsTakeDigitsOnlyAndWrapAround_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("max");
        QTest::newRow("folder history") << "edtMRFI" << int(kTabGeneral) << 64;
        QTest::newRow("combo history") << "edtMaxComboHC" << int(kTabGeneral) << 100;
        QTest::newRow("digits") << "edtMinDigits" << int(kTabSequential) << 30;
    }
    void upDownsTakeDigitsOnlyAndWrapAround()
    {
        QFETCH(QString, name);
        QFETCH(int, tab);
        QFETCH(int, max);
        Window win;
        auto d = Open(win.w, tab);
        auto* spin = d->findChild<QSpinBox*>(name);
        QVERIFY(spin);
        spin->setValue(max);
        spin->stepUp();
        QCOMPARE(spin->value(), 1);
        spin->stepDown();
        QCOMPARE(spin->value(), max);
        spin->setValue(3);
        spin->selectAll();
        QTest::keyClicks(spin, QStringLiteral("-x7"));
        QCOMPARE(spin->findChild<QLineEdit*>()->text(), QStringLiteral("7"));
        QCOMPARE(spin->value(), 7);
    }

    // The dialog opens where the user left it, on the tab left; the tab is in the file.
    void theTabAndPlaceComeBackAtTheNextOpening()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("tavrenix.ini"));
        Window win({ini, {}});
        TfrmTVX& w = win.w;
        int shownTab = -1;
        QPoint shownAt;
        auto answer = [&](int tab, QPoint moveTo) {
            QTimer::singleShot(0, [&, tab, moveTo] {
                auto* dialog = qobject_cast<TfrmSettings*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                shownTab = dialog->pcSettings()->currentIndex();
                shownAt = dialog->pos();
                dialog->pcSettings()->setCurrentIndex(tab);
                dialog->move(moveTo);
                dialog->btnCancel()->click();
            });
        };
        answer(kTabPeek, QPoint(120, 130));
        w.action(QStringLiteral("atSettings"))->trigger();
        QCOMPARE(shownTab, int(kTabGeneral));
        answer(kTabShortcuts, QPoint(60, 70));
        w.action(QStringLiteral("atSettings"))->trigger();
        QCOMPARE(shownTab, int(kTabPeek));
        QCOMPARE(shownAt, QPoint(120, 130));

        NrvIniFile stored(u"v2013");
        stored.SetFilePath(ini.toStdU16String());
        QVERIFY(stored.LoadFile());
        QCOMPARE(stored.ReadInt(settings_section::kGeneral, u"iact", -1), int(kTabShortcuts));
    }
};

QTEST_MAIN(TestSettingsDialog)
#include "test_settings_dialog.moc"
