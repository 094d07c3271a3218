#pragma once
// Shapes that several pictures share, so that the aircraft, the dials and the lettering look alike
// on the unit's screens and in the host windows.
#include <vector>

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

// The point at `degrees` on a circle, 0 pointing right and growing clockwise as on the unit's screen.
QPointF Polar(QPointF centre, qreal radius, qreal degrees);

// Strokes an arc of the circle with the current pen, clockwise from `fromDegrees` over `spanDegrees`.
void DrawClockwiseArc(QPainter& painter, QPointF centre, qreal radius, qreal fromDegrees, qreal spanDegrees);

// A light low-wing aircraft seen from above, nose up, wing span 1 centred on (0, 0).
QPainterPath AircraftPlanform();

// A gear wheel with `teeth` teeth between the two radii and a round hole in its middle.
QPainterPath GearPath(QPointF centre, qreal outerRadius, qreal rootRadius, int teeth, qreal holeRadius);

// A lightning bolt filling the rectangle, pointing down.
QPainterPath LightningBolt(const QRectF& box);

// A fuel or liquid drop of the given height with its tip at the top.
QPainterPath DropPath(QPointF tip, qreal height);

struct DialBand {
    qreal fromDegrees;
    qreal toDegrees;
    QColor colour;
};

// A white-rimmed black dial; the scale runs clockwise from startDegrees to endDegrees.
struct DialStyle {
    qreal rimWidth = 2;
    std::vector<DialBand> bands;  // coloured arcs just inside the rim
    qreal bandWidth = 3;
    qreal startDegrees = 135;  // scale from here clockwise to end
    qreal endDegrees = 405;
    int majorTicks = 0;
    QColor tickColour = Qt::white;
    qreal needleDegrees = 270;
    QColor needle = Qt::white;
    qreal needleWidth = 2;
    qreal hubRadius = 2;
};

// A round instrument: face, rim, coloured bands, tick marks, white needle and hub.
void DrawDial(QPainter& painter, QPointF centre, qreal radius, const DialStyle& style);

// The lettering of every picture: a bold sans-serif face at the given pixel size. Exits with a message
// when the face is not installed, so that regenerated pictures never change by a font fallback.
QFont LetteringFont(qreal pixelSize);

// Draws text centred on the rectangle.
void DrawCentredText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                     const QColor& colour);
