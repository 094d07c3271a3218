#include "display/screens/temperature_panels.h"

#include <cstdio>

#include "display/draw.h"
#include "display/gauges/gauge_common.h"
#include "display/inputs.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"

namespace {

constexpr std::uint8_t LabelFont = 8;
constexpr std::uint8_t BigNumberFont = 16;
constexpr std::uint16_t GraphRows = 80;      // from the bars' feet up to the top row
constexpr std::uint16_t LeanGraphRows = 60;  // the EGT bars in lean mode leave room for the deltas
constexpr std::uint16_t TrendRows = 80;
constexpr std::uint16_t TrendColumns = 250;
constexpr std::int16_t HottestSearchStart = -500;

// Curve colour and legend offset of channel k within its group.
constexpr std::uint8_t TrendColours[TemperatureChannelCount] = {249, 252, 246, 248, 251, 3, 6, 8, 254, 7, 5, 4};
constexpr std::uint16_t TrendLabelOffset(std::uint8_t k) { return k == 0 ? 15 : static_cast<std::uint16_t>(10 + 20 * k); }

// One group of channels: its settings and its entries TempChannel[first .. first + count − 1].
struct Group {
    std::uint8_t kind;  // TempGroupEgt or TempGroupCht
    const TProbeSettings& settings;
    std::uint8_t first;
    std::uint8_t count;
    std::uint8_t colour;  // of its label and highlights
};

Group TemperatureGroup(std::uint8_t kind) {
    if (kind == TempGroupEgt) return {TempGroupEgt, SettingsRecord.EgtSettings, 0, EgtChannelCount(), ColourMagenta};
    return {TempGroupCht, SettingsRecord.ChtSettings, EgtChannelCount(), ChtChannelCount(), ColourCyan};
}

// The end of a run of channels, held within the twelve.
std::uint8_t GroupEnd(std::uint8_t end) {
    return end < TemperatureChannelCount ? end : TemperatureChannelCount;
}

bool Scanning(const Group& g) { return g.settings.Mode == ProbeScanning; }

// Width of the EGT part: the panel's 245 pixels shared in proportion to the counts. The CHT part
// uses 1 when there are no EGT channels.
std::uint16_t EgtPartWidth(std::uint8_t kind) {
    const unsigned n = EgtChannelCount();
    const unsigned total = n + ChtChannelCount();
    if (total == 0 || (kind == TempGroupCht && n == 0)) return 1;
    return static_cast<std::uint16_t>(2450 / total * n / 10);
}

// Index into TempChannel of the group's hottest channel. A later channel replaces the one found only
// when strictly hotter than it and than the search's start; when none is, the group's first channel.
std::uint8_t HottestChannel(const Group& g) {
    std::int16_t hottest = HottestSearchStart;
    std::uint8_t index = g.first;
    for (std::uint8_t i = g.first; i < GroupEnd(static_cast<std::uint8_t>(g.first + g.count)); ++i) {
        if (TempChannel[i] > hottest) {
            hottest = TempChannel[i];
            index = i;
        }
    }
    return index;
}

// Index into TempChannel of the channel the auto-scan has reached; a scan index outside the group
// (counts changed under it) starts at the group's first channel. The group's kind picks the index:
// without EGT channels the CHT group also starts at entry 0.
std::uint8_t ScannedChannel(const Group& g) {
    const std::uint8_t index = g.kind == TempGroupEgt ? EgtScanIndex : ChtScanIndex;
    return index >= g.first && index < g.first + g.count ? index : g.first;
}

// The channel of the big number: the scanned one in mode SCANNING, else (and always in cruise mode)
// the hottest.
std::uint8_t ShownChannel(const Group& g) {
    return Scanning(g) && CruiseModeOn != 1 ? ScannedChannel(g) : HottestChannel(g);
}

// The big number, on a yellow box above the caution limit and on a red one above the alarm limit.
void DrawBigNumber(std::uint16_t centreX, std::uint16_t y, std::int16_t value, const TProbeSettings& s) {
    char text[ValueTextSize];
    std::snprintf(text, sizeof text, "%d", value);
    const std::uint16_t top = Shift(y, 15);
    DrawString(centreX, top, text, BigNumberFont, AlignCentre, ColourWhite);
    std::uint8_t box = ColourBlack, ink = ColourWhite;
    if (value > s.HighAlarm)
        box = ColourRed;
    else if (value > s.Caution)
        box = ColourYellow, ink = ColourBlack;
    if (box == ColourBlack) return;
    FillBox(Shift(TextStartX, -2), Shift(y, 20), TextEndX, Shift(y, 41), box);
    DrawString(centreX, top, text, BigNumberFont, AlignCentre, ink);
}

// A number in the label font centred on x with its top at `top`; highlighted, it stands in black on
// a box of `boxColour`.
void DrawChannelNumber(std::uint16_t x, std::uint16_t top, int number, std::uint8_t colour, bool highlighted,
                       std::uint8_t boxColour) {
    char text[ValueTextSize];
    std::snprintf(text, sizeof text, "%d", number);
    DrawString(x, top, text, LabelFont, AlignCentre, colour);
    if (!highlighted) return;
    FillBox(Shift(TextStartX, -2), top, TextEndX, Shift(top, 15), boxColour);
    DrawString(x, top, text, LabelFont, AlignCentre, ColourBlack);
}

// A row of pixels, 5 on and 5 off, starting on.
void DrawDottedRow(std::int64_t x0, std::int64_t x1, std::uint16_t y, std::uint8_t colour) {
    for (std::int64_t x = x0; x <= x1; ++x)
        if ((x - x0) % 10 < 5) PutPixel(static_cast<std::uint16_t>(x), y, colour);
}

// Bar width, first bar's offset from x and the step to the next bar.
struct BarLayout {
    int width;
    int offset;
    int step;
};

// The part's width shared by its bars with 3 pixels between them, the row centred in the part.
BarLayout LayBars(int partWidth, int count, int shift, int step) {
    const int width = (partWidth - 3 * count - 3) / count;
    return {width, (partWidth + 3 - count * (width + 3)) / 2 + shift, width + step};
}

BarLayout GraphLayout(std::uint8_t kind, int w, int count) {
    if (kind == TempGroupEgt) return LayBars(w, count, 2, 5);
    return LayBars(245 - w, count, w + (count > 8 ? 10 : 22), 5);
}

BarLayout CruiseLayout(std::uint8_t kind, int w, int count) {
    if (kind == TempGroupEgt) return LayBars(w, count, 7, 4);
    return LayBars(240 - w, count, w + 15, 4);
}

// Pixels above the feet for a value on a scale of `height` pixels over DisplayMin .. DisplayMax
// (truncated toward zero), not yet bounded. Equal scale ends count as one degree apart.
std::int64_t ScaleHeight(std::int16_t value, const TProbeSettings& s, std::uint16_t height) {
    const double scale = static_cast<double>(ScaleSpan(s.DisplayMax, s.DisplayMin)) / NonZeroDivisor(height);
    return static_cast<std::int64_t>((value - s.DisplayMin) / scale);
}

// A bar's height: never below the feet and never past the top row, so a hotter value never draws a
// shorter bar than a cooler one.
std::uint16_t BarHeight(std::int16_t value, const TProbeSettings& s, std::uint16_t height, std::uint16_t rows) {
    const std::int64_t h = ScaleHeight(value, s, height);
    if (h < 0) return 0;
    return static_cast<std::uint16_t>(h > rows ? rows : h);
}

void DrawLimitLine(std::int16_t limit, const TProbeSettings& s, std::uint16_t height, std::uint16_t rows,
                   std::int64_t left, std::int64_t right, std::uint16_t y, std::uint8_t colour) {
    const std::int64_t h = ScaleHeight(limit, s, height);
    if (h < rows) DrawDottedRow(left, right, Shift(y, -h), colour);
}

// ---- Trends ----

// The trend scale's ends: DisplayMin and DisplayMax widened to reach −500 and 1500 at least.
struct TrendScale {
    std::int16_t top;
    std::int16_t bottom;
};

TrendScale TrendScaleOf(const TProbeSettings& s) {
    return {static_cast<std::int16_t>(s.DisplayMax > -500 ? s.DisplayMax : -500),
            static_cast<std::int16_t>(s.DisplayMin < 1500 ? s.DisplayMin : 1500)};
}

// Degrees per trend row; equal ends count as one degree apart.
double TrendDegreesPerRow(std::int16_t max, std::int16_t min) { return ScaleSpan(max, min) * 0.0125; }

void DrawTrend(std::uint16_t x, std::uint16_t y, const Group& g, std::uint8_t hottest) {
    const TProbeSettings& s = g.settings;
    const TrendScale scale = TrendScaleOf(s);
    // The limit lines stay inside the scale, the caution line at or under the alarm line.
    std::int16_t alarm = s.HighAlarm > -500 ? s.HighAlarm : std::int16_t{-500};
    std::int16_t caution = s.Caution > -500 ? s.Caution : std::int16_t{-500};
    if (alarm > scale.top) alarm = scale.top;
    if (caution > scale.top) caution = scale.top;
    if (caution > alarm) caution = alarm;
    if (alarm < scale.bottom) alarm = scale.bottom;
    if (caution < scale.bottom) caution = scale.bottom;
    const double perRow = TrendDegreesPerRow(scale.top, scale.bottom);
    for (const auto& [limit, colour] : {std::pair{caution, ColourYellow}, std::pair{alarm, ColourRed}}) {
        const auto rows = static_cast<std::int64_t>((limit - scale.bottom) / perRow);
        DrawDashedHLine(Shift(x, 15), Shift(x, 264), Shift(y, -rows), colour);
    }

    // Channel k = 0 always, the others while the group has them; never past the twelfth channel.
    const std::uint8_t scanned = static_cast<std::uint8_t>(ScannedChannel(g) - g.first);
    std::uint8_t shown = g.count > 1 ? g.count : 1;
    if (g.first + shown > TemperatureChannelCount) shown = static_cast<std::uint8_t>(TemperatureChannelCount - g.first);
    for (std::uint8_t k = 0; k < shown; ++k)
        DrawTempViewLabel(x, y, k, g.settings.Mode, hottest, scanned, TrendLabelOffset(k), TrendColours[k]);
    for (std::uint16_t c = 0; c < TrendColumns; ++c)
        for (std::uint8_t k = 0; k < shown; ++k)
            PlotTrendPoint(x, y, TempTrend[g.first + k][c], scale.top, scale.bottom, TrendColours[k],
                           static_cast<std::uint16_t>(c + 15));
    DrawRect(Shift(x, 15), Shift(y, -80), Shift(x, 264), y, ColourGrey);
}

}  // namespace

void DrawEgtPanel(std::uint16_t x, std::uint16_t y) {
    const Group g = TemperatureGroup(TempGroupEgt);
    if (TempView == 2 || g.count == 0) return;
    const std::uint16_t w = EgtPartWidth(TempGroupEgt);
    const std::int16_t shown = TempChannel[ShownChannel(g)];
    if (CruiseModeOn == 1) {
        DrawBigNumber(Shift(x, 55), y, shown, g.settings);
        if (BlinkPhase == 0) {
            DrawString(Shift(x, 135), Shift(y, 15), "CRUISE", LabelFont, AlignCentre, ColourWhite);
            DrawString(Shift(x, 135), Shift(y, 29), "MODE", LabelFont, AlignCentre, ColourWhite);
        }
        DrawCruiseBars(x, y, TempGroupEgt, w, 0, g.count);
        return;
    }
    std::uint16_t height = 77;
    if (LeanModeOn == 1) {
        DrawBigNumber(Shift(x, 90), y, shown, g.settings);
        if (BlinkPhase == 0) {
            DrawString(x, Shift(y, 15), "LEAN", LabelFont, AlignLeft, ColourWhite);
            DrawString(x, Shift(y, 29), "MODE", LabelFont, AlignLeft, ColourWhite);
        }
        height = 57;
    } else {
        DrawBigNumber(Shift(x, 80), y, shown, g.settings);
        DrawString(x, Shift(y, 28), "EGT", LabelFont, AlignLeft, ColourMagenta);
    }
    if (TempView == 0)
        DrawTempBarGraph(x, y, TempGroupEgt, w, 0, g.count, shown, height);
    else if (TempView == 1)
        DrawEgtTrend(x, y, HottestChannel(g));
}

void DrawChtPanel(std::uint16_t x, std::uint16_t y) {
    const Group g = TemperatureGroup(TempGroupCht);
    if (TempView == 1 || g.count == 0) return;
    const std::uint16_t w = EgtPartWidth(TempGroupCht);
    const std::int16_t shown = TempChannel[ShownChannel(g)];
    const bool alone = g.first == 0;  // no EGT part: the CHT part takes its place
    DrawBigNumber(Shift(x, alone && CruiseModeOn != 1 ? 80 : 220), y, shown, g.settings);
    if (CruiseModeOn == 1) {
        DrawCruiseBars(x, y, TempGroupCht, w, g.first, static_cast<std::uint8_t>(g.first + g.count));
        return;
    }
    DrawString(Shift(x, alone ? 0 : 140), Shift(y, 28), "CHT", LabelFont, AlignLeft, ColourCyan);
    if (TempView == 0)
        DrawTempBarGraph(x, y, TempGroupCht, w, g.first, static_cast<std::uint8_t>(g.first + g.count), shown, 77);
    else if (TempView == 2)
        DrawChtTrend(x, y, static_cast<std::uint8_t>(HottestChannel(g) - g.first));
}

void DrawTempBarGraph(std::uint16_t x, std::uint16_t y, std::uint8_t kind, std::uint16_t egtWidth,
                      std::uint8_t first, std::uint8_t end, std::int16_t shownValue, std::uint16_t height) {
    end = GroupEnd(end);
    if (first >= end) return;
    const Group g = TemperatureGroup(kind);
    const TProbeSettings& s = g.settings;
    const bool lean = kind == TempGroupEgt && LeanModeOn == 1;
    const std::uint16_t rows = lean ? LeanGraphRows : GraphRows;
    const BarLayout bars = GraphLayout(kind, egtWidth, end - first);
    const std::uint8_t scanned = ScannedChannel(g);
    const bool scanning = Scanning(g);

    for (std::uint8_t i = first; i < end; ++i) {
        const std::int64_t left = x + bars.offset + (i - first) * std::int64_t{bars.step};
        const std::uint16_t x0 = static_cast<std::uint16_t>(left);
        const std::uint16_t x1 = Shift(x0, bars.width);
        const std::uint16_t centre = Shift(x0, bars.width / 2);

        const std::uint16_t maxHeight = BarHeight(MinMaxRecords.TempMax[i], s, height, rows);
        DrawHLine(x0, x1, Shift(y, -maxHeight - 1), ColourWhite);
        DrawHLine(x0, x1, Shift(y, -maxHeight - 2), ColourWhite);
        DrawHLine(x0, x1, y, ColourWhite);

        const std::int16_t t = TempChannel[i];
        const std::uint8_t colour = t >= s.HighAlarm ? ColourRed : t >= s.Caution ? ColourYellow : ColourGreen;
        FillBox(x0, Shift(y, -BarHeight(t, s, height, rows)), x1, y, colour);

        if (lean) {
            // The distance from the peak once the channel has peaked, its temperature until then,
            // staggered so that neighbouring numbers do not overlap; the peak order replaces the
            // channel number.
            char text[ValueTextSize];
            std::snprintf(text, sizeof text, "%d", LeanOrder[i] > 0 ? LeanDelta[i] : t);
            DrawString(centre, Shift(y, i % 2 == 0 ? -85 : -73), text, LabelFont, AlignCentre, ColourWhite);
            if (LeanOrder[i] != 0) {
                std::snprintf(text, sizeof text, "%d", LeanOrder[i]);
                DrawString(Shift(centre, 1), Shift(y, 2), text, LabelFont, AlignCentre, ColourWhite);
            }
        } else {
            const bool highlighted = scanning ? i == scanned : s.Mode == ProbeHighest && t == shownValue;
            DrawChannelNumber(centre, Shift(y, 3), i - first + 1, ColourSilver, highlighted, g.colour);
        }
    }

    const std::int64_t left = x + bars.offset;
    const std::int64_t right = left + (end - first - 1) * std::int64_t{bars.step} + bars.width;
    DrawLimitLine(s.HighAlarm, s, height, rows, left, right, y, ColourRed);
    DrawLimitLine(s.Caution, s, height, rows, left, right, y, ColourYellow);
}

void DrawCruiseBars(std::uint16_t x, std::uint16_t y, std::uint8_t kind, std::uint16_t egtWidth,
                    std::uint8_t first, std::uint8_t end) {
    const std::uint16_t zeroRow = Shift(y, -28);
    DrawDottedRow(x, x + 274, zeroRow, ColourSilver);
    end = GroupEnd(end);
    if (first >= end) return;
    const double degreesPerPixel = (SettingsRecord.TemperatureUnit == 1 ? 400.0 : 200.0) / 30;
    const BarLayout bars = CruiseLayout(kind, egtWidth, end - first);
    for (std::uint8_t i = first; i < end; ++i) {
        const std::uint16_t x0 = static_cast<std::uint16_t>(x + bars.offset + (i - first) * std::int64_t{bars.step});
        const std::uint16_t x1 = Shift(x0, bars.width);
        const std::uint16_t centre = Shift(x0, bars.width / 2);
        auto d = static_cast<int>(LeanDelta[i] / degreesPerPixel);
        d = d > 30 ? 30 : d < -30 ? -30 : d;
        const std::uint16_t tip = Shift(zeroRow, -d);
        if (d >= 0)
            FillBox(x0, tip, x1, zeroRow, ColourCyan);
        else
            FillBox(x0, zeroRow, x1, tip, ColourCyan);
        char text[ValueTextSize];
        std::snprintf(text, sizeof text, "%d", LeanDelta[i]);
        DrawString(centre, Shift(y, i % 2 == 0 ? -85 : -73), text, LabelFont, AlignCentre, ColourWhite);
        DrawChannelNumber(centre, Shift(y, 3), i - first + 1, ColourSilver, false, ColourSilver);
    }
}

void DrawEgtTrend(std::uint16_t x, std::uint16_t y, std::uint8_t hottest) {
    DrawTrend(x, y, TemperatureGroup(TempGroupEgt), hottest);
}

void DrawChtTrend(std::uint16_t x, std::uint16_t y, std::uint8_t hottest) {
    DrawTrend(x, y, TemperatureGroup(TempGroupCht), hottest);
}

void PlotTrendPoint(std::uint16_t x, std::uint16_t y, std::int16_t value, std::int16_t max, std::int16_t min,
                    std::uint8_t colour, std::uint16_t column) {
    if (value > max) value = max;
    if (value < min) value = min;
    auto rows = static_cast<std::int64_t>((value - min) / TrendDegreesPerRow(max, min));
    rows = rows < 0 ? 0 : rows > TrendRows - 1 ? TrendRows - 1 : rows;
    PutPixel(Shift(x, column), Shift(y, -rows), colour);
}

void DrawTempViewLabel(std::uint16_t x, std::uint16_t y, std::uint8_t channel, std::uint8_t mode,
                       std::uint8_t hottest, std::uint8_t scanned, std::uint16_t offset, std::uint8_t colour) {
    const bool highlighted = mode == ProbeScanning ? channel == scanned : mode == ProbeHighest && channel == hottest;
    DrawChannelNumber(Shift(x, offset + 15), Shift(y, 3), channel + 1, colour, highlighted, colour);
}
