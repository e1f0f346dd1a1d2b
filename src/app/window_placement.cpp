/*
 * Fits a window restored from the settings onto the screens and checks the stored left pane width.
 * PlaceOnScreens picks the work area the window overlaps most by area, shrinks the window to it
 * and clamps it inside.
 */
#include "app/window_placement.h"

#include "settings/main_settings.h"

#include <algorithm>

namespace tvx {

namespace {

qint64 OverlapArea(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    // The product is taken in 64 bits so large screen areas cannot overflow int.
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

} // namespace

QRect PlaceOnScreens(const QRect& wanted, const QList<QRect>& areas)
{
    if (areas.isEmpty()) return wanted;
    const QRect* best = nullptr;
    qint64 bestOverlap = 0;
    for (const QRect& area : areas) {
        const qint64 overlap = OverlapArea(wanted, area);
        // Strictly greater keeps the first of equally overlapped areas.
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            best = &area;
        }
    }
    const QRect& area = best ? *best : areas.front();
    QRect placed(wanted.topLeft(), wanted.size().boundedTo(area.size()));
    if (!best) {
        placed.moveCenter(area.center());
        return placed;
    }
    // The whole window on the area it mostly lies on, its title bar first.
    placed.moveLeft(std::clamp(placed.left(), area.left(), area.right() - placed.width() + 1));
    // Example: area x 0..1919, window at x 1800 and 400 wide: left is clamped to 1919 - 400 + 1 =
    // 1520, so the right edge lands on 1919.
    placed.moveTop(std::clamp(placed.top(), area.top(), area.bottom() - placed.height() + 1));
    return placed;
}

int LeftPaneWidthFor(int stored, int clientWidth)
{
    // A stored width at least as wide as the client leaves no room for the rest, so the fallback
    // width is used.
    return stored >= clientWidth ? kFallbackLeftPaneWidth : stored;
}

} // namespace tvx
