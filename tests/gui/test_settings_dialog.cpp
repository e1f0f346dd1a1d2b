// The settings dialog over a real main window: each tab's OK and Cancel, the tabs that
// OK writes back, the interposer checks, the up-downs, and where the dialog opens.
#include "app/action_registry.h"
#include "app/main_menus.h"
#include "app/main_window.h"
#include "app/rename_pages.h"
#include "app/window_shortcuts.h"
#include "browse/ui/dir_tree_view.h"
#include "browse/ui/file_list_view.h"
#include "browse/ui/filter_combo.h"
#include "browse/ui/navigation_controller.h"
#include "gui/support/test_volumes.h"
#include "lang/ui/language_controller.h"
#include "platform/key_codes.h"
#include "settings/main_settings.h"
#include "settings/ui/filters_tab.h"
#include "settings/ui/general_tab.h"
#include "settings/ui/peek_tab.h"
#include "settings/ui/sequential_tab.h"
#include "settings/ui/settings_dialog.h"
#include "settings/ui/shortcuts_tab.h"
#include "support/message_recorder.h"
#include "viewers/ui/viewers.h"

#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolTip>

#include <deque>
#include <memory>
#include <optional>

using namespace tvx;

namespace {

// The wrapper shows the main window and waits until it is exposed before any test touches it.
// place chooses where settings are read and saved; a default-constructed SettingsPlace is used
// when none is given.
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
    // The tab is set before show, so the dialog opens on it. The unique_ptr destroys the dialog
    // when the caller's expression or scope ends.
    auto dialog = std::make_unique<TfrmSettings>(w);
    dialog->pcSettings()->setCurrentIndex(tab);
    dialog->show();
    return dialog;
}

QStringList Items(const QComboBox* combo)
{
    // All item texts are collected in order, not only the current one.
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

QListWidgetItem* Entry(QListWidget* list, const QString& text)
{
    // Returns the first exact match, or null when there is none. Callers dereference the result,
    // so the text must be in the list.
    const auto found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

QStringList Checked(QListWidget* list)
{
    // Texts of the checked items are collected in list order.
    QStringList checked;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked) checked << list->item(i)->text();
    return checked;
}

// Answers the filter tab's questions in turn: a text for OK, nothing for Cancel; records
// what each question showed.
struct ScriptedAsker {
    // Each entry answers one question in turn: a value replaces the text and counts as OK, while
    // nullopt counts as Cancel. Once the deque is empty, every further question is cancelled.
    std::deque<std::optional<QString>> answers;
    // Each question's caption, and the text it showed before any answer, are recorded in step, one
    // entry per question.
    QStringList captions;
    QStringList shown;
    void Attach(TFiltersTab& tab)
    {
        // This replaces the tab's ask hook. The lambda captures this, so the asker must outlive
        // every Add or Edit click on the tab.
        tab.ask = [this](const QString& caption, const QString&, QString& value) {
            captions << caption;
            shown << value;
            if (answers.empty()) return false;
            const std::optional<QString> answer = answers.front();
            answers.pop_front();
            // The value is written only on OK, so a cancelled question leaves the tab's text as it
            // was.
            if (answer) value = *answer;
            return answer.has_value();
        };
    }
};

// Chooses a modifier and a key in the Assign Shortcut group by their texts.
void Choose(TShortcutsTab& t, const QString& modifier, const QString& key)
{
    // findText gives -1 for a text not in the combo, and setting that index leaves nothing chosen.
    t.cbxShiftState()->setCurrentIndex(t.cbxShiftState()->findText(modifier));
    t.cbxKey()->setCurrentIndex(t.cbxKey()->findText(key));
}

// The action is looked up on the window by its object name.
QKeySequence Shortcut(const TfrmTVX& w, const char* name) { return w.action(QString::fromLatin1(name))->shortcut(); }

QStringList Texts(const std::vector<Message>& shown)
{
    QStringList texts;
    // Each recorded message's UTF-16 text is converted to QString for comparison.
    for (const Message& m : shown) texts << QString::fromStdU16String(m.text);
    return texts;
}

} // namespace

class TestSettingsDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void doubleClickCaptionsLoseOneAmpersand_data()
    {
        // A leading ampersand is dropped if there is one, otherwise the last one: A&b&c gives
        // A&bc, and &A&b gives A&b. A caption without any is unchanged.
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
        // The function is called directly, with no window or dialog.
        QCOMPARE(DoubleClickCaption(caption), shown);
    }

    void generalTabFillsAndOkWritesBack()
    {
        Window win;
        TfrmTVX& w = win.w;
        // List A holds two texts and list B three. The history limit of 2 set below cuts both
        // lists to two at OK.
        w.InterposerListA() = {QStringLiteral("-"), QStringLiteral("_")};
        w.InterposerListB() = {QStringLiteral("b1"), QStringLiteral("b2"), QStringLiteral("b3")};
        // The stored position 2 is shown as the index of the position combo.
        w.SetInterposerAPos(2);
        w.SetMaxHistory(20);
        // Three From items. The limit of 2 keeps the first two and drops three.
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

        // Checking Properties makes it the only checked entry, so OK stores its tag as the
        // window's double-click tag.
        Entry(g.cklFlbDbl(), QStringLiteral("Properties..."))->setCheckState(Qt::Checked);
        g.edtMRFI()->setValue(5);
        g.edtMaxComboHC()->setValue(2);
        // Checking the interposer box enables its combo, which the earlier check found disabled.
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
        // The combo history limit also trims the From combo's items at OK.
        QCOMPARE(w.MaxHistory(), 2);
        QCOMPARE(Items(w.cbxFrom()), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
        // The new text goes on top, the oldest makes room; list B is cut to the limit too.
        QCOMPARE(w.InterposerListA(), (QStringList{QStringLiteral("+"), QStringLiteral("-")}));
        QCOMPARE(w.InterposerListB(), (QStringList{QStringLiteral("b1"), QStringLiteral("b2")}));
        // The position index 1 chosen above is stored as it is.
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
        // These are values that the Sequential and Peek tabs hold. Those tabs are never made
        // current, so their controls are never filled, and OK must not write them back.
        w.SetMinDigits(8);
        SetFlag(w.Flags(), flag::kAlwaysCustomDigits, true);
        w.InterposerListB() = {QStringLiteral("~")};
        const QString peek = w.Viewers().PeekExtensions();
        w.Viewers().SetDefaultEncoding(949);
        // The flag bytes are compared whole, so no flag may change, including the flags of the
        // unshown tabs.
        const FlagBytes flagsBefore = w.Flags();
        auto d = Open(w);
        d->btnOk()->click();
        // TabShown stays false for every tab that was never made current.
        QVERIFY(!d->TabShown(kTabSequential));
        QVERIFY(!d->TabShown(kTabPeek));
        QCOMPARE(w.MinDigits(), 8);
        QCOMPARE(w.InterposerListB(), QStringList{QStringLiteral("~")});
        QCOMPARE(w.Viewers().PeekExtensions(), peek);
        QCOMPARE(w.Viewers().DefaultEncoding(), 949);
        QCOMPARE(w.Flags(), flagsBefore);
        QVERIFY(messages.shown.empty());
    }

    void okReturnsFromThePreviewPageAndCancelDoesNot()
    {
        Window win;
        TfrmTVX& w = win.w;
        w.pcRename()->setTabVisible(kPagePreview, true);
        w.pcRename()->setCurrentIndex(kPagePreview);
        // Open returns a temporary, so each dialog is clicked and then destroyed within its own
        // statement. The Cancel leaves the Preview page current.
        Open(w)->btnCancel()->click();
        QCOMPARE(w.pcRename()->currentIndex(), int(kPagePreview));
        Open(w)->btnOk()->click();
        // OK moves off the Preview page and hides its tab.
        QVERIFY(w.pcRename()->currentIndex() != kPagePreview);
        QVERIFY(!w.pcRename()->isTabVisible(kPagePreview));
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
        // Each tab is made current, so it counts as shown and Cancel is tested against the edits
        // of every tab, not only General.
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
        // These are the window's start values, since this test never set them.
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
        // List B starts with x and y, and its first item is shown as the sequential combo's text.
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
        // Y goes on top. The existing y stays, because their case makes them different texts.
        QCOMPARE(w.InterposerListB(), (QStringList{QStringLiteral("Y"), QStringLiteral("x"), QStringLiteral("y")}));
        // Always Custom Digits on leaves the page's leading-zeros box checked and disabled.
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
        // The stored encoding is shown by its entry's text. The combo holds eight entries, and the
        // last is the system code page.
        QCOMPARE(p.cbxDefEnc()->currentText(), QStringLiteral("ANSI [932]"));
        QCOMPARE(p.cbxDefEnc()->count(), 8);
        QCOMPARE(p.cbxDefEnc()->itemText(7), QStringLiteral("System Code Page"));
        QCOMPARE(p.chkEnableTextPeek()->isChecked(), w.Viewers().TextPeekEnabled());
        // At OK, spaces, line breaks and empty parts are dropped, so this text is stored as
        // txt;md;log.
        p.memPeekExts()->setPlainText(QStringLiteral("txt; md \n\nlog;;"));
        p.cbxDefEnc()->setCurrentIndex(p.cbxDefEnc()->findText(QStringLiteral("UTF-16 BE")));
        // Both checks are flipped from the window's current state and the wanted values are read
        // back, so the test holds whatever the defaults are.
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
        // Only separators and spaces: nothing is left once they are dropped. The list is refused
        // with one warning and txt kept, while the peek check is still applied.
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
        // With zero, the combo falls back to the system's code page. OK then stores that page's
        // own number, not zero.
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
            // The first refusal comes while typing, before OK. The recorder in this block catches
            // it under the Settings caption.
            MessageRecorder typing;
            d->General().cbxInterposerStr()->setEditText(QStringLiteral("a?b"));
            QCOMPARE(typing.shown.size(), size_t(1));
            QCOMPARE(QString::fromStdU16String(typing.shown[0].caption), QStringLiteral("Settings"));
        }
        // A General value that must still be applied, whatever is refused.
        d->General().edtMaxComboHC()->setValue(7);
        MessageRecorder messages;
        d->btnOk()->click();
        // At OK the text is refused again. The first message, under Sequential Settings, ends with
        // the characters no name may hold, and a second message with its own text id follows.
        QCOMPARE(messages.shown.size(), size_t(2));
        QCOMPARE(QString::fromStdU16String(messages.shown[0].caption), QStringLiteral("Sequential Settings"));
        QVERIFY(QString::fromStdU16String(messages.shown[0].text).endsWith(QStringLiteral("\\/:*?\"<>|")));
        QCOMPARE(messages.shown[1].textId, 5297);
        // The refused text is not added, so list A keeps only its one entry.
        QCOMPARE(w.InterposerListA(), QStringList{QStringLiteral("-")});
        QCOMPARE(w.MaxHistory(), 7);
        // After OK the dialog's current tab is Sequential.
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
        // The line breaks are dropped, giving ab, which list B already holds. It moves to the top
        // instead of being added twice, and no message is shown.
        d->Sequential().cbxInterposerSeq()->setEditText(QStringLiteral("a\nb\r\n"));
        d->btnOk()->click();
        QCOMPARE(w.InterposerListB(), (QStringList{QStringLiteral("ab"), QStringLiteral("c")}));
        QVERIFY(messages.shown.empty());
    }

    void upDownsTakeDigitsOnlyAndWrapAround_data()
    {
        // Each row names a spin box by its object name, with the tab that holds it and its
        // maximum.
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
        // Up from the maximum wraps to 1, and the down step then wraps back to the maximum.
        spin->stepUp();
        QCOMPARE(spin->value(), 1);
        spin->stepDown();
        QCOMPARE(spin->value(), max);
        spin->setValue(3);
        spin->selectAll();
        // Typed over a selected 3, the minus and the letter are refused, and only 7 is left in the
        // text and the value.
        QTest::keyClicks(spin, QStringLiteral("-x7"));
        QCOMPARE(spin->findChild<QLineEdit*>()->text(), QStringLiteral("7"));
        QCOMPARE(spin->value(), 7);
    }

    void filtersTabEditsACopyThatOkPutsIntoTheCombo()
    {
        Window win;
        TfrmTVX& w = win.w;
        MessageRecorder messages;
        TNrvFilterCombo* fcb = w.fcb();
        fcb->setCurrentIndex(3); // htm;html
        auto d = Open(w, kTabFilters);
        TFiltersTab& f = d->Filters();
        // The tab starts with a copy of the combo's filters and its chosen index.
        QCOMPARE(f.Entries(), fcb->Filters());
        QCOMPARE(f.ChosenIndex(), 3);
        QVERIFY(!f.lbxFilters()->item(1)->icon().isNull());
        ScriptedAsker asker;
        asker.Attach(f);
        // The only answer fills the Add question with md;markdown and OK. It is appended as the
        // eighth entry, index 7, with an icon, and chosen.
        asker.answers = {QStringLiteral("md;markdown")};
        f.btnAdd()->click();
        QCOMPARE(f.Entries().last(), QStringLiteral("md;markdown"));
        QCOMPARE(f.ChosenIndex(), 7);
        QVERIFY(!f.lbxFilters()->item(7)->icon().isNull());
        // Up swaps it with the entry above, so it sits at index 6.
        f.btnFUp()->click();
        QCOMPARE(f.Entries().at(6), QStringLiteral("md;markdown"));
        QCOMPARE(fcb->count(), 7); // nothing reaches the combo before OK
        d->btnOk()->click();
        QCOMPARE(fcb->Filters(), (QStringList{"*", "txt", "exe", "htm;html", "xml", "cpp", "md;markdown", "css"}));
        // At OK the combo takes the new list and index 6 as current. The list's filter is built
        // with *. before each part: md;markdown gives *.md;*.markdown.
        QCOMPARE(fcb->currentIndex(), 6);
        QCOMPARE(w.CandidateList()->Filter(), QStringLiteral("*.md;*.markdown"));
        QVERIFY(messages.shown.empty());
    }

    // Each refused text shows its message and asks again; Cancel ends the question.
    void addRefusesBadEntriesAndAsksAgain()
    {
        Window win;
        MessageRecorder messages;
        auto d = Open(win.w, kTabFilters);
        TFiltersTab& f = d->Filters();
        ScriptedAsker asker;
        asker.Attach(f);
        // Four texts to refuse, then Cancel: empty, a wildcard pattern, TXT (which counts as a
        // duplicate of txt), and 3000 characters. Each refusal has its own text id under the same
        // caption, and Cancel ends the loop.
        asker.answers = {QString(), QStringLiteral("*.txt"), QStringLiteral("TXT"), QString(3000, QLatin1Char('a')),
                         std::nullopt};
        f.btnAdd()->click();
        QCOMPARE(asker.captions.size(), 5);
        QCOMPARE(asker.captions.first(), QStringLiteral("Add Filter"));
        QCOMPARE(asker.shown, QStringList(5, QString())); // asked again, empty
        QCOMPARE(messages.shown.size(), size_t(4));
        const int ids[] = {6043, 6045, 5718, 6118};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(messages.shown[i].textId, ids[i]);
            QCOMPARE(messages.shown[i].captionId, 5714);
        }
        QCOMPARE(messages.shown[0].icon, MsgIcon::Information);
        QCOMPARE(messages.shown[1].icon, MsgIcon::Warning);
        QCOMPARE(Texts(messages.shown)[2],
                 QStringLiteral("Duplicate extension filter already exists.\n\nPlease specify different extension(s)."));
        // Nothing was added, so the seven default entries remain.
        QCOMPARE(f.Entries().size(), 7);
    }

    void editRefusesAnUnchangedEntryAndAsksWithIt()
    {
        Window win;
        MessageRecorder messages;
        auto d = Open(win.w, kTabFilters);
        TFiltersTab& f = d->Filters();
        ScriptedAsker asker;
        asker.Attach(f);
        // With no row chosen, Edit asks nothing and shows one message.
        f.lbxFilters()->setCurrentRow(-1);
        f.btnEdit()->click();
        QVERIFY(asker.captions.isEmpty());
        QCOMPARE(messages.shown.back().textId, 5726);

        f.lbxFilters()->setCurrentRow(1);
        // Unchanged txt is refused as a duplicate under the Edit caption, and a*.b with the same
        // id as the wildcard case of Add. Txt;log is accepted with its line break dropped. Each
        // question shows the entry's current text.
        asker.answers = {QStringLiteral("txt"), QStringLiteral("a*.b"), QStringLiteral("Txt;log\n")};
        f.btnEdit()->click();
        QCOMPARE(asker.shown, QStringList(3, QStringLiteral("txt")));
        QCOMPARE(asker.captions.first(), QStringLiteral("Edit Filter Extension(s)"));
        QCOMPARE(messages.shown.size(), size_t(3));
        QCOMPARE(messages.shown[1].textId, 5718);
        QCOMPARE(messages.shown[1].captionId, 5729);
        QCOMPARE(Texts(messages.shown)[1],
                 QStringLiteral("Duplicate extension filter already exists.\n\nPlease specify a different one."));
        QCOMPARE(messages.shown[2].textId, 6045);
        QCOMPARE(f.Entries().at(1), QStringLiteral("Txt;log"));
    }

    void removeKeepsTheLastEntryAndDefaultRestoresTheList()
    {
        Window win;
        MessageRecorder messages;
        auto d = Open(win.w, kTabFilters);
        TFiltersTab& f = d->Filters();
        f.lbxFilters()->setCurrentRow(-1);
        // Remove with no row chosen shows a message and chooses row 0 for the next try.
        f.btnRemove()->click();
        QCOMPARE(messages.shown.back().textId, 5735);
        QCOMPARE(f.ChosenIndex(), 0); // the first entry is chosen for the next try
        f.lbxFilters()->setCurrentRow(6);
        f.btnRemove()->click();
        QCOMPARE(f.ChosenIndex(), 5); // the last is chosen when the removed one was last
        QCOMPARE(f.Entries().size(), 6);
        f.lbxFilters()->setCurrentRow(2);
        f.btnRemove()->click();
        QCOMPARE(f.Entries().at(f.ChosenIndex()), QStringLiteral("htm;html")); // the next one moves up
        while (f.Entries().size() > 1) f.btnRemove()->click();
        // Entries are removed down to one. One more Remove is refused with its own message, and
        // the entry stays.
        const size_t before = messages.shown.size();
        f.btnRemove()->click();
        QCOMPARE(f.Entries().size(), 1);
        QCOMPARE(messages.shown.size(), before + 1);
        QCOMPARE(messages.shown.back().textId, 5720);
        // Default restores the seven built-in filters, icons included.
        f.btnDefault()->click();
        QCOMPARE(f.Entries(), (QStringList{"*", "txt", "exe", "htm;html", "xml", "cpp", "css"}));
        QVERIFY(!f.lbxFilters()->item(0)->icon().isNull());
    }

    void upAndDownFollowTheChosenEntry()
    {
        Window win;
        auto d = Open(win.w, kTabFilters);
        TFiltersTab& f = d->Filters();
        const struct {
            int row;
            bool up;
            bool down;
        } cases[] = {{-1, false, false}, {0, false, true}, {3, true, true}, {6, true, false}};
        for (const auto& c : cases) {
            f.lbxFilters()->setCurrentRow(c.row);
            QCOMPARE(f.btnFUp()->isEnabled(), c.up);
            QCOMPARE(f.btnFDown()->isEnabled(), c.down);
        }
        f.lbxFilters()->setCurrentRow(0);
        // Down swaps * and txt, and the choice follows the moved entry to index 1.
        f.btnFDown()->click();
        QCOMPARE(f.Entries().mid(0, 2), (QStringList{"txt", "*"}));
        QCOMPARE(f.ChosenIndex(), 1);
    }

    void aShortcutChangedOnTheCopiesReachesTheWindowAtOk()
    {
        Window win;
        TfrmTVX& w = win.w;
        auto d = Open(w, kTabShortcuts);
        TShortcutsTab& t = d->Shortcuts();
        // There is one command entry per registered action. The first is Refresh, and its F5 is
        // what the Key combo shows on opening.
        QCOMPARE(t.cbxeActShortcuts()->count(), w.Actions().All().size());
        QCOMPARE(t.cbxeActShortcuts()->itemText(0), QStringLiteral("Refresh Folder/File List"));
        QCOMPARE(t.cbxKey()->currentText(), QStringLiteral("[F5]")); // the first entry's shortcut
        QCOMPARE(t.cbxeNonVisShortcuts()->itemText(1), QStringLiteral("Set focus on [ Folder List ]"));
        t.cbxeActShortcuts()->setCurrentIndex(1); // Exit
        QCOMPARE(t.cbxKey()->currentText(), QStringLiteral("< none >"));
        // Apply stays disabled until new keys are chosen, and is disabled again once they are
        // applied.
        QVERIFY(!t.btnApplySC()->isEnabled());
        Choose(t, QStringLiteral("[Ctrl + Shift]"), QStringLiteral("Q"));
        QVERIFY(t.btnApplySC()->isEnabled());
        t.btnApplySC()->click();
        QVERIFY(!t.btnApplySC()->isEnabled());
        // A non-visible shortcut: the From box's record gets Alt+F12.
        t.Activate(t.cbxeNonVisShortcuts());
        t.cbxeNonVisShortcuts()->setCurrentIndex(kSlotFocusFrom);
        // Before the change, the From slot's current key shows as F6.
        QCOMPARE(t.cbxKey()->currentText(), QStringLiteral("[F6]"));
        Choose(t, QStringLiteral("[Alt]"), QStringLiteral("[F12]"));
        t.btnApplySC()->click();
        QVERIFY(Shortcut(w, "atExit").isEmpty()); // nothing before OK
        d->btnOk()->click();
        // OK copies the edited set to the window. Exit gets Ctrl+Shift+Q, the From slot record
        // holds a key code and the Alt bit, and the untouched Refresh keeps F5.
        QCOMPARE(Shortcut(w, "atExit"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Q));
        const NonVisibleShortcut& from = w.Shortcuts().Current().Records[kSlotFocusFrom];
        QCOMPARE(from.Key, uint16_t(0x7B));
        QCOMPARE(from.ShiftState, uint16_t(platform::kAltBit));
        QCOMPARE(Shortcut(w, "atUpdateDlbFlb"), QKeySequence(Qt::Key_F5));
    }

    void aDuplicateShortcutIsRefusedNamingTheOtherEntry_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        // Each row picks a key that is already taken, by a command or by a non-visible slot. The
        // message names that entry with a one-based index, its text and its list.
        QTest::newRow("a command's") << "[F5]"
                                     << "Duplicate shortcut exists at index ( 1 )-< Refresh Folder/File List > of "
                                        "[ Command Shortcuts ] !\n\nPlease change the keys and try again.";
        QTest::newRow("a non-visible one's") << "[F3]"
                                             << "Duplicate shortcut exists at index ( 2 )-< Set focus on [ Folder List ] > "
                                                "of [ Non-visible Shortcuts ] !\n\nPlease change the keys and try again.";
    }
    void aDuplicateShortcutIsRefusedNamingTheOtherEntry()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        Window win;
        TfrmTVX& w = win.w;
        MessageRecorder messages;
        auto d = Open(w, kTabShortcuts);
        TShortcutsTab& t = d->Shortcuts();
        t.cbxeActShortcuts()->setCurrentIndex(1); // Exit
        // No modifier, with the taken key.
        Choose(t, QStringLiteral("< NONE >"), key);
        t.btnApplySC()->click();
        QCOMPARE(messages.shown.size(), size_t(1));
        QCOMPARE(QString::fromStdU16String(messages.shown[0].text), text);
        QCOMPARE(messages.shown[0].textId, 5737);
        QCOMPARE(messages.shown[0].captionId, 5746);
        // Three arguments fill the message: the index, the entry's text and the list's name.
        QCOMPARE(messages.shown[0].textArgs.size(), size_t(3));
        // The refused shortcut is not stored in the copies: Exit's value stays zero and Apply is
        // disabled again.
        QCOMPARE(t.Copies().Commands[1].Value, ShortcutValue(0));
        QVERIFY(!t.btnApplySC()->isEnabled());
    }

    // None is never taken: two entries can both be without a shortcut.
    void noneRemovesAShortcutAndIsNeverADuplicate()
    {
        Window win;
        MessageRecorder messages;
        auto d = Open(win.w, kTabShortcuts);
        TShortcutsTab& t = d->Shortcuts();
        Choose(t, QStringLiteral("[Ctrl]"), QStringLiteral("< none >")); // a modifier alone is no shortcut
        t.btnApplySC()->click();
        QCOMPARE(t.Copies().Commands[0].Value, ShortcutValue(0));
        t.cbxeActShortcuts()->setCurrentIndex(9); // Help Topics, F1
        Choose(t, QStringLiteral("< NONE >"), QStringLiteral("< none >"));
        t.btnApplySC()->click();
        QCOMPARE(t.Copies().Commands[9].Value, ShortcutValue(0));
        // Neither removal counts as a duplicate, though both leave the value zero.
        QVERIFY(messages.shown.empty());
        d->btnOk()->click();
        QVERIFY(Shortcut(win.w, "atUpdateDlbFlb").isEmpty());
        QVERIFY(Shortcut(win.w, "atHelpTopics").isEmpty());
    }

    void removeAllAndResetDefaultAskFirstAndCancelKeepsEverything()
    {
        Window win;
        TfrmTVX& w = win.w;
        const ShortcutSet before = w.Shortcuts().Current();
        auto d = Open(w, kTabShortcuts);
        TShortcutsTab& t = d->Shortcuts();
        {
            // This recorder answers No. The question appears once, with Yes and No buttons, and
            // nothing is removed.
            MessageRecorder no(kIdNo);
            t.btnRemoveAllSC()->click();
            QCOMPARE(no.shown.size(), size_t(1));
            QCOMPARE(no.shown[0].textId, 5776);
            QCOMPARE(no.shown[0].buttons, int(kMbYesNo));
            QCOMPARE(t.Copies().Commands[0].Value, before.Commands[0].Value);
        }
        // From here on, every question is answered Yes until the test ends.
        MessageRecorder yes(kIdYes);
        t.btnRemoveAllSC()->click();
        // In the copies, every command value and every record key is zero.
        for (const CommandShortcut& c : t.Copies().Commands) QCOMPARE(c.Value, ShortcutValue(0));
        for (const NonVisibleShortcut& r : t.Copies().Records) QCOMPARE(r.Key, uint16_t(0));
        QCOMPARE(t.cbxKey()->currentText(), QStringLiteral("< none >"));
        // Cancel drops the copies, so the window keeps F5 and the folder-tree slot's key.
        d->btnCancel()->click();
        QCOMPARE(Shortcut(w, "atUpdateDlbFlb"), QKeySequence(Qt::Key_F5));
        QCOMPARE(w.Shortcuts().Current().Records[kSlotFocusFolderTree].Key, uint16_t(0x72));

        auto again = Open(w, kTabShortcuts);
        TShortcutsTab& t2 = again->Shortcuts();
        t2.btnRemoveAllSC()->click();
        // After Remove All, Default asks its own question and restores the built-in set, which OK
        // then applies.
        t2.btnDefShortcuts()->click();
        QCOMPARE(yes.shown.back().textId, 5749);
        again->btnOk()->click();
        QCOMPARE(Shortcut(w, "atPreview"), QKeySequence(Qt::Key_F9));
        QCOMPARE(Shortcut(w, "atHelpTopics"), QKeySequence(Qt::Key_F1));
        QCOMPARE(w.Shortcuts().Current().Records[kSlotInplaceEdit].Key, uint16_t(0x71));
    }

    void aLanguageFileGivesTheTextsByTheirIds()
    {
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("french.lng")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each line is an id, an equals sign and a text. The \n in one text splits it into combo
        // items, and the trailing | after one text is not part of the tooltip shown.
        file.write("2365=R\xC3\xA9glages\n2635=TavFR\n5206=Filtres\n5207=&Ajouter...\n"
                   "5273=Les deux\\nAvant\\nApr\xC3\xA8s\n10320=Ajouter un filtre|\n5330=Commandes\n");
        file.close();
        Window win;
        TfrmTVX& w = win.w;
        {
            // Opened before any language file is chosen, the title is built from the built-in
            // texts.
            auto innate = Open(w);
            QCOMPARE(innate->windowTitle(), QStringLiteral("Settings - Tavrenix"));
        }
        // The language file is looked up in the program folder set here.
        w.Language()->SetProgramFolder(folder.path() + QLatin1Char('/'));
        QVERIFY(w.Language()->ChooseLanguage(QStringLiteral("french.lng")));
        auto d = Open(w, kTabFilters);
        QCOMPARE(d->windowTitle(), QString::fromUtf8("R\xC3\xA9glages - TavFR"));
        QCOMPARE(d->pcSettings()->tabText(kTabFilters), QStringLiteral("Filtres"));
        QCOMPARE(d->pcSettings()->tabText(kTabGeneral), QStringLiteral("General")); // not in the file
        QCOMPARE(d->Filters().btnAdd()->text(), QStringLiteral("&Ajouter..."));
        QCOMPARE(d->Filters().btnAdd()->toolTip(), QStringLiteral("Ajouter un filtre"));
        // A text whose id is not in the file keeps its built-in English.
        QCOMPARE(d->Filters().btnEdit()->toolTip(), QStringLiteral("Edit currently selected filter"));
        // The one text with \n gives the three items of the position combo.
        QCOMPARE(Items(d->General().cbxInterposerStrPos()),
                 (QStringList{QStringLiteral("Les deux"), QStringLiteral("Avant"), QString::fromUtf8("Apr\xC3\xA8s")}));
        QCOMPARE(d->Shortcuts().lblActShortcuts()->text(), QStringLiteral("Commandes"));
    }

    // What OK gave the window is what the window saves at close and has at the next start.
    void whatOkAppliedComesBackAtTheNextStart()
    {
        QTemporaryDir dir;
        // Both windows use this ini file in the temporary folder, so the second one reads what the
        // first saved.
        const SettingsPlace place{dir.filePath(QStringLiteral("tavrenix.ini")), {}};
        {
            Window win(place);
            auto d = Open(win.w);
            // Every tab is made current, so OK writes back all of them.
            for (int tab = 0; tab < kSettingsTabs; ++tab) d->pcSettings()->setCurrentIndex(tab);
            Entry(d->General().cklFlbDbl(), QStringLiteral("Copy Name"))->setCheckState(Qt::Checked);
            d->General().chkConfirmInplaceEdit()->setChecked(false);
            d->General().chkGradientBars()->setChecked(true);
            d->Sequential().edtMinDigits()->setValue(9);
            d->Peek().memPeekExts()->setPlainText(QStringLiteral("md;rst"));
            d->Filters().btnRemove()->click(); // the chosen "*"
            TShortcutsTab& t = d->Shortcuts();
            t.cbxeActShortcuts()->setCurrentIndex(1);
            Choose(t, QStringLiteral("[Alt]"), QStringLiteral("X"));
            t.btnApplySC()->click();
            d->btnOk()->click();
            win.w.close();
        }
        Window win(place);
        TfrmTVX& w = win.w;
        // The second window's values come only from the saved file: the Copy Name tag, the flags,
        // the digits, the peek list, the filters and Exit's shortcut.
        QCOMPARE(w.DoubleClickTag(), 115);
        QVERIFY(!w.CandidateList()->ConfirmInplaceEdit());
        QVERIFY(TestFlag(w.Flags(), flag::kGradientBars));
        // The gradient flag also shows in the toolbar's style sheet.
        QVERIFY(w.tb()->styleSheet().contains(QStringLiteral("gradient")));
        QCOMPARE(w.MinDigits(), 9);
        QCOMPARE(w.Viewers().PeekExtensions(), QStringLiteral("md;rst"));
        // With * removed, txt comes first.
        QCOMPARE(w.fcb()->Filters().first(), QStringLiteral("txt"));
        QCOMPARE(Shortcut(w, "atExit"), QKeySequence(Qt::ALT | Qt::Key_X));
    }

    void toolTipsShowOnlyWhileTheirOptionIsOn()
    {
        Window win;
        TfrmTVX& w = win.w;
        QWidget* target = w.cbxFrom();
        target->setToolTip(QStringLiteral("From tip"));
        // A tooltip help event is sent to the From box, and the helper reports whether a tip
        // appeared. Hiding any tip first keeps an earlier one from counting.
        auto tipShown = [target] {
            QToolTip::hideText();
            QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(target, &help);
            return QToolTip::isVisible();
        };
        QVERIFY(tipShown());
        auto d = Open(w);
        d->General().chkShowHint()->setChecked(false);
        d->btnOk()->click();
        // Unchecking Show Hint clears the tooltip flag, and the same event then shows no tip.
        QVERIFY(!TestFlag(w.Flags(), flag::kToolTips));
        QVERIFY(!tipShown());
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
            // The trigger below does not return until the modal dialog closes, so the answer is
            // queued first with a zero timer. It records the tab and place shown, moves to tab and
            // moveTo, and cancels.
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
        // The first opening shows General. The second shows the tab and place the first one was
        // left with, though it was cancelled.
        QCOMPARE(shownTab, int(kTabGeneral));
        answer(kTabShortcuts, QPoint(60, 70));
        w.action(QStringLiteral("atSettings"))->trigger();
        QCOMPARE(shownTab, int(kTabPeek));
        QCOMPARE(shownAt, QPoint(120, 130));

        // The ini is read back directly. The key holds the tab the second opening was left on, so
        // the tab is stored in the file, not only in memory.
        NrvIniFile stored(u"v2013");
        stored.SetFilePath(ini.toStdU16String());
        QVERIFY(stored.LoadFile());
        QCOMPARE(stored.ReadInt(settings_section::kGeneral, u"iact", -1), int(kTabShortcuts));
    }
};

// QTEST_MAIN creates the application object and runs each private slot, with its data rows, as a
// test.
QTEST_MAIN(TestSettingsDialog)
#include "test_settings_dialog.moc"
