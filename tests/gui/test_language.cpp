// The Language menu and applying a language, through the real main window.
#include "app/action_registry.h"
#include "app/main_window.h"
#include "app/message_dialog.h"
#include "app/query_dialog.h"
#include "browse/ui/file_list_view.h"
#include "lang/string_ids.h"
#include "lang/ui/language_controller.h"
#include "support/message_recorder.h"
#include "viewers/ui/text_peek.h"
#include "viewers/ui/viewers.h"
#include "gui/support/test_volumes.h"

#include <QtTest>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

using namespace tvx;

namespace {

// A program folder with language files in it.
class ProgramFolder {
public:
    // The path ends with "/" so file names can be appended; the folder is deleted when the object
    // goes.
    QString Path() const { return dir_.path() + QLatin1Char('/'); }
    void Write(const QString& name, const QByteArray& content) const
    {
        QFile file(Path() + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Removing lets refresh and failed-read tests change the folder under a running window.
    void Remove(const QString& name) const { QFile::remove(Path() + name); }

private:
    QTemporaryDir dir_;
};

// A language file: a UTF-8 byte order mark, a "#" comment line, then "id=value" lines. A "\n"
// written as two characters inside a value separates combo items, and "|" splits a caption from
// its long hint. 10490 has two places, used for a text given one value. 3520 holds markup. The
// last two lines, one without "=" and one with an id too big for an int, must be skipped while the
// rest still applies.
const QByteArray kKorean = "\xEF\xBB\xBF# test language\n"
                           "2865=\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4\n"         // 한국어
                           "2635=\xED\x83\x80\xEB\xB8\x8C\n"                     // 타브
                           "2700=\xEB\x8F\x84\xEA\xB5\xAC\n"                     // 도구
                           "2680=Noto Sans CJK KR\n"
                           "4651=\xEB\xB0\x94\xEA\xBE\xB8\xEA\xB8\xB0(&R)\n"      // 바꾸기(&R)
                           "4305=\xEC\x9D\xBC\xEB\xB0\x98\n"                     // 일반
                           "4501=\xEB\xB2\x94\xEC\x9C\x84 :\n"                   // 범위 :
                           "4662=A\\nB\\nC\n"
                           "4675=S+N\\nN+S\n"
                           "10525=< F >\n"
                           "2610=|\xEB\x81\x9D\n"                                // |끝
                           "2335=\xEB\x81\x9D\xEB\x82\xB4\xEA\xB8\xB0(&X)\n"      // 끝내기(&X)
                           "6400=N\n6410=S\n6420=T\n6430=D\n"
                           "2215=OK!\n2235=No way\n2210=Ja\n2230=Nein\n"
                           "6122=Filter?\n6118=Too many: ko\n"
                           "18880=Kein [%s]!\n"
                           "10490=%s %s\n"
                           "2845=KO restart [%s]\n2850=KO caption\n"
                           "3520=<img src='/etc/hostname'>\n"
                           "10760=KO copy\n"
                           "this line is broken\n"
                           "99999999999=overflow\n";

// Expectations are built from the same UTF-8 bytes as the file, so they compare equal to what the
// loader decoded.
QString Korean(const char* utf8) { return QString::fromUtf8(utf8); }

QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

// Answers the next modal window with `answer` after handing it to `look`.
void WhenModal(std::function<void(QWidget*)> look, int answer)
{
    QTimer::singleShot(0, [look, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        look(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(answer);
    });
}

struct Window {
    explicit Window(const ProgramFolder& folder)
    {
        language().SetProgramFolder(folder.Path());
    }
    TLanguageController& language() { return *w.Language(); }
    QAction* Item(const QString& caption)
    {
        // Finds the first language item with this exact caption, or null if none matches.
        for (QAction* item : language().FileItems())
            if (item->text() == caption) return item;
        return nullptr;
    }
    void Click(QAction* item) { item->trigger(); }
    TfrmTVX w{testvolumes::NoVolumes()};
};

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void withoutLanguageFilesTheMenuIsHidden()
    {
        ProgramFolder folder;
        // A file without the .lng extension does not count as a language.
        folder.Write(QStringLiteral("notes.txt"), "x");
        Window win(folder);
        QVERIFY(!win.w.Menus().mnuLang->menuAction()->isVisible());
        QVERIFY(!win.w.Menus().mnuLangSeparator->isVisible());
        QVERIFY(win.language().FileItems().isEmpty());
        QVERIFY(win.w.Menus().mnuLang->actions().isEmpty());
    }

    void menuListsLanguageFilesByNameThenByTheirOwnNames()
    {
        ProgramFolder folder;
        folder.Write(QStringLiteral("korean.lng"), kKorean);
        // The extension check ignores case, so plain.LNG counts. other.lngx and a bare "lng" do
        // not.
        folder.Write(QStringLiteral("plain.LNG"), "2635=x\n");
        folder.Write(QStringLiteral("other.lngx"), kKorean);
        folder.Write(QStringLiteral("lng"), kKorean);
        Window win(folder);
        QVERIFY(win.w.Menus().mnuLang->menuAction()->isVisible());
        QCOMPARE(win.language().LanguageFiles(), (QStringList{QStringLiteral("korean.lng"), QStringLiteral("plain.LNG")}));
        QVERIFY(win.Item(QStringLiteral("Korean")));
        // Before the menu opens, items are captioned from the file name with a capital initial:
        // korean.lng becomes "Korean".
        QVERIFY(win.Item(QStringLiteral("Plain")));
        QVERIFY(win.language().InnateItem()->isChecked());
        QCOMPARE(win.language().InnateItem()->text(), QStringLiteral("Innate (English)"));
        QCOMPARE(win.language().RefreshItem()->text(), QStringLiteral("Refresh Language List"));

        // Opening the menu makes each item read its file's 2865 value and use it as the caption.
        Q_EMIT win.w.Menus().mnuLang->aboutToShow();
        QVERIFY(win.Item(Korean("\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4")));
        QVERIFY(win.Item(QStringLiteral("Plain"))); // no 2865: the file name stays
    }

    void choosingALanguageTranslatesTheMainWindow()
    {
        ProgramFolder folder;
        folder.Write(QStringLiteral("korean.lng"), kKorean);
        Window win(folder);
        TfrmTVX& w = win.w;
        w.PageControl().SetInitializing(false);
        // The menu is built before the change, so it must be retranslated in place: its first
        // action takes 10760.
        QMenu* peekMenu = w.Viewers().Peek().PreparedMenu(); // made before the change
        win.Click(win.Item(QStringLiteral("Korean")));

        QVERIFY(win.Item(QStringLiteral("Korean"))->isChecked());
        QCOMPARE(peekMenu->actions()[0]->text(), QStringLiteral("KO copy"));
        QVERIFY(!win.language().InnateItem()->isChecked());
        QCOMPARE(win.language().LanguagePath(), folder.Path() + QStringLiteral("korean.lng"));
        QCOMPARE(win.language().ChosenLanguage(), QStringLiteral("korean.lng"));
        QCOMPARE(w.action(QStringLiteral("atRename"))->text(), Korean("\xEB\xB0\x94\xEA\xBE\xB8\xEA\xB8\xB0(&R)"));
        // An id absent from the file leaves the innate text.
        QCOMPARE(w.action(QStringLiteral("atClearText"))->text(), QStringLiteral("Clear Text")); // not in the file
        QCOMPARE(w.pcRename()->tabText(kPageCommon), Korean("\xEC\x9D\xBC\xEB\xB0\x98"));
        QCOMPARE(w.Pages().lblScope->text(), Korean("\xEB\xB2\x94\xEC\x9C\x84 :"));
        // The value "A\nB\nC" of 4662 becomes three combo items.
        QCOMPARE(Items(w.cbxScope()), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
        QCOMPARE(Items(w.Pages().cbxPreSuf), (QStringList{QStringLiteral("S+N"), QStringLiteral("N+S")}));
        // The title is built from 2635 followed by " v" and the version, and ends with " - " and
        // the value of 2700.
        QVERIFY(w.windowTitle().startsWith(Korean("\xED\x83\x80\xEB\xB8\x8C v")));
        QVERIFY(w.windowTitle().endsWith(Korean(" - \xEB\x8F\x84\xEA\xB5\xAC")));
        QCOMPARE(w.Pages().lblMode->text(), QStringLiteral("< F >"));
        // 2680 names the font family the window switches to.
        QCOMPARE(w.font().family(), QStringLiteral("Noto Sans CJK KR"));
        // The hint: translated caption as the tool tip, translated long part in the status bar.
        QAction* exit = w.action(QStringLiteral("atExit"));
        // The tool tip is the translated caption without its "&", so "(&X)" shows as "(X)". The
        // status tip is the part of 2610 after "|".
        QCOMPARE(exit->toolTip(), Korean("\xEB\x81\x9D\xEB\x82\xB4\xEA\xB8\xB0(X)"));
        QCOMPARE(exit->statusTip(), Korean("\xEB\x81\x9D"));
        // A missing hint id keeps the innate long part under the translated caption.
        QCOMPARE(w.action(QStringLiteral("atRename"))->statusTip(), QStringLiteral("Rename the checked items of the preview."));
        // The candidate list's columns follow the Sort By commands.
        QCOMPARE(w.CandidateList()->Model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("N"));
        // Markup in a translation is shown as text, never loaded.
        QCOMPARE(w.action(QStringLiteral("atSetFont"))->text(), QStringLiteral("<img src='/etc/hostname'>"));
        // Markup from a translation is not interpreted, so the tool tip carries no image tag.
        QVERIFY(!w.action(QStringLiteral("atSetFont"))->toolTip().contains(QStringLiteral("<img")));
    }

    void messagesShowTheLanguagesTextsAndButtons()
    {
        ProgramFolder folder;
        folder.Write(QStringLiteral("korean.lng"), kKorean);
        Window win(folder);
        win.Click(win.Item(QStringLiteral("Korean")));
        // Messages go to the window's real sink, so they appear as real dialogs that WhenModal can
        // read.
        ScopedMessageSink real(&win.w.MessageSinkForWindow());

        struct Seen {
            QString caption, text, yes, no;
        } seen;
        auto record = [&seen](QWidget* modal) {
            auto* dialog = qobject_cast<TfrmMessage*>(modal);
            QVERIFY(dialog);
            seen = {dialog->windowTitle(), dialog->lblMessage()->text(), dialog->btnYesOk()->text(),
                    dialog->btnNo()->text()};
        };
        // 6122 and 6118 replace the innate caption and text. The Yes/No buttons take 2210 and
        // 2230.
        WhenModal(record, kIdNo);
        QCOMPARE(win.w.ShowMsgLoc(QStringLiteral("Error applying filters: Too many extensions!"),
                                  QStringLiteral("Change Filter"), 6122, 6118, 3, kMbYesNo),
                 int(kIdNo));
        QCOMPARE(seen.caption, QStringLiteral("Filter?"));
        QCOMPARE(seen.text, QStringLiteral("Too many: ko"));
        QCOMPARE(seen.yes, QStringLiteral("Ja"));
        QCOMPARE(seen.no, QStringLiteral("Nein"));

        // A text with a place: the translation is filled with the same value...
        Message m;
        // 18880 has one %s and one value is given, so the translation is filled: "Kein [/x]!".
        m.text = u"Cannot change directory to [/x]";
        m.textId = 18880;
        m.textArgs = {u"/x"};
        WhenModal(record, kIdOk);
        ShowMessage(m);
        QCOMPARE(seen.text, QStringLiteral("Kein [/x]!"));
        // ...and one whose places do not fit keeps the innate text.
        m.text = u"Reached the root [/]." ;
        m.textId = 10490;
        m.textArgs = {u"/"};
        WhenModal(record, kIdOk);
        ShowMessage(m);
        QCOMPARE(seen.text, QStringLiteral("Reached the root [/]."));
    }

    void theInputDialogTakesTheLanguagesButtons()
    {
        ProgramFolder folder;
        folder.Write(QStringLiteral("korean.lng"), kKorean);
        Window win(folder);
        win.Click(win.Item(QStringLiteral("Korean")));
        QString ok, cancel;
        WhenModal([&](QWidget* modal) {
            auto* query = qobject_cast<TfrmMyQuery*>(modal);
            QVERIFY(query);
            ok = query->btnOk()->text();
            cancel = query->btnCancel()->text();
        }, QDialog::Rejected);
        QString value;
        // The query's buttons take 2215 and 2235.
        win.w.AskText(QStringLiteral("c"), QStringLiteral("l"), value);
        QCOMPARE(ok, QStringLiteral("OK!"));
        QCOMPARE(cancel, QStringLiteral("No way"));
    }

    void backToInnateAsksForARestartAndKeepsTheTranslation()
    {
        ProgramFolder folder;
        folder.Write(QStringLiteral("korean.lng"), kKorean);
        Window win(folder);
        win.Click(win.Item(QStringLiteral("Korean")));
        MessageRecorder messages;
        // Going back to innate cannot undo translations in place. A restart notice is shown: 2845
        // with the program name from 2635 in its %s, then the innate explanation, under caption
        // 2850.
        win.Click(win.language().InnateItem());

        QCOMPARE(messages.shown.size(), size_t(1));
        const QString text = QString::fromStdU16String(messages.shown[0].text);
        QCOMPARE(text, Korean("KO restart [\xED\x83\x80\xEB\xB8\x8C]\n\nThe innate language interface won't be "
                              "applied until [\xED\x83\x80\xEB\xB8\x8C] is re-started."));
        QCOMPARE(QString::fromStdU16String(messages.shown[0].caption), QStringLiteral("KO caption"));
        QVERIFY(win.language().InnateItem()->isChecked());
        // The choice and path are cleared and the title goes back to the innate program name, but
        // the action captions keep the translation until a restart.
        QVERIFY(win.language().LanguagePath().isEmpty());
        QVERIFY(win.w.windowTitle().startsWith(QStringLiteral("Tavrenix v")));
        QCOMPARE(win.w.action(QStringLiteral("atRename"))->text(), Korean("\xEB\xB0\x94\xEA\xBE\xB8\xEA\xB8\xB0(&R)"));

        // The innate item, already checked, does nothing.
        win.Click(win.language().InnateItem());
        QCOMPARE(messages.shown.size(), size_t(1));
        QVERIFY(win.language().InnateItem()->isChecked());
    }

    void aLanguageThatCannotBeReadKeepsThePreviousOne_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::newRow("removed") << QByteArray("removed");
        QTest::newRow("folder") << QByteArray("folder");
        QTest::newRow("gigantic") << QByteArray("gigantic");
    }
    void aLanguageThatCannotBeReadKeepsThePreviousOne()
    {
        QFETCH(QByteArray, kind);
        ProgramFolder folder;
        folder.Write(QStringLiteral("korean.lng"), kKorean);
        folder.Write(QStringLiteral("zulu.lng"), "2651=x\n");
        Window win(folder);
        win.Click(win.Item(QStringLiteral("Korean")));
        const QString renameCaption = win.w.action(QStringLiteral("atRename"))->text();

        folder.Remove(QStringLiteral("zulu.lng"));
        // The "folder" row puts a directory where the file was, so the item stays but cannot be
        // read.
        if (kind == "folder") QVERIFY(QDir(folder.Path()).mkdir(QStringLiteral("zulu.lng")));
        if (kind == "gigantic") {
            QFile big(folder.Path() + QStringLiteral("zulu.lng"));
            QVERIFY(big.open(QIODevice::WriteOnly));
            // 40 × 1024 × 1024 = 41943040 bytes. The test expects this file to be refused and the
            // language to stay unchanged.
            QVERIFY(big.resize(40 * 1024 * 1024)); // sparse: quick to make
        }
        MessageRecorder messages;
        win.Click(win.Item(QStringLiteral("Zulu")));
        QVERIFY(win.Item(QStringLiteral("Korean"))->isChecked());
        QVERIFY(!win.Item(QStringLiteral("Zulu"))->isChecked());
        QCOMPARE(win.language().LanguagePath(), folder.Path() + QStringLiteral("korean.lng"));
        QCOMPARE(win.w.action(QStringLiteral("atRename"))->text(), renameCaption);
        // A failed read shows no message and keeps Korean checked and applied.
        QVERIFY(messages.shown.empty());
    }

    void damagedAndBinaryFilesApplyWhatTheyHold()
    {
        ProgramFolder folder;
        QByteArray binary;
        // 131 is odd, so (i × 131) & 0xFF runs through all 256 byte values, NUL and newline
        // included. The "4651=still read" line after the noise must still be read.
        for (int i = 0; i < 100000; ++i) binary += char((i * 131) & 0xFF);
        folder.Write(QStringLiteral("binary.lng"), binary + "\n4651=still read\n\xFF\xFE=");
        folder.Write(QStringLiteral("empty.lng"), "");
        Window win(folder);
        win.Click(win.Item(QStringLiteral("Empty")));
        QVERIFY(win.Item(QStringLiteral("Empty"))->isChecked());
        // An empty file applies nothing but still becomes the checked choice, so the innate
        // caption remains.
        QCOMPARE(win.w.action(QStringLiteral("atRename"))->text(), QStringLiteral("&Rename Now"));
        win.Click(win.Item(QStringLiteral("Binary")));
        QVERIFY(win.Item(QStringLiteral("Binary"))->isChecked());
        QCOMPARE(win.w.action(QStringLiteral("atRename"))->text(), QStringLiteral("still read"));
    }

    void refreshFollowsFilesAddedAndRemoved()
    {
        ProgramFolder folder;
        folder.Write(QStringLiteral("korean.lng"), kKorean);
        folder.Write(QStringLiteral("zulu.lng"), "2865=Zulu\n");
        Window win(folder);
        win.Click(win.Item(QStringLiteral("Zulu")));

        folder.Write(QStringLiteral("japanese.lng"), "2865=Nihongo\n");
        win.Click(win.language().RefreshItem());
        QCOMPARE(win.language().FileItems().size(), 3);
        QVERIFY(win.Item(QStringLiteral("Japanese")));
        // The choice follows its file, not its place in the list.
        QVERIFY(win.Item(QStringLiteral("Zulu"))->isChecked());

        folder.Remove(QStringLiteral("zulu.lng"));
        win.Click(win.language().RefreshItem());
        QCOMPARE(win.language().FileItems().size(), 2);
        // Removing the chosen file and refreshing falls back to the innate item.
        QVERIFY(win.language().InnateItem()->isChecked());

        folder.Remove(QStringLiteral("korean.lng"));
        folder.Remove(QStringLiteral("japanese.lng"));
        win.Click(win.language().RefreshItem());
        // With no language files left, refresh hides the menu again.
        QVERIFY(!win.w.Menus().mnuLang->menuAction()->isVisible());
    }

    void theSettingChoosesALanguageByItsName()
    {
        ProgramFolder folder;
        folder.Write(QStringLiteral("korean.lng"), kKorean);
        Window win(folder);
        QVERIFY(!win.language().ChooseLanguage(QStringLiteral("swedish.lng")));
        // Names match ignoring case, and ChosenLanguage reports the file's real name.
        QVERIFY(win.language().ChooseLanguage(QStringLiteral("KOREAN.lng")));
        QCOMPARE(win.language().ChosenLanguage(), QStringLiteral("korean.lng"));
    }

    void settingsDialogKindTranslatesByTags()
    {
        ProgramFolder folder;
        folder.Write(QStringLiteral("korean.lng"), kKorean + "2365=Einstellungen\n2970=Allgemein\n5350=Gruppe\n"
                                                              "5301=Beschriftung\n5302=Ankreuzen\n5303=A\\nB\n5304=Knopf\n");
        Window win(folder);
        win.Click(win.Item(QStringLiteral("Korean")));

        QDialog dialog;
        auto* pages = new QTabWidget(&dialog);
        auto* general = new QWidget;
        // A widget's "tag" property holds the id of its text. A tab page's tag sets its tab text.
        general->setProperty("tag", 2970);
        pages->addTab(general, QStringLiteral("General"));
        auto* group = new QGroupBox(QStringLiteral("Assign"), general);
        group->setProperty("tag", 5350);
        auto* label = new QLabel(QStringLiteral("Label"), general);
        label->setProperty("tag", 5301);
        auto* check = new QCheckBox(QStringLiteral("Check"), general);
        check->setProperty("tag", 5302);
        auto* combo = new QComboBox(general);
        combo->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
        combo->setCurrentIndex(1);
        combo->setProperty("tag", 5303);
        auto* button = new QPushButton(QStringLiteral("Button"), &dialog);
        button->setProperty("tag", 5304);
        auto* untagged = new QLabel(QStringLiteral("keep"), &dialog);
        // Ids below the first translated id are never looked up, so "keep" stays.
        untagged->setProperty("tag", 2000); // below the first translated id
        auto* missing = new QLabel(QStringLiteral("missing"), &dialog);
        // 5399 is not in the file, so the text is unchanged.
        missing->setProperty("tag", 5399);

        QVERIFY(win.language().ApplyLanguage(&dialog, FormKind::SettingsDialog));
        // A settings dialog is titled with 2365, " - " and the program name from 2635.
        QCOMPARE(dialog.windowTitle(), Korean("Einstellungen - \xED\x83\x80\xEB\xB8\x8C"));
        QCOMPARE(pages->tabText(0), QStringLiteral("Allgemein"));
        QCOMPARE(group->title(), QStringLiteral("Gruppe"));
        QCOMPARE(label->text(), QStringLiteral("Beschriftung"));
        QCOMPARE(check->text(), QStringLiteral("Ankreuzen"));
        // The combo takes the two items of "A\nB" in place of its three, and its current index 1
        // is kept.
        QCOMPARE(Items(combo), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(button->text(), QStringLiteral("Knopf"));
        QCOMPARE(untagged->text(), QStringLiteral("keep"));
        QCOMPARE(missing->text(), QStringLiteral("missing"));
    }

    void qtsOwnTextsFollowTheLanguage()
    {
        ProgramFolder folder;
        folder.Write(QStringLiteral("korean.lng"), kKorean);
        Window win(folder);
        // The same Qt string is read before and after the change, so a translator installed for
        // Qt's own texts would show.
        const QString before = QCoreApplication::translate("QPlatformTheme", "Cancel");
        win.Click(win.Item(QStringLiteral("Korean")));
        const QString after = QCoreApplication::translate("QPlatformTheme", "Cancel");
        QCOMPARE(before, QStringLiteral("Cancel"));
        QVERIFY2(after != before, qPrintable(after));
    }

    void componentCaptionsAreTheTablesInnateTexts()
    {
        // The template lists the innate texts of the table: the window must show the same.
        TfrmTVX w{testvolumes::NoVolumes()};
        int compared = 0;
        for (const TagRow& row : MainWindowTags()) {
            // Every child with the tag row's name is compared, so one row can check several
            // components.
            for (QObject* component : w.findChildren<QObject*>(QString::fromLatin1(row.name))) {
                QString shown;
                if (auto* action = qobject_cast<QAction*>(component)) shown = action->text();
                else if (auto* label = qobject_cast<QLabel*>(component)) shown = label->text();
                else if (auto* button = qobject_cast<QAbstractButton*>(component)) shown = button->text();
                else if (auto* group = qobject_cast<QGroupBox*>(component)) shown = group->title();
                else if (auto* combo = qobject_cast<QComboBox*>(component)) {
                    // These two combos change their items per page and are checked against the
                    // common lists below.
                    if (combo == w.cbxScope() || combo == w.cbxRange()) continue; // lists per page
                    shown = Items(combo).join(QLatin1Char('\n'));
                } else if (auto* menu = qobject_cast<QMenu*>(component)) shown = menu->title();
                else if (auto* page = qobject_cast<QWidget*>(component)) shown = w.pcRename()->tabText(w.pcRename()->indexOf(page));
                QCOMPARE(shown, InnateText(row.id));
                ++compared;
            }
        }
        // The floor catches names that stop matching, which would make the loop compare nothing
        // and pass.
        QVERIFY(compared >= 60);
        QCOMPARE(w.PageControl().ScopeItemsCommon().join(QLatin1Char('\n')), InnateText(4662));
        // The scope list is checked against 4662 and the range list against 4673, each joined with
        // newlines as in the file.
        QCOMPARE(w.PageControl().RangeItemsCommon().join(QLatin1Char('\n')), InnateText(4673));
    }
};

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
