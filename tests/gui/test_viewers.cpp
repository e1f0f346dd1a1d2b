// The text peek and the image view in the main window: selecting files in a real
// folder, the marker, the context menu, the full-size window.

#include "app/action_registry.h"
#include "app/main_window.h"
#include "app/status_panels.h"
#include "browse/ui/file_list_view.h"
#include "support/message_recorder.h"
#include "viewers/ui/image_view.h"
#include "viewers/ui/text_peek.h"
#include "viewers/ui/viewers.h"
#include "gui/support/test_volumes.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeView>
#include <QtTest>

using namespace tvx;

namespace {

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray PngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A cursor file whose one image is `image`, placed right after the directory.
QByteArray CursorBytes(const QByteArray& image)
{
    // Starts from 22 zero bytes; only the fields set below are non-zero, and the image is appended
    // right after them.
    QByteArray bytes(22, '\0');
    bytes[2] = 2;  // cursor
    bytes[4] = 1;  // one image
    bytes[6] = 32; // 32 x 32
    bytes[7] = 32;
    const quint32 size = static_cast<quint32>(image.size());
    // Stores the image's byte count in bytes 14 to 17, lowest byte first; for example, a 300-byte
    // image gives 0x2C, 0x01, 0, 0.
    for (int i = 0; i < 4; ++i) bytes[14 + i] = static_cast<char>(size >> (8 * i));
    bytes[18] = 22; // the image's offset
    // The image bytes follow the header at once, so they begin at the offset of 22 written above.
    return bytes + image;
}

// The main window on a folder of test files, shown, with both viewers on.
class ViewerWindow {
public:
    // The member window is built from its default member initializer before this body runs; the
    // viewers are switched on only after the folder is set, so every test here starts with both on
    // even though a window without settings has them off.
    explicit ViewerWindow(const QString& folder)
    {
        window.show();
        window.CandidateList()->SetDirectory(folder);
        window.Viewers().SetTextPeekEnabled(true);
        window.Viewers().SetImageViewEnabled(true);
    }
    // Returns false both when no entry has the caption and when the list did not take the index,
    // so QVERIFY(Select(...)) catches a missing file as well as a refused selection.
    bool Select(const QString& name)
    {
        const int index = window.CandidateList()->FindCaption(name);
        if (index < 0) return false;
        window.CandidateList()->SetChosenIndex(index);
        return window.CandidateList()->ChosenIndex() == index;
    }
    TTextPeek& Peek() { return window.Viewers().Peek(); }
    TImageView& Image() { return window.Viewers().Image(); }
    // Gives an empty string when the peek has no text view, so tests can compare the text without
    // a null check.
    QString PeekText() { return Peek().View() ? Peek().View()->toPlainText() : QString(); }
    bool PeekShown() { return Peek().IsShowing(); }
    QString Status(int panel) { return window.sb()->PanelText(panel); }
    // The marker is the shpTrunc frame on the directory panel; the tests read its cursor and the
    // peek's MarkerColor to see whether the whole file was loaded.
    QFrame* Marker() { return window.pnlDir().shpTrunc; }
    QLabel* Img() { return window.Pages().img; }

    TfrmTVX window{testvolumes::NoVolumes()};
};

// Passes the temporary folder's canonical path, with symbolic links and dots resolved, to the
// list.
QString Folder(const QTemporaryDir& dir) { return QDir(dir.path()).canonicalPath(); }

} // namespace

class TestViewers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Checks the defaults of a window with no stored settings: both viewers off, a peek extension
    // list beginning with txt;nfo;diz;log; and default encoding 0.
    void noFileDefaultsLeaveBothViewersOff()
    {
        TfrmTVX window{testvolumes::NoVolumes()};
        QVERIFY(!window.Viewers().TextPeekEnabled());
        QVERIFY(!window.Viewers().ImageViewEnabled());
        QVERIFY(window.Viewers().PeekExtensions().startsWith(QStringLiteral("txt;nfo;diz;log;")));
        QCOMPARE(window.Viewers().DefaultEncoding(), 0);
    }

    // The first peek loads 2048 bytes at most, so a 2048-byte file is shown whole while a
    // 2049-byte file is cut; a click on the marker then loads the rest.
    void firstLookAndTheMarkerClick()
    {
        QTemporaryDir dir;
        Write(dir.filePath("whole.txt"), QByteArray(2048, 'a'));
        Write(dir.filePath("cut.txt"), QByteArray(2048, 'b') + "c");
        ViewerWindow w(Folder(dir));

        QVERIFY(w.Select("whole.txt"));
        QVERIFY(w.PeekShown());
        QCOMPARE(w.PeekText().size(), 2048);
        QCOMPARE(w.Peek().MarkerColor(), TTextPeek::kMarkerWhole);
        QCOMPARE(w.Status(3), QStringLiteral("[ASCII (ANSI 437)] - whole.txt"));
        // That panel stays in sight beside the summary.
        const QRect panel3 = w.window.sb()->Panel(3)->geometry();
        // Panel 3 must begin right of panel 1's right edge and end inside the status bar's width.
        QVERIFY(panel3.left() > w.window.sb()->Panel(1)->geometry().right());
        QVERIFY(panel3.right() < w.window.sb()->width());
        QVERIFY(w.Status(1).startsWith(QStringLiteral("Size: 2 KB, Type: ")));
        QVERIFY(w.Status(1).contains(QStringLiteral(", Date Modified: ")));
        // lblResize stays hidden while a viewer fills the page; it shows again once the peek or
        // image is off or rejected.
        QVERIFY(w.window.Pages().lblResize->isHidden());

        QVERIFY(w.Select("cut.txt"));
        QCOMPARE(w.PeekText(), QString(2048, 'b'));
        QCOMPARE(w.Peek().MarkerColor(), TTextPeek::kMarkerCut);
        // Only a cut peek gives the marker a pointing-hand cursor; after the full load it is an
        // arrow again.
        QCOMPARE(w.Marker()->cursor().shape(), Qt::PointingHandCursor);

        QTest::mouseClick(w.Marker(), Qt::LeftButton);
        QCOMPARE(w.PeekText(), QString(2048, 'b') + "c");
        QCOMPARE(w.Peek().MarkerColor(), TTextPeek::kMarkerWhole);
        QCOMPARE(w.Marker()->cursor().shape(), Qt::ArrowCursor);
        // A second click has nothing left to load.
        QTest::mouseClick(w.Marker(), Qt::LeftButton);
        // The text is still 2049 characters, so the second click changed nothing.
        QCOMPARE(w.PeekText().size(), 2049);
    }

    // For a 300000-byte file, one click loads exactly 262144 bytes and stops there; the marker
    // turns kMarkerMaximum and loses its hand cursor, so the cap, not the end of the file, ends
    // the reload.
    void reloadStopsAtTheMaximum()
    {
        QTemporaryDir dir;
        Write(dir.filePath("big.log"), QByteArray(300000, 'x'));
        ViewerWindow w(Folder(dir));
        QVERIFY(w.Select("big.log"));
        QCOMPARE(w.PeekText().size(), 2048);
        QTest::mouseClick(w.Marker(), Qt::LeftButton);
        QCOMPARE(w.PeekText().size(), 262144);
        QCOMPARE(w.Peek().MarkerColor(), TTextPeek::kMarkerMaximum);
        QCOMPARE(w.Marker()->cursor().shape(), Qt::ArrowCursor);
    }

    // Each row holds the file's bytes, the text expected in the peek and the encoding name
    // expected in status panel 3; the test sets the default encoding to 932 first.
    void encodingsShownWithTheirNames_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("utf-16 le without mark") << QByteArray("H\0i\0!\0", 6) << "Hi!" << "UTF-16 LE";
        // The byte-order mark shows up in the encoding name but not in the text.
        QTest::newRow("utf-16 le mark not shown") << QByteArray("\xFF\xFEH\0i\0", 6) << "Hi" << "UTF-16 LE (BOM)";
        QTest::newRow("utf-8 three-byte sequence") << QByteArray("\xE6\x97\xA5 day") << "\u65E5 day" << "UTF-8";
        QTest::newRow("utf-8 two-byte caught as korean") << QByteArray("caf\xC3\xA9") << "caf\uCC55" << "ANSI [949]";
        QTest::newRow("pure ascii") << QByteArray("plain") << "plain" << "ASCII (ANSI 437)";
        // High bytes that no other check claims fall back to the default encoding set in the test,
        // 932 here.
        QTest::newRow("unknown high bytes in the default")
            << QByteArray("\x82\xA0 \x82\xA2") << "\u3042 \u3044" << "ANSI [932]";
    }
    void encodingsShownWithTheirNames()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QString, name);
        QTemporaryDir dir;
        // The upper-case extension must still match the list entry, so the match ignores case.
        Write(dir.filePath("t.TXT"), bytes); // TXT matches the list's txt
        ViewerWindow w(Folder(dir));
        // Set before Select, so the first peek of the file already uses 932 as its fallback.
        w.window.Viewers().SetDefaultEncoding(932);
        QVERIFY(w.Select("t.TXT"));
        QCOMPARE(w.PeekText(), text);
        QCOMPARE(w.Status(3), QStringLiteral("[%1] - t.TXT").arg(name));
    }

    // RTF content is recognised by content even in a .txt file and shown with its formatting;
    // status panel 3 says RTF and CurrentEncoding reports 2.
    void richTextShownFormatted()
    {
        QTemporaryDir dir;
        Write(dir.filePath("doc.txt"), "{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;}"
                                       "plain {\\b bold} {\\cf1 red}\\par\\qc\\fs60 centred}");
        Write(dir.filePath("plain.txt"), "plain text");
        ViewerWindow w(Folder(dir));
        QVERIFY(w.Select("doc.txt"));
        QCOMPARE(w.Status(3), QStringLiteral("[RTF] - doc.txt"));
        QCOMPARE(w.Peek().CurrentEncoding(), 2);
        QTextDocument* doc = w.Peek().View()->document();
        QCOMPARE(doc->toPlainText(), QStringLiteral("plain bold red\ncentred"));
        QTextCursor at(doc);
        // "plain " fills positions 0 to 5, so "bold" runs from 6 to 9 and position 8 lies inside
        // it.
        at.setPosition(8); // inside "bold"
        QCOMPARE(at.charFormat().fontWeight(), int(QFont::Bold));
        // "plain bold " is 11 characters long, so "red" runs from 11 to 13.
        at.setPosition(13); // inside "red"
        QCOMPARE(at.charFormat().foreground().color(), QColor(255, 0, 0));
        // The \qc after \par applies to the last paragraph, "centred", which is the document's
        // last block.
        QCOMPARE(doc->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // Rich Text is not reloaded in another encoding.
        QMenu* menu = w.Peek().PreparedMenu();
        // The reload submenu is found by its object name, mnpReloadAs; for RTF its menu action is
        // hidden.
        QVERIFY(!menu->findChild<QMenu*>(QStringLiteral("mnpReloadAs"))->menuAction()->isVisible());

        // The next plain text keeps nothing of the formats.
        QVERIFY(w.Select("plain.txt"));
        // Character 3 of "plain text" must have the view's own font size, normal weight and left
        // alignment, so none of the previous file's \fs60, \b or \qc carries over.
        QTextCursor plain(w.Peek().View()->document());
        plain.setPosition(3);
        QCOMPARE(plain.charFormat().font().pointSizeF(), w.Peek().View()->font().pointSizeF());
        QCOMPARE(plain.charFormat().fontWeight(), int(QFont::Normal));
        QCOMPARE(w.Peek().View()->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignLeft);
    }

    // These bytes are first read as code page 949, as in the encodings test; the context menu has
    // Copy at index 0, Select All at 1 and the reload submenu at 3, and choosing the UTF-8 entry
    // rereads the file as café.
    void contextMenuReloadsInTheChosenEncoding()
    {
        QTemporaryDir dir;
        Write(dir.filePath("latin.txt"), "caf\xC3\xA9");
        ViewerWindow w(Folder(dir));
        QVERIFY(w.Select("latin.txt"));
        QMenu* menu = w.Peek().PreparedMenu();
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items[0]->text(), QStringLiteral("Copy"));
        QVERIFY(!items[0]->isEnabled()); // nothing selected
        QVERIFY(items[3]->isVisible());
        QStringList reloads;
        QAction* utf8 = nullptr;
        for (QAction* a : items[3]->menu()->actions()) {
            reloads << a->text();
            // The submenu entries carry a number in their data; the one with 65001 is the entry
            // the test treats as UTF-8, as the text and status checked after triggering it show.
            if (a->data().toInt() == 65001) utf8 = a;
        }
        // All seven entries are listed, in this fixed order.
        QCOMPARE(reloads, (QStringList{"ASCII [437]", "Korean [949]", "Japanese [932]", "UTF-7", "UTF-8",
                                       "UTF-16 LE", "UTF-16 BE"}));
        utf8->trigger();
        QCOMPARE(w.PeekText(), QStringLiteral("caf\u00E9"));
        QCOMPARE(w.Status(3), QStringLiteral("[UTF-8] - latin.txt"));

        items[1]->trigger(); // Select All
        // PreparedMenu is called again so Copy's enabled state is worked out anew; Copy is enabled
        // only while text is selected.
        QVERIFY(w.Peek().PreparedMenu()->actions()[0]->isEnabled());
    }

    // An empty file shows "Empty Text File" with no peek; turning the peek off refreshes the
    // current selection at once, clearing panel 3, setting the encoding to -1 and showing
    // lblResize, and after that even the empty file leaves panel 3 blank.
    void emptyFileAndPeekOff()
    {
        QTemporaryDir dir;
        Write(dir.filePath("empty.txt"), QByteArray());
        Write(dir.filePath("full.txt"), "text");
        ViewerWindow w(Folder(dir));
        QVERIFY(w.Select("empty.txt"));
        QCOMPARE(w.Status(3), QStringLiteral("Empty Text File"));
        QVERIFY(!w.PeekShown());
        QVERIFY(w.Status(1).startsWith(QStringLiteral("Size: 0 bytes, ")));

        QVERIFY(w.Select("full.txt"));
        QVERIFY(w.PeekShown());
        w.window.Viewers().SetTextPeekEnabled(false); // shows the selection again at once
        QVERIFY(!w.PeekShown());
        QCOMPARE(w.Status(3), QString());
        QCOMPARE(w.Peek().CurrentEncoding(), -1);
        QVERIFY(!w.window.Pages().lblResize->isHidden());
        QVERIFY(w.Select("empty.txt"));
        QCOMPARE(w.Status(3), QString());
    }

    // At 5000 bytes the file is cut at 2048, so the marker can be clicked; once the file is
    // deleted that reload fails, and the peek is hidden, panel 3 cleared, the encoding set to -1
    // and the marker set to kMarkerNone.
    void fileGoneBeforeTheReload()
    {
        QTemporaryDir dir;
        Write(dir.filePath("going.txt"), QByteArray(5000, 'g'));
        ViewerWindow w(Folder(dir));
        QVERIFY(w.Select("going.txt"));
        QVERIFY(w.PeekShown());
        QVERIFY(QFile::remove(dir.filePath("going.txt")));
        QTest::mouseClick(w.Marker(), Qt::LeftButton);
        QVERIFY(!w.PeekShown());
        QCOMPARE(w.Status(3), QString());
        QCOMPARE(w.Peek().CurrentEncoding(), -1);
        QCOMPARE(w.Peek().MarkerColor(), TTextPeek::kMarkerNone);
    }

    // Pressing Down in the detail view moves the selection, and the peek follows it to the next
    // file.
    void arrowKeysMoveThePeek()
    {
        QTemporaryDir dir;
        for (int i = 0; i < 3; ++i) Write(dir.filePath(QStringLiteral("n%1.txt").arg(i)), "file " + QByteArray::number(i));
        ViewerWindow w(Folder(dir));
        QVERIFY(w.Select("n0.txt"));
        QTreeView* view = w.window.CandidateList()->DetailView();
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(w.PeekText(), QStringLiteral("file 1"));
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(w.Status(3), QStringLiteral("[ASCII (ANSI 437)] - n2.txt"));
    }

    // After atDirMode is triggered, selecting a folder puts a summary starting with "Date
    // Modified: " in panel 1, with no size or type, and shows no peek.
    void directoryModeSummaryNamesTheDate()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        ViewerWindow w(Folder(dir));
        w.window.action(QStringLiteral("atDirMode"))->trigger();
        QVERIFY(w.Select("sub"));
        QVERIFY(w.Status(1).startsWith(QStringLiteral("Date Modified: ")));
        QVERIFY(!w.PeekShown());
    }

    // Pictures are judged by their bytes, not their names: the PNG named .jpg is shown at its real
    // size; the 21-byte short.jpg is rejected without a message; damaged.jpg is rejected with one
    // information message; the cursor holding a PNG shows at 32 x 32; the cursor holding the
    // 40-byte block plus 4096 zero bytes, and the .wmf file, are not shown.
    void picturesByTheirContent()
    {
        QTemporaryDir dir;
        Write(dir.filePath("really_png.jpg"), PngBytes(640, 480));
        Write(dir.filePath("short.jpg"), QByteArray("\xFF\xD8") + QByteArray(19, '\0'));
        Write(dir.filePath("damaged.jpg"), QByteArray("\xFF\xD8\xFF\xE0") + QByteArray(40, '\x13'));
        Write(dir.filePath("png.cur"), CursorBytes(PngBytes(32, 32)));
        QByteArray bitmap(40, '\0');
        bitmap[0] = 40;
        Write(dir.filePath("bitmap.cur"), CursorBytes(bitmap + QByteArray(4096, '\0')));
        Write(dir.filePath("drawing.wmf"), QByteArray("\xD7\xCD\xC6\x9A") + QByteArray(40, '\0'));
        ViewerWindow w(Folder(dir));
        // The test reads the count, text, caption and icon of the entries that messages.shown
        // records from here on.
        MessageRecorder messages;

        QVERIFY(w.Select("really_png.jpg"));
        QVERIFY(w.Image().IsShowing());
        QCOMPARE(w.Status(3), QStringLiteral("[ 640 x 480 ]"));
        QVERIFY(!w.Img()->pixmap().isNull());
        QVERIFY(w.window.Pages().lblResize->isHidden());
        // A shown picture gives the image label a pointing-hand cursor; a right click on it opens
        // the full-size window used in the later tests.
        QCOMPARE(w.Img()->cursor().shape(), Qt::PointingHandCursor);

        QVERIFY(w.Select("short.jpg"));
        QVERIFY(!w.Image().IsShowing());
        QCOMPARE(w.Status(3), QString());
        QVERIFY(messages.shown.empty());
        QVERIFY(!w.window.Pages().lblResize->isHidden());

        QVERIFY(w.Select("damaged.jpg"));
        QVERIFY(!w.Image().IsShowing());
        QCOMPARE(messages.shown.size(), size_t(1));
        QCOMPARE(messages.shown[0].text, u"Cannot open the file!\n\nPlease check if it really is an image file.");
        QCOMPARE(messages.shown[0].caption, u"Display Image");
        QCOMPARE(messages.shown[0].icon, MsgIcon::Information);

        QVERIFY(w.Select("png.cur"));
        QVERIFY(w.Image().IsShowing());
        QCOMPARE(w.Status(3), QStringLiteral("[ 32 x 32 ]"));
        QVERIFY(w.Select("bitmap.cur"));
        QVERIFY(!w.Image().IsShowing());
        QVERIFY(w.Select("drawing.wmf"));
        QVERIFY(!w.Image().IsShowing());
        // The count is still 1: only damaged.jpg produced a message, and neither the bitmap cursor
        // nor the metafile added one.
        QCOMPARE(messages.shown.size(), size_t(1));

        // With the image view off, the same PNG that was shown before is no longer shown.
        w.window.Viewers().SetImageViewEnabled(false);
        QVERIFY(w.Select("really_png.jpg"));
        QVERIFY(!w.Image().IsShowing());
    }

    // A 4000 x 3000 picture is previewed no larger than pnlImage; with atFitImgInScreen checked,
    // the full-size window fills the work area along one side and is centred in it, and with it
    // unchecked the window opens at 4000 x 3000; neither run moves or resizes the preview.
    void fullSizeWindowFitsTheScreenOnlyWhenAsked()
    {
        QTemporaryDir dir;
        QImage large(4000, 3000, QImage::Format_RGB32);
        large.fill(Qt::darkRed);
        QVERIFY(large.save(dir.filePath("large.jpg"), "JPEG", 50));
        ViewerWindow w(Folder(dir));
        QVERIFY(w.Select("large.jpg"));
        QCOMPARE(w.Status(3), QStringLiteral("[ 4000 x 3000 ]"));
        // The view holds the picture only as large as the image area.
        const QSize area = w.window.Pages().pnlImage->size();
        QVERIFY(w.Image().Preview().width() <= area.width() && w.Image().Preview().height() <= area.height());
        const QRect placeBefore = w.Img()->geometry();
        const QSize pixmapBefore = w.Img()->pixmap().size();
        const QRect work = w.window.screen()->availableGeometry();

        QSize opened;
        QRect frame;
        // The right click runs the modal window's own event loop and does not return until the
        // window closes, so closeWith queues a zero-delay timer beforehand; the timer fires inside
        // that loop, records the form's size and geometry, then closes the form with the given
        // action.
        auto closeWith = [&](auto close) {
            QTimer::singleShot(0, [&, close] {
                QWidget* form = QApplication::activeModalWidget();
                QVERIFY(form);
                opened = form->size();
                frame = form->geometry();
                close(form);
            });
        };
        w.window.action(QStringLiteral("atFitImgInScreen"))->setChecked(true);
        closeWith([](QWidget* form) { QTest::keyClick(form, Qt::Key_Escape); });
        QTest::mouseClick(w.Img(), Qt::RightButton);
        QVERIFY(opened.width() <= work.width() && opened.height() <= work.height());
        // One side must equal the work area's; for a 1920 x 1040 area, the scale is 1040 / 3000
        // because that is smaller than 1920 / 4000, which gives about 1386 x 1040.
        QVERIFY(opened.width() == work.width() || opened.height() == work.height());
        QCOMPARE(frame.center(), work.center());

        w.window.action(QStringLiteral("atFitImgInScreen"))->setChecked(false);
        // With the fit option off, a left click at 5,5 inside the form closes it in place of
        // Escape.
        closeWith([](QWidget* form) { QTest::mouseClick(form, Qt::LeftButton, {}, QPoint(5, 5)); });
        QTest::mouseClick(w.Img(), Qt::RightButton);
        QCOMPARE(opened, QSize(4000, 3000));

        // After both windows close, no modal widget remains, and the preview keeps the geometry
        // and pixmap size it had before.
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(w.Image().IsShowing());
        QCOMPARE(w.Img()->geometry(), placeBefore);
        QCOMPARE(w.Img()->pixmap().size(), pixmapBefore);
    }

    // Dragging with the left button from 10,10 to 60,40 moves the full-size window by 50,30
    // without closing it; FullSizePosition keeps the new place, and the next opening starts there.
    void fullSizeWindowIsDraggedAndRemembersWhere()
    {
        QTemporaryDir dir;
        Write(dir.filePath("small.png"), PngBytes(200, 100));
        ViewerWindow w(Folder(dir));
        QVERIFY(w.Select("small.png"));
        QPoint before, after;
        bool stillOpen = false;
        QTimer::singleShot(0, [&] {
            QWidget* form = QApplication::activeModalWidget();
            QVERIFY(form);
            before = form->pos();
            QTest::mousePress(form, Qt::LeftButton, {}, QPoint(10, 10));
            QTest::mouseMove(form, QPoint(60, 40));
            QTest::mouseRelease(form, Qt::LeftButton, {}, QPoint(60, 40));
            // Read right after the release, to show that a drag, unlike the plain click at 5,5
            // below, leaves the window open.
            stillOpen = form->isVisible();
            after = form->pos();
            QTest::mouseClick(form, Qt::LeftButton, {}, QPoint(5, 5));
        });
        QTest::mouseClick(w.Img(), Qt::RightButton);
        QVERIFY(stillOpen);
        QCOMPARE(after - before, QPoint(50, 30));
        QCOMPARE(w.Image().FullSizePosition(), after);

        QTimer::singleShot(0, [&] {
            QWidget* form = QApplication::activeModalWidget();
            QVERIFY(form);
            before = form->pos();
            QTest::keyClick(form, Qt::Key_Escape);
        });
        QTest::mouseClick(w.Img(), Qt::RightButton);
        // The second window opens at the position where the first one was left after the drag.
        QCOMPARE(before, after);
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test; the moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestViewers)
#include "test_viewers.moc"
