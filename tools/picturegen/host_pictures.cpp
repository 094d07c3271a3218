// The pictures of the host windows: the simulator's bezel and its engine-control-unit tab picture,
// and the viewer's splash and About picture. These are JPEGs in full colour.
#include <cmath>
#include <cstdint>

#include "display/draw.h"
#include "tools/picturegen/artwork.h"
#include "tools/picturegen/motifs.h"
#include "tools/picturegen/picture_output.h"

namespace {

// Where the simulator window places its controls over the bezel.
constexpr QRect ScreenOpening(34, 65, ScreenWidth, ScreenHeight + 1);  // the 480 x 273 drawing panel
// Keys sit 80 px apart and are 41 px square, leaving a 39 px gap between them; the last key spans
// x 344 to 385, and every key's bottom is at 457, inside the 477 px high bezel.
constexpr int SoftKeyLefts[5] = {24, 104, 184, 264, 344};
constexpr int SoftKeyTop = 416;
constexpr int SoftKeySize = 41;
// The knob spans x 464 to 513 and y 400 to 449, so Knob() gets a radius of 49 / 2 - 1 = 23.5.
constexpr QRect KnobArea(464, 400, 49, 49);

// The painter paints into `image` until the caller calls end(), and each Draw function does that
// before returning the image; the same painter is returned so a call can be chained.
QPainter& Begin(QPainter& painter, QImage& image) {
    painter.begin(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    return painter;
}

// Faint horizontal streaks of brushed metal; a fixed-seed generator keeps the output reproducible.
void BrushedTexture(QPainter& p, const QRectF& area, int streaks) {
    // Xorshift never leaves zero once it reaches it, so the seed must stay nonzero; changing it
    // moves every streak.
    std::uint32_t state = 0x2545F491u;
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    // Each streak takes five numbers in a fixed order (y, x, length, shade, alpha), so adding or
    // reordering a draw shifts every later streak.
    for (int i = 0; i < streaks; ++i) {
        // The remainder keeps the row inside the area: the bezel's textured area is 455 px high,
        // so y runs from its top to top + 454.
        const qreal y = area.top() + next() % static_cast<std::uint32_t>(area.height());
        const qreal x = area.left() + next() % static_cast<std::uint32_t>(area.width());
        // Lengths run from 20 to 159 px, and the end is clamped to the area's right edge below.
        const qreal length = 20 + next() % 140;
        const int shade = next() % 2 == 0 ? 255 : 0;
        // Half the streaks are white and half are black, with alpha 6 to 13, so each one only
        // nudges the metal's shade.
        p.setPen(QPen(QColor(shade, shade, shade, 6 + next() % 8), 1));
        // The half-pixel offset centres the 1 px line on a pixel row, so antialiasing does not
        // smear it over two rows.
        p.drawLine(QPointF(x, y + 0.5), QPointF(std::min(area.right(), x + length), y + 0.5));
    }
}

void Screw(QPainter& p, QPointF centre) {
    // The gradient's focus sits 2 px up and left of the centre, which makes the 7 px head look lit
    // from the top left.
    QRadialGradient head(centre + QPointF(-2, -2), 8);
    head.setColorAt(0, QColor(0xD8, 0xDA, 0xDE));
    head.setColorAt(1, QColor(0x5A, 0x5E, 0x64));
    p.setPen(QPen(QColor(0x14, 0x15, 0x17), 1));
    p.setBrush(head);
    p.drawEllipse(centre, 7, 7);
    // The two 8 px strokes make the cross slot.
    p.setPen(QPen(QColor(0x30, 0x32, 0x36), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(-4, 0), centre + QPointF(4, 0));
    p.drawLine(centre + QPointF(0, -4), centre + QPointF(0, 4));
}

void SoftKey(QPainter& p, const QRectF& area) {
    // Insetting a 41 px area gives a 35 x 34 key face; the shadow is drawn first, 2.5 px lower, so
    // only its bottom edge shows below the face.
    const QRectF key = area.adjusted(3, 4, -3, -3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawRoundedRect(key.translated(0, 2.5), 7, 7);
    QLinearGradient face(key.topLeft(), key.bottomLeft());
    face.setColorAt(0, QColor(0x5C, 0x61, 0x69));
    face.setColorAt(0.5, QColor(0x3A, 0x3E, 0x44));
    face.setColorAt(1, QColor(0x26, 0x29, 0x2D));
    p.setPen(QPen(QColor(0x12, 0x13, 0x15), 1.2));
    p.setBrush(face);
    p.drawRoundedRect(key, 7, 7);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.drawLine(key.topLeft() + QPointF(6, 1.5), key.topRight() + QPointF(-6, 1.5));
}

void Knob(QPainter& p, const QRectF& area) {
    const QPointF centre = area.center();
    // For the 49 px KnobArea the radius is 23.5; the drop shadow is offset 2.5 px down like the
    // soft keys' shadow.
    const qreal radius = area.width() / 2 - 1;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 140));
    p.drawEllipse(centre + QPointF(0, 2.5), radius, radius);
    // Knurled grip.
    p.setPen(QPen(QColor(0x10, 0x11, 0x13), 1));
    p.setBrush(QColor(0x2A, 0x2D, 0x32));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(0x55, 0x5A, 0x61), 1.4));
    // Forty strokes 9 degrees apart fill the full circle, each reaching from radius - 4 to radius
    // - 0.8.
    for (int i = 0; i < 40; ++i) p.drawLine(Polar(centre, radius - 4, i * 9), Polar(centre, radius - 0.8, i * 9));
    // Cap lit from the top left, and its pointer.
    QRadialGradient cap(centre + QPointF(-5, -6), radius);
    cap.setColorAt(0, QColor(0xB4, 0xB9, 0xC0));
    cap.setColorAt(1, QColor(0x34, 0x37, 0x3C));
    p.setPen(QPen(QColor(0x18, 0x19, 0x1B), 1));
    p.setBrush(cap);
    // The cap's radius is 5 px smaller than the grip's, so the knurl strokes stay visible as a
    // ring around it.
    p.drawEllipse(centre, radius - 5, radius - 5);
    p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
    // The pointer runs from radius - 15 to radius - 8, so for a radius of 23.5 it lies between 8.5
    // and 15.5 px from the centre, on the cap.
    p.drawLine(Polar(centre, radius - 15, 270), Polar(centre, radius - 8, 270));
}

// Draws a text in the lettering font; the result is the rectangle the text took.
QRectF Caption(QPainter& p, const QRectF& box, const QString& text, qreal size, const QColor& colour,
               Qt::Alignment align = Qt::AlignCenter, qreal spacing = 0) {
    QFont font = LetteringFont(size);
    // Letter spacing is set only when asked for, so the font keeps its own default otherwise.
    if (spacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    p.setFont(font);
    p.setPen(colour);
    QRectF used;
    // drawText takes the flags as an int and fills `used` with the box the text covered; DrawBezel
    // uses that box to place "EMS" right after "VEXLOR".
    p.drawText(box, static_cast<int>(align), text, &used);
    return used;
}

// A smooth data trace across the chart: a few slow waves on top of a level.
QPainterPath Trace(const QRectF& plot, qreal level, qreal swing, qreal phase, qreal ripple) {
    QPainterPath path;
    // There are 121 samples, with t running from 0 to 1 across the plot width.
    for (int i = 0; i <= 120; ++i) {
        const qreal t = i / 120.0;
        // The warm-up term is 0 at t = 0, about 0.9 at t = 0.25 and nearly 1 by t = 1, so each
        // trace climbs from the axis to its level.
        const qreal warmUp = 1 - std::exp(-t * 9);
        // v is a fraction of the plot height: 7.1 radians gives about 1.1 slow waves across the
        // chart and 41 radians about 6.5 ripples; v can dip below zero near t = 0.
        const qreal v = level * warmUp + swing * std::sin(t * 7.1 + phase) + ripple * std::sin(t * 41 + phase * 3);
        const QPointF point(plot.left() + t * plot.width(), plot.bottom() - v * plot.height());
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}

// One finned cylinder of a flat engine seen from above, its axis vertical, the head at `headY`.
void Cylinder(QPainter& p, qreal centreX, qreal baseY, qreal headY) {
    // `direction` is -1 when the head is above the base, and the barrel stops 14 px short of the
    // head. For a base at 51 and a head at 8, the barrel spans 22 to 51; for a base at 87 and a
    // head at 130, it spans 87 to 116.
    const qreal direction = headY < baseY ? -1 : 1;
    const qreal top = std::min(baseY, headY + direction * -14);
    const qreal bottom = std::max(baseY, headY + direction * -14);
    QLinearGradient barrel(centreX - 20, 0, centreX + 20, 0);
    barrel.setColorAt(0, QColor(0x5E, 0x64, 0x6C));
    barrel.setColorAt(0.45, QColor(0xDC, 0xDF, 0xE3));
    barrel.setColorAt(1, QColor(0x5E, 0x64, 0x6C));
    p.setPen(QPen(QColor(0x20, 0x22, 0x25), 1));
    p.setBrush(barrel);
    p.drawRect(QRectF(centreX - 17, top, 34, bottom - top));
    p.setPen(QPen(QColor(0x34, 0x38, 0x3E), 1.3));
    // Fins are 3.5 px apart and 42 px wide on a 34 px barrel, so they stand out 4 px on each side.
    for (qreal y = top + 2.5; y < bottom - 1; y += 3.5) p.drawLine(QPointF(centreX - 21, y), QPointF(centreX + 21, y));
    // Head with its rocker cover.
    const QRectF head(centreX - 22, direction < 0 ? headY : headY - 16, 44, 16);
    p.setPen(QPen(QColor(0x20, 0x22, 0x25), 1));
    p.setBrush(QColor(0x9C, 0xA2, 0xAA));
    p.drawRoundedRect(head, 4, 4);
    p.setBrush(QColor(0x2A, 0x2D, 0x32));
    p.drawRoundedRect(head.adjusted(6, 3, -6, -3), 3, 3);
}

}  // namespace

QImage DrawBezel() {
    // Housing with a rounded face, lit from the top.
    QImage image = BlackCanvas(550, 477);
    // This fill gives the corners outside the rounded face the housing colour instead of
    // BlackCanvas's black.
    image.fill(QColor(0x16, 0x17, 0x1A));
    QPainter p;
    Begin(p, image);
    const QRectF face(3, 3, 544, 471);
    QLinearGradient metal(face.topLeft(), face.bottomLeft());
    metal.setColorAt(0, QColor(0x44, 0x48, 0x4F));
    metal.setColorAt(1, QColor(0x24, 0x27, 0x2B));
    p.setPen(QPen(QColor(0x62, 0x67, 0x6F), 1.5));
    p.setBrush(metal);
    p.drawRoundedRect(face, 16, 16);
    // The texture is inset 8 px from the face; 900 streaks fill the area.
    BrushedTexture(p, face.adjusted(8, 8, -8, -8), 900);

    // Recess around the screen, dark at the top and catching light at the bottom edge.
    const QRectF recess = QRectF(ScreenOpening).adjusted(-9, -9, 9, 9);
    QLinearGradient well(recess.topLeft(), recess.bottomLeft());
    well.setColorAt(0, QColor(0x0C, 0x0D, 0x0F));
    well.setColorAt(1, QColor(0x1E, 0x20, 0x24));
    p.setPen(QPen(QColor(0x6A, 0x6F, 0x77), 1.2));
    p.setBrush(well);
    p.drawRoundedRect(recess, 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(ScreenOpening);

    // Brand above the screen.
    const QRectF brand = Caption(p, QRectF(44, 14, 250, 44), "VEXLOR", 30, QColor(0xE8, 0xEA, 0xED),
                                 Qt::AlignLeft | Qt::AlignVCenter, 4);
    // The "EMS" box starts 10 px after the drawn width of "VEXLOR", so the gap holds if that font
    // or its spacing changes.
    Caption(p, QRectF(brand.right() + 10, 14, 120, 44), "EMS", 30, UnitColour(ColourOrange),
            Qt::AlignLeft | Qt::AlignVCenter, 2);
    // "Q5" is right-aligned to x 506.
    Caption(p, QRectF(380, 14, 126, 44), "Q5", 22, QColor(0xA8, 0xAD, 0xB4), Qt::AlignRight | Qt::AlignVCenter, 2);

    // Soft keys with a marker above each, and the knob.
    for (int left : SoftKeyLefts) {
        const QRectF area(left, SoftKeyTop, SoftKeySize, SoftKeySize);
        p.setPen(QPen(QColor(0x9A, 0x9F, 0xA6), 2, Qt::SolidLine, Qt::RoundCap));
        // The marker is a 14 px line centred over the key, 8 px above its top.
        p.drawLine(QPointF(area.center().x() - 7, SoftKeyTop - 8), QPointF(area.center().x() + 7, SoftKeyTop - 8));
        SoftKey(p, area);
    }
    Knob(p, KnobArea);
    // The "PUSH" box is 18 px above the knob and 10 px wider on each side, so the text is not
    // clipped.
    Caption(p, QRectF(KnobArea.left() - 10, KnobArea.top() - 18, KnobArea.width() + 20, 14), "PUSH", 10,
            QColor(0x9A, 0x9F, 0xA6), Qt::AlignCenter, 1.5);

    // The screws sit 18 px in from each corner: 550 - 18 = 532 and 477 - 18 = 459.
    for (QPointF screw : {QPointF(18, 18), QPointF(532, 18), QPointF(18, 459), QPointF(532, 459)}) Screw(p, screw);
    p.end();
    return image;
}

QImage DrawEcuBanner() {
    QImage image = BlackCanvas(433, 137);
    QPainter p;
    Begin(p, image);
    QLinearGradient sky(0, 0, 433, 137);
    sky.setColorAt(0, QColor(0x12, 0x1B, 0x28));
    sky.setColorAt(1, QColor(0x2A, 0x3C, 0x52));
    p.fillRect(image.rect(), sky);
    p.setPen(QPen(QColor(255, 255, 255, 14), 1));
    // Faint grid lines every 16 px, at alpha 14, over the gradient.
    for (int x = 0; x < 433; x += 16) p.drawLine(x, 0, x, 137);
    for (int y = 0; y < 137; y += 16) p.drawLine(0, y, 433, y);

    // A flat four seen from above, propeller to the left: two cylinders on each side of the crankcase,
    // the banks offset as on a real engine.
    const qreal caseTop = 51;
    const qreal caseBottom = 87;
    // The banks sit 22 px apart (96 against 118, 170 against 192). The cylinders are drawn before
    // the crankcase, so the case covers their bases at y 51 and 87.
    for (qreal x : {96.0, 170.0}) Cylinder(p, x, caseTop, 8);
    for (qreal x : {118.0, 192.0}) Cylinder(p, x, caseBottom, 130);
    QLinearGradient casing(0, caseTop, 0, caseBottom);
    casing.setColorAt(0, QColor(0xC8, 0xCC, 0xD2));
    casing.setColorAt(1, QColor(0x5E, 0x64, 0x6C));
    p.setPen(QPen(QColor(0x20, 0x22, 0x25), 1));
    p.setBrush(casing);
    // The crankcase spans x 52 to 232 and y 51 to 87; the spinner's flat back lies on its left
    // edge.
    p.drawRoundedRect(QRectF(52, caseTop, 180, caseBottom - caseTop), 9, 9);

    // Propeller blades and spinner.
    QPainterPath blade;
    blade.moveTo(30, 3);
    blade.cubicTo(37, 20, 36, 50, 33, 69);
    blade.cubicTo(36, 88, 37, 117, 30, 134);
    blade.cubicTo(25, 117, 26, 88, 29, 69);
    blade.cubicTo(26, 50, 25, 20, 30, 3);
    p.setBrush(QColor(0x26, 0x28, 0x2C));
    p.setPen(QPen(QColor(0x8A, 0x90, 0x98), 1));
    p.drawPath(blade);
    p.setPen(Qt::NoPen);
    // Yellow tip marks cover the blade ends at y 3 to 8 and 129 to 134.
    p.setBrush(UnitColour(ColourYellow));
    p.drawRect(QRectF(27.5, 3, 6, 5));
    p.drawRect(QRectF(27.5, 129, 6, 5));
    QLinearGradient spinner(0, 54, 0, 84);
    spinner.setColorAt(0, QColor(0xF0, 0xF0, 0xF0));
    spinner.setColorAt(1, QColor(0x70, 0x74, 0x7A));
    p.setPen(QPen(QColor(0x20, 0x22, 0x25), 1));
    p.setBrush(spinner);
    // The cone is drawn after the blade so it hides the blade root; closing the path back to (52,
    // 55) gives it a flat back against the crankcase.
    QPainterPath cone;
    cone.moveTo(52, 55);
    cone.cubicTo(34, 57, 20, 64, 18, 69);
    cone.cubicTo(20, 74, 34, 81, 52, 83);
    cone.closeSubpath();
    p.drawPath(cone);

    // The control unit and its harness to the engine.
    const QRectF ecu(296, 18, 116, 62);
    const QColor wires[5] = {UnitColour(ColourRed), UnitColour(ColourYellow), UnitColour(ColourGreen),
                             QColor(0x30, 0x90, 0xFF), Qt::white};
    for (int w = 0; w < 5; ++w) {
        QPainterPath wire;
        // Wires leave the box's left edge at y 40, 46, ... 64 and end at x 230, just inside the
        // crankcase's right edge at 232.
        wire.moveTo(ecu.left(), ecu.top() + 22 + w * 6);
        wire.cubicTo(262, ecu.top() + 22 + w * 6, 262, 60 + w * 4, 230, 60 + w * 4);
        // A 3.6 px dark stroke under a 2 px coloured one leaves a 0.8 px outline on each side.
        p.setPen(QPen(QColor(0x10, 0x10, 0x10), 3.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(wire);
        p.setPen(QPen(wires[w], 2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(wire);
    }
    // The box is drawn after the wires so it covers their starting ends.
    QLinearGradient box(ecu.topLeft(), ecu.bottomLeft());
    box.setColorAt(0, QColor(0xE4, 0xE6, 0xE9));
    box.setColorAt(1, QColor(0x74, 0x79, 0x80));
    p.setPen(QPen(QColor(0x20, 0x22, 0x25), 1.2));
    p.setBrush(box);
    p.drawRoundedRect(ecu, 6, 6);
    p.setPen(QPen(QColor(0x8A, 0x8F, 0x96), 1.2));
    // Vents run every 9 px from x 306 while x < 406, so there are 12, the last at 403.
    for (qreal x = ecu.left() + 10; x < ecu.right() - 6; x += 9)
        p.drawLine(QPointF(x, ecu.top() + 4), QPointF(x, ecu.top() + 14));
    // The plate spans x 310 to 398 and y 38 to 68; the status lamp at x 404 sits just to its
    // right.
    const QRectF plate(ecu.left() + 14, ecu.top() + 20, ecu.width() - 28, 30);
    p.setPen(QPen(QColor(0x30, 0x32, 0x36), 1));
    p.setBrush(QColor(0x14, 0x16, 0x19));
    p.drawRoundedRect(plate, 4, 4);
    Caption(p, plate, "ECU", 20, UnitColour(ColourCyan), Qt::AlignCenter, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(UnitColour(ColourGreen));
    p.drawEllipse(QPointF(ecu.right() - 8, ecu.top() + 26), 2.5, 2.5);

    // The caption box ends at the control unit's right edge, so the right-aligned text lines up
    // under the box.
    Caption(p, QRectF(200, 92, ecu.right() - 200, 30), "ENGINE DATA LINK", 14, QColor(0xC8, 0xD2, 0xDE),
            Qt::AlignRight | Qt::AlignVCenter, 1.5);
    p.end();
    return image;
}

QImage DrawViewerSplash() {
    QImage image = BlackCanvas(551, 486);
    QPainter p;
    Begin(p, image);
    QLinearGradient night(0, 0, 0, 486);
    night.setColorAt(0, QColor(0x08, 0x0E, 0x18));
    night.setColorAt(1, QColor(0x16, 0x2A, 0x44));
    p.fillRect(image.rect(), night);
    // The window writes its name and version across the top band: keep it plain and dark.
    p.fillRect(QRectF(0, 0, 551, 58), QColor(0x06, 0x0A, 0x12));
    p.setPen(QPen(UnitColour(ColourOrange), 2));
    p.drawLine(QPointF(0, 58), QPointF(551, 58));

    // Chart: grid, axes and four engine traces.
    const QRectF plot(52, 104, 466, 280);
    p.setPen(QPen(QColor(0x24, 0x3A, 0x5A), 1));
    for (int i = 0; i <= 10; ++i)
        p.drawLine(QPointF(plot.left() + plot.width() * i / 10, plot.top()),
                   QPointF(plot.left() + plot.width() * i / 10, plot.bottom()));
    for (int i = 0; i <= 7; ++i)
        p.drawLine(QPointF(plot.left(), plot.top() + plot.height() * i / 7),
                   QPointF(plot.right(), plot.top() + plot.height() * i / 7));
    p.setPen(QPen(QColor(0xA0, 0xAC, 0xBA), 1.6));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());

    struct Series {
        const char* label;
        QColor colour;
        qreal level, swing, phase, ripple;
    };
    // Levels are 0.18 apart, so after warm-up the traces stay apart: EGT falls no lower than about
    // 0.73, while CHT rises no higher than about 0.68.
    const Series series[4] = {{"EGT", QColor(0xFF, 0x60, 0x30), 0.80, 0.06, 0.3, 0.012},
                              {"CHT", UnitColour(ColourYellow), 0.62, 0.05, 1.4, 0.008},
                              {"OIL", UnitColour(ColourGreen), 0.44, 0.03, 2.2, 0.004},
                              {"RPM", UnitColour(ColourCyan), 0.26, 0.07, 4.0, 0.01}};
    for (const Series& s : series) {
        p.setPen(QPen(s.colour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // The clip is needed because early samples can fall below the axis: RPM at t = 0 gives
        // 0.07 sin 4.0 + 0.01 sin 12 ≈ -0.058, about 16 px below it. Clipping is switched off
        // again so the track, aircraft and legend below the plot are not cut off.
        p.setClipRect(plot);
        p.drawPath(Trace(plot, s.level, s.swing, s.phase, s.ripple));
        p.setClipping(false);
    }

    // Track flown, and the aircraft at its end.
    QPainterPath track;
    track.moveTo(96, 300);
    track.cubicTo(170, 250, 250, 330, 330, 230);
    track.cubicTo(370, 180, 400, 170, 432, 146);
    p.setPen(QPen(QColor(255, 255, 255, 150), 2, Qt::DashLine, Qt::RoundCap));
    p.drawPath(track);
    // save() and restore() confine the transform to the aircraft; at a scale of 96 the pen width
    // 1.5 / 96 comes out as 1.5 px.
    p.save();
    // The aircraft is placed just past the track's end at (432, 146).
    p.translate(452, 132);
    p.rotate(52);
    p.scale(96, 96);
    p.setPen(QPen(QColor(0x20, 0x30, 0x48), 1.5 / 96));
    p.setBrush(QColor(0xE8, 0xEC, 0xF2));
    p.drawPath(AircraftPlanform());
    p.restore();

    // Legend.
    for (int i = 0; i < 4; ++i) {
        // Legend entries start at x 120, 210, 300 and 390, each with a 16 x 10 swatch and its
        // label 22 px to the right.
        const qreal x = 120 + i * 90;
        p.setPen(Qt::NoPen);
        p.setBrush(series[i].colour);
        p.drawRoundedRect(QRectF(x, 420, 16, 10), 2, 2);
        Caption(p, QRectF(x + 22, 412, 60, 26), series[i].label, 14, QColor(0xC8, 0xD2, 0xDE),
                Qt::AlignLeft | Qt::AlignVCenter);
    }
    p.end();
    return image;
}
