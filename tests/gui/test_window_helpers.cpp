/*
 * Checks two window helpers on their own. PointerTarget is given a point, a work area and a form
 * rectangle; it keeps a point that lies inside the area and pulls a point on or past an edge to a
 * fixed spot near the form. LayoutButtonRow centres the visible widgets of a row in their parent
 * with gaps between them.
 */
#include "app/window_helpers.h"

#include <QtTest>

using namespace tvx;

class TestWindowHelpers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Work area 0,0 .. 1000,800 (right and bottom edges 1000 and 800); the form at
    // 100,50 and 300 wide.
    void pointerIsPulledBackFromTheEdges_data()
    {
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<QPoint>("target");
        // Each axis is handled on its own: the corner row takes its x from the left-edge row and
        // its y from the top-edge row, and a point past an edge gives the same target as one on
        // it.
        QTest::newRow("inside") << QPoint(500, 400) << QPoint(500, 400);
        QTest::newRow("on the right edge") << QPoint(1000, 400) << QPoint(550, 400);
        QTest::newRow("beyond the right edge") << QPoint(1500, 400) << QPoint(550, 400);
        QTest::newRow("on the left edge") << QPoint(0, 400) << QPoint(200, 400);
        QTest::newRow("on the top edge") << QPoint(500, 0) << QPoint(500, 425);
        QTest::newRow("below the bottom edge") << QPoint(500, 900) << QPoint(500, 425);
        QTest::newRow("corner") << QPoint(-5, -5) << QPoint(200, 425);
    }

    void pointerIsPulledBackFromTheEdges()
    {
        QFETCH(QPoint, centre);
        QFETCH(QPoint, target);
        QCOMPARE(PointerTarget(centre, QRect(0, 0, 1000, 800), QRect(100, 50, 300, 200)), target);
    }

    void buttonRowIsCentredWithGaps()
    {
        QWidget parent;
        parent.resize(300, 50);
        QWidget a(&parent), hidden(&parent), b(&parent);
        a.resize(60, 20);
        hidden.resize(60, 20);
        b.resize(80, 20);
        hidden.hide();
        LayoutButtonRow({&a, &hidden, &b});
        QCOMPARE(a.x(), 76); // (300 - (60 + 8 + 80)) / 2
        // The hidden widget takes neither width nor a gap, so b starts at 76 + 60 + 8 = 144.
        QCOMPARE(b.x(), 144);
    }
};

QTEST_MAIN(TestWindowHelpers)
#include "test_window_helpers.moc"
