/*
 * Draws each tool-button icon, antialiased, on a transparent 20-pixel square; each glyph function
 * hands Glyph a drawing routine in those pixel coordinates.
 */
#include "viewer/tool_glyphs.h"

#include <cmath>
#include <functional>

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vistrel {
namespace {

constexpr int kGlyphSize = 20;

QIcon Glyph(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(kGlyphSize, kGlyphSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return QIcon(pixmap);
}

}  // namespace

QIcon ExitGlyph() {
    // An open door with an arrow leaving through it.
    return Glyph([](QPainter& p) {
        p.setPen(QPen(QColor(90, 60, 30), 1.5));
        p.setBrush(QColor(205, 160, 100));
        // The door spans x 3 to 12 and y 2 to 18; the arrow leaves its middle at y 10 for x 18,
        // where both strokes of its head meet.
        p.drawRect(QRectF(3, 2, 9, 16));
        p.setPen(QPen(QColor(200, 30, 30), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(8, 10), QPointF(18, 10));
        p.drawLine(QPointF(14.5, 6.5), QPointF(18, 10));
        p.drawLine(QPointF(14.5, 13.5), QPointF(18, 10));
    });
}

QIcon SettingsGlyph() {
    // A cog wheel.
    return Glyph([](QPainter& p) {
        const QPointF centre(10, 10);
        QPainterPath wheel;
        // Eight teeth, one every 45 degrees, each a quad from radius 5 out to radius 9, with
        // `side` the perpendicular half-width of 1.6.
        for (int tooth = 0; tooth < 8; ++tooth) {
            const double angle = tooth * M_PI / 4;
            const QPointF out(std::cos(angle), std::sin(angle));
            const QPointF side(-out.y() * 1.6, out.x() * 1.6);
            QPolygonF shape{centre + out * 5 + side, centre + out * 9 + side,
                            centre + out * 9 - side, centre + out * 5 - side};
            wheel.addPolygon(shape);
            wheel.closeSubpath();
        }
        // The winding fill merges the teeth and the 6.5 disc into one shape; simplifying it and
        // then subtracting the 2.5 hole leaves a single outline with a hole at the axle.
        wheel.addEllipse(centre, 6.5, 6.5);
        wheel.setFillRule(Qt::WindingFill);
        QPainterPath hole;
        hole.addEllipse(centre, 2.5, 2.5);
        p.setPen(QPen(QColor(60, 60, 70), 1));
        p.setBrush(QColor(150, 155, 170));
        p.drawPath(wheel.simplified().subtracted(hole));
    });
}

QIcon HelpGlyph() {
    // A question mark on a blue disc.
    return Glyph([](QPainter& p) {
        p.setPen(QPen(QColor(20, 60, 140), 1));
        p.setBrush(QColor(50, 110, 210));
        p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
        QFont font = p.font();
        font.setBold(true);
        font.setPixelSize(14);
        p.setFont(font);
        p.setPen(Qt::white);
        // The mark is centred on the whole 20-pixel square, not on the disc's rectangle.
        p.drawText(QRectF(0, 0, kGlyphSize, kGlyphSize), Qt::AlignCenter, QStringLiteral("?"));
    });
}

}  // namespace vistrel
