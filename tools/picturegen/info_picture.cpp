// The sample info page on the card: an airspeed indicator with its coloured arcs beside the table of
// the speeds they mark, the kind of placard a pilot keeps on the info page. The figures are a
// sample and say so.
#include "display/draw.h"
#include "tools/picturegen/artwork.h"
#include "tools/picturegen/motifs.h"
#include "tools/picturegen/picture_output.h"

namespace {

// The dial shows 0 to 180 knots clockwise from the top over 330 degrees.
constexpr qreal DialTop = 270;
qreal SpeedDegrees(qreal knots) { return DialTop + knots * 330 / 180; }

void SpeedArc(QPainter& p, QPointF centre, qreal radius, qreal width, qreal from, qreal to, const QColor& colour) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    DrawClockwiseArc(p, centre, radius, SpeedDegrees(from), SpeedDegrees(to) - SpeedDegrees(from));
}

void DrawText(QPainter& p, const QRectF& box, int flags, const QString& text, const QFont& font, const QColor& colour) {
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, flags, text);
}

struct Speed {
    const char* code;
    int knots;
    const char* meaning;
    std::uint8_t colour;
};

}  // namespace

void DrawInfoPicture(QPainter& p) {
    const QColor white = UnitColour(ColourWhite);
    const QColor silver = UnitColour(ColourSilver);

    DrawCentredText(p, QRectF(0, 4, 480, 26), "AIRSPEED LIMITS", LetteringFont(22), white);
    p.setPen(QPen(UnitColour(ColourOrange), 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(20, 34), QPointF(460, 34));

    // The indicator: white flap range inside the green normal range, yellow caution, red line.
    const QPointF centre(122, 148);
    const qreal radius = 98;
    p.setPen(QPen(white, 2));
    p.setBrush(Qt::black);
    p.drawEllipse(centre, radius, radius);
    SpeedArc(p, centre, radius - 14, 8, 40, 80, white);
    SpeedArc(p, centre, radius - 6, 8, 45, 110, UnitColour(ColourGreen));
    SpeedArc(p, centre, radius - 6, 8, 110, 140, UnitColour(ColourYellow));
    SpeedArc(p, centre, radius - 9, 14, 139, 141, UnitColour(ColourRed));
    p.setPen(QPen(white, 2, Qt::SolidLine, Qt::FlatCap));
    for (int knots = 0; knots <= 180; knots += 10) {
        const qreal inner = knots % 20 == 0 ? radius - 30 : radius - 24;
        p.drawLine(Polar(centre, inner, SpeedDegrees(knots)), Polar(centre, radius - 19, SpeedDegrees(knots)));
    }
    const QFont numbers = LetteringFont(13);
    for (int knots = 40; knots <= 160; knots += 40) {
        const QPointF at = Polar(centre, radius - 45, SpeedDegrees(knots));
        DrawCentredText(p, QRectF(at.x() - 18, at.y() - 9, 36, 18), QString::number(knots), numbers, white);
    }
    DrawCentredText(p, QRectF(centre.x() - 40, centre.y() - 42, 80, 16), "KNOTS", LetteringFont(11), silver);
    p.setPen(QPen(white, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(Polar(centre, 14, SpeedDegrees(95) + 180), Polar(centre, radius - 26, SpeedDegrees(95)));
    p.setPen(Qt::NoPen);
    p.setBrush(silver);
    p.drawEllipse(centre, 7, 7);

    // The speeds, each in the colour of the arc it bounds.
    const Speed speeds[] = {
        {"VSO", 40, "STALL, FLAPS", ColourWhite}, {"VS1", 45, "STALL, CLEAN", ColourGreen},
        {"VX", 60, "BEST ANGLE", ColourWhite},    {"VY", 70, "BEST RATE", ColourWhite},
        {"VFE", 80, "MAX FLAPS", ColourWhite},    {"VA", 95, "MANOEUVRE", ColourWhite},
        {"VNO", 110, "MAX CRUISE", ColourYellow}, {"VNE", 140, "NEVER EXCEED", ColourRed},
    };
    const QFont code = LetteringFont(17);
    const QFont meaning = LetteringFont(11);
    qreal y = 46;
    for (const Speed& s : speeds) {
        DrawText(p, QRectF(250, y, 52, 22), Qt::AlignLeft | Qt::AlignVCenter, s.code, code, white);
        DrawText(p, QRectF(300, y, 44, 22), Qt::AlignRight | Qt::AlignVCenter, QString::number(s.knots), code,
                 UnitColour(s.colour));
        DrawText(p, QRectF(356, y, 120, 22), Qt::AlignLeft | Qt::AlignVCenter, s.meaning, meaning, silver);
        y += 24;
    }

    DrawCentredText(p, QRectF(0, 250, 480, 18), "SAMPLE FIGURES: USE YOUR AIRCRAFT'S FLIGHT MANUAL", LetteringFont(11),
                    silver);
}
