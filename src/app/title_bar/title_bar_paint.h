#pragma once
// The title bar's drawing arithmetic, apart from any widget: the colour of each gradient
// line, and a title shortened in its middle.

#include <QString>

#include <functional>
#include <vector>

class QColor;
class QPainter;
class QRect;

namespace tvx {

struct GradientLine {
    int y;
    int r, g, b; // may fall below 0 when the first colour is the darker one
};

// The lines of the bar's gradient in drawing order, one per y from top to bottom inclusive
// (from bottom up while the mouse is over the bar). Each channel steps by
// |second - first| / (bottom - top) and is truncated toward zero before every line, so the
// first line already differs from the first colour and the truncation error adds up.
// The channels always move down from the first colour.
std::vector<GradientLine> GradientLines(const QColor& first, const QColor& second, int top, int bottom,
                                        bool mouseOver);

// Draws those lines from x = 0 to x = right of the rectangle; channels below 0 draw as 0.
void PaintGradient(QPainter& painter, const QRect& client, const QColor& first, const QColor& second,
                   bool mouseOver);

// The text itself when it fits into width; otherwise its beginning and its end around "..."
// in the middle, as much of both as fits (never splitting a surrogate pair). width measures
// a text in pixels.
QString ElideMiddle(const QString& text, int width, const std::function<int(const QString&)>& measure);

} // namespace tvx
