/*
 * Draws the RPM instruments: a single arc for RPM 1, a pair of dials (a classic percent face or
 * two arcs) with their readouts, and standalone readouts. Each public function first takes a
 * snapshot of a channel in an RpmChannel through Rpm1Channel or Rpm2Channel: its settings, the
 * live RPM and percent, the link state and its side colour. The helpers then work only from that
 * struct. The value text follows the mode, but the state box and the arc needle always follow the
 * RPM. The classic needle follows the percent.
 */
#include "display/gauges/rpm_gauges.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "display/draw.h"
#include "display/gauges/arc_scale.h"
#include "display/gauges/gauge_common.h"
#include "display/inputs.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"

namespace {

// One channel's settings and values, taken together for a dial or readout.
struct RpmChannel {
    std::uint8_t mode;  // 0 RPM; any other value shows the percent
    // Scale ends for the arc faces and the single arc; the classic face uses its own fixed percent
    // scale instead.
    std::int32_t displayMin, displayMax;
    std::int32_t lowAlarm, lowCaution, highCaution, highAlarm;
    // Only the value 1 turns on the avoid band, both for the box state and for the arc zones.
    std::uint8_t avoidOn;
    std::int32_t avoidLow, avoidHigh;
    std::array<char, sizeof TRpm1Settings::Label> label;
    std::int32_t rpm;
    std::int32_t percent;
    // Worked out once, when the snapshot is taken.
    bool linkLost;
    std::uint8_t sideColour;  // of the classic emblem's half on this channel's side
};

// A template, so that the two channels' settings types can share one builder as long as they have
// the same field names.
template <typename Settings>
RpmChannel MakeChannel(const Settings& s, std::int32_t rpm, std::int32_t percent, bool linkLost,
                       std::uint8_t sideColour) {
    return {s.Mode,     s.DisplayMin, s.DisplayMax, s.LowAlarm,       s.LowCaution, s.HighCaution,
            s.HighAlarm, s.AvoidOn,   s.AvoidLow,   s.AvoidHigh,      FieldText(s.Label),
            rpm,         percent,     linkLost,     sideColour};
}

RpmChannel Rpm1Channel() {
    // RPM 1 goes on the red side, and its link depends on whether the engine-control unit is
    // fitted.
    return MakeChannel(SettingsRecord.Rpm1Settings, Rpm1, Rpm1Percent, UlPowerOrSensorLinkLost(), ColourRed);
}

// RPM 2 always comes from the sensor unit.
RpmChannel Rpm2Channel() {
    return MakeChannel(SettingsRecord.Rpm2Settings, Rpm2, Rpm2Percent, SensorLinkOk == 0, ColourYellow);
}

// Boxes follow the RPM even where the text shows the percent; an avoid band needs the RPM strictly
// inside it.
ValueState RpmState(const RpmChannel& c) {
    const ValueState state = ClassifyValue(c.rpm, c.lowAlarm, c.highAlarm, c.lowCaution, c.highCaution);
    // Avoid replaces only Normal. An RPM equal to avoidLow or avoidHigh stays Normal, and alarm or
    // caution always win.
    if (state == ValueState::Normal && c.avoidOn == 1 && c.avoidLow < c.rpm && c.rpm < c.avoidHigh)
        return ValueState::Avoid;
    return state;
}

void FormatRpmValue(char (&out)[ValueTextSize], const RpmChannel& c) {
    // The value is cast to long so it matches "%ld" on any platform.
    std::snprintf(out, sizeof out, "%ld", static_cast<long>(c.mode == 0 ? c.rpm : c.percent));
}

// The unit text follows the same mode test as the value.
const char* RpmUnit(const RpmChannel& c) { return c.mode == 0 ? "RPM" : "RPM %"; }

ArcZones RpmZones(const RpmChannel& c, std::uint16_t start, std::uint16_t sweep, double unitsPerDegree) {
    // The avoid band reaches the zones only when avoidOn is 1.
    return {start,         sweep,       unitsPerDegree, c.displayMin, c.lowAlarm, c.lowCaution,
            c.highCaution, c.highAlarm, c.avoidOn == 1, c.avoidLow,   c.avoidHigh};
}

// The needle follows the RPM, never the percent.
std::uint16_t RpmNeedleAngle(const RpmChannel& c, std::uint16_t start, std::uint16_t sweep) {
    const auto span = static_cast<double>(ScaleSpan(c.displayMax, c.displayMin));
    // The subtraction is done in 64 bits so a large RPM minus a negative minimum cannot overflow.
    // With start 150, sweep 160, minimum 0 and a span of 3000, an RPM of 1500 gives 230.
    const double angle = start + sweep * static_cast<double>(std::int64_t{c.rpm} - c.displayMin) / span;
    return NeedleAngle(angle, start, sweep);
}

void DrawReadout(std::uint16_t x, std::uint16_t y, const RpmChannel& c) {
    // The label sits 42 rows and the unit 28 rows above the value's row.
    DrawString(x, Shift(y, -42), c.label.data(), 8, AlignCentre, ColourSilver);
    DrawString(x, Shift(y, -28), RpmUnit(c), 8, AlignCentre, ColourSilver);
    char value[ValueTextSize];
    FormatRpmValue(value, c);
    // The box runs from rows y+2 to y+29 and reaches one column left of the text.
    DrawGaugeValue(x, y, value, 16, AlignCentre, RpmState(c), {1, 0, Shift(y, 2), Shift(y, 29)});
    // The cross spans 45 columns to each side of the readout's centre.
    if (c.linkLost) DrawLostLinkCross(Shift(x, -45), Shift(y, -40), Shift(x, 45), Shift(y, 60));
}

// ---- ARCS face: 120 degrees from lower left over left to upper left, the left dial mirrored ----

void DrawArcsDial(std::uint16_t cx, std::uint16_t cy, const RpmChannel& c, bool mirrored) {
    constexpr std::uint16_t Start = 120;
    constexpr std::uint16_t Sweep = 120;
    const double span = static_cast<double>(ScaleSpan(c.displayMax, c.displayMin));
    // The zones are spread over 120 degrees, so units per degree is span/120.
    DrawArcZones(cx, cy, 7, 60, RpmZones(c, Start, Sweep, span / Sweep), mirrored);
    const std::uint16_t angle = RpmNeedleAngle(c, Start, Sweep);
    // Drawing each needle on two rows, cy and cy−1, makes it two pixels thick. The white shaft
    // runs from 35 to 53, then the black tip from 53 to 60.
    for (const std::uint16_t row : {cy, Shift(cy, -1)}) DrawNeedle(cx, row, angle, 35, 53, ColourWhite, mirrored);
    for (const std::uint16_t row : {cy, Shift(cy, -1)}) DrawNeedle(cx, row, angle, 53, 60, ColourBlack, mirrored);
}

// ---- CLASSIC face: a fixed percent scale from 55 % at 140 degrees to 116 % at 230 degrees ----

constexpr std::int32_t ClassicLowPercent = 55;
constexpr std::int32_t ClassicHighPercent = 116;

std::uint16_t ClassicAngle(std::int32_t percent) {
    // Percents outside 55 to 116 are held at the ends of the scale.
    const std::int32_t p = std::clamp(percent, ClassicLowPercent, ClassicHighPercent);
    // 61 percent spread over 90 degrees in integer steps: 55 gives 140, 116 gives 230, and 100
    // gives 140 + 45·90/61 = 206.
    return static_cast<std::uint16_t>(140 + (p - ClassicLowPercent) * 90 / 61);
}

// One run of the emblem: along row `line` from column first to last, or along column `line`.
struct Run {
    // All three are offsets from the emblem's (x, y).
    std::uint8_t line, first, last;
};

// Drawn by DrawRows in the colour of the channel on the left.
constexpr Run LeftWingRows[] = {{2, 78, 78},  {3, 77, 78},  {4, 76, 78},  {5, 75, 78},  {6, 73, 78},  {7, 72, 78},
                                {8, 71, 78},  {9, 70, 78},  {10, 69, 78}, {11, 68, 78}, {12, 66, 78}, {13, 65, 78},
                                {14, 64, 78}, {15, 63, 78}, {16, 62, 78}, {17, 64, 78}, {18, 65, 77}, {19, 65, 76},
                                {20, 66, 74}, {21, 66, 72}, {22, 67, 70}};
// Drawn by DrawRows in the colour of the channel on the right.
constexpr Run RightWingRows[] = {{2, 80, 80},  {3, 80, 81},  {4, 80, 82},  {5, 80, 83},  {6, 80, 85},  {7, 80, 86},
                                 {8, 80, 87},  {9, 80, 88},  {10, 80, 89}, {11, 80, 90}, {12, 80, 92}, {13, 80, 93},
                                 {14, 80, 94}, {15, 80, 95}, {16, 80, 96}, {17, 80, 96}, {18, 81, 95}, {19, 82, 94},
                                 {20, 84, 93}, {21, 86, 93}, {22, 88, 92}, {23, 88, 92}};
// Drawn in fixed green, whatever the channels' colours.
constexpr Run GreenRows[] = {{19, 76, 83}, {20, 75, 84}, {21, 74, 85}, {22, 73, 86}, {23, 72, 87}, {24, 71, 88},
                             {25, 70, 89}, {26, 70, 89}, {27, 70, 88}, {28, 71, 88}, {29, 71, 88}, {30, 72, 87},
                             {31, 72, 87}, {32, 73, 87}, {33, 73, 87}, {34, 74, 78}, {35, 74, 78}, {36, 74, 78},
                             {34, 80, 85}, {35, 80, 85}, {36, 80, 84}};
// Drawn in fixed yellow, whatever the channels' colours.
constexpr Run YellowRows[] = {{84, 74, 85}, {85, 74, 85}, {86, 75, 84},  {87, 74, 85},  {88, 74, 85},  {89, 73, 86},
                              {90, 73, 86}, {91, 72, 87}, {92, 72, 87},  {93, 71, 88},  {94, 71, 88},  {95, 71, 89},
                              {96, 70, 89}, {97, 70, 92}, {98, 69, 90},  {99, 69, 89},  {100, 69, 89}, {101, 72, 86},
                              {102, 73, 85}, {103, 75, 83}, {104, 76, 82}, {105, 78, 80}};
// Drawn by DrawColumns, with line as the column, in the right channel's colour.
constexpr Run RightColumns[] = {{80, 36, 48}, {81, 37, 48}, {82, 38, 48}, {83, 38, 41}, {84, 38, 40}};
// Drawn by DrawColumns in the left channel's colour.
constexpr Run LeftColumns[] = {{78, 36, 48}, {77, 37, 48}, {76, 38, 48}, {75, 38, 41}};

template <std::size_t N>
void DrawRows(std::uint16_t x, std::uint16_t y, const Run (&runs)[N], std::uint8_t colour) {
    // Draws a horizontal line from x+first to x+last on row y+line.
    for (const Run& r : runs) DrawHLine(Shift(x, r.first), Shift(x, r.last), Shift(y, r.line), colour);
}

template <std::size_t N>
void DrawColumns(std::uint16_t x, std::uint16_t y, const Run (&runs)[N], std::uint8_t colour) {
    // Draws a vertical line from y+first to y+last in column x+line.
    for (const Run& r : runs) DrawVLine(Shift(y, r.first), Shift(y, r.last), Shift(x, r.line), colour);
}

// The two-coloured emblem between the classic dials: each wing and side piece in the colour of the
// channel on its side.
void DrawClassicEmblem(std::uint16_t x, std::uint16_t y, std::uint8_t leftColour, std::uint8_t rightColour) {
    // The order is the wings, then the fixed green and yellow pieces, the grey stem, and last the
    // side columns in the channel colours.
    DrawRows(x, y, LeftWingRows, leftColour);
    DrawRows(x, y, RightWingRows, rightColour);
    DrawRows(x, y, GreenRows, ColourGreen);
    DrawRows(x, y, YellowRows, ColourYellow);
    DrawVLine(Shift(y, 36), Shift(y, 48), Shift(x, 79), ColourGrey);
    DrawHLine(Shift(x, 78), Shift(x, 81), Shift(y, 48), ColourGrey);
    DrawColumns(x, y, RightColumns, rightColour);
    DrawColumns(x, y, LeftColumns, leftColour);
}

struct ScaleMark {
    // The mark's position on the percent scale, and its start and end radii from the dial centre.
    std::uint8_t percent, inner, outer;
};
// 110 % first: the left dial's centre line follows it.
constexpr ScaleMark LongestMark{110, 60, 93};
// Each mark goes through ClassicAngle, so the marks line up with the needle's scale.
constexpr ScaleMark OtherMarks[] = {{104, 71, 83}, {97, 72, 77}, {70, 70, 75}, {60, 60, 84}, {70, 60, 70},
                                    {80, 60, 70},  {90, 60, 70}, {100, 60, 70}, {65, 65, 70}, {75, 65, 70},
                                    {85, 65, 70},  {95, 65, 70}, {105, 65, 70}};

struct ScaleNumber {
    const char* text;
    std::uint8_t leftX, rightX, y;  // offsets from the dial pair's (x, y)
};
// leftX places the numbers for the mirrored left dial and rightX for the right dial; both share
// the same y.
constexpr ScaleNumber ScaleNumbers[] = {{"110", 32, 108, 20}, {"100", 40, 100, 32}, {"90", 52, 96, 46},
                                        {"80", 53, 94, 59},   {"70", 50, 96, 72},   {"60", 43, 103, 83}};

// A grey one-pixel mark from the inner to the outer radius, drawn again one row lower.
void DrawScaleMark(std::uint16_t cx, std::uint16_t cy, const ScaleMark& mark, bool mirrored) {
    // Uses the same mapping as the needle, so 55 % sits at 140 degrees and 116 % at 230.
    const std::uint16_t angle = ClassicAngle(mark.percent);
    for (const std::uint16_t row : {cy, Shift(cy, 1)}) {
        const DialPoint from = PointOnDial(cx, row, angle, mark.inner, mirrored);
        const DialPoint to = PointOnDial(cx, row, angle, mark.outer, mirrored);
        DrawLine(from.x, from.y, to.x, to.y, ColourGrey);
    }
}

// `left` marks the mirrored left dial, which also carries the emblem and the centre line.
void DrawClassicDial(std::uint16_t x, std::uint16_t y, const RpmChannel& c, bool left, std::uint8_t rightColour) {
    // The left dial is centred at x+8 and the right at x+150, both on row y+61.
    const std::uint16_t cx = left ? Shift(x, 8) : Shift(x, 150);
    const std::uint16_t cy = Shift(y, 61);
    if (left) {
        // The emblem is drawn only with the left dial; rightColour fills its right-hand pieces.
        DrawClassicEmblem(x, y, c.sideColour, rightColour);
        // A radius of 70 over 140 to 230 degrees covers exactly the range ClassicAngle can return.
        DrawArcMirrored(cx, cy, 70, 140, 230, ColourGrey);
    } else {
        DrawArc(cx, cy, 70, 140, 230, ColourGrey);
    }
    DrawScaleMark(cx, cy, LongestMark, left);
    // The centre line runs down column x+79 from row y to y+19, and is drawn just after the 110 %
    // mark.
    if (left) DrawVLine(y, Shift(y, 19), Shift(x, 79), ColourGrey);
    for (const ScaleMark& mark : OtherMarks) DrawScaleMark(cx, cy, mark, left);
    for (const ScaleNumber& n : ScaleNumbers)
        DrawString(Shift(x, left ? n.leftX : n.rightX), Shift(y, n.y), n.text, 6, AlignLeft, ColourGrey);

    // Unlike the arcs face, this needle follows the percent and never the RPM.
    const std::uint16_t angle = ClassicAngle(c.percent);
    // Drawn on rows cy and cy−1, like the arcs needle, to give it two pixels of thickness.
    for (const std::uint16_t row : {cy, Shift(cy, -1)}) DrawNeedle(cx, row, angle, 70, 40, ColourWhite, left);
}

}  // namespace

void DrawRpmArcGauge(std::uint16_t x, std::uint16_t y, std::uint16_t radius, std::uint16_t arcWidth,
                     std::uint16_t needleInner) {
    constexpr std::uint16_t Start = 150;
    constexpr std::uint16_t Sweep = 160;
    const RpmChannel c = Rpm1Channel();
    const double span = static_cast<double>(ScaleSpan(c.displayMax, c.displayMin));
    // span times 0.00625 is span divided by the 160-degree sweep.
    DrawSingleArc(x, y, radius, arcWidth, needleInner, RpmZones(c, Start, Sweep, span * 0.00625),
                  RpmNeedleAngle(c, Start, Sweep));

    char value[ValueTextSize];
    FormatRpmValue(value, c);
    // The value is centred 15 columns right of the arc centre, with its box on rows y−12 to y+13.
    DrawGaugeValue(Shift(x, 15), Shift(y, -15), value, 16, AlignCentre, RpmState(c),
                   {1, 1, Shift(y, -12), Shift(y, 13)});
    DrawString(Shift(x, 15), Shift(y, 18), c.label.data(), 8, AlignCentre, ColourSilver);
    DrawString(Shift(x, 15), Shift(y, 30), RpmUnit(c), 8, AlignCentre, ColourSilver);

    // The cross uses the same 100 by 100 box as the manifold-pressure arc.
    if (c.linkLost) DrawLostLinkCross(Shift(x, -50), Shift(y, -60), Shift(x, 50), Shift(y, 40));
}

void DrawRpmDial(std::uint16_t x, std::uint16_t y) {
    const RpmChannel rpm1 = Rpm1Channel();
    const RpmChannel rpm2 = Rpm2Channel();
    // Position 1 puts RPM 2 on the left; any other value keeps it on the right.
    const bool rpm2Left = SettingsRecord.Rpm2Settings.Position == 1;
    const RpmChannel& left = rpm2Left ? rpm2 : rpm1;
    const RpmChannel& right = rpm2Left ? rpm1 : rpm2;
    // Style 0 is the classic face; any other value the arcs.
    const bool classic = SettingsRecord.Rpm2Settings.Style == 0;

    // The left dial and its readout are drawn before the right dial and its readout.
    if (classic)
        DrawClassicDial(x, y, left, true, right.sideColour);
    else
        DrawArcsDial(Shift(x, 15), Shift(y, 55), left, true);
    // The readouts sit at x and x+162 on row y+45, under the dials.
    DrawReadout(x, Shift(y, 45), left);
    if (classic)
        DrawClassicDial(x, y, right, false, right.sideColour);
    else
        DrawArcsDial(Shift(x, 140), Shift(y, 55), right, false);
    DrawReadout(Shift(x, 162), Shift(y, 45), right);
}

// A readout on its own, without a dial, using RPM 1's link rule.
void DrawRpm1Readout(std::uint16_t x, std::uint16_t y) { DrawReadout(x, y, Rpm1Channel()); }

// A readout on its own, tested only against the sensor unit's link.
void DrawRpm2Readout(std::uint16_t x, std::uint16_t y) { DrawReadout(x, y, Rpm2Channel()); }
