/*
 * Geometry and lettering helpers shared by the picture generators. Polar and DrawClockwiseArc fix
 * the angle convention for all of them: 0 degrees points right and angles grow clockwise on
 * screen. DrawDial draws its bands, ticks and needle through those two helpers. The path builders
 * return filled shapes in the caller's coordinates, and AircraftPlanform uses unit coordinates
 * that callers scale. LetteringFont ends the program rather than let Qt substitute another face.
 */
#include "tools/picturegen/motifs.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <QFontInfo>

namespace {

constexpr qreal DegreesToRadians = 3.14159265358979323846 / 180.0;
const char* const LetteringFamily = "DejaVu Sans";

}  // namespace

// Qt's y axis points down, so a growing angle turns clockwise; 270 degrees gives centre + (0,
// -radius), straight up.
QPointF Polar(QPointF centre, qreal radius, qreal degrees) {
    const qreal a = degrees * DegreesToRadians;
    return centre + QPointF(std::cos(a) * radius, std::sin(a) * radius);
}

// Both angles are negated to turn clockwise into Qt's sense; from 270 over 60 degrees passes -4320
// and -960 sixteenths.
void DrawClockwiseArc(QPainter& painter, QPointF centre, qreal radius, qreal fromDegrees, qreal spanDegrees) {
    // Qt counts arcs counter-clockwise in 1/16 degree.
    painter.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                    qRound(-fromDegrees * 16), qRound(-spanDegrees * 16));
}

QPainterPath AircraftPlanform() {
    QPainterPath plane;
    // Winding fill plus simplified() merge the overlapping fuselage, wing and tail into one
    // outline, so a stroked plane shows no wing edge across the fuselage.
    plane.setFillRule(Qt::WindingFill);
    // Fuselage: rounded nose, slim tail cone.
    QPainterPath fuselage;
    // The fuselage is symmetric about x = 0, from the nose at y = -0.42 to the tail at 0.40.
    fuselage.moveTo(0, -0.42);
    fuselage.cubicTo(0.05, -0.42, 0.065, -0.34, 0.065, -0.24);
    fuselage.lineTo(0.05, 0.1);
    fuselage.lineTo(0.025, 0.40);
    fuselage.lineTo(-0.025, 0.40);
    fuselage.lineTo(-0.05, 0.1);
    fuselage.lineTo(-0.065, -0.24);
    fuselage.cubicTo(-0.065, -0.34, -0.05, -0.42, 0, -0.42);
    plane.addPath(fuselage);
    // Straight wing with slightly tapered, rounded tips.
    QPainterPath wing;
    wing.moveTo(-0.47, -0.13);
    wing.lineTo(0.47, -0.13);
    wing.quadTo(0.5, -0.12, 0.5, -0.08);
    wing.lineTo(0.5, -0.05);
    wing.quadTo(0.5, -0.02, 0.47, -0.02);
    wing.lineTo(-0.47, -0.02);
    wing.quadTo(-0.5, -0.02, -0.5, -0.05);
    wing.lineTo(-0.5, -0.08);
    wing.quadTo(-0.5, -0.12, -0.47, -0.13);
    wing.closeSubpath();
    plane.addPath(wing);
    // Tailplane.
    QPainterPath tail;
    tail.moveTo(-0.17, 0.31);
    tail.lineTo(0.17, 0.31);
    tail.lineTo(0.17, 0.36);
    tail.quadTo(0.17, 0.38, 0.15, 0.38);
    tail.lineTo(-0.15, 0.38);
    tail.quadTo(-0.17, 0.38, -0.17, 0.36);
    tail.closeSubpath();
    plane.addPath(tail);
    return plane.simplified();
}

QPainterPath GearPath(QPointF centre, qreal outerRadius, qreal rootRadius, int teeth, qreal holeRadius) {
    QPainterPath gear;
    // teeth must be at least 1. With 12 teeth each step is 30 degrees: rise 0 to 3.6, top to 12.6,
    // fall to 16.2, then root until the next tooth at 30.
    const qreal step = 360.0 / teeth;
    for (int i = 0; i < teeth; ++i) {
        const qreal a = i * step;
        // Each tooth: rise at a quarter step, flat top, fall, flat root.
        const QPointF points[4] = {Polar(centre, rootRadius, a), Polar(centre, outerRadius, a + step * 0.12),
                                   Polar(centre, outerRadius, a + step * 0.42),
                                   Polar(centre, rootRadius, a + step * 0.54)};
        // Only the first tooth starts the path; later lineTo calls draw the root flat from the
        // previous tooth's fall.
        if (i == 0)
            gear.moveTo(points[0]);
        else
            gear.lineTo(points[0]);
        for (int k = 1; k < 4; ++k) gear.lineTo(points[k]);
    }
    // Closing adds the last root flat back to the first tooth.
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(centre, holeRadius, holeRadius);
    // Subtracting the hole leaves it unfilled.
    return gear.subtracted(hole);
}

QPainterPath LightningBolt(const QRectF& box) {
    const auto at = [&box](qreal fx, qreal fy) {
        return QPointF(box.left() + fx * box.width(), box.top() + fy * box.height());
    };
    QPainterPath bolt;
    bolt.moveTo(at(0.55, 0.0));
    bolt.lineTo(at(0.08, 0.56));
    bolt.lineTo(at(0.46, 0.56));
    bolt.lineTo(at(0.30, 1.0));
    bolt.lineTo(at(0.92, 0.38));
    bolt.lineTo(at(0.54, 0.38));
    bolt.lineTo(at(0.78, 0.0));
    bolt.closeSubpath();
    return bolt;
}

QPainterPath DropPath(QPointF tip, qreal height) {
    // For height 50, r is 18 and the round bottom's centre sits 32 below the tip, so its lowest
    // point is 50 below.
    const qreal r = height * 0.36;
    const QPointF centre = tip + QPointF(0, height - r);
    QPainterPath drop;
    drop.moveTo(tip);
    drop.cubicTo(tip + QPointF(r * 0.25, height * 0.22), centre + QPointF(r, -r * 0.9), centre + QPointF(r, 0));
    // Sweeping -180 from the right side passes under the bottom to the left side.
    drop.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 0, -180);
    drop.cubicTo(centre + QPointF(-r, -r * 0.9), tip + QPointF(-r * 0.25, height * 0.22), tip);
    drop.closeSubpath();
    return drop;
}

void DrawDial(QPainter& painter, QPointF centre, qreal radius, const DialStyle& style) {
    // save and restore keep the caller's pen and brush.
    painter.save();
    painter.setPen(QPen(Qt::white, style.rimWidth));
    painter.setBrush(Qt::black);
    // Half the pen width is taken off so the rim stroke stays inside `radius`.
    const qreal rimRadius = radius - style.rimWidth / 2;
    painter.drawEllipse(centre, rimRadius, rimRadius);

    // Bands just inside the rim.
    const qreal bandRadius = radius - style.rimWidth - style.bandWidth / 2 - 0.5;
    for (const DialBand& band : style.bands) {
        painter.setPen(QPen(band.colour, style.bandWidth, Qt::SolidLine, Qt::FlatCap));
        DrawClockwiseArc(painter, centre, bandRadius, band.fromDegrees, band.toDegrees - band.fromDegrees);
    }

    // More than one tick is needed because the angle step divides by majorTicks - 1.
    if (style.majorTicks > 1) {
        painter.setPen(QPen(Qt::white, std::max<qreal>(1, radius / 14), Qt::SolidLine, Qt::FlatCap));
        const qreal outer = radius - style.rimWidth - 0.5;
        const qreal inner = outer - std::max<qreal>(2.5, radius * 0.22);
        for (int i = 0; i < style.majorTicks; ++i) {
            // With the defaults 135 to 405 and 10 ticks, a tick falls every 30 degrees.
            const qreal a = style.startDegrees + (style.endDegrees - style.startDegrees) * i / (style.majorTicks - 1);
            painter.drawLine(Polar(centre, inner, a), Polar(centre, outer, a));
        }
    }

    painter.setPen(QPen(Qt::white, style.needleWidth, Qt::SolidLine, Qt::RoundCap));
    // The needle's short tail points opposite, behind the hub.
    painter.drawLine(Polar(centre, radius * 0.15, style.needleDegrees + 180),
                     Polar(centre, radius * 0.78, style.needleDegrees));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, style.hubRadius, style.hubRadius);
    painter.restore();
}

QFont LetteringFont(qreal pixelSize) {
    QFont font(LetteringFamily);
    font.setPixelSize(qRound(pixelSize));
    font.setBold(true);
    // No hinting and no font merging keep glyph shapes and fallbacks independent of the host.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    // QFontInfo reports the face actually matched, which differs when the family is missing.
    if (QFontInfo(font).family() != LetteringFamily) {
        std::fprintf(stderr, "picturegen: the font %s is not installed (Debian: fonts-dejavu-core)\n", LetteringFamily);
        std::exit(1);
    }
    return font;
}

void DrawCentredText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                     const QColor& colour) {
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}
