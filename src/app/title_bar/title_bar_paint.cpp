/*
 * Turns two colours into one colour per row of the title bar's gradient and draws those rows, and
 * shortens a title in its middle. GradientLines does the colour arithmetic on plain integers and
 * PaintGradient only clamps and draws the result. ElideMiddle binary-searches how many UTF-16
 * units to keep, using the measure callback for widths and the surrogate helpers so it never cuts
 * inside a pair.
 */
#include "app/title_bar/title_bar_paint.h"

#include <QColor>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace tvx {

std::vector<GradientLine> GradientLines(const QColor& first, const QColor& second, int top, int bottom,
                                        bool mouseOver)
{
    std::vector<GradientLine> lines;
    if (bottom < top) return lines;
    // rows + 1 lines are produced, one for each y from top to bottom. Example: 200 to 100 over
    // rows 20 steps by 5, so the first line is 195 and the last (i = 20) is 200 - 21 * 5 = 95.
    const int rows = bottom - top;
    // A single row gives step 0, so the one line keeps the first colour exactly.
    auto step = [rows](int a, int b) { return rows == 0 ? 0.0 : std::abs(b - a) / double(rows); };
    const double stepR = step(first.red(), second.red());
    const double stepG = step(first.green(), second.green());
    const double stepB = step(first.blue(), second.blue());
    int r = first.red(), g = first.green(), b = first.blue();
    lines.reserve(size_t(rows) + 1);
    for (int i = 0; i <= rows; ++i) {
        r = int(std::trunc(r - stepR));
        g = int(std::trunc(g - stepG));
        b = int(std::trunc(b - stepB));
        // With the mouse over the bar the same colour sequence is laid from the bottom up, which
        // flips the gradient.
        lines.push_back({mouseOver ? bottom - i : top + i, r, g, b});
    }
    return lines;
}

void PaintGradient(QPainter& painter, const QRect& client, const QColor& first, const QColor& second,
                   bool mouseOver)
{
    // The client rectangle's bottom is one past its last row, as the lines' bottom is.
    const int bottom = client.top() + client.height();
    for (const GradientLine& line : GradientLines(first, second, client.top(), bottom, mouseOver)) {
        painter.setPen(QColor(std::max(line.r, 0), std::max(line.g, 0), std::max(line.b, 0)));
        // Lines start at x 0, not at the rectangle's left.
        painter.drawLine(0, line.y, client.right(), line.y);
    }
}

namespace {

// The number of UTF-16 units to take so that a cut never falls inside a surrogate pair.
qsizetype HeadUnits(const QString& text, qsizetype units)
{
    // Example: in a text with a surrogate pair at units 2 and 3, taking 3 units would end on the
    // high half, so 2 are taken.
    if (units > 0 && units < text.size() && text[units - 1].isHighSurrogate()) --units;
    return units;
}

qsizetype TailUnits(const QString& text, qsizetype units)
{
    const qsizetype start = text.size() - units;
    // start > 0 avoids dropping a unit when the whole text is taken.
    if (units > 0 && start > 0 && text[start].isLowSurrogate()) --units;
    return units;
}

} // namespace

QString ElideMiddle(const QString& text, int width, const std::function<int(const QString&)>& measure)
{
    if (measure(text) <= width) return text;
    const QString dots = QStringLiteral("...");
    auto shortened = [&](qsizetype keep) {
        // The head gets the odd unit: keeping 5 gives a head of 3 and a tail of 2, each possibly
        // one less at a surrogate pair.
        const qsizetype head = HeadUnits(text, (keep + 1) / 2);
        const qsizetype tail = TailUnits(text, keep / 2);
        return text.left(head) + dots + text.right(tail);
    };
    // The longest shortened form that fits: its width grows with the units kept.
    qsizetype low = 0, high = text.size() - 1;
    while (low < high) {
        // The upper middle makes low = mid always move forward, so the loop ends.
        const qsizetype mid = (low + high + 1) / 2;
        if (measure(shortened(mid)) <= width) low = mid;
        else high = mid - 1;
    }
    return shortened(low);
}

} // namespace tvx
