// The two bar painters: zones, pointer, the horizontal painter's partial clamping against the
// vertical painter's full one, and degenerate scales.
#include <climits>
#include <vector>

#include "display/gauges/bar_gauge.h"
#include "tests/unit/gauge_test_support.h"

using namespace testsupport;
using namespace gaugetest;

namespace {

class BarGaugeTest : public GaugeTest {};

// A named parameter block, for tables of cases.
struct ParamsCase {
    const char* what;
    TGaugeParams params;
};

struct ColumnColour {
    std::uint16_t column;
    std::uint8_t colour;
};

// A 100-wide or 100-high bar over 0..100 at one unit per pixel.
TGaugeParams UnitScale(std::int32_t value) { return {100, 100, 100, 8, value, 100, 0, 10, 20, 80, 90}; }

// Centre column of the horizontal pointer: the middle of its white run on the row above the bar.
int PointerColumn(const TGaugeParams& p) {
    const Rect above{0, static_cast<std::uint16_t>(p.y - 3), 479, static_cast<std::uint16_t>(p.y - 1)};
    const auto box = Bounds(ColourWhite, above);
    return box ? (box->x0 + box->x1) / 2 : -1;
}

}  // namespace

TEST_F(BarGaugeTest, HorizontalZonesAndPointerAtFactoryVoltsLayout) {
    // 12.0 V scale from 8.0 to 20.0 over 130 pixels: 0.923 tenths per pixel. Zone ends at 21, 32,
    // 54 and 75 pixels; 12.5 V puts the pointer 48 pixels in.
    GaugeParams = {160, 55, 130, 8, 125, 200, 80, 100, 110, 130, 150};
    DrawHBarGauge();

    const std::vector<ColumnColour> row = {
        {160, ColourRed},    {180, ColourRed},    {181, ColourYellow}, {191, ColourYellow}, {192, ColourGreen},
        {205, ColourGreen},  {206, ColourWhite},  {210, ColourWhite},  {211, ColourGreen},  {213, ColourGreen},
        {214, ColourYellow}, {234, ColourYellow}, {235, ColourRed},    {290, ColourRed},    {291, ColourBlack},
        {159, ColourBlack}};
    for (const std::uint16_t y : {55, 59, 63})
        for (const ColumnColour& c : row) EXPECT_EQ(PixelAt(c.column, y), c.colour) << c.column << ", " << y;
    EXPECT_EQ(CountDrawn({0, 64, 479, 64}), 5);  // only the pointer below the bar
    EXPECT_EQ(Bounds(ColourWhite), (Rect{206, 52, 210, 66}));
}

TEST_F(BarGaugeTest, HorizontalPointerNeverLeavesTheLeftEndButMayPassTheRightEnd) {
    struct Case {
        std::int32_t value;
        int column;
    };
    for (const Case c : {Case{-50, 102}, Case{0, 102}, Case{1, 102}, Case{3, 103}, Case{50, 150}, Case{100, 200},
                         Case{101, 201}, Case{102, 202}, Case{1000, 202}, Case{INT32_MIN, 102}}) {
        testsupport::AllocateFrameBuffer();
        GaugeParams = UnitScale(c.value);
        DrawHBarGauge();
        EXPECT_EQ(PointerColumn(UnitScale(c.value)), c.column) << "value " << c.value;
    }
}

TEST_F(BarGaugeTest, HorizontalClampsOnlyItsLowLimits) {
    // Low limits at or below the scale's start leave no red and no yellow at the left end.
    GaugeParams = {100, 100, 100, 8, 50, 100, 0, -10, -5, 80, 90};
    DrawHBarGauge();
    EXPECT_EQ(GaugeParams.lowAlarm, 0);
    EXPECT_EQ(GaugeParams.lowCaution, 0);
    EXPECT_EQ(CountPixels(ColourRed, {100, 100, 179, 108}), 0);
    EXPECT_EQ(CountPixels(ColourYellow, {100, 100, 179, 108}), 0);
    EXPECT_EQ(PixelAt(100, 104), ColourGreen);

    // High limits beyond the end are kept in the block, but their zones end with the bar: green runs
    // to its last column, where the upper zones collapse.
    AllocateFrameBuffer();
    GaugeParams = {100, 100, 100, 8, 50, 100, 0, 10, 20, 130, 150};
    DrawHBarGauge();
    EXPECT_EQ(GaugeParams.highAlarm, 150);
    EXPECT_EQ(PixelAt(199, 104), ColourGreen);
    EXPECT_EQ(PixelAt(201, 104), ColourBlack);
    EXPECT_EQ(CountPixels(ColourYellow, {120, 0, 479, 271}), 0);
}

// Zones never leave the bar, whatever the scale and limits: a scale whose ends are equal (one unit
// over the whole width) or nearly so, or limits far beyond the scale, once smeared zones thousands
// of columns long across the screen, row after row.
TEST_F(BarGaugeTest, HorizontalZonesStayWithinTheBar) {
    const ParamsCase cases[] = {
        {"equal ends", {100, 100, 130, 8, 70, 50, 50, 10, 20, 80, 90}},
        {"ends one apart", {100, 100, 130, 8, 70, 51, 50, 10, 20, 80, 90}},
        {"limits far beyond the scale", {100, 100, 130, 8, 70, 100, 0, 10, 20, 30000, 32767}},
        {"reversed ends", {100, 100, 130, 8, 70, 0, 100, 10, 20, 80, 90}},
    };
    for (const ParamsCase& c : cases) {
        SCOPED_TRACE(c.what);
        AllocateFrameBuffer();
        GaugeParams = c.params;
        DrawHBarGauge();
        // The bar, and the pointer up to two columns past its right end and three rows beyond it.
        const Rect gauge{100, 97, 100 + 130 + 4, 100 + 8 + 3};
        EXPECT_EQ(CountDrawn(), CountDrawn(gauge));
        EXPECT_GT(CountDrawn({100, 100, 230, 108}), 0);
    }

    // Equal ends: every level above the scale sits at the right end, so the green zone fills the bar.
    AllocateFrameBuffer();
    GaugeParams = {100, 100, 130, 8, 70, 50, 50, 10, 20, 80, 90};
    DrawHBarGauge();
    EXPECT_EQ(PixelAt(100, 104), ColourGreen);
    EXPECT_EQ(PixelAt(200, 104), ColourGreen);
}

TEST_F(BarGaugeTest, VerticalZonesFromTheBottomAndPointerRow) {
    GaugeParams = {200, 50, 10, 100, 50, 100, 0, 10, 20, 80, 90};
    DrawVBarGauge();
    struct RowColour {
        std::uint16_t row;
        std::uint8_t colour;
    };
    for (const RowColour r : {RowColour{150, ColourRed}, {141, ColourRed}, {140, ColourYellow}, {131, ColourYellow},
                              {130, ColourGreen}, {103, ColourGreen}, {102, ColourWhite}, {98, ColourWhite},
                              {97, ColourGreen}, {71, ColourGreen}, {70, ColourYellow}, {61, ColourYellow},
                              {60, ColourRed}, {50, ColourRed}, {49, ColourBlack}, {151, ColourBlack}})
        for (const std::uint16_t x : {200, 205, 210}) EXPECT_EQ(PixelAt(x, r.row), r.colour) << x << ", " << r.row;
    EXPECT_EQ(BarPointerY, 100);
    EXPECT_EQ(Bounds(ColourWhite), (Rect{197, 98, 213, 102}));
}

TEST_F(BarGaugeTest, VerticalHoldsEveryLimitAndTheValueInsideTheScale) {
    // Limits far outside the scale and a value above it: the bar stays within y .. y + h and the
    // pointer stands on the top row.
    GaugeParams = {200, 50, 10, 100, 500, 100, 0, -50, -20, 300, 400};
    DrawVBarGauge();
    EXPECT_EQ(BarPointerY, 50);
    EXPECT_EQ(CountDrawn({0, 0, 479, 47}), 0);
    EXPECT_EQ(CountDrawn({0, 153, 479, 271}), 0);
    EXPECT_EQ(CountPixels(ColourRed), 0);  // both alarms at the scale's ends: no red zone left
    EXPECT_EQ(PixelAt(205, 120), ColourGreen);

    AllocateFrameBuffer();
    GaugeParams = {200, 50, 10, 100, -500, 100, 0, 10, 20, 80, 90};
    DrawVBarGauge();
    EXPECT_EQ(BarPointerY, 150);
}

TEST_F(BarGaugeTest, VerticalCautionsCrossedCollapseTheGreenZone) {
    GaugeParams = {200, 50, 10, 100, 20, 100, 0, 10, 60, 40, 90};
    DrawVBarGauge();
    EXPECT_EQ(GaugeParams.lowCaution, 60);
    EXPECT_EQ(GaugeParams.highCaution, 60);
    EXPECT_EQ(CountPixels(ColourGreen), 0);
}

TEST_F(BarGaugeTest, DegenerateScalesAndSizesStayInsideTheFrame) {
    const ParamsCase cases[] = {
        {"equal ends", {100, 100, 100, 8, 70, 50, 50, 10, 20, 80, 90}},
        {"zero width", {100, 100, 0, 8, 70, 100, 0, 10, 20, 80, 90}},
        {"zero height", {100, 100, 100, 0, 70, 100, 0, 10, 20, 80, 90}},
        {"reversed ends", {100, 100, 100, 8, 70, 0, 100, 10, 20, 80, 90}},
        {"extreme ends", {100, 100, 100, 8, INT32_MIN, INT32_MAX, INT32_MIN, INT32_MIN, 0, 1, INT32_MAX}},
        {"huge size", {470, 260, 5000, 5000, 70, 100, 0, 10, 20, 80, 90}},
    };
    // The sanitizers watch the arithmetic and the frame buffer's bounds; each bar still draws.
    for (const ParamsCase& c : cases) {
        SCOPED_TRACE(c.what);
        AllocateFrameBuffer();
        GaugeParams = c.params;
        DrawHBarGauge();
        EXPECT_GT(CountDrawn(), 0);
        AllocateFrameBuffer();
        GaugeParams = c.params;
        DrawVBarGauge();
        EXPECT_GT(CountDrawn(), 0);
    }

    // A bar of no length puts everything at its start.
    AllocateFrameBuffer();
    GaugeParams = {100, 100, 0, 8, 70, 100, 0, 10, 20, 80, 90};
    DrawHBarGauge();
    EXPECT_EQ(Bounds(ColourWhite), (Rect{100, 97, 104, 111}));
    AllocateFrameBuffer();
    GaugeParams = {100, 100, 10, 0, 70, 100, 0, 10, 20, 80, 90};
    DrawVBarGauge();
    EXPECT_EQ(BarPointerY, 100);

    // Equal ends on the vertical bar: every level sits at the bottom, so the top red zone fills it.
    AllocateFrameBuffer();
    GaugeParams = {100, 100, 10, 50, 70, 50, 50, 10, 20, 80, 90};
    DrawVBarGauge();
    EXPECT_EQ(BarPointerY, 150);
    EXPECT_EQ(PixelAt(105, 120), ColourRed);
}
