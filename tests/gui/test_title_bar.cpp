/*
 * Tests the drawn title bar that can stand in for the system caption. Its pure helpers for
 * gradient lines, middle elision, border edges and resize geometry are checked with fixed numbers.
 * Live bars on shown, frameless forms are checked by grabbing their pixels and sending mouse and
 * enter events to them. The main window's choice between the classic and the gradient bar is
 * checked last, together with the bars its dialogs then get. Each test builds its own forms, so no
 * state carries from one test to the next.
 */
#include "app/main_window.h"
#include "app/message_dialog.h"
#include "app/query_dialog.h"
#include "app/title_bar/gradient_title_bar.h"
#include "app/title_bar/title_bar_frame.h"
#include "app/title_bar/title_bar_paint.h"
#include "gui/support/test_volumes.h"
#include "lang/ui/help_window.h"

#include <QtTest>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

using namespace tvx;

namespace {

// kWhite and kSilver are the first and second colours of the active look; silver used for both is
// the inactive look, as the button test checks.
const QColor kWhite(255, 255, 255);
const QColor kSilver(192, 192, 192);

// Returns the grey level of one pixel, or -1 when the channels differ, so a row still holding the
// red fill or any tint fails the comparison with the expected grey.
int Grey(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return c.red() == c.green() && c.green() == c.blue() ? c.red() : -1;
}

// Flattens a menu to its entry texts, with "-" for each separator, so a whole menu can be compared
// as one string list.
QStringList MenuTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* a : menu->actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

// The picture a button shows right now, as an image, so it compares pixel for pixel with what
// CaptionButtonPicture makes for a given look.
QImage Glyph(const TNrvGradientTitleBar* bar, CaptionGlyph which) { return bar->Button(which)->Glyph().toImage(); }

// A form with the main window's bar, shown at a known place.
struct BarForm {
    QWidget form;
    TNrvGradientTitleBar* bar;
    // Dialog-style forms pass kClose; the default gives the main window's set. The move to 100,100
    // gives the drag tests a known start position to measure from.
    explicit BarForm(int buttons = TNrvGradientTitleBar::kMainWindowButtons)
    {
        form.setWindowTitle(QStringLiteral("Bar"));
        form.resize(400, 200);
        bar = AttachGradientTitleBar(&form, buttons);
        form.move(100, 100);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
};

// An owner window whose main window chose the gradient bar.
struct GradientOwner {
    QWidget window;
    // Setting gradient in the constructor marks this window as one that chose the gradient bar,
    // which the message dialog in the last test looks for.
    TTitleBarStyle* style = new TTitleBarStyle(&window);
    GradientOwner() { style->gradient = true; }
};

} // namespace

class TestTitleBar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // White over silver on a 22-pixel bar: 63 / 22 per line, truncated after each step, so
    // every line is 3 darker than the one before and the last falls below silver.
    void gradientHas23LinesAndRunsUpWhileTheMouseIsOver()
    {
        // Both passes must give the same values; only the y order flips while the mouse is over.
        for (bool over : {false, true}) {
            const std::vector<GradientLine> lines = GradientLines(kWhite, kSilver, 0, 22, over);
            // 23 lines for a height of 22, because both y 0 and y 22 get a line.
            QCOMPARE(lines.size(), size_t(23));
            QCOMPARE(lines.front().y, over ? 22 : 0);
            QCOMPARE(lines.back().y, over ? 0 : 22);
            QCOMPARE(lines.front().r, 252);
            QCOMPARE(lines[1].g, 249);
            QCOMPARE(lines.back().b, 186);
        }
        // Painted into 23 rows, the bottom line of the client rectangle is drawn too.
        QImage image(30, 23, QImage::Format_RGB32);
        // The red fill makes any row the gradient leaves out show as -1 from Grey.
        image.fill(Qt::red);
        {
            QPainter p(&image);
            PaintGradient(p, QRect(0, 0, 30, 22), kWhite, kSilver, false);
        }
        // Column 29, the last one, holds 252 at row 0 down to 186 at row 22.
        for (int y = 0; y < 23; ++y) QCOMPARE(Grey(image, 29, y), 252 - 3 * y);
    }

    void gradientChannelsMoveDownFromTheFirstColour()
    {
        // Plain silver (the inactive look) stays silver.
        for (const GradientLine& line : GradientLines(kSilver, kSilver, 0, 22, false))
            QCOMPARE(QColor(line.r, line.g, line.b), kSilver);
        // A darker first colour still goes down, truncated toward zero, and is drawn black
        // below zero: steps of 100 / 3 give 10 - 33.3 = -23.3 -> -23, then -56.3 -> -56.
        const auto lines = GradientLines(QColor(10, 0, 0), QColor(110, 0, 0), 0, 3, false);
        QCOMPARE(lines[0].r, -23);
        QCOMPARE(lines[1].r, -56);
        QImage image(4, 4, QImage::Format_RGB32);
        {
            QPainter p(&image);
            PaintGradient(p, QRect(0, 0, 4, 3), QColor(10, 0, 0), QColor(110, 0, 0), false);
        }
        QCOMPARE(image.pixelColor(0, 0), QColor(0, 0, 0));
    }

    void barPaintsTheGradientAndReversesItUnderTheMouse()
    {
        BarForm f;
        // A bar 22 high is what gives the 23-line run checked in the first test.
        QCOMPARE(f.bar->height(), 22);
        // Between the icon and the title nothing but the gradient is drawn.
        const int x = f.bar->IconRect().right() + 2;
        QVERIFY(x < f.bar->TitleRect().left());
        QImage image = f.bar->grab().toImage();
        // The live bar gives the same 252 - 3y run that PaintGradient gave.
        for (int y = 0; y < 22; ++y) QCOMPARE(Grey(image, x, y), 252 - 3 * y);

        // The enter event is sent straight to the bar, so the test does not depend on where the
        // real pointer is.
        QEnterEvent enter(QPointF(50, 10), QPointF(50, 10), f.bar->mapToGlobal(QPointF(50, 10)));
        QApplication::sendEvent(f.bar, &enter);
        QVERIFY(f.bar->MouseOver());
        image = f.bar->grab().toImage();
        // Under the mouse the run is reversed: row 0 takes the last line, 186, rising by 3 to 249
        // at row 21.
        for (int y = 0; y < 22; ++y) QCOMPARE(Grey(image, x, y), 186 + 3 * y);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(f.bar, &leave);
        // Leave restores the normal direction, with row 0 back at 252.
        QCOMPARE(Grey(f.bar->grab().toImage(), x, 0), 252);
    }

    void elideMiddle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("shown");
        // Widths here are counted in UTF-16 units, because the test measures text with its length.
        QTest::newRow("fits") << "abcdefghij" << 10 << "abcdefghij";
        // Width 7 leaves 4 units beside the three dots, split 2 at the start and 2 at the end.
        QTest::newRow("even keep") << "abcdefghij" << 7 << "ab...ij";
        // Width 8 leaves 5 units; with an odd count the start takes 3 and the end 2.
        QTest::newRow("odd keep, one more at the start") << "abcdefghij" << 8 << "abc...ij";
        QTest::newRow("only the dots") << "abcdefghij" << 3 << "...";
        // A width below that of the dots still shows the dots alone.
        QTest::newRow("not even the dots") << "abcdefghij" << 1 << "...";
        // U+1F600 is two UTF-16 units: the cut takes it whole or not at all.
        QTest::newRow("surrogate pair at the cut") << QString::fromUtf8("ab\xF0\x9F\x98\x80" "cdefg") << 8
                                                   << "ab...efg";
        QTest::newRow("empty") << "" << 0 << "";
    }

    void elideMiddle()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, shown);
        // The width function is passed in, so the elision runs without any font.
        QCOMPARE(ElideMiddle(text, width, [](const QString& t) { return int(t.size()); }), shown);
    }

    void longTitleIsShortenedInTheMiddleBetweenIconAndButtons()
    {
        BarForm f;
        const QString title = QStringLiteral("Start of a long title ") + QString(200, QLatin1Char('x')) +
                              QStringLiteral(" end of it");
        f.form.setWindowTitle(title);
        // ShownTitle is the text the bar draws after shortening.
        const QString shown = f.bar->ShownTitle();
        QVERIFY(shown.contains(QStringLiteral("...")));
        QVERIFY(shown.startsWith(QStringLiteral("Start of")));
        QVERIFY(shown.endsWith(QStringLiteral("end of it")));
        // Measured with the bar's own font, the shortened title fits its rectangle, which lies
        // between the icon and the minimize button.
        QVERIFY(QFontMetrics(f.bar->font()).horizontalAdvance(shown) <= f.bar->TitleRect().width());
        QVERIFY(f.bar->TitleRect().left() > f.bar->IconRect().right());
        QVERIFY(f.bar->TitleRect().right() < f.bar->Button(CaptionGlyph::Minimize)->x());
        // A title that fits is shown whole again, so the shortening is redone when the title
        // changes.
        f.form.setWindowTitle(QStringLiteral("Short"));
        QCOMPARE(f.bar->ShownTitle(), QStringLiteral("Short"));
    }

    void buttonsSitAtTheRightAndTakeHotAndInactivePictures()
    {
        BarForm f;
        auto* close = f.bar->Button(CaptionGlyph::Close);
        auto* max = f.bar->Button(CaptionGlyph::Maximize);
        auto* min = f.bar->Button(CaptionGlyph::Minimize);
        // Close is 22 by 20 at y 1, with its right side 4 pixels from the bar's end; maximize and
        // minimize follow to the left in 22-pixel steps, with no gap.
        QCOMPARE(close->geometry(), QRect(f.bar->width() - 26, 1, 22, 20));
        QCOMPARE(max->x(), close->x() - 22);
        QCOMPARE(min->x(), max->x() - 22);

        const QImage hotMin = CaptionButtonPicture(CaptionGlyph::Minimize, CaptionLook::Hot).toImage();
        const QImage normalMin = CaptionButtonPicture(CaptionGlyph::Minimize, CaptionLook::Normal).toImage();
        QVERIFY(hotMin != normalMin);
        Q_EMIT close->mouseEntered(); // entering any button makes all of them hot
        QCOMPARE(Glyph(f.bar, CaptionGlyph::Minimize), hotMin);
        Q_EMIT close->mouseLeft();
        QCOMPARE(Glyph(f.bar, CaptionGlyph::Minimize), normalMin);

        // In the inactive look all three buttons show one inactive picture, the Close one, and
        // both gradient colours become silver.
        f.bar->ShowInactiveLook();
        const QImage inactive = CaptionButtonPicture(CaptionGlyph::Close, CaptionLook::Inactive).toImage();
        for (CaptionGlyph g : {CaptionGlyph::Minimize, CaptionGlyph::Maximize, CaptionGlyph::Close})
            QCOMPARE(Glyph(f.bar, g), inactive);
        QCOMPARE(f.bar->FirstColour(), kSilver);
        QCOMPARE(f.bar->SecondColour(), kSilver);
        QCOMPARE(f.bar->TitleColour(), QColor(96, 96, 96));
        // Silver to silver paints 192 in every row, so row 10 checks what is painted and not only
        // the colour getters.
        QCOMPARE(Grey(f.bar->grab().toImage(), f.bar->IconRect().right() + 2, 10), 192);
        f.bar->ShowActiveLook();
        QCOMPARE(f.bar->FirstColour(), kWhite);
        QCOMPARE(f.bar->SecondColour(), kSilver);
        QCOMPARE(f.bar->TitleColour(), QColor(0, 0, 0));
        // Back in the active look the buttons show the normal picture, not the hot one.
        QCOMPARE(Glyph(f.bar, CaptionGlyph::Minimize), normalMin);
    }

    void activityChangesTheLookOnlyFromFormsWithTheBar()
    {
        BarForm f;
        QWidget other;
        // A window without a gradient bar taking activation leaves the bar as it is.
        ApplyApplicationActivity(f.bar, false, &other);
        QCOMPARE(f.bar->FirstColour(), kWhite);
        BarForm dialog(TNrvGradientTitleBar::kClose);
        // A form with its own bar, here a close-only dialog, taking activation turns the main bar
        // to the inactive look.
        ApplyApplicationActivity(f.bar, false, &dialog.form);
        QCOMPARE(f.bar->FirstColour(), kSilver);
        // Passing the bar itself with true brings the active look back.
        ApplyApplicationActivity(f.bar, true, f.bar);
        QCOMPARE(f.bar->FirstColour(), kWhite);
    }

    void systemMenuEntriesFollowTheButtonsAndTheWindowState()
    {
        BarForm f;
        QVERIFY(!f.bar->SystemMenu()); // made on first use
        f.bar->PopupSystemMenu(QPoint(0, 22));
        QMenu* menu = f.bar->SystemMenu();
        QVERIFY(menu);
        // The main window's buttons give minimize, maximize, a separator and close; close carries
        // Alt+F4, and each entry other than the separator has an icon.
        QCOMPARE(MenuTexts(menu), QStringList({"Mi&nimize", "Ma&ximize", "-", "&Close"}));
        QCOMPARE(menu->actions().last()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) QVERIFY(!a->icon().isNull());
        menu->hide();

        // Index 1 is maximize; once the form is maximized, the next popup renames the same entry
        // Restore, so texts are set on each popup.
        menu->actions()[1]->trigger();
        QVERIFY(f.form.isMaximized());
        f.bar->PopupSystemMenu(QPoint(0, 22));
        QCOMPARE(menu->actions()[1]->text(), QStringLiteral("&Restore"));
        menu->hide();
        menu->actions()[1]->trigger();
        QVERIFY(!f.form.isMaximized());
        // Index 0 minimizes; showNormal brings the form back before the close entry at index 3 is
        // tried.
        menu->actions()[0]->trigger();
        QVERIFY(f.form.isMinimized());
        f.form.showNormal();
        menu->actions()[3]->trigger();
        QVERIFY(f.form.isVisible()); // posted: the form closes after the command
        QTRY_VERIFY(!f.form.isVisible());

        // A close-only bar builds a menu with Close alone and no separator.
        BarForm dialog(TNrvGradientTitleBar::kClose);
        dialog.bar->PopupSystemMenu(QPoint());
        QCOMPARE(MenuTexts(dialog.bar->SystemMenu()), QStringList({"&Close"}));
        dialog.bar->SystemMenu()->hide();
    }

    void systemMenuTakesTheCurrentLanguagesCaptions()
    {
        BarForm f;
        // The list is read in the order minimize, maximize, close, restore; the empty second entry
        // checks the fallback.
        QStringList texts{QStringLiteral("&Klein"), QString(), QStringLiteral("&Zu"), QStringLiteral("&Wieder")};
        f.bar->SetCaptionSource([&texts] { return texts; });
        f.bar->PopupSystemMenu(QPoint());
        // A text the language lacks shows the program's own.
        QCOMPARE(MenuTexts(f.bar->SystemMenu()), QStringList({"&Klein", "Ma&ximize", "-", "&Zu"}));
        f.bar->SystemMenu()->hide();
        // The change after the first popup shows in the next one, so the source is called again on
        // each popup.
        texts[0] = QStringLiteral("&Mini");
        f.form.showMaximized();
        f.bar->PopupSystemMenu(QPoint());
        // While maximized, slot 1 takes the restore text, the fourth entry of the list.
        QCOMPARE(MenuTexts(f.bar->SystemMenu()), QStringList({"&Mini", "&Wieder", "-", "&Zu"}));
        f.bar->SystemMenu()->hide();
    }

    void mouseOnTheBarOpensTheMenuMaximizesAndDrags()
    {
        BarForm f;
        // A right press anywhere, a left click on the icon.
        QTest::mouseClick(f.bar, Qt::RightButton, {}, QPoint(200, 10));
        QTRY_VERIFY(f.bar->SystemMenu() && f.bar->SystemMenu()->isVisible());
        // A right press opens the menu at the press point, within one pixel horizontally.
        QVERIFY(qAbs(f.bar->SystemMenu()->pos().x() - f.bar->mapToGlobal(QPoint(200, 10)).x()) <= 1);
        f.bar->SystemMenu()->hide();
        QTest::mouseClick(f.bar, Qt::LeftButton, {}, f.bar->IconRect().center());
        QTRY_VERIFY(f.bar->SystemMenu()->isVisible());
        // A left click on the icon opens it at the bar's bottom-left corner, (0, 22) mapped to
        // screen.
        QCOMPARE(f.bar->SystemMenu()->pos(), f.bar->mapToGlobal(QPoint(0, 22)));
        f.bar->SystemMenu()->hide();

        // Each double click on the bar toggles maximize.
        QTest::mouseDClick(f.bar, Qt::LeftButton, {}, QPoint(200, 10));
        QVERIFY(f.form.isMaximized());
        QTest::mouseDClick(f.bar, Qt::LeftButton, {}, QPoint(200, 10));
        QVERIFY(!f.form.isMaximized());

        // Without a window manager to drag it, the bar moves the window itself.
        const QPoint start = f.form.pos();
        QTest::mousePress(f.bar, Qt::LeftButton, {}, QPoint(200, 10));
        QTest::mouseMove(f.bar, QPoint(230, 30));
        QTest::mouseRelease(f.bar, Qt::LeftButton, {}, QPoint(230, 30));
        // Moving the mouse from (200, 10) to (230, 30) moves the window by the same (30, 20).
        QCOMPARE(f.form.pos(), start + QPoint(30, 20));

        // A maximized window stays put; a dialog without maximize button does not maximize.
        f.form.showMaximized();
        const QPoint maximized = f.form.pos();
        QTest::mousePress(f.bar, Qt::LeftButton, {}, QPoint(200, 10));
        QTest::mouseMove(f.bar, QPoint(230, 30));
        QTest::mouseRelease(f.bar, Qt::LeftButton, {}, QPoint(230, 30));
        QCOMPARE(f.form.pos(), maximized);
        // A dialog drags whatever the state of the main window, and has no maximize.
        BarForm dialog(TNrvGradientTitleBar::kClose);
        const QPoint dialogStart = dialog.form.pos();
        QTest::mousePress(dialog.bar, Qt::LeftButton, {}, QPoint(200, 10));
        QTest::mouseMove(dialog.bar, QPoint(190, 15));
        QTest::mouseRelease(dialog.bar, Qt::LeftButton, {}, QPoint(190, 15));
        // From (200, 10) to (190, 15) moves the dialog by (-10, 5).
        QCOMPARE(dialog.form.pos(), dialogStart + QPoint(-10, 5));
        QTest::mouseDClick(dialog.bar, Qt::LeftButton, {}, QPoint(200, 10));
        // A double click on a bar without a maximize button leaves the dialog as it is.
        QVERIFY(!dialog.form.isMaximized());
    }

    void borderEdges_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("edges");
        // A form of 200 x 100, border 4, corners reaching 14 along the border.
        QTest::newRow("inside") << QPoint(100, 50) << 0;
        // Left is x 0, inside the 4-pixel border; bottom is y 96, the first of the last four rows
        // of 100.
        QTest::newRow("left") << QPoint(0, 50) << int(Qt::LeftEdge);
        QTest::newRow("right") << QPoint(199, 50) << int(Qt::RightEdge);
        QTest::newRow("top") << QPoint(100, 3) << int(Qt::TopEdge);
        QTest::newRow("bottom") << QPoint(100, 96) << int(Qt::BottomEdge);
        // x 13 lies within 14 of the left side, so a press on the top border there also resizes
        // from the left; x 14 is past the corner.
        QTest::newRow("top near the left corner") << QPoint(13, 0) << int(Qt::TopEdge | Qt::LeftEdge);
        QTest::newRow("top past the corner") << QPoint(14, 0) << int(Qt::TopEdge);
        // x 198 is in the right border (196 and up) and y 90 lies within 14 of the bottom (86 and
        // up), so both edges are given.
        QTest::newRow("right near the bottom corner") << QPoint(198, 90) << int(Qt::RightEdge | Qt::BottomEdge);
        QTest::newRow("bottom-left corner") << QPoint(0, 99) << int(Qt::LeftEdge | Qt::BottomEdge);
    }

    void borderEdges()
    {
        QFETCH(QPoint, at);
        QFETCH(int, edges);
        // BorderEdges needs only a position and a size, so no widget is built here.
        QCOMPARE(int(BorderEdges(at, QSize(200, 100))), edges);
    }

    void resizedGeometry_data()
    {
        QTest::addColumn<int>("edges");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("result");
        // From 100,100 300 x 200, at least 200 x 150, at most 500 x 400.
        QTest::newRow("right grows") << int(Qt::RightEdge) << QPoint(50, 9) << QRect(100, 100, 350, 200);
        // Moving the left side by -20 puts x at 80 and the width at 320, so the right side stays
        // at 400.
        QTest::newRow("left keeps the right edge") << int(Qt::LeftEdge) << QPoint(-20, 0) << QRect(80, 100, 320, 200);
        // A left move of 250 would leave 50 wide; the width is held at the 200 minimum and x set
        // to 400 - 200 = 200, keeping the right side.
        QTest::newRow("left stops at the smallest") << int(Qt::LeftEdge) << QPoint(250, 0)
                                                    << QRect(200, 100, 200, 200);
        // A bottom move of 900 would make 1100 high; it is held at the 400 maximum with the top
        // unchanged.
        QTest::newRow("bottom stops at the largest") << int(Qt::BottomEdge) << QPoint(0, 900)
                                                     << QRect(100, 100, 300, 400);
        // The top-left corner moved by (10, -10) gives x 110 and width 290, y 90 and height 210.
        QTest::newRow("top-left corner") << int(Qt::TopEdge | Qt::LeftEdge) << QPoint(10, -10)
                                         << QRect(110, 90, 290, 210);
    }

    void resizedGeometry()
    {
        QFETCH(int, edges);
        QFETCH(QPoint, delta);
        QFETCH(QRect, result);
        QCOMPARE(ResizedGeometry(QRect(100, 100, 300, 200), Qt::Edges(edges), delta, QSize(200, 150), QSize(500, 400)),
                 result);
    }

    void borderResizesTheBorderlessForm()
    {
        BarForm f;
        QVERIFY(f.form.windowFlags() & Qt::FramelessWindowHint);
        // The bar sits inside a 4-pixel border on every side and spans the width less 8.
        QCOMPARE(f.bar->geometry(), QRect(4, 4, f.form.width() - 8, 22));
        // The child 2 pixels in from the right side is the border grip, not the bar.
        QWidget* right = f.form.childAt(f.form.width() - 2, 100);
        QVERIFY(right && right != f.bar);
        const QRect start = f.form.geometry();
        // Pressing at x 1 in the grip and dragging 40 right and 10 down grows only the width, by
        // 40.
        QTest::mousePress(right, Qt::LeftButton, {}, QPoint(1, 50));
        QTest::mouseMove(right, QPoint(41, 60));
        QTest::mouseRelease(right, Qt::LeftButton, {}, QPoint(41, 60));
        QCOMPARE(f.form.geometry(), start.adjusted(0, 0, 40, 0));
    }

    void classicTitleBarIsTheDefaultAndKeepsTheSystemCaption()
    {
        TfrmTVX w{testvolumes::NoVolumes()};
        // By default the classic bar is chosen: no drawn bar, the system frame is kept, and
        // dialogs of this window get no bar.
        QVERIFY(w.ClassicTitleBar());
        QVERIFY(!w.TitleBar());
        QVERIFY(!GradientTitleBarOf(&w));
        QVERIFY(!(w.windowFlags() & Qt::FramelessWindowHint));
        TfrmMessage message(&w);
        QVERIFY(!GradientTitleBarOf(&message));
    }

    void gradientTitleBarOnTheMainWindowAndItsDialogs()
    {
        TfrmTVX w{testvolumes::NoVolumes()};
        const QSize classicSize = w.size();
        w.SetClassicTitleBar(false);
        QVERIFY(!w.ClassicTitleBar());
        QCOMPARE(w.Flags()[2] & 0x08, 0);
        TNrvGradientTitleBar* bar = w.TitleBar();
        QVERIFY(bar);
        QCOMPARE(bar->Buttons(), 0x111);
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        // The window grows by 8 in width for the 4-pixel borders and by 30 in height, 22 for the
        // bar plus 8 for the borders.
        QCOMPARE(w.size(), classicSize + QSize(8, 30)); // the contents keep their size
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The menu bar lies below the drawn bar, not under it.
        QVERIFY(w.menuBar()->geometry().top() >= bar->geometry().bottom());
        QCOMPARE(bar->ShownTitle(), w.windowTitle());

        // Every dialog gets a bar with only a close button, also one owned by a dialog.
        TfrmMessage message(&w);
        TfrmMyQuery query(&w);
        TfrmHelp help(&w);
        TfrmMessage overQuery(&query);
        // The casts give the initializer list a single element type.
        for (QWidget* dialog : {(QWidget*)&message, (QWidget*)&query, (QWidget*)&help, (QWidget*)&overQuery}) {
            TNrvGradientTitleBar* dialogBar = GradientTitleBarOf(dialog);
            QVERIFY2(dialogBar, qPrintable(dialog->objectName()));
            QCOMPARE(dialogBar->Buttons(), 0x100);
            QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
        }
        // The input dialog keeps its fixed height, grown by the bar and the border.
        QCOMPARE(query.minimumHeight(), TfrmMyQuery::kDesignHeight + 30);
        QCOMPARE(query.maximumHeight(), TfrmMyQuery::kDesignHeight + 30);

        // Once shown, the option only changes what the next start does.
        w.SetClassicTitleBar(true);
        QVERIFY(w.ClassicTitleBar());
        // The same bar object stays in place after switching back.
        QCOMPARE(w.TitleBar(), bar);
    }

    void choosingTheClassicBarBeforeTheFirstShowRemovesTheBar()
    {
        TfrmTVX w{testvolumes::NoVolumes()};
        const QSize classicSize = w.size();
        w.SetClassicTitleBar(false);
        // Before the first show, switching back takes the bar off and restores the frame, the size
        // and the design minimum size.
        w.SetClassicTitleBar(true);
        QVERIFY(!w.TitleBar());
        QVERIFY(!(w.windowFlags() & Qt::FramelessWindowHint));
        QCOMPARE(w.size(), classicSize);
        QCOMPARE(w.minimumSize(), QSize(TfrmTVX::kDesignWidth, TfrmTVX::kDesignHeight));
        TfrmMessage message(&w);
        QVERIFY(!GradientTitleBarOf(&message));
    }

    void dialogBarClosesTheDialogAsCancel()
    {
        // An owner that chose the gradient bar, so the message dialog made for it gets one.
        GradientOwner owner;
        int result = -1;
        // A zero timer fires inside the modal loop that MessageDialog starts below, when the
        // dialog is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            GradientTitleBarOf(modal)->Button(CaptionGlyph::Close)->click();
        });
        MessageRequest r;
        r.text = QStringLiteral("?");
        r.stayOnTop = true;
        // The Yes/No dialog has no Cancel button, yet closing it through the bar's Close reports
        // kIdCancel.
        r.buttons = kMbYesNo;
        MessageDialogState state;
        result = MessageDialog(&owner.window, r, state);
        QCOMPARE(result, kIdCancel);
    }
};

QTEST_MAIN(TestTitleBar)
#include "test_title_bar.moc"
