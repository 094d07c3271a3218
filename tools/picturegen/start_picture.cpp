// The start picture the unit shows from its card at every On: the product name under an aircraft,
// framed by the segmented arc of an engine instrument. The bottom rows stay black, because the unit
// writes its registration, serial number and version there.
#include "display/draw.h"
#include "tools/picturegen/artwork.h"
#include "tools/picturegen/motifs.h"
#include "tools/picturegen/picture_output.h"

namespace {

// A dial scale as lit segments from `fromDegrees` to `toDegrees`, clockwise.
void SegmentedArc(QPainter& p, QPointF centre, qreal radius, qreal width, qreal fromDegrees, qreal toDegrees,
                  const QColor& colour) {
    constexpr qreal Segment = 5;
    constexpr qreal Gap = 1.2;
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    for (qreal a = fromDegrees; a < toDegrees - 0.01; a += Segment) DrawClockwiseArc(p, centre, radius, a, Segment - Gap);
}

}  // namespace

void DrawStartPicture(QPainter& p) {
    const QColor white = UnitColour(ColourWhite);
    const QColor silver = UnitColour(ColourSilver);
    const QColor orange = UnitColour(ColourOrange);

    // Instrument arc: green range, caution, red line, with a tick every 15 degrees outside it.
    const QPointF centre(240, 262);
    const qreal radius = 226;
    SegmentedArc(p, centre, radius, 11, 195, 300, UnitColour(ColourGreen));
    SegmentedArc(p, centre, radius, 11, 300, 325, UnitColour(ColourYellow));
    SegmentedArc(p, centre, radius, 11, 325, 345, UnitColour(ColourRed));
    p.setPen(QPen(silver, 2, Qt::SolidLine, Qt::FlatCap));
    for (qreal a = 195; a <= 345.5; a += 15) p.drawLine(Polar(centre, radius + 9, a), Polar(centre, radius + 17, a));

    // Aircraft climbing out above the name.
    p.save();
    p.translate(240, 90);
    p.scale(100, 100);
    p.setPen(QPen(white, 1.5 / 100));
    p.setBrush(silver);
    p.drawPath(AircraftPlanform());
    p.setPen(Qt::NoPen);
    p.setBrush(UnitColour(ColourCyan));
    p.drawRoundedRect(QRectF(-0.04, -0.25, 0.08, 0.15), 0.04, 0.04);  // canopy
    p.restore();

    // The name, an orange rule with "EMS" set into it, and what the unit is.
    QFont name = LetteringFont(60);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    DrawCentredText(p, QRectF(0, 124, 480, 66), "VEXLOR", name, white);
    p.setPen(QPen(orange, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(112, 203), QPointF(200, 203));
    p.drawLine(QPointF(280, 203), QPointF(368, 203));
    QFont ems = LetteringFont(26);
    ems.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    DrawCentredText(p, QRectF(200, 187, 80, 32), "EMS", ems, orange);
    QFont line = LetteringFont(12);
    line.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    DrawCentredText(p, QRectF(0, 215, 480, 18), "ENGINE MONITORING SYSTEM", line, silver);
}
