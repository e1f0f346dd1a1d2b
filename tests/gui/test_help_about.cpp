// Help Topics, the localization guide, the About box and Credits through the main window.
#include "app/about_box.h"
#include "app/main_window.h"
#include "lang/ui/help_window.h"
#include "lang/ui/language_controller.h"
#include "support/message_recorder.h"
#include "gui/support/test_volumes.h"

#include <QtTest>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

using namespace tvx;

namespace {

// Stands in for the program folder. Path ends with "/" so file names can be appended, and the
// folder is deleted when the object goes.
class ProgramFolder {
public:
    QString Path() const { return dir_.path() + QLatin1Char('/'); }
    void Write(const QString& name, const QByteArray& content) const
    {
        QFile file(Path() + name);
        // If opening fails, the failure is recorded and nothing is written.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private:
    QTemporaryDir dir_;
};

// The title becomes the help window's title. There is one h1 and one h2 with id "far". The 200
// filler paragraphs push that heading well below the first screen, so jumping to it moves the
// scroll bar. One link points inside the page and one to a local file.
QByteArray HelpPage(const QByteArray& title)
{
    QByteArray page = "<html><head><title>" + title + "</title></head><body><h1>Top</h1>"
                      "<p><a href='#far'>jump</a> <a href='file:///etc/hostname'>outside</a></p>";
    for (int i = 0; i < 200; ++i) page += "<p>filler line</p>";
    return page + "<h2 id='far'>Far heading</h2><p>end</p></body></html>";
}

struct Window {
    // The program folder must be set before anything looks for language or help files. The window
    // itself is built earlier by its member initializer.
    explicit Window(const ProgramFolder& folder) { w.Language()->SetProgramFolder(folder.Path()); }
    void Choose(const QString& caption)
    {
        // Every language item with this caption is triggered; a caption that matches nothing does
        // nothing.
        for (QAction* item : w.Language()->FileItems())
            if (item->text() == caption) item->trigger();
    }
    // This stays null until Help Topics has opened the window.
    TfrmHelp* Help() const { return w.findChild<TfrmHelp*>(QStringLiteral("helpTopics")); }
    void HelpTopics() { w.action(QStringLiteral("atHelpTopics"))->trigger(); }
    TfrmTVX w{testvolumes::NoVolumes()};
};

} // namespace

class TestHelpAbout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void helpWithoutAnyHelpFileSaysSo()
    {
        ProgramFolder folder;
        Window win(folder);
        MessageRecorder messages;
        // With the innate language the help file sought is tvx_USA.html in the program folder.
        win.HelpTopics();
        QCOMPARE(messages.shown.size(), size_t(1));
        QCOMPARE(QString::fromStdU16String(messages.shown[0].caption), QStringLiteral("Help Topics"));
        QCOMPARE(QString::fromStdU16String(messages.shown[0].text),
                 QStringLiteral("The application help file was not found:\n\n[") + folder.Path() +
                     QStringLiteral("tvx_USA.html]"));
        // The missing file produces only the message; no help window is created.
        QVERIFY(!win.Help());
    }

    void helpShowsThePageWithItsHeadingsAsContents()
    {
        ProgramFolder folder;
        folder.Write(QStringLiteral("tvx_USA.html"), HelpPage("English help"));
        Window win(folder);
        win.w.show();
        win.HelpTopics();
        TfrmHelp* help = win.Help();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("English help"));
        // One contents entry per heading: the h1 and the h2. The h2 entry is indented by two
        // spaces.
        QCOMPARE(help->Contents()->count(), 2);
        QCOMPARE(help->Contents()->item(1)->text(), QStringLiteral("  Far heading"));

        QScrollBar* bar = help->Browser()->verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        // Picking the second contents row scrolls to its heading. Resetting to 0 and clicking the
        // in-page link must scroll again.
        help->Contents()->setCurrentRow(1);
        QVERIFY(bar->value() > 0);
        bar->setValue(0);
        Q_EMIT help->Browser()->anchorClicked(QUrl(QStringLiteral("#far")));
        QVERIFY(bar->value() > 0);
        // A link out of the page leads nowhere.
        const QString before = help->Browser()->toPlainText();
        // The text is compared before and after, so any loading of the outside file would show.
        Q_EMIT help->Browser()->anchorClicked(QUrl(QStringLiteral("file:///etc/hostname")));
        QCOMPARE(help->Browser()->toPlainText(), before);

        QTest::keyClick(help, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
    }

    void aLanguageWithoutItsHelpOffersTheEnglishOne_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(kIdYes);
        QTest::newRow("no") << int(kIdNo);
    }
    void aLanguageWithoutItsHelpOffersTheEnglishOne()
    {
        QFETCH(int, answer);
        ProgramFolder folder;
        // The language file only translates 2395, which becomes the caption of the question.
        folder.Write(QStringLiteral("korean.lng"), "2395=Hilfe\n");
        folder.Write(QStringLiteral("tvx_USA.html"), HelpPage("English help"));
        Window win(folder);
        win.Choose(QStringLiteral("Korean"));
        // The recorder returns the row's answer to the yes/no question.
        MessageRecorder messages(answer);
        win.HelpTopics();
        QCOMPARE(messages.shown.size(), size_t(1));
        QCOMPARE(messages.shown[0].buttons, int(kMbYesNo));
        QCOMPARE(QString::fromStdU16String(messages.shown[0].caption), QStringLiteral("Hilfe"));
        // The chosen file korean.lng makes the help sought korean.html. It is missing, so the
        // English file is offered.
        QVERIFY(QString::fromStdU16String(messages.shown[0].text).contains(folder.Path() + QStringLiteral("korean.html")));
        // The English help opens only on yes.
        QCOMPARE(win.Help() != nullptr, answer == kIdYes);
        if (answer == kIdYes) QCOMPARE(win.Help()->windowTitle(), QStringLiteral("English help"));
    }

    void aLanguageOpensItsOwnHelp()
    {
        ProgramFolder folder;
        // 2865 is the language's own name; a file with only that still counts as a language.
        folder.Write(QStringLiteral("korean.lng"), "2865=K\n");
        folder.Write(QStringLiteral("korean.html"), HelpPage("Korean help"));
        Window win(folder);
        win.Choose(QStringLiteral("Korean"));
        MessageRecorder messages;
        win.HelpTopics();
        // When the language's own help exists, nothing is asked.
        QVERIFY(messages.shown.empty());
        QCOMPARE(win.Help()->windowTitle(), QStringLiteral("Korean help"));
    }

    void theGuideShowsInTheWindowsFontAndCloses()
    {
        ProgramFolder folder;
        Window win(folder);
        QFont font = win.w.font();
        // A family unlike the default is set, so the guide's font can be seen to come from the
        // window.
        font.setFamily(QStringLiteral("DejaVu Serif"));
        win.w.setFont(font);
        QString text, family;
        bool closed = false;
        // The guide is modal and trigger blocks until it closes. This runs inside that modal loop,
        // reads the guide and closes it with Escape, which lets trigger return.
        QTimer::singleShot(0, [&] {
            auto* guide = qobject_cast<TfrmHelp*>(QApplication::activeModalWidget());
            QVERIFY(guide);
            text = guide->Text();
            family = guide->font().family();
            QTest::keyClick(guide, Qt::Key_Escape);
            closed = !guide->isVisible();
        });
        win.w.action(QStringLiteral("atLocalize"))->trigger();
        QVERIFY(text.contains(QStringLiteral("tvx_template.txt")));
        QVERIFY(text.contains(QStringLiteral("IDS_FONT_CHARSET")));
        QCOMPARE(family, QStringLiteral("DejaVu Serif"));
        QVERIFY(closed);
    }

    void creditsNameTheTranslators()
    {
        ProgramFolder folder;
        Window empty(folder);
        // With no language files the credits show a placeholder line.
        QVERIFY(CreditsText(empty.w).contains(QStringLiteral("Language Translators: \nto be listed here...\n")));

        // korean has a name (2865) and a translator (2630). nameless has a translator but no name.
        // zulu has a name but no translator.
        folder.Write(QStringLiteral("korean.lng"), "2865=Hangugeo\n2630=Kim\n");
        folder.Write(QStringLiteral("nameless.lng"), "2630=Nobody\n");
        folder.Write(QStringLiteral("zulu.lng"), "2865=isiZulu\n");
        Window win(folder);
        MessageRecorder messages;
        win.w.action(QStringLiteral("atCredits"))->trigger();
        QCOMPARE(messages.shown.size(), size_t(1));
        const QString text = QString::fromStdU16String(messages.shown[0].text);
        // The named languages are listed as "name <-- translator", with "?" for a missing
        // translator. The file without 2865 is left out, so its translator never appears.
        QVERIFY2(text.contains(QStringLiteral("Language Translators:\n- Hangugeo <-- Kim\n- isiZulu <-- ?\n")),
                 qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Nobody")));
        QVERIFY(text.contains(QStringLiteral("- Qt 6")));
        QCOMPARE(QString::fromStdU16String(messages.shown[0].caption), QStringLiteral("Credits"));
        // The recorded message also carries the height the credits box asks for.
        QCOMPARE(messages.shown[0].height, 360);
    }

    void aboutShowsTheVersionOrSaysItFailed()
    {
        ProgramFolder folder;
        Window win(folder);
        TfrmAbout box(&win.w);
        const QImage picture = box.img()->pixmap().toImage();
        QVERIFY(!picture.isNull());
        // The centre pixel must not be fully transparent, so an image was actually drawn.
        QVERIFY(picture.pixelColor(picture.width() / 2, picture.height() / 2).alpha() > 0); // drawn, not blank
        // The four numbers are joined with dots, and the three labels read as one line.
        box.ShowVersion(std::array<uint16_t, 4>{1, 2, 3, 4});
        QCOMPARE(box.lblVersion()->text() + box.lblVer()->text() + box.lblUnicode()->text(),
                 QStringLiteral("Version 1.2.3.4 - 64 bit, Unicode"));
        // With no version, the version label and link are hidden and the failure text is shown in
        // red.
        box.ShowVersion(std::nullopt);
        QVERIFY(box.lblVersion()->isHidden());
        QCOMPARE(box.lblVer()->text(), QStringLiteral("< Version Retrieval Failed >"));
        QVERIFY(box.lblVer()->styleSheet().contains(QStringLiteral("#cd0000")));
        QVERIFY(box.lblUrl()->isHidden());
    }

    void aboutTakesTheLanguageAndClosesOnClickOrEscape()
    {
        ProgramFolder folder;
        folder.Write(QStringLiteral("korean.lng"),
                     "2855=Fassung \n2860=Beschreibung\n10505= - %d Bit, Unicode-Ausgabe des Programms\n");
        Window win(folder);
        win.Choose(QStringLiteral("Korean"));
        QString version, details;
        bool rowFits = false;
        // Runs inside the About box's modal loop, which the trigger below starts.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<TfrmAbout*>(QApplication::activeModalWidget());
            QVERIFY(box);
            version = box->lblVersion()->text();
            details = box->lblDetails()->text();
            // A long version row takes a smaller font instead of being cut.
            QWidget* panel = box->lblVer()->parentWidget();
            // The label's current font is measured against the panel's content width, so a long
            // translated row passes only if its font was reduced.
            rowFits = box->VersionRowWidth(box->lblVer()->font()) <= panel->contentsRect().width();
            // A click on the details label must close the box, or the trigger would not return.
            QTest::mouseClick(box->lblDetails(), Qt::LeftButton);
        });
        win.w.Menus().mnuAbout->trigger();
        QCOMPARE(version, QStringLiteral("Fassung "));
        QCOMPARE(details, QStringLiteral("Beschreibung"));
        QVERIFY(rowFits);

        bool escaped = false;
        // The box is opened a second time to check that Escape closes it too.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QTest::keyClick(box, Qt::Key_Escape);
            escaped = !box->isVisible();
        });
        win.w.Menus().mnuAbout->trigger();
        QVERIFY(escaped);
    }
};

QTEST_MAIN(TestHelpAbout)
#include "test_help_about.moc"
