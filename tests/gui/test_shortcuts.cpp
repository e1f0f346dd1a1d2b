// Keyboard shortcuts on the real main window: the defaults on its actions, the non-visible
// shortcuts, the resize keys, Del, Ctrl+Z and Enter in the From box. Keys go to the
// window's platform window, as the user's keys do.

#include "app/action_registry.h"
#include "app/main_menus.h"
#include "app/main_window.h"
#include "app/window_keys.h"
#include "app/window_shortcuts.h"
#include "browse/ui/dir_tree_view.h"
#include "browse/ui/file_list_view.h"
#include "browse/ui/navigation_controller.h"
#include "gui/support/rename_harness.h"
#include "lang/ui/help_window.h"
#include "platform/key_codes.h"
#include "settings/shortcut_storage.h"
#include "gui/support/test_volumes.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using namespace tvx;
using renametest::MakeFiles;
using renametest::OnDisk;

namespace {

// Tests the keyboard shortcuts on a real TfrmTVX: the default key on each action, loading and
// saving the stored set, Apply/RemoveAll/SetDefaults, and the keys that move focus, start a name
// edit, delist, undo, preview and resize. Each test builds its own window, usually through the
// Window helper, which shows it, waits until it is active and, given a temporary folder, lists
// that folder's .txt files. Changes go into a copy of the Current() set, and only Apply puts them
// on the window. main sets up an offscreen screen of kScreen's size before QApplication exists, so
// the window has room to grow.
constexpr QSize kScreen(1280, 1024);

void Press(TfrmTVX& w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Sending to the QWindow rather than the widget lets the key go through Qt's normal delivery:
    // the focus widget first, then the shortcut map.
    QTest::keyClick(w.windowHandle(), key, modifiers);
}

// A shown, active main window listing the files of `dir`. Its tree shows `dir` as its only
// volume: focused, a tree without one would pick "Computer" and soon empty the list.
struct Window {
    // Declared before the constructor runs its checks, so the window is fully built when show() is
    // called.
    TfrmTVX w;
    // A failed QVERIFY returns from this constructor early, so the steps after it are skipped.
    // Sorting on column 0 makes candidate indexes follow name order; for example, index 1 of
    // {a.txt, b.txt} is b.txt.
    explicit Window(const QTemporaryDir* dir = nullptr)
        : w(dir ? testvolumes::VolumeAt(dir->path()) : testvolumes::NoVolumes())
    {
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        if (dir) {
            w.CandidateList()->SetSortColumn(0);
            QVERIFY(w.CandidateList()->SetDirectory(dir->path()));
            w.CandidateList()->SetFilter(QStringLiteral("*.txt"));
        }
    }
    // The item view inside the candidate list, which takes focus and hosts the in-place name
    // editor.
    QAbstractItemView* list() const { return w.CandidateList()->view(); }
};

// Looks up the action by its object name and returns its current key sequence, which is empty when
// the action has none.
QKeySequence Shortcut(const TfrmTVX& w, const char* name)
{
    return w.action(QString::fromLatin1(name))->shortcut();
}

} // namespace

class TestShortcuts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaultsOnTheActions()
    {
        // Not shown: reading the defaults needs no active window.
        TfrmTVX w{testvolumes::NoVolumes()};
        const QList<QAction*>& actions = w.Actions().All();
        const ShortcutSet& set = w.Shortcuts().Current();
        // There is one command entry for each action, and entry i must carry the name of action i,
        // so the two lists have the same order.
        QCOMPARE(set.Commands.size(), size_t(actions.size()));
        // Actions missing from this table get QHash::value's default, an empty QKeySequence, so
        // every other action is expected to have no key.
        const QHash<QString, QKeySequence> defaults{{"atHelpTopics", QKeySequence(Qt::Key_F1)},
                                                    {"atUpdateDlbFlb", QKeySequence(Qt::Key_F5)},
                                                    {"atClearText", QKeySequence(Qt::Key_F8)},
                                                    {"atPreview", QKeySequence(Qt::Key_F9)},
                                                    {"atUndoMultiple", QKeySequence(Qt::CTRL | Qt::Key_Z)}};
        for (int i = 0; i < actions.size(); ++i) {
            QCOMPARE(QString::fromStdU16String(set.Commands[i].Name), actions[i]->objectName());
            QCOMPARE(actions[i]->shortcut(), defaults.value(actions[i]->objectName()));
        }
        // The key of each non-visible record, in slot order; this table has six entries, one for
        // each of the kNonVisibleSlots slots.
        const uint16_t recordKeys[] = {0x71, 0x72, 0x73, 0x75, 0x76, 0x0D};
        for (int slot = 0; slot < kNonVisibleSlots; ++slot)
            QCOMPARE(set.Records[slot].Key, recordKeys[slot]);
    }

    void onlyTheTwoKnownPairsOfActionsShareAnIdentity()
    {
        TfrmTVX w{testvolumes::NoVolumes()};
        QStringList pairs;
        const QList<QAction*>& actions = w.Actions().All();
        // Each unordered pair is tested once (j > i), and is written as "earlier=later" in action
        // order, which is the order the expected list relies on.
        for (int i = 0; i < actions.size(); ++i)
            for (int j = i + 1; j < actions.size(); ++j)
                if (ActionIdentity(actions[i]->objectName().toStdU16String()) ==
                    ActionIdentity(actions[j]->objectName().toStdU16String()))
                    pairs << actions[i]->objectName() + "=" + actions[j]->objectName();
        QCOMPARE(pairs, (QStringList{"atDelist2=atLVSType", "atUndoSingle=atClassicTTLB"}));
    }

    void storedShortcutsGoOnTheActionsAndBack()
    {
        TfrmTVX w{testvolumes::NoVolumes()};
        NrvIniFile store(u"v2013");
        // Loading empty bytes gives a store with no sections, so only the entries written below
        // are present.
        store.LoadFromBytes({});
        // atExit (623) on Ctrl+Q, atLVSType (876) on Ctrl+keypad 5.
        store.WriteInt(kShortcutSection, u"shtcnt", 2);
        // Three parallel arrays for the count of 2 written above: ids use four bytes per entry,
        // keys and sfts two bytes per entry.
        const uint8_t ids[] = {0x6F, 0x02, 0, 0, 0x6C, 0x03, 0, 0};
        const uint8_t keys[] = {'Q', 0, 0x65, 0};
        const uint8_t sfts[] = {4, 0, 4, 0};
        store.WriteBinary(kShortcutSection, u"ids", ids, sizeof ids);
        store.WriteBinary(kShortcutSection, u"keys", keys, sizeof keys);
        store.WriteBinary(kShortcutSection, u"sfts", sfts, sizeof sfts);
        // An action that has no stored entry keeps its default, which is why atPreview still has
        // F9 below.
        QVERIFY(w.Shortcuts().Load(store));
        QCOMPARE(Shortcut(w, "atExit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
        // The earlier of the pair takes the entry saved from the later one.
        QCOMPARE(Shortcut(w, "atDelist2"),
                 QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_5)));
        // The entry saved under atLVSType has moved to atDelist2, so atLVSType is left empty.
        QCOMPARE(Shortcut(w, "atLVSType"), QKeySequence());
        QCOMPARE(Shortcut(w, "atPreview"), QKeySequence(Qt::Key_F9));

        NrvIniFile saved(u"v2013");
        saved.LoadFromBytes({});
        // Save writes one entry for each action that has a key: the five defaults plus the two
        // loaded above.
        QVERIFY(w.Shortcuts().Save(saved));
        QCOMPARE(saved.ReadInt(kShortcutSection, u"shtcnt", -1),
                 7); // F1 F5 F8 F9 Ctrl+Z Ctrl+Q Ctrl+5
    }

    void applyAndRemoveAllChangeTheActions()
    {
        TfrmTVX w{testvolumes::NoVolumes()};
        ShortcutSet copy = w.Shortcuts().Current();
        // Command index 1 is the one that ends up on atExit. The expected empty ShortcutPlace
        // means the assignment reports no other place.
        QCOMPARE(AssignShortcut(copy, {ShortcutPlace::Command, 1}, kShortcutCtrl | 'W'), ShortcutPlace{});
        // Until this call the change exists only in the copy, and the actions keep their keys.
        w.Shortcuts().Apply(copy);
        QCOMPARE(Shortcut(w, "atExit"), QKeySequence(Qt::CTRL | Qt::Key_W));
        w.Shortcuts().RemoveAll();
        for (QAction* a : w.Actions().All())
            QVERIFY2(a->shortcut().isEmpty(), qPrintable(a->objectName()));
        // The defaults replace the loaded or applied keys completely, so atExit loses Ctrl+W and
        // returns to having no key.
        w.Shortcuts().SetDefaults();
        QCOMPARE(Shortcut(w, "atExit"), QKeySequence());
        QCOMPARE(Shortcut(w, "atUpdateDlbFlb"), QKeySequence(Qt::Key_F5));
    }

    void commandShortcutsRunTheirCommands()
    {
        QTemporaryDir dir;
        MakeFiles(dir, {"a.txt"});
        Window win(&dir);
        TfrmTVX& w = win.w;
        w.cbxTo()->setEditText(QStringLiteral("x"));
        // The check comes before the key press, because a disabled action would not run on F8 and
        // the test would then measure nothing.
        QVERIFY(w.action(QStringLiteral("atClearText"))->isEnabled());
        Press(w, Qt::Key_F8);
        QCOMPARE(w.cbxTo()->currentText(), QString());

        // The new file is not in the list until a refresh, so the count stays 1 until F5 is
        // pressed.
        MakeFiles(dir, {"b.txt"});
        QCOMPARE(w.CandidateList()->ItemCount(), 1);
        Press(w, Qt::Key_F5);
        QCOMPARE(w.CandidateList()->ItemCount(), 2);
    }

    void nonVisibleShortcutsMoveTheFocusAndStartTheEdit()
    {
        QTemporaryDir dir;
        MakeFiles(dir, {"a.txt", "b.txt"});
        Window win(&dir);
        TfrmTVX& w = win.w;
        w.cbxTo()->setFocus();

        Press(w, Qt::Key_F6);
        // Focus may land on the combo's line edit, not on the combo itself, so either one passes.
        QVERIFY(w.cbxFrom()->isAncestorOf(w.focusWidget()) || w.focusWidget() == w.cbxFrom());
        Press(w, Qt::Key_F7);
        QVERIFY(w.cbxTo()->isAncestorOf(w.focusWidget()) || w.focusWidget() == w.cbxTo());
        Press(w, Qt::Key_F3);
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.Navigation()->Tree()));
        Press(w, Qt::Key_F4);
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(win.list()));

        w.CandidateList()->SetChosenIndex(1);
        w.cbxFrom()->setFocus();
        // F2 edits the chosen candidate even when focus starts in the From box, and it moves focus
        // to an editor inside the list.
        Press(w, Qt::Key_F2); // from anywhere: the chosen candidate's name
        auto* edit = qobject_cast<QLineEdit*>(w.focusWidget());
        QVERIFY(edit);
        QVERIFY(win.list()->isAncestorOf(edit));
        QCOMPARE(edit->text(), QStringLiteral("b.txt"));
        // Escape cancels the edit, so nothing is renamed.
        Press(w, Qt::Key_Escape);
    }

    void changedAndRemovedNonVisibleShortcuts()
    {
        Window win;
        TfrmTVX& w = win.w;
        ShortcutSet copy = w.Shortcuts().Current();
        // The focus-from record now needs Ctrl with its key, so plain F6 must leave focus where it
        // was.
        copy.Records[kSlotFocusFrom] = {-6, 0x75, platform::kCtrlBit};
        w.Shortcuts().Apply(copy);
        win.list()->setFocus();
        Press(w, Qt::Key_F6);
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(win.list()));
        Press(w, Qt::Key_F6, Qt::ControlModifier);
        QVERIFY(w.cbxFrom()->isAncestorOf(w.focusWidget()) || w.focusWidget() == w.cbxFrom());

        // RemoveAll also clears the non-visible records: afterwards F4 no longer moves focus to
        // the list.
        w.Shortcuts().RemoveAll();
        Press(w, Qt::Key_F4);
        QVERIFY(w.focusWidget() != win.list());
    }

    void aShortcutThatRanUsesUpItsKey()
    {
        Window win;
        TfrmTVX& w = win.w;
        ShortcutSet copy = w.Shortcuts().Current();
        // The candidates record is cleared, so F4 reaches only the focus-from record.
        copy.Records[kSlotFocusCandidates] = {-4, 0, 0};
        copy.Records[kSlotFocusFrom] = {-6, 0x73, 0}; // F4, which also opens a combo's list
        w.Shortcuts().Apply(copy);
        // With an item in it, the combo has a popup list that F4 could open. The popup staying
        // hidden shows that the shortcut consumed the key.
        w.cbxFrom()->addItem(QStringLiteral("earlier text"));
        win.list()->setFocus();
        Press(w, Qt::Key_F4);
        QVERIFY(w.cbxFrom()->isAncestorOf(w.focusWidget()) || w.focusWidget() == w.cbxFrom());
        QVERIFY(!w.cbxFrom()->view()->isVisible());
    }

    void delDelistsButNotWhileANameIsEdited()
    {
        QTemporaryDir dir;
        MakeFiles(dir, {"a.txt", "b.txt", "c.txt"});
        Window win(&dir);
        TfrmTVX& w = win.w;
        TNrvFileListViewW* list = w.CandidateList();
        list->SetChosenIndex(0);
        win.list()->setFocus();
        // With the list focused, Del takes the chosen candidate out of the list; it does not
        // delete the file, as the OnDisk check at the end confirms.
        Press(w, Qt::Key_Delete);
        QCOMPARE(list->ItemCount(), 2);
        QCOMPARE(list->ItemAt(0), QStringLiteral("b.txt"));

        // The editor opens on b.txt: deleting its first character leaves ".txt". Inside the editor
        // Del edits the text and does not delist.
        Press(w, Qt::Key_F2);
        auto* edit = qobject_cast<QLineEdit*>(w.focusWidget());
        QVERIFY(edit);
        edit->setCursorPosition(0);
        Press(w, Qt::Key_Delete);
        QCOMPARE(edit->text(), QStringLiteral(".txt"));
        QCOMPARE(list->ItemCount(), 2);
        Press(w, Qt::Key_Escape);
        QCOMPARE(OnDisk(dir), (QStringList{"a.txt", "b.txt", "c.txt"}));
    }

    void resizeFrameSteps_data()
    {
        // Each row gives a starting frame, the direction, the axis and the frame expected. The
        // helper is called with a minimum size of 900x600 and a screen of 1000x800, and each step
        // is 3 pixels.
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<bool>("grow");
        QTest::addColumn<bool>("height");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("wider") << QRect(10, 20, 900, 600) << true << false << QRect(10, 20, 903, 600);
        QTest::newRow("taller") << QRect(10, 20, 900, 600) << true << true << QRect(10, 20, 900, 603);
        QTest::newRow("narrower") << QRect(10, 20, 910, 600) << false << false << QRect(10, 20, 907, 600);
        QTest::newRow("lower") << QRect(10, 20, 900, 610) << false << true << QRect(10, 20, 900, 607);
        // At 901 wide, one step down would give 898, below the minimum of 900, so the width stops
        // at 900.
        QTest::newRow("narrower stops at the minimum")
            << QRect(10, 20, 901, 600) << false << false << QRect(10, 20, 900, 600);
        QTest::newRow("at the minimum") << QRect(10, 20, 900, 600) << false << true << QRect(10, 20, 900, 600);
        // At 1003, which is the screen width of 1000 plus 3, the frame does not grow. At 1002 in
        // the next row it still grows the full step to 1005, and is then centred at (1000 - 1005)
        // / 2, truncated to -2.
        QTest::newRow("wider stops at screen + 3")
            << QRect(-1, 20, 1003, 600) << true << false << QRect(-1, 20, 1003, 600);
        QTest::newRow("wider up to screen + 3")
            << QRect(0, 20, 1002, 600) << true << false << QRect(-2, 20, 1005, 600);
        // 98 + 903 = 1001 passes the right edge at 1000, so x becomes (1000 - 903) / 2 = 48. In
        // the next row 97 + 903 = 1000 only touches the edge, so x stays.
        QTest::newRow("past the right edge: centred across")
            << QRect(98, 20, 900, 600) << true << false << QRect(48, 20, 903, 600);
        QTest::newRow("right edge reached, not passed")
            << QRect(97, 20, 900, 600) << true << false << QRect(97, 20, 903, 600);
        // 300 + 603 = 903 passes the bottom edge at 800, so y becomes (800 - 603) / 2 = 98.
        QTest::newRow("past the bottom edge: centred down")
            << QRect(10, 300, 900, 600) << true << true << QRect(10, 98, 900, 603);
    }

    void resizeFrameSteps()
    {
        QFETCH(QRect, frame);
        QFETCH(bool, grow);
        QFETCH(bool, height);
        QFETCH(QRect, expected);
        // Tests the geometry helper directly, without a window, so the rows do not depend on the
        // real screen.
        QCOMPARE(FrameAfterResizeKey(frame, QSize(900, 600), QRect(0, 0, 1000, 800), grow, height), expected);
    }

    void resizeKeysOfKeypadAndMainKeyboard()
    {
        Window win;
        TfrmTVX& w = win.w;
        // Confirms that the offscreen screen written in main is in use; the resize limits depend
        // on its size.
        QCOMPARE(w.screen()->availableGeometry().size(), kScreen);
        // Starts above the minimum size so that the narrowing keys have room to act.
        w.resize(950, 650);
        const QSize start = w.size();

        // Keypad plus and minus change the width; adding Shift changes the height instead.
        Press(w, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(w.size(), start + QSize(3, 0));
        Press(w, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier);
        QCOMPARE(w.size(), start + QSize(3, 3));
        Press(w, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(w.size(), start + QSize(0, 3));
        // The main keyboard: "=" and "+" share a key, "-" and "_" another.
        Press(w, Qt::Key_Equal, Qt::ControlModifier);
        Press(w, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.size(), start + QSize(3, 6));
        // Ctrl with "-" narrows, and Ctrl+Shift with that key ("_") makes the window lower, taking
        // the height back to +3.
        Press(w, Qt::Key_Minus, Qt::ControlModifier);
        Press(w, Qt::Key_Underscore, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.size(), start + QSize(0, 3));

        // In a text box "+" is typed, and Ctrl with plus still resizes.
        w.cbxFrom()->setFocus();
        // Without Ctrl, both the main keyboard "+" and the keypad "+" go into the From box as text
        // and do not resize.
        QTest::keyClick(w.windowHandle(), '+');
        QTest::keyClick(w.windowHandle(), '+', Qt::KeypadModifier);
        Press(w, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(w.cbxFrom()->currentText(), QStringLiteral("++"));
        QCOMPARE(w.size(), start + QSize(3, 3));
        // Undoes the widening just made, before the size is reset to the minimum below.
        Press(w, Qt::Key_Minus, Qt::ControlModifier);

        w.resize(w.minimumSize());
        // At the minimum size, narrowing and lowering must both leave the size unchanged.
        Press(w, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
        Press(w, Qt::Key_Minus, Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier);
        QCOMPARE(w.size(), w.minimumSize());
    }

    void resizeKeysDoNothingInAMaximizedWindow()
    {
        Window win;
        TfrmTVX& w = win.w;
        w.showMaximized();
        // Maximizing is asynchronous, so the test polls until the window is wider than it could be
        // unmaximized.
        QTRY_VERIFY(w.width() > 1200);
        const QSize maximized = w.size();
        Press(w, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
        Press(w, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(w.size(), maximized);
    }

    void enterInFromPreviewsAndCtrlZUndoesOutsideTextBoxes()
    {
        QTemporaryDir dir;
        MakeFiles(dir, {"photo_1.txt", "photo_2.txt"});
        Window win(&dir);
        TfrmTVX& w = win.w;
        // Records the message boxes that are shown and answers them from `answers`. The undo
        // confirmation below is answered Yes.
        renametest::AnsweringSink messages;
        w.cbxFrom()->setEditText(QStringLiteral("photo"));
        w.cbxTo()->setEditText(QStringLiteral("pic"));
        w.cbxFrom()->setFocus();
        // Return in the From box switches to the preview page; the rename runs only when the
        // button is clicked.
        Press(w, Qt::Key_Return);
        QCOMPARE(w.pcRename()->currentWidget(), w.Pages().tsPreview);
        w.Pages().btnRename->click();
        QCOMPARE(OnDisk(dir), (QStringList{"pic_1.txt", "pic_2.txt"}));
        QVERIFY(w.action(QStringLiteral("atUndoMultiple"))->isEnabled());

        // In a text box Ctrl+Z is the box's own undo.
        w.cbxTo()->setFocus();
        // The To box uses Ctrl+Z for its own undo: no confirmation is shown and the files keep
        // their new names.
        Press(w, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(messages.shown.empty());
        QCOMPARE(OnDisk(dir), (QStringList{"pic_1.txt", "pic_2.txt"}));

        win.list()->setFocus();
        messages.answers = {kIdYes};
        // Outside a text box Ctrl+Z undoes the whole rename after the confirmation is answered
        // Yes. After that there is nothing left to undo, so the action is disabled.
        Press(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(OnDisk(dir), (QStringList{"photo_1.txt", "photo_2.txt"}));
        QVERIFY(!w.action(QStringLiteral("atUndoMultiple"))->isEnabled());
    }

    void enterElsewhereIsNoPreview()
    {
        QTemporaryDir dir;
        MakeFiles(dir, {"photo_1.txt"});
        Window win(&dir);
        TfrmTVX& w = win.w;
        renametest::AnsweringSink messages;
        w.cbxFrom()->setEditText(QStringLiteral("photo"));
        w.cbxTo()->setEditText(QStringLiteral("pic"));
        w.Navigation()->Tree()->setFocus();
        // The preview record applies only in the From and To boxes, so Return with the tree
        // focused leaves the common page showing.
        Press(w, Qt::Key_Return);
        QCOMPARE(w.pcRename()->currentWidget(), w.Pages().tsCommon);

        // Moved to Ctrl+Return, the preview follows.
        ShortcutSet copy = w.Shortcuts().Current();
        // Only the modifier is changed, so the record keeps its Return key but now needs Ctrl with
        // it.
        copy.Records[kSlotPreviewFromText].ShiftState = platform::kCtrlBit;
        w.Shortcuts().Apply(copy);
        w.cbxTo()->setFocus();
        Press(w, Qt::Key_Return);
        QCOMPARE(w.pcRename()->currentWidget(), w.Pages().tsCommon);
        Press(w, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(w.pcRename()->currentWidget(), w.Pages().tsPreview);
    }

    void showNonVisibleShortcutsListsEveryRecord()
    {
        Window win;
        TfrmTVX& w = win.w;
        ShortcutSet copy = w.Shortcuts().Current();
        copy.Records[kSlotFocusTo] = {-7, 0, 0};
        copy.Records[kSlotInplaceEdit] = {-2, 0x71, platform::kCtrlBit};
        w.Shortcuts().Apply(copy);

        QString text, title;
        QFont font;
        // trigger() opens a modal dialog and blocks until it closes. The zero-delay timer runs
        // inside the dialog's event loop, reads its state and closes it, so the trigger returns.
        QTimer::singleShot(0, this, [&] {
            auto* help = qobject_cast<TfrmHelp*>(QApplication::activeModalWidget());
            QVERIFY(help);
            text = help->Text();
            title = help->windowTitle();
            font = help->findChild<QPlainTextEdit*>()->font();
            help->reject();
        });
        QAction* show = w.Menus().mnuShowNonVisShortcuts;
        QVERIFY(show->isEnabled());
        show->trigger();
        QCOMPARE(title, QStringLiteral("Show Non-visible Shortcuts"));
        // One line for each record, in this order, with "< None >" shown for a record that has no
        // key. The two changed records show their new values.
        QCOMPARE(text, QStringLiteral("\n"
                                      "[In-place  Name Edit ]    =    Ctrl+F2\n"
                                      "Set focus on [ Folder List ]    =    F3\n"
                                      "Set focus on [ Re-name Candidates List ]    =    F4\n"
                                      "Set focus on [ From : ]    =    F6\n"
                                      "Set focus on [ To : ]    =    < None >\n"
                                      "[Preview Result ] in [ From : ] / [ To : ]    =    Return"));
        QCOMPARE(font.pointSize(), 12);
        QVERIFY(font.bold());
    }
};

// A screen larger than the window, so it can grow.
int main(int argc, char** argv)
{
    // Kept alive for all of main, so the config file still exists when the platform plugin reads
    // it.
    QTemporaryDir config;
    const QString path = config.filePath(QStringLiteral("screens.json"));
    QFile file(path);
    // Without the config file the screen size the tests rely on cannot be set up, so the run
    // stops.
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(QStringLiteral(R"({"screens": [{"name": "big", "x": 0, "y": 0, "width": %1, "height": %2}]})")
                   .arg(kScreen.width())
                   .arg(kScreen.height())
                   .toUtf8());
    file.close();
    // Must be set before QApplication is constructed, because the platform plugin and its screens
    // are chosen at that point.
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toUtf8());
    QApplication app(argc, argv);
    TestShortcuts test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_shortcuts.moc"
