// The unit's built-in pictures: the menu tile icons, the message icon and the ECU setup picture.
// Every one is drawn on black, because the screens are black, in the colours the screens use.
#include <cmath>

#include "display/draw.h"
#include "tools/picturegen/artwork.h"
#include "tools/picturegen/motifs.h"
#include "tools/picturegen/picture_output.h"

namespace {

// The palette's named colours and the few in-between shades the drawings use.
struct Inks {
    // Each named ink is taken from UnitColour when the struct is built; the last three are plain
    // shades the palette step must map.
    QColor white = UnitColour(ColourWhite);
    QColor silver = UnitColour(ColourSilver);
    QColor grey = UnitColour(ColourGrey);
    QColor red = UnitColour(ColourRed);
    QColor yellow = UnitColour(ColourYellow);
    QColor green = UnitColour(ColourGreen);
    QColor cyan = UnitColour(ColourCyan);
    QColor orange = UnitColour(ColourOrange);
    QColor brown = UnitColour(ColourBrown);
    QColor darkGreen = UnitColour(ColourDarkGreen);
    QColor shadow{0x55, 0x55, 0x55};
    QColor panel{0x30, 0x30, 0x30};
    QColor skyBlue{0x00, 0x80, 0xFF};
};

const Inks& Ink() {
    // A function-local static, built on the first call, so UnitColour runs only once and only when
    // a drawing needs it.
    static const Inks inks;
    return inks;
}

QPen Stroke(const QColor& colour, qreal width) {
    // Round caps and joins give thick strokes such as the tick and the hands rounded ends.
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void FilledCircle(QPainter& p, QPointF centre, qreal radius, const QColor& fill, const QPen& outline = Qt::NoPen) {
    // This leaves the pen and brush set for the caller, so later drawing must set its own.
    p.setPen(outline);
    p.setBrush(fill);
    p.drawEllipse(centre, radius, radius);
}

// Concentric wave arcs around `centre` from `fromDegrees` over `spanDegrees`, clockwise.
void WaveArcs(QPainter& p, QPointF centre, qreal firstRadius, qreal spacing, int count, qreal fromDegrees,
              qreal spanDegrees, const QColor& colour, qreal width) {
    p.setPen(Stroke(colour, width));
    p.setBrush(Qt::NoBrush);
    // Radii step by `spacing`: the sensor icon's arcs come out at 10.5, 15.5 and 20.5.
    for (int i = 0; i < count; ++i) DrawClockwiseArc(p, centre, firstRadius + spacing * i, fromDegrees, spanDegrees);
}

void DrawDone(QPainter& p) {
    const Inks& k = Ink();
    // A 22.5 px disc with a 2.5 px outline reaches about 48.75 px, inside the 50 px icon.
    FilledCircle(p, {25, 25}, 22.5, k.darkGreen, QPen(k.green, 2.5));
    p.setPen(Stroke(k.white, 6));
    p.setBrush(Qt::NoBrush);
    const QPointF tick[3] = {{13.5, 25.5}, {21.5, 33.5}, {36.5, 16.5}};
    p.drawPolyline(tick, 3);
}

// An open-ended spanner lying along +x from the origin, jaw at the far end.
QPainterPath Spanner(qreal length, qreal handleWidth, qreal headRadius) {
    QPainterPath handle;
    // The corner radius is half the width, so the handle's ends are semicircles.
    handle.addRoundedRect(QRectF(0, -handleWidth / 2, length, handleWidth), handleWidth / 2, handleWidth / 2);
    QPainterPath head;
    head.addEllipse(QPointF(length, 0), headRadius, headRadius);
    QPainterPath jaw;
    // The jaw cut starts 0.15 r before the head's centre and runs 2 r outward. For r = 8 and a
    // length of 34 it spans x 32.8 to 48.8 and y ±3.36, opening through the head's edge at 42.
    jaw.addRect(QRectF(length - headRadius * 0.15, -headRadius * 0.42, headRadius * 2, headRadius * 0.84));
    return handle.united(head).subtracted(jaw);
}

void DrawMiscSetup(QPainter& p) {
    const Inks& k = Ink();
    p.setPen(QPen(k.white, 1));
    p.setBrush(k.silver);
    p.drawPath(GearPath({19, 19}, 16.5, 12.5, 9, 5));
    p.setPen(QPen(k.grey, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(19, 19), 9, 9);

    p.save();
    // Rotating by -45 turns +x toward the upper right, so the spanner rises from (12, 40) across
    // the gear.
    p.translate(12, 40);
    p.rotate(-45);
    const QPainterPath spanner = Spanner(34, 6.5, 8);
    // The 3 px black pass under the outlined fill leaves a dark halo that separates the spanner
    // from the gear where they overlap.
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(spanner);
    p.setPen(QPen(k.white, 1));
    p.setBrush(k.orange);
    p.drawPath(spanner);
    p.restore();
}

void DrawGpsSetup(QPainter& p) {
    const Inks& k = Ink();
    // Globe with meridians and parallels.
    const QPointF centre(19, 31);
    const qreal r = 16.5;
    FilledCircle(p, centre, r, QColor(0x00, 0x40, 0xC0));
    p.setPen(QPen(k.cyan, 1.1));
    p.setBrush(Qt::NoBrush);
    // The narrow ellipse is the meridian; its width is 0.45 of the radius.
    p.drawEllipse(centre, r * 0.45, r);
    p.drawLine(QPointF(centre.x(), centre.y() - r), QPointF(centre.x(), centre.y() + r));
    p.drawLine(QPointF(centre.x() - r, centre.y()), QPointF(centre.x() + r, centre.y()));
    for (qreal dy : {-r * 0.55, r * 0.55}) {
        // The half chord lands each parallel's ends on the rim: for r = 16.5 and dy = 9.075, half
        // is about 13.78.
        const qreal half = std::sqrt(r * r - dy * dy);
        p.drawLine(QPointF(centre.x() - half, centre.y() + dy), QPointF(centre.x() + half, centre.y() + dy));
    }
    // The rim is drawn last and thicker, so it covers the ends of the grid lines.
    p.setPen(QPen(k.cyan, 1.6));
    p.drawEllipse(centre, r, r);

    // Satellite at the top right, its panels across the line to the globe.
    const QPointF satellite(38, 11);
    p.save();
    p.translate(satellite);
    p.rotate(45);
    p.setPen(QPen(k.white, 0.8));
    p.setBrush(k.skyBlue);
    p.drawRect(QRectF(-13, -3.5, 8, 7));
    p.drawRect(QRectF(5, -3.5, 8, 7));
    p.setPen(QPen(k.white, 0.6));
    // These lines split each 8 px panel at its middle.
    for (qreal x : {-9.0, 9.0}) p.drawLine(QPointF(x, -3.5), QPointF(x, 3.5));
    p.setPen(QPen(k.grey, 0.8));
    p.setBrush(k.silver);
    p.drawRoundedRect(QRectF(-4.5, -4, 9, 8), 1.2, 1.2);
    p.restore();

    // Signal from the satellite down to the globe.
    WaveArcs(p, satellite, 8, 4, 2, 112, 46, k.yellow, 1.6);
}

void DrawEmsSetup(QPainter& p) {
    const Inks& k = Ink();
    p.setPen(QPen(k.silver, 1.6));
    p.setBrush(k.panel);
    p.drawRoundedRect(QRectF(2.5, 7.5, 45, 35), 4, 4);

    // Fields not set here keep DialStyle's defaults; DrawRpm also sets the start, end and major
    // ticks.
    DialStyle dial;
    dial.rimWidth = 1.5;
    dial.bandWidth = 2.5;
    dial.bands = {{135, 300, k.green}, {300, 360, k.yellow}, {360, 405, k.red}};
    dial.needleDegrees = 320;
    dial.needleWidth = 1.8;
    dial.hubRadius = 1.8;
    DrawDial(p, {17, 25}, 12, dial);

    // Three bar graphs beside the dial.
    const qreal tops[3] = {19, 14, 24};
    const QColor fills[3] = {k.green, k.yellow, k.green};
    for (int i = 0; i < 3; ++i) {
        const qreal x = 32 + i * 4.8;
        p.setPen(Qt::NoPen);
        p.setBrush(k.shadow);
        p.drawRect(QRectF(x, 12, 3.2, 26));
        p.setBrush(fills[i]);
        p.drawRect(QRectF(x, tops[i], 3.2, 38 - tops[i]));
    }
}

void DrawSensorInfo(QPainter& p) {
    const Inks& k = Ink();
    // Sensor head on a stalk, standing on its base.
    p.setPen(Stroke(k.silver, 3));
    // The stalk is drawn first, so the base and head cover its ends.
    p.drawLine(QPointF(25, 24), QPointF(25, 40));
    p.setPen(QPen(k.white, 1));
    p.setBrush(k.silver);
    p.drawRoundedRect(QRectF(14, 39, 22, 6), 2, 2);
    FilledCircle(p, {25, 19}, 6.5, k.white);
    FilledCircle(p, {25, 19}, 3, k.cyan);
    // Waves to both sides.
    WaveArcs(p, {25, 19}, 10.5, 5, 3, -40, 80, k.cyan, 2);
    // This span starts 180 degrees after the first one, so the two sets of waves mirror each
    // other.
    WaveArcs(p, {25, 19}, 10.5, 5, 3, 140, 80, k.cyan, 2);
}

void DrawDataRecording(QPainter& p) {
    const Inks& k = Ink();
    // Memory card with its cut corner and gold contacts.
    QPainterPath card;
    card.moveTo(8, 5);
    // The edge from (30, 5) to (38, 13) is the cut corner; the quadTo calls round the bottom
    // corners by 2 px.
    card.lineTo(30, 5);
    card.lineTo(38, 13);
    card.lineTo(38, 44);
    card.quadTo(38, 46, 36, 46);
    card.lineTo(10, 46);
    card.quadTo(8, 46, 8, 44);
    card.closeSubpath();
    p.setPen(QPen(k.silver, 1.6));
    p.setBrush(QColor(0x00, 0x40, 0x80));
    p.drawPath(card);
    p.setPen(Qt::NoPen);
    p.setBrush(k.yellow);
    // Contacts at 4.2 px steps end at x 30.4, just short of where the cut corner begins.
    for (int i = 0; i < 5; ++i) p.drawRect(QRectF(11 + i * 4.2, 8, 2.6, 7));
    DrawCentredText(p, QRectF(8, 18, 30, 14), "SD", LetteringFont(12), k.white);
    // Recording dot.
    FilledCircle(p, {37, 37}, 9, k.red, QPen(k.white, 2));
}

void DrawTimersSetup(QPainter& p) {
    const Inks& k = Ink();
    const QPointF centre(25, 28);
    const qreal r = 18;
    // Crown and side button.
    p.setPen(Qt::NoPen);
    p.setBrush(k.silver);
    // The face's top is at y 10, so the crown and stem drawn before it disappear under the face
    // where they overlap.
    p.drawRoundedRect(QRectF(20.5, 2, 9, 4), 1, 1);
    p.drawRect(QRectF(23.5, 5, 3, 6));
    p.save();
    // The side button is drawn before the face, so only its outer end shows.
    p.translate(Polar(centre, r + 1.5, 315));
    p.rotate(45);
    p.drawRect(QRectF(-2, -2.5, 4, 5));
    p.restore();
    // Face, elapsed sector, ticks and hand.
    FilledCircle(p, centre, r, Qt::black, QPen(k.white, 2.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x80, 0x40, 0x00));
    // drawPie takes sixteenths of a degree; starting at 90 with -130 sweeps 130 degrees clockwise
    // from twelve o'clock, inset 3 px from the rim.
    p.drawPie(QRectF(centre.x() - r + 3, centre.y() - r + 3, 2 * r - 6, 2 * r - 6), 90 * 16, -130 * 16);
    p.setPen(QPen(k.white, 1.4, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 12; ++i) {
        const qreal a = i * 30;
        // Every third of the 12 ticks starts at r - 6 rather than r - 4, so it is longer.
        p.drawLine(Polar(centre, r - (i % 3 == 0 ? 6 : 4), a), Polar(centre, r - 1.5, a));
    }
    p.setPen(Stroke(k.red, 2.2));
    // 270 + 130 reuses the sector's 130-degree span; change the two together.
    p.drawLine(centre, Polar(centre, r - 3, 270 + 130));
    FilledCircle(p, centre, 2.2, k.red);
}

void DrawFlightLog(QPainter& p) {
    const Inks& k = Ink();
    // Page edges to the right, then the cover with its spine.
    p.setPen(QPen(k.silver, 1));
    p.setBrush(k.white);
    // The white pages are drawn first at x 11 to 42; the cover, at 7 to 38, leaves a strip on the
    // right where the lines at 39 and 40.5 show the page edges.
    p.drawRoundedRect(QRectF(11, 6, 31, 39), 2, 2);
    p.setPen(QPen(k.grey, 0.8));
    for (qreal x : {39.0, 40.5}) p.drawLine(QPointF(x, 8), QPointF(x, 43));
    p.setPen(QPen(QColor(0xC8, 0x80, 0x40), 1.2));
    p.setBrush(k.brown);
    p.drawRoundedRect(QRectF(7, 4, 31, 41), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x50, 0x28, 0x10));
    // A darker strip 4 px wide along the cover's left edge is the spine.
    p.drawRect(QRectF(7.6, 4.6, 4, 39.8));

    // Aircraft on the cover.
    p.save();
    p.translate(25, 19);
    p.rotate(-20);
    // With no pen set, the scale by 27 has no outline width to distort.
    p.scale(27, 27);
    p.setPen(Qt::NoPen);
    p.setBrush(k.white);
    p.drawPath(AircraftPlanform());
    p.restore();
    DrawCentredText(p, QRectF(12, 34, 26, 10), "LOG", LetteringFont(9), k.yellow);
}

void DrawRpm(QPainter& p) {
    const Inks& k = Ink();
    DialStyle dial;
    dial.rimWidth = 2.2;
    dial.bandWidth = 3.2;
    dial.bands = {{160, 330, k.green}, {330, 362, k.yellow}, {362, 390, k.red}};
    // The dial sweeps from 150 to 390 degrees, and its bands cover 160 to 390.
    dial.startDegrees = 150;
    dial.endDegrees = 390;
    dial.majorTicks = 9;
    dial.needleDegrees = 300;
    dial.needleWidth = 2.4;
    dial.hubRadius = 2.8;
    DrawDial(p, {25, 25}, 24, dial);
    DrawCentredText(p, QRectF(10, 34, 30, 11), "RPM", LetteringFont(9), k.silver);
}

void DrawSender(QPainter& p) {
    const Inks& k = Ink();
    // Wires leaving the connector.
    p.setBrush(Qt::NoBrush);
    p.setPen(Stroke(k.red, 2));
    // Each lambda builds its wire path in place; the wires are drawn before the connector at y 7
    // to 12, which hides their starts at y 8.
    p.drawPath([] {
        QPainterPath wire;
        wire.moveTo(23, 8);
        wire.cubicTo(23, 1, 36, 1, 44, 6);
        return wire;
    }());
    p.setPen(Stroke(k.white, 2));
    p.drawPath([] {
        QPainterPath wire;
        wire.moveTo(27, 8);
        wire.cubicTo(27, 4, 36, 6, 45, 11);
        return wire;
    }());
    // Connector, cylindrical body, hexagon and threaded port.
    QLinearGradient metal(14, 0, 36, 0);
    metal.setColorAt(0, k.grey);
    metal.setColorAt(0.4, k.white);
    metal.setColorAt(1, k.shadow);
    p.setPen(QPen(k.white, 0.8));
    p.setBrush(k.shadow);
    p.drawRect(QRectF(20, 7, 10, 5));
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(16, 12, 18, 16), 2, 2);
    QLinearGradient brass(12, 0, 38, 0);
    brass.setColorAt(0, QColor(0x8C, 0x50, 0x00));
    brass.setColorAt(0.45, k.yellow);
    brass.setColorAt(1, QColor(0x8C, 0x50, 0x00));
    p.setBrush(brass);
    p.setPen(QPen(k.orange, 0.8));
    p.drawRect(QRectF(12, 28, 26, 7));
    p.setPen(QPen(QColor(0x8C, 0x50, 0x00), 1));
    // Two dark lines split the brass band into facets.
    for (qreal x : {19.0, 31.0}) p.drawLine(QPointF(x, 28.5), QPointF(x, 34.5));
    p.setPen(QPen(k.orange, 0.8));
    p.drawRect(QRectF(19, 35, 12, 10));
    p.setPen(QPen(QColor(0x8C, 0x50, 0x00), 1.2));
    // Slanted lines every 2.5 px, at y 37, 39.5, 42 and 44.5, each dropping 1 px, mark the thread.
    for (qreal y = 37; y < 45; y += 2.5) p.drawLine(QPointF(19.5, y), QPointF(30.5, y + 1));
}

void DrawElectrical(QPainter& p) {
    const Inks& k = Ink();
    p.setPen(Qt::NoPen);
    p.setBrush(k.silver);
    // The terminals end at y 14, overlapping the case's top edge at 13 by 1 px, so they appear to
    // rise out of it.
    p.drawRect(QRectF(10, 8, 8, 6));
    p.drawRect(QRectF(32, 8, 8, 6));
    p.setPen(QPen(k.silver, 2));
    p.setBrush(k.panel);
    p.drawRoundedRect(QRectF(4, 13, 42, 31), 3, 3);
    // Plus and minus marks.
    p.setPen(Stroke(k.red, 2.2));
    p.drawLine(QPointF(10, 20), QPointF(18, 20));
    p.drawLine(QPointF(14, 16), QPointF(14, 24));
    p.setPen(Stroke(k.white, 2.2));
    p.drawLine(QPointF(32, 20), QPointF(40, 20));
    // Lightning bolt.
    p.setPen(QPen(k.orange, 1));
    p.setBrush(k.yellow);
    p.drawPath(LightningBolt(QRectF(16, 17, 18, 25)));
}

void DrawFuel(QPainter& p) {
    const Inks& k = Ink();
    // Pump column with its display window.
    p.setPen(QPen(k.white, 1.2));
    p.setBrush(k.red);
    p.drawRoundedRect(QRectF(6, 6, 22, 37), 3, 3);
    p.setBrush(k.white);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(10, 10, 14, 10), 1.5, 1.5);
    p.setBrush(k.silver);
    // A base plate, 28 px wide, under the 22 px pump column.
    p.drawRect(QRectF(3, 42, 28, 4));
    // Hose and nozzle.
    p.setBrush(Qt::NoBrush);
    p.setPen(Stroke(k.silver, 2.4));
    QPainterPath hose;
    // The hose leaves the pump's right side at y 30 and climbs to (37, 14), where the nozzle
    // starts.
    hose.moveTo(28, 30);
    hose.cubicTo(36, 30, 37, 20, 37, 14);
    p.drawPath(hose);
    p.setPen(Stroke(k.silver, 3.2));
    p.drawLine(QPointF(37, 14), QPointF(33, 8));
    // Fuel drop.
    p.setPen(QPen(k.white, 1));
    p.setBrush(k.skyBlue);
    p.drawPath(DropPath({40, 25}, 20));
    p.setPen(Stroke(k.white, 1.6));
    DrawClockwiseArc(p, {39.5, 38.5}, 3.5, 110, 70);  // highlight
}

// A round cloud from three puffs on a flat base.
QPainterPath Cloud(QPointF baseLeft, qreal width) {
    // The shape is laid out in units of width / 24; for a width of 23, u ≈ 0.96 and the tallest
    // puff reaches 17 u, about 16.3 px, above the base.
    const qreal u = width / 24;
    QPainterPath cloud;
    cloud.addRoundedRect(QRectF(baseLeft.x(), baseLeft.y() - 7 * u, width, 7 * u), 3.5 * u, 3.5 * u);
    QPainterPath puff;
    // QPainterPath defaults to odd-even fill, which would leave holes where the ellipses overlap.
    puff.setFillRule(Qt::WindingFill);  // the puffs overlap
    puff.addEllipse(baseLeft + QPointF(6 * u, -7 * u), 5.5 * u, 5 * u);
    puff.addEllipse(baseLeft + QPointF(13 * u, -10 * u), 7 * u, 7 * u);
    puff.addEllipse(baseLeft + QPointF(19 * u, -6.5 * u), 5 * u, 5 * u);
    return cloud.united(puff);
}

void DrawOat(QPainter& p) {
    const Inks& k = Ink();
    // Sun behind a cloud.
    p.setPen(Stroke(k.yellow, 1.6));
    const QPointF sun(39, 11);
    // Eight rays 45 degrees apart, each from 7.5 to 10 px out; the cloud drawn afterwards hides
    // the sun's lower left.
    for (int i = 0; i < 8; ++i) p.drawLine(Polar(sun, 7.5, i * 45), Polar(sun, 10, i * 45));
    FilledCircle(p, sun, 5.5, k.yellow);
    p.setPen(QPen(k.white, 1));
    p.setBrush(k.silver);
    p.drawPath(Cloud({24, 31}, 23));

    // Thermometer: tube, bulb, red column and scale.
    const QPointF bulb(11, 40);
    QPainterPath glass;
    glass.addRoundedRect(QRectF(6.5, 3, 9, 34), 4.5, 4.5);
    QPainterPath ball;
    ball.addEllipse(bulb, 7.5, 7.5);
    p.setPen(QPen(k.white, 1.8));
    p.setBrush(Qt::black);
    // Uniting the tube and the bulb gives one outline with no seam where they meet.
    p.drawPath(glass.united(ball));
    p.setPen(Qt::NoPen);
    p.setBrush(k.red);
    p.drawEllipse(bulb, 5, 5);
    // The column runs from y 14 down into the bulb at 40.
    p.drawRoundedRect(QRectF(9, 14, 4, 26), 2, 2);
    p.setPen(QPen(k.white, 1.2));
    // Marks at y 8, 14, 20, 26 and 32, with the even-numbered ones longer (to x 22 rather than
    // 20).
    for (int i = 0; i < 5; ++i) p.drawLine(QPointF(17.5, 8 + i * 6), QPointF(i % 2 == 0 ? 22 : 20, 8 + i * 6));
    DrawCentredText(p, QRectF(21, 34, 29, 14), "OAT", LetteringFont(11), k.white);
}

void DrawManifold(QPainter& p) {
    const Inks& k = Ink();
    // Runners bending down from the plenum to the flange on the cylinder heads.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        // Runners at x 8, 19 and 30 bend 4 px left between y 22 and 36.
        const qreal x = 8 + i * 11;
        QPainterPath runner;
        runner.moveTo(x, 22);
        runner.cubicTo(x, 30, x - 4, 30, x - 4, 36);
        // Three passes: a 7 px shadow, a 5 px silver body and a 1.4 px white highlight shifted 1.2
        // px left. Flat caps keep the ends square where the plenum and flange cover them.
        p.setPen(QPen(k.shadow, 7, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(runner);
        p.setPen(QPen(k.silver, 5, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(runner);
        p.setPen(QPen(k.white, 1.4, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(runner.translated(-1.2, 0));
    }
    p.setPen(QPen(k.shadow, 0.8));
    p.setBrush(k.grey);
    p.drawRoundedRect(QRectF(0.5, 36, 34, 5), 1.5, 1.5);
    QLinearGradient pipe(0, 15, 0, 26);
    pipe.setColorAt(0, k.white);
    pipe.setColorAt(1, k.grey);
    p.setBrush(pipe);
    // The plenum is drawn after the runners, so it hides their tops at y 22.
    p.drawRoundedRect(QRectF(1, 15, 37, 10), 5, 5);
    // Pressure line up to the gauge.
    p.setPen(Stroke(k.silver, 2));
    p.drawLine(QPointF(34, 17), QPointF(36, 14));
    DialStyle dial;
    dial.rimWidth = 1.6;
    dial.bandWidth = 2.2;
    dial.bands = {{150, 330, k.green}, {330, 390, k.yellow}};
    dial.needleDegrees = 290;
    dial.needleWidth = 1.6;
    dial.hubRadius = 1.6;
    // A radius of 11.5 at (38.5, 11.5) makes the gauge touch the picture's right and top edges;
    // this icon is only 42 px high.
    DrawDial(p, {38.5, 11.5}, 11.5, dial);
    DrawCentredText(p, QRectF(0, 0, 25, 13), "MAP", LetteringFont(9), k.white);
}

void DrawEcu(QPainter& p) {
    const Inks& k = Ink();
    p.setPen(Qt::NoPen);
    p.setBrush(k.silver);
    for (int i = 0; i < 5; ++i) {
        // Pins at 13, 18.4, 23.8, 29.2 and 34.6 end at 37.2, roughly centred on the body's centre
        // at 25; they are drawn first so the body covers their inner ends.
        const qreal at = 13 + i * 5.4;
        p.drawRect(QRectF(at, 4, 2.6, 6));
        p.drawRect(QRectF(at, 40, 2.6, 6));
        p.drawRect(QRectF(4, at, 6, 2.6));
        p.drawRect(QRectF(40, at, 6, 2.6));
    }
    p.setPen(QPen(k.white, 1.4));
    p.setBrush(k.panel);
    p.drawRoundedRect(QRectF(9.5, 9.5, 31, 31), 2.5, 2.5);
    // A small dot in the top-left corner is the pin-one mark.
    FilledCircle(p, {15, 15}, 1.8, k.grey);
    DrawCentredText(p, QRectF(9, 17, 32, 16), "ECU", LetteringFont(11), k.cyan);
}

// A plug with two rows of pins and the harness that leaves it.
void EcuConnector(QPainter& p, const QRectF& body, const Inks& k) {
    p.setPen(QPen(k.grey, 1));
    p.setBrush(QColor(0x28, 0x28, 0x28));
    p.drawRoundedRect(body, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(k.yellow);
    // Pins are spaced (width - 10) / (pins - 1) apart, so the body must be at least 12 px wide to
    // give two pins. A 36 px plug gets 6 pins 5.2 px apart; a 44 px plug gets 7.
    const int pins = static_cast<int>(body.width() / 6);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < pins; ++i)
            p.drawEllipse(QPointF(body.left() + 5 + i * (body.width() - 10) / (pins - 1),
                                  body.top() + 5 + row * (body.height() - 10)),
                          1.3, 1.3);
}

void DrawEcuSetupPicture(QPainter& p) {
    const Inks& k = Ink();
    // Mounting flange with its holes.
    p.setPen(QPen(k.grey, 1));
    p.setBrush(QColor(0x60, 0x60, 0x60));
    // The flange is drawn first, so the box covers its middle; only the ends with their holes
    // show.
    p.drawRoundedRect(QRectF(22, 64, 140, 18), 4, 4);
    for (qreal x : {30.0, 154.0}) FilledCircle(p, {x, 73}, 3.5, Qt::black, QPen(k.silver, 1));

    // Box: top face, front face, right side.
    const QPolygonF top({{40, 16}, {150, 16}, {166, 6}, {56, 6}});
    const QPolygonF side({{150, 16}, {166, 6}, {166, 56}, {150, 70}});
    QLinearGradient front(0, 16, 0, 70);
    front.setColorAt(0, QColor(0xE0, 0xE0, 0xE0));
    front.setColorAt(1, QColor(0x70, 0x70, 0x70));
    p.setPen(QPen(k.white, 1));
    p.setBrush(QColor(0xF0, 0xF0, 0xF0));
    // The top and side are drawn before the front, so the front's outline lies over the edges they
    // share.
    p.drawPolygon(top);
    p.setBrush(QColor(0x60, 0x60, 0x60));
    p.drawPolygon(side);
    p.setBrush(front);
    p.drawRect(QRectF(40, 16, 110, 54));
    // Cooling fins across the top.
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1.2));
    for (int i = 0; i < 9; ++i) {
        const qreal x = 48 + i * 12;
        // Each fin runs 14 px right and 8 px up, close to the top face's slant of 16 right and 10
        // up.
        p.drawLine(QPointF(x, 15), QPointF(x + 14, 7));
    }

    // Label plate.
    p.setPen(QPen(k.shadow, 1));
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(56, 22, 78, 26), 3, 3);
    DrawCentredText(p, QRectF(56, 22, 78, 17), "ECU", LetteringFont(15), k.cyan);
    DrawCentredText(p, QRectF(56, 37, 78, 10), "ENGINE CONTROL", LetteringFont(7), k.silver);
    // Status lamp.
    FilledCircle(p, {142, 26}, 2.5, k.green);

    // Two connectors on the front and their harnesses running down.
    const QColor wires[6] = {k.red, k.yellow, k.green, k.skyBlue, k.white, k.orange};
    const QRectF plugs[2] = {{50, 52, 36, 14}, {100, 52, 44, 14}};
    for (int plug = 0; plug < 2; ++plug) {
        const QRectF& body = plugs[plug];
        for (int w = 0; w < 6; ++w) {
            // Wire starts spread over the plug's width less 5 px at each end; the ends fan 4.5 px
            // apart from x 14 or 96.
            const qreal startX = body.left() + 5 + w * (body.width() - 10) / 5;
            QPainterPath wire;
            wire.moveTo(startX, body.bottom());
            const qreal endX = (plug == 0 ? 14 : 96) + w * 4.5;
            wire.cubicTo(startX, body.bottom() + 18, endX, 100, endX, 120);
            p.setPen(Stroke(QColor(0x20, 0x20, 0x20), 3.4));
            p.drawPath(wire);
            p.setPen(Stroke(wires[w], 2));
            p.drawPath(wire);
        }
        // The plug is drawn after its wires, so it covers their starting ends.
        EcuConnector(p, body, k);
    }
    // Harness sleeves.
    p.setPen(QPen(k.grey, 1));
    p.setBrush(QColor(0x30, 0x30, 0x30));
    // The sleeves span x 11 to 41 and 93 to 123, covering where each bundle of six wires crosses y
    // 104 to 110.
    p.drawRoundedRect(QRectF(11, 104, 30, 6), 2, 2);
    p.drawRoundedRect(QRectF(93, 104, 30, 6), 2, 2);
}

}  // namespace

const std::vector<BuiltInPicture>& BuiltInPictures() {
    // Built once on the first call. Each draw function paints in the pixel space given by its
    // width and height: 50 x 50 for most icons, 50 x 42 for the manifold and 180 x 120 for the ECU
    // setup picture.
    static const std::vector<BuiltInPicture> pictures = {
        {"DoneIcon", "done_icon", "a check mark on a green disc", 50, 50, DrawDone},
        {"MiscSetupIcon", "misc_setup_icon", "a gear and a spanner", 50, 50, DrawMiscSetup},
        {"GpsSetupIcon", "gps_setup_icon", "a globe with a satellite sending", 50, 50, DrawGpsSetup},
        {"EmsSetupIcon", "ems_setup_icon", "an engine monitor with a dial and bar graphs", 50, 50, DrawEmsSetup},
        {"SensorInfoIcon", "sensor_info_icon", "a sensor sending waves", 50, 50, DrawSensorInfo},
        {"DataRecordingIcon", "data_recording_icon", "a memory card with a recording dot", 50, 50, DrawDataRecording},
        {"TimersSetupIcon", "timers_setup_icon", "a stopwatch", 50, 50, DrawTimersSetup},
        {"FlightLogIcon", "flight_log_icon", "a logbook with an aircraft on its cover", 50, 50, DrawFlightLog},
        {"RpmIcon", "rpm_icon", "a tachometer", 50, 50, DrawRpm},
        {"SenderIcon", "sender_icon", "a pressure sender with its wires", 50, 50, DrawSender},
        {"ElectricalIcon", "electrical_icon", "a battery with a lightning bolt", 50, 50, DrawElectrical},
        {"FuelIcon", "fuel_icon", "a fuel pump and a drop", 50, 50, DrawFuel},
        {"OatIcon", "oat_icon", "a thermometer under sun and cloud", 50, 50, DrawOat},
        {"ManifoldIcon", "manifold_icon", "an intake manifold with its pressure gauge", 50, 42, DrawManifold},
        {"EcuIcon", "ecu_icon", "a control unit chip", 50, 50, DrawEcu},
        {"EcuSetupPicture", "ecu_setup_picture", "an engine control unit with its connectors and harness", 180, 120,
         DrawEcuSetupPicture},
    };
    return pictures;
}
