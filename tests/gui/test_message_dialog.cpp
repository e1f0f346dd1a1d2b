/*
 * Tests the message dialog and the text prompt: caption stop trimming, label or memo by length and
 * line feeds, which buttons show and the numbers they answer, the case that uses the system
 * QMessageBox, position reuse through MessageDialogState, translated button texts and TextAsker.
 * Each dialog call blocks in a modal loop, so WhenModal queues the inspection and answer before
 * the call.
 */
#include "app/message_dialog.h"
#include "app/query_dialog.h"

#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

using namespace tvx;

namespace {

// Runs `act` on the modal window once it is up.
void WhenModal(std::function<void(QWidget*)> act)
{
    // A zero-delay timer fires only once an event loop runs, here the dialog's modal loop, so
    // activeModalWidget is the dialog; a failing QVERIFY returns only from this lambda.
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        act(modal);
    });
}

void PressEscape(QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); }

// Only a stay-on-top request uses the program's own dialog, which these tests inspect by object
// name.
MessageRequest OwnDialogRequest(const QString& text, int buttons)
{
    MessageRequest r;
    r.text = text;
    r.caption = QStringLiteral("Caption.");
    r.stayOnTop = true; // staying on top needs the program's own dialog
    r.buttons = buttons;
    return r;
}

// Returns length x's with a line feed at each odd index 1, 3, 5…; 2 feeds and length 5 give
// "x\nx\nx". length must be at least 2 × lineFeeds or the index runs past the end.
QString TextWithLineFeeds(int lineFeeds, int length)
{
    QString text(length, QLatin1Char('x'));
    for (int i = 0; i < lineFeeds; ++i) text[i * 2 + 1] = QLatin1Char('\n');
    return text;
}

} // namespace

class TestMessageDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Trailing stops, ASCII and full-width, are stripped repeatedly; a caption made only of
    // periods keeps one, and inner periods and other marks stay.
    void captionLosesTrailingStops_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("period") << "Delete." << "Delete";
        QTest::newRow("several marks") << "Delete.,\u3002\uFF0C\u3001\u30FB\uFF0E" << "Delete";
        QTest::newRow("single period stays") << "." << ".";
        QTest::newRow("only periods keep the first") << "..." << ".";
        QTest::newRow("inner period stays") << "a.b" << "a.b";
        QTest::newRow("other marks stay") << "Done!" << "Done!";
        QTest::newRow("empty") << "" << "";
    }

    void captionLosesTrailingStops()
    {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QCOMPARE(TrimCaptionEnd(caption), shown);
    }

    // 450 characters with 8 line feeds stay in the label; one more character or one more line feed
    // moves the text to the memo.
    void longTextsGoIntoTheMemo_data()
    {
        QTest::addColumn<int>("lineFeeds");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("memo");
        QTest::newRow("450 characters, 8 line feeds") << 8 << 450 << false;
        QTest::newRow("451 characters") << 0 << 451 << true;
        // Nine feeds need indexes up to 17, which fit in 20 characters.
        QTest::newRow("9 line feeds") << 9 << 20 << true;
        QTest::newRow("short") << 0 << 5 << false;
    }

    void longTextsGoIntoTheMemo()
    {
        QFETCH(int, lineFeeds);
        QFETCH(int, length);
        QFETCH(bool, memo);
        const QString text = TextWithLineFeeds(lineFeeds, length);
        QCOMPARE(ShowsInMemo(text), memo);

        MessageDialogState state;
        bool labelShown = false, memoShown = false;
        QString title;
        WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<TfrmMessage*>(modal);
            QVERIFY(dialog);
            labelShown = dialog->lblMessage()->isVisible();
            memoShown = dialog->memMessage()->isVisible();
            title = dialog->windowTitle();
            PressEscape(dialog);
        });
        MessageDialog(nullptr, OwnDialogRequest(text, kMbOk), state);
        QCOMPARE(memoShown, memo);
        QCOMPARE(labelShown, !memo);
        // The title shows the request caption with its trailing period trimmed.
        QCOMPARE(title, QStringLiteral("Caption"));
    }

    // Escape answers kIdCancel whichever set is shown, even without a Cancel button; rows list the
    // object names of the buttons that must be visible.
    void escapeAnswersCancel_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("OK") << int(kMbOk) << QStringList{"btnYesOk"};
        QTest::newRow("Yes/No") << int(kMbYesNo) << QStringList{"btnYesOk", "btnNo"};
        QTest::newRow("Yes/No/Cancel") << int(kMbYesNoCancel) << QStringList{"btnYesOk", "btnNo", "btnCancel"};
    }

    void escapeAnswersCancel()
    {
        QFETCH(int, buttons);
        QFETCH(QStringList, shown);
        MessageDialogState state;
        QStringList visible;
        WhenModal([&](QWidget* modal) {
            for (auto* b : modal->findChildren<QPushButton*>())
                if (b->isVisible()) visible << b->objectName();
            PressEscape(modal);
        });
        QCOMPARE(MessageDialog(nullptr, OwnDialogRequest(QStringLiteral("Sure?"), buttons), state), int(kIdCancel));
        // findChildren gives no fixed order, so both lists are sorted before comparing.
        visible.sort();
        shown.sort();
        QCOMPARE(visible, shown);
    }

    // Pressing a named button returns kIdOk, kIdYes or kIdNo; btnYesOk reads "&OK" or "&Yes" by
    // button set.
    void buttonsAnswerWithPlatformNumbers_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("answer");
        QTest::newRow("OK") << int(kMbOk) << "btnYesOk" << int(kIdOk);
        QTest::newRow("Yes") << int(kMbYesNo) << "btnYesOk" << int(kIdYes);
        QTest::newRow("No") << int(kMbYesNo) << "btnNo" << int(kIdNo);
    }

    void buttonsAnswerWithPlatformNumbers()
    {
        QFETCH(int, buttons);
        QFETCH(QString, press);
        QFETCH(int, answer);
        MessageDialogState state;
        QString caption;
        WhenModal([&](QWidget* modal) {
            auto* button = modal->findChild<QPushButton*>(press);
            caption = button->text();
            button->click();
        });
        QCOMPARE(MessageDialog(nullptr, OwnDialogRequest(QStringLiteral("?"), buttons), state), answer);
        if (press == QLatin1String("btnYesOk"))
            QCOMPARE(caption, answer == kIdYes ? QStringLiteral("&Yes") : QStringLiteral("&OK"));
    }

    // Without stay-on-top or translation, the system QMessageBox is used and its No button answers
    // kIdNo.
    void innateLanguageWithoutStayOnTopUsesTheSystemBox()
    {
        MessageDialogState state;
        bool systemBox = false;
        WhenModal([&](QWidget* modal) {
            systemBox = qobject_cast<QMessageBox*>(modal) != nullptr;
            qobject_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click();
        });
        MessageRequest r;
        r.text = QStringLiteral("Proceed?");
        r.buttons = kMbYesNo;
        QCOMPARE(MessageDialog(nullptr, r, state), int(kIdNo));
        QVERIFY(systemBox);
    }

    // The state keeps where the first dialog was when it closed, and the second opens there.
    void secondMessageAppearsWhereTheFirstWasLeft()
    {
        MessageDialogState state;
        WhenModal([](QWidget* modal) {
            modal->move(123, 77);
            PressEscape(modal);
        });
        MessageDialog(nullptr, OwnDialogRequest(QStringLiteral("one"), kMbOk), state);
        QCOMPARE(state.lastPos, QPoint(123, 77));

        QPoint second;
        WhenModal([&](QWidget* modal) {
            second = modal->pos();
            PressEscape(modal);
        });
        MessageDialog(nullptr, OwnDialogRequest(QStringLiteral("two"), kMbOk), state);
        QCOMPARE(second, QPoint(123, 77));
    }

    // The lookup gives button texts by id, and unknown ids give nullopt; a translated request is
    // shown in the own dialog even without stay-on-top.
    void translatedButtonsTakeTheLanguageTexts()
    {
        MessageDialogState state;
        state.lookup = [](int id) -> std::optional<QString> {
            if (id == 2210) return QStringLiteral("&Ja");
            if (id == 2230) return QStringLiteral("&Nein");
            return std::nullopt;
        };
        QString yes, no;
        WhenModal([&](QWidget* modal) {
            yes = modal->findChild<QPushButton*>("btnYesOk")->text();
            no = modal->findChild<QPushButton*>("btnNo")->text();
            PressEscape(modal);
        });
        MessageRequest r = OwnDialogRequest(QStringLiteral("?"), kMbYesNo);
        r.stayOnTop = false;
        r.translate = true;
        MessageDialog(nullptr, r, state);
        QCOMPARE(yes, QStringLiteral("&Ja"));
        QCOMPARE(no, QStringLiteral("&Nein"));
    }

    // Cancel leaves value as it was even though the edit changed; OK writes the edit back and
    // returns true.
    void askTextReturnsTheEditedTextOnlyForOk()
    {
        QWidget owner;
        TextAsker asker(&owner);
        QString value = QStringLiteral("*.txt");

        WhenModal([](QWidget* modal) {
            auto* edit = modal->findChild<QLineEdit*>("leInput");
            edit->setText(QStringLiteral("*.htm"));
            modal->findChild<QPushButton*>("btnCancel")->click();
        });
        QVERIFY(!asker.AskText(QStringLiteral("Filter"), QStringLiteral("Extensions :"), value));
        QCOMPARE(value, QStringLiteral("*.txt"));

        QString label;
        WhenModal([&](QWidget* modal) {
            label = modal->findChild<QLabel*>("lblInput")->text();
            modal->findChild<QLineEdit*>("leInput")->setText(QStringLiteral("*.htm"));
            modal->findChild<QPushButton*>("btnOk")->click();
        });
        QVERIFY(asker.AskText(QStringLiteral("Filter"), QStringLiteral("Extensions :"), value));
        QCOMPARE(value, QStringLiteral("*.htm"));
        QCOMPARE(label, QStringLiteral("Extensions :"));
    }

    // A prompt longer than the dialog's design width widens the dialog: it is never cut.
    void aLongPromptIsShownWhole()
    {
        QWidget owner;
        TextAsker asker(&owner);
        const QString prompt = QStringLiteral("New filter extension(s) in format as -> txt or in case of multiple "
                                              "ones -> txt;htm;html :");
        bool whole = false;
        WhenModal([&](QWidget* modal) {
            auto* label = modal->findChild<QLabel*>("lblInput");
            // The size hint is the width the label needs for the whole prompt, so a narrower label
            // would cut it.
            whole = label->width() >= label->sizeHint().width();
            modal->findChild<QPushButton*>("btnCancel")->click();
        });
        QString value;
        asker.AskText(QStringLiteral("Add Filter"), prompt, value);
        QVERIFY(whole);
    }
};

QTEST_MAIN(TestMessageDialog)
#include "test_message_dialog.moc"
