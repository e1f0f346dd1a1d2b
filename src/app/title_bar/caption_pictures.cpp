/*
 * Draws the title bar's pictures with QPainter into new transparent pixmaps on every call, with no
 * caching. CaptionButtonPicture paints a filled, outlined dot centred in the button and, unless
 * the look is inactive, adds the glyph's strokes inside it through DrawGlyph. MenuPicture draws
 * the same glyph strokes alone in a menu-sized square. ProgramIconPicture scales the program's SVG
 * resource into a 16-pixel square, keeping its proportions.
 */
#include "app/title_bar/caption_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace tvx {

namespace {

constexpr int kDotDiameter = 14;

// The dot's fill for each glyph; Maximize and Restore share the default colour.
QColor DotColour(CaptionGlyph glyph)
{
    switch (glyph) {
    case CaptionGlyph::Close: return QColor(226, 84, 74);
    case CaptionGlyph::Minimize: return QColor(232, 178, 54);
    default: return QColor(92, 180, 78);
    }
}

// The glyph's strokes inside a square box.
void DrawGlyph(QPainter& p, CaptionGlyph glyph, const QRectF& box, const QColor& colour, qreal pen)
{
    p.setPen(QPen(colour, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
    case CaptionGlyph::Minimize:
        p.drawLine(QPointF(box.left(), box.bottom()), QPointF(box.right(), box.bottom()));
        break;
    case CaptionGlyph::Maximize:
        p.drawRect(box);
        // A second line one pen width below the top thickens the top edge of the square.
        p.drawLine(QPointF(box.left(), box.top() + pen), QPointF(box.right(), box.top() + pen));
        break;
    case CaptionGlyph::Restore: {
        // For the 6 x 6 box a caption button uses, shift is 2: the front square is 4 x 4 at the
        // bottom left, and the polyline draws only the back square's edges that show above and to
        // the right of it.
        const qreal shift = box.width() / 3;
        const QRectF front = box.adjusted(0, shift, -shift, 0);
        p.drawRect(front);
        p.drawPolyline(QPolygonF{QPointF(box.left() + shift, front.top()), QPointF(box.left() + shift, box.top()),
                                 QPointF(box.right(), box.top()), QPointF(box.right(), front.bottom() - shift),
                                 QPointF(front.right(), front.bottom() - shift)});
        break;
    }
    case CaptionGlyph::Close:
        p.drawLine(box.topLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomLeft());
        break;
    }
}

} // namespace

QPixmap CaptionButtonPicture(CaptionGlyph glyph, CaptionLook look)
{
    QPixmap picture(kCaptionButtonWidth, kCaptionButtonHeight);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The dot is centred: (22 - 14) / 2 = 4 pixels across and (20 - 14) / 2 = 3 pixels down.
    const QRectF dot((kCaptionButtonWidth - kDotDiameter) / 2.0, (kCaptionButtonHeight - kDotDiameter) / 2.0,
                     kDotDiameter, kDotDiameter);
    const QColor fill = look == CaptionLook::Inactive ? QColor(176, 176, 176) : DotColour(glyph);
    p.setPen(QPen(fill.darker(look == CaptionLook::Inactive ? 115 : 130), 1));
    p.setBrush(look == CaptionLook::Hot ? fill.lighter(112) : fill);
    // Inset by half a pixel so the antialiased 1-pixel outline stays inside the 14-pixel square.
    p.drawEllipse(dot.adjusted(0.5, 0.5, -0.5, -0.5));
    // An inactive picture has no glyph, so it depends only on the look; this is why every button
    // shares the same inactive picture.
    if (look == CaptionLook::Inactive) return picture;
    const QColor ink = look == CaptionLook::Hot ? fill.darker(260) : fill.darker(160);
    // The glyph box is the dot inset by 4 on each side, a 6 x 6 square; the hot look uses darker
    // ink and a thicker pen.
    DrawGlyph(p, glyph, dot.adjusted(4, 4, -4, -4), ink, look == CaptionLook::Hot ? 1.6 : 1.2);
    return picture;
}

QPixmap MenuPicture(CaptionGlyph glyph)
{
    QPixmap picture(kMenuPictureSize, kMenuPictureSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    // No antialiasing here, and the 3.5 offsets put the 1-pixel strokes on pixel centres, so the 8
    // x 8 glyph comes out sharp.
    DrawGlyph(p, glyph, QRectF(3.5, 3.5, 8, 8), QColor(32, 32, 32), 1);
    return picture;
}

QPixmap ProgramIconPicture()
{
    QPixmap picture(kMenuPictureSize, kMenuPictureSize);
    picture.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/tavrenix/tavrenix.svg"));
    QPainter p(&picture);
    QSizeF size = svg.defaultSize();
    // Keeps the SVG's aspect ratio: a 32 x 24 default size becomes 16 x 12 and is drawn 2 pixels
    // down from the top.
    size.scale(kMenuPictureSize, kMenuPictureSize, Qt::KeepAspectRatio);
    svg.render(&p, QRectF(QPointF((kMenuPictureSize - size.width()) / 2, (kMenuPictureSize - size.height()) / 2),
                          size));
    return picture;
}

} // namespace tvx
