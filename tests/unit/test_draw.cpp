// Drawing primitives: bounds, wrap-around, line stepping, runs, boxes, circles and arcs.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "display/draw.h"
#include "tests/support/unit_test_support.h"

using namespace testsupport;

namespace {

using Points = std::vector<std::pair<int, int>>;

// Every pixel of the given colour, row-major.
Points PixelsOf(std::uint8_t colour) {
    // The scan puts y in the outer loop, so the points come out in the same row-major order the
    // tests use when they write expected lists.
    Points points;
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x)
            if (PixelAt(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)) == colour) points.push_back({x, y});
    return points;
}

// The tests call AllocateFrameBuffer between cases and then expect to see only the new drawing, so
// they rely on it to hand back a blank buffer.
class DrawTest : public FrameTest {};

}  // namespace

TEST(Palette, HoldsTheNamedColoursAndOnlyOneBlack) {
    EXPECT_EQ(Palette[0], 0x000000u);
    EXPECT_EQ(Palette[8], 0xAAAAAAu);
    EXPECT_EQ(Palette[15], 0xFFFFFFu);
    EXPECT_EQ(Palette[216], 0xFF8000u);
    EXPECT_EQ(Palette[246], 0x0000FFu);
    EXPECT_EQ(Palette[247], 0xFF0000u);
    EXPECT_EQ(Palette[250], 0xC0C0C0u);
    EXPECT_EQ(Palette[253], 0x8B4513u);
    EXPECT_EQ(Palette[255], 0x004F4Eu);
    // Only entry 0 may be zero. Any other zero entry fails and reports its index.
    for (int i = 1; i < 256; ++i) EXPECT_NE(Palette[i], 0u) << "entry " << i;
}

// InitTrigTables has to run before SinDeg or CosDeg are read.
TEST(TrigTables, FollowTheScreenConventionAndStayInRange) {
    InitTrigTables();
    EXPECT_DOUBLE_EQ(SinDeg(0), 0.0);
    EXPECT_DOUBLE_EQ(CosDeg(0), 1.0);
    EXPECT_NEAR(SinDeg(90), 1.0, 1e-15);  // 90 degrees points down the screen
    EXPECT_NEAR(CosDeg(180), -1.0, 1e-15);
    EXPECT_NEAR(SinDeg(-90), -1.0, 1e-15);
    EXPECT_NEAR(SinDeg(270), -1.0, 1e-15);
    // Each whole degree from -360 to 360 is checked against std::sin and std::cos, so both the
    // negative and the positive side of the tables are covered.
    for (int a = -360; a <= 360; ++a) {
        EXPECT_NEAR(SinDeg(static_cast<std::int16_t>(a)), std::sin(a * M_PI / 180), 1e-12) << a;
        EXPECT_NEAR(CosDeg(static_cast<std::int16_t>(a)), std::cos(a * M_PI / 180), 1e-12) << a;
    }
    // Angles outside the tables are reduced rather than read past them.
    EXPECT_DOUBLE_EQ(SinDeg(450), SinDeg(90));
    // In C++, -32768 % 360 truncates toward zero. 32760 is 91 times 360, so the result is -8, and
    // the reduced angle stays negative.
    EXPECT_DOUBLE_EQ(CosDeg(-32768), CosDeg(-32768 % 360));
}

TEST(AbsInt, HandlesTheMostNegativeValueWithoutOverflow) {
    EXPECT_EQ(AbsInt(-5), 5);
    EXPECT_EQ(AbsInt(7), 7);
    EXPECT_EQ(AbsInt(INT32_MIN), INT32_MIN);  // two's complement wrap, defined
}

// The screen is 480 by 272. Column 480 and row 272 are the first values outside it. 65535 shows
// that a coordinate is compared as it is and is not wrapped back onto the screen.
TEST_F(DrawTest, PutPixelDropsEverythingOutsideTheScreen) {
    PutPixel(480, 0, 15);
    PutPixel(0, 272, 15);
    PutPixel(65535, 5, 15);
    EXPECT_EQ(CountPixels(15), 0);
    PutPixel(479, 271, 15);
    // (479,271) is the last byte of the buffer, so the buffer is row-major with 480 bytes to a
    // row.
    EXPECT_EQ(FrameBuffer[FrameBufferSize - 1], 15);
}

// A run from 470 to 489 on row 10 lights 470 to 479 on row 10. The other ten pixels land on 0 to 9
// of row 11, because the run follows buffer order and does not clip at the right edge.
TEST_F(DrawTest, HorizontalRunContinuesOnTheNextRowUntilTheBufferEnds) {
    DrawHLine(470, 489, 10, 15);
    EXPECT_EQ(CountPixels(15, {470, 10, 479, 10}), 10);
    EXPECT_EQ(CountPixels(15, {0, 11, 9, 11}), 10);
    EXPECT_EQ(CountPixels(15), 20);
    DrawHLine(0, 0, 272, 9);
    DrawHLine(10, 5, 0, 9);  // reversed: nothing
    EXPECT_EQ(CountPixels(9), 0);
    // The run starts at offset 271*480+470. Only 10 bytes remain up to FrameBufferSize-1, so it
    // stops there even though its end x is 65535.
    DrawHLine(470, 65535, 271, 9);  // ends at the last byte of the buffer
    EXPECT_EQ(CountPixels(9), 10);
}

// The run on column 5 from row 260 to row 300 keeps rows 260 to 271, which is 12 pixels. Rows 272
// and later would lie past the buffer.
TEST_F(DrawTest, VerticalRunStopsAtTheBufferEnd) {
    DrawVLine(260, 300, 5, 15);
    EXPECT_EQ(CountPixels(15), 12);
    DrawVLine(10, 5, 5, 9);
    EXPECT_EQ(CountPixels(9), 0);
}

// Worked through the step-by-step line for 0,0 to 4,2: dx is 4, dy is 2 and d starts at 0. It
// plots (0,0) and d goes to 4. It plots (1,0), d is above 0, so y steps and d returns to 0. It
// plots (2,1), then (3,1), then (4,2), which gives five pixels with both ends included.
TEST_F(DrawTest, LinesStepLikeBresenhamWithBothEndsDrawn) {
    DrawLine(0, 0, 4, 2, 15);
    EXPECT_EQ(PixelsOf(15), (Points{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}));

    AllocateFrameBuffer();
    // Only the count is checked. Walking back from (4,2), d is 0 after the first pixel, so the
    // walk stays on row 2 and plots (3,2) where the forward walk plotted (3,1).
    DrawLine(4, 2, 0, 0, 15);  // the reverse direction plots the same count
    EXPECT_EQ(PixelsOf(15).size(), 5u);

    AllocateFrameBuffer();
    // When dx and dy are both 0, the loop runs once, so a zero-length line still plots its single
    // point.
    DrawLine(7, 7, 7, 7, 15);
    EXPECT_EQ(PixelsOf(15), (Points{{7, 7}}));

    AllocateFrameBuffer();
    // dy is 6 and dx is 2, so the y-major branch runs 7 steps. Because PixelsOf lists points by
    // row, steep[i] must lie on row 10+i.
    DrawLine(10, 10, 12, 16, 15);  // steep: one pixel per row
    const Points steep = PixelsOf(15);
    ASSERT_EQ(steep.size(), 7u);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(steep[i].second, 10 + i);
}

TEST_F(DrawTest, CoordinatesAreUnsignedSoMinusThreeIsFarRight) {
    // x = -3 is 65533: the line runs right from 3 and everything past column 479 is dropped.
    DrawLine(3, 5, static_cast<std::uint16_t>(-3), 5, 15);
    // x = 65533 gives dx = 65530 rightwards from 3. Columns 3 to 479 are visible, which is 477
    // pixels. Columns 0 to 2 stay empty, so nothing wraps back onto the left.
    EXPECT_EQ(CountPixels(15), 477);
    EXPECT_EQ(CountPixels(15, {0, 5, 2, 5}), 0);
}

// The three centre pixels on column 0, together with the up and down arms, cover rows 9 to 13,
// which is 5 pixels. The right arms add 3 pixels on column 1. The left arms fall at x = 65535 and
// are dropped, leaving 8.
TEST_F(DrawTest, ThickLineUsesAPlusShapedPenAndLosesArmsOffScreen) {
    DrawThickLine(0, 10, 0, 12, 15);  // along column 0: the left arm falls off
    EXPECT_EQ(CountPixels(15, {0, 9, 0, 13}), 5);
    EXPECT_EQ(CountPixels(15, {1, 10, 1, 12}), 3);
    EXPECT_EQ(CountPixels(15), 8);
}

// From 0 to 30 the first dash is pixels 0 to 4. Then 5 to 10 are off, and every later period of
// ten starts at 11 or 21 and lights four pixels.
TEST_F(DrawTest, DashedRunDrawsFiveThenFourOfTen) {
    DrawDashedHLine(0, 30, 3, 15);
    Points expected;
    for (int x : {0, 1, 2, 3, 4, 11, 12, 13, 14, 21, 22, 23, 24}) expected.push_back({x, 3});
    EXPECT_EQ(PixelsOf(15), expected);
}

TEST_F(DrawTest, DashedRunCountsOnlyVisiblePixels) {
    // Only 475 to 479 are visible. All five are lit on row 3 and none spill onto row 4, so unlike
    // DrawHLine this run clips at the right edge. Its pattern starts at 475.
    DrawDashedHLine(475, 490, 3, 15);  // pattern starts at the first visible pixel
    EXPECT_EQ(CountPixels(15), 5);
    EXPECT_EQ(CountPixels(15, {475, 3, 479, 3}), 5);
}

// A box whose two y values are equal draws nothing. Rows 20 to 21 with columns 10 to 30 give 21
// times 2, which is 42 pixels.
TEST_F(DrawTest, BoxesOneRowHighDrawNothing) {
    FillBox(10, 20, 30, 20, 15);
    DrawRect(10, 20, 30, 20, 15);
    EXPECT_EQ(CountPixels(15), 0);
    FillBox(10, 20, 30, 21, 15);
    EXPECT_EQ(CountPixels(15), 42);
}

TEST_F(DrawTest, RectangleOutlineIncludesCornersAndReversedCornersDrawPartly) {
    // The outline is two rows of 11 pixels, from x 10 to 20, plus two sides of 4 pixels, rows 11
    // to 14. Each corner is counted once and the inside stays empty.
    DrawRect(10, 10, 20, 15, 15);
    EXPECT_EQ(CountPixels(15), 2 * 11 + 2 * 4);
    EXPECT_EQ(CountPixels(15, {11, 11, 19, 14}), 0);

    AllocateFrameBuffer();
    // Columns 10 and 20 over rows 10 to 15 give 2 times 6, which is 12. The top and bottom edges
    // are skipped.
    DrawRect(20, 10, 10, 15, 15);  // x reversed: only the two vertical sides
    EXPECT_EQ(CountPixels(15), 12);
}

TEST_F(DrawTest, CircleOfRadiusZeroPlotsTheCentreAndCirclesAreSymmetric) {
    DrawCircle(50, 50, 0, 15);
    EXPECT_EQ(PixelsOf(15), (Points{{50, 50}}));

    AllocateFrameBuffer();
    DrawCircle(100, 100, 20, 15);
    const Points circle = PixelsOf(15);
    // The centre (100,100) lies on the diagonal. So besides the mirror images about x = 100 and y
    // = 100, swapping x and y must also land on a lit pixel.
    for (auto [x, y] : circle) {
        EXPECT_EQ(PixelAt(static_cast<std::uint16_t>(200 - x), static_cast<std::uint16_t>(y)), 15);
        EXPECT_EQ(PixelAt(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(200 - y)), 15);
        EXPECT_EQ(PixelAt(static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(x)), 15);
        const double r = std::hypot(x - 100, y - 100);
        EXPECT_NEAR(r, 20.0, 1.0);
    }
    // These are the rightmost point and the topmost point at radius 20.
    EXPECT_EQ(PixelAt(120, 100), 15);
    EXPECT_EQ(PixelAt(100, 80), 15);
}

// Plotting stops before a1: 10..10 and the reversed 200..100 plot nothing. 0..361 plots 0 through
// 360, which is 361 angles, but 0 and 360 share one pixel, so 360 pixels are lit.
TEST_F(DrawTest, ArcsRunFromTheFirstAngleUpToTheLastExcluded) {
    // At radius 100 neighbouring degrees land on distinct pixels, so pixels count plotted angles.
    struct Case {
        std::uint16_t a0, a1;
        int points;
    };
    for (const Case& c : {Case{0, 1, 1}, Case{140, 230, 90}, Case{10, 10, 0}, Case{200, 100, 0}, Case{0, 361, 360}}) {
        AllocateFrameBuffer();
        DrawArc(240, 136, 100, c.a0, c.a1, 15);
        EXPECT_EQ(CountPixels(15), c.points) << c.a0 << ".." << c.a1;
    }
    AllocateFrameBuffer();
    DrawArc(240, 136, 100, 0, 1, 15);
    // At 0 degrees the cosine is 1 and the sine is 0, so the point is 100 pixels to the right of
    // the centre on the same row.
    EXPECT_EQ(PixelsOf(15), (Points{{340, 136}}));

    // The last point of 140..230 is the one at 229 degrees.
    AllocateFrameBuffer();
    DrawArc(240, 136, 100, 229, 230, 9);
    std::uint16_t x = 0, y = 0;
    ASSERT_TRUE(FindPixel(9, WholeScreen, x, y));
    // The expected position uses the same cast to int, which truncates toward zero, as the point
    // the arc is required to match.
    EXPECT_EQ(x, static_cast<std::uint16_t>(240 + static_cast<int>(CosDeg(229) * 100)));
    EXPECT_EQ(y, static_cast<std::uint16_t>(136 + static_cast<int>(SinDeg(229) * 100)));
}

TEST_F(DrawTest, MirroredArcIsTwoPixelsWideOnTheOtherSide) {
    // At radius 50 and 0 degrees the point lands at 240 - 50 = 190 on the left of the centre,
    // together with 191.
    DrawArcMirrored(240, 136, 50, 0, 1, 15);
    EXPECT_EQ(PixelsOf(15), (Points{{190, 136}, {191, 136}}));
}

TEST_F(DrawTest, ArcBandFillsBetweenItsRadii) {
    // The samples at radii 51 to 59 show that the band spans from 60 - 10 = 50 out to 60. Angles 0
    // to 89 lie where the cosine is not negative.
    DrawArcBand(240, 136, 10, 60, 0, 90, 15);
    for (int a : {0, 45, 89})
        for (int r : {51, 55, 59}) {
            const auto px = static_cast<std::uint16_t>(240 + static_cast<int>(CosDeg(static_cast<std::int16_t>(a)) * r));
            const auto py = static_cast<std::uint16_t>(136 + static_cast<int>(SinDeg(static_cast<std::int16_t>(a)) * r));
            EXPECT_EQ(PixelAt(px, py), 15) << "angle " << a << " radius " << r;
        }
    EXPECT_EQ(CountPixels(15, {0, 0, 238, 271}), 0);  // nothing left of the pen's reach
    EXPECT_EQ(PixelAt(240, 136), 0);                    // nor at the centre

    AllocateFrameBuffer();
    // The mirrored band has to stay left of column 242 and still draw something on the left half.
    DrawArcBandMirrored(240, 136, 10, 60, 0, 90, 15);
    EXPECT_EQ(CountPixels(15, {242, 0, 479, 271}), 0);
    EXPECT_GT(CountPixels(15, {0, 0, 239, 271}), 0);
}

TEST_F(DrawTest, ArcBandWiderThanItsRadiusDrawsOnlyTheOuterArc) {
    // With a width of 80 and an outer radius of 60, the band has to light exactly as many pixels
    // as a plain arc of radius 60.
    DrawArcBand(240, 136, 80, 60, 0, 90, 15);
    const int band = CountPixels(15);
    AllocateFrameBuffer();
    DrawArc(240, 136, 60, 0, 90, 15);
    EXPECT_EQ(band, CountPixels(15));
}

// RestoreBackground has to copy every byte. The first and last bytes come back as 3 and 4 and all
// the others as 0, so exactly FrameBufferSize - 2 pixels read 0.
TEST_F(DrawTest, ClearRestoreAndBackgroundTouchEveryByte) {
    ClearBackground();
    BackgroundBuffer[0] = 3;
    BackgroundBuffer[FrameBufferSize - 1] = 4;
    FillBox(0, 0, 479, 271, 15);
    RestoreBackground();
    EXPECT_EQ(FrameBuffer[0], 3);
    EXPECT_EQ(FrameBuffer[FrameBufferSize - 1], 4);
    EXPECT_EQ(CountPixels(0), static_cast<int>(FrameBufferSize) - 2);
    FillBox(0, 0, 479, 271, 15);
    ClearScreen();
    EXPECT_EQ(CountPixels(0), static_cast<int>(FrameBufferSize));
    ClearBackground();
    EXPECT_EQ(BackgroundBuffer[FrameBufferSize - 1], 0);
}

namespace {

// Bresenham's line step by step, every step plotted, as the lines were first drawn: the reference
// for the line that walks only the steps that can reach the screen.
void ReferenceLine(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, bool thick,
                   std::uint8_t colour) {
    // Both spans are taken in 32 bits, so a 16-bit span of up to 65535 fits. The steps are 0xFFFF
    // for minus one, and each addition is cast back to 16 bits, so coordinates wrap: 0 minus one
    // step is 65535, which PutPixel drops.
    const std::int32_t dx = std::abs(static_cast<std::int32_t>(x1) - x0);
    const std::int32_t dy = std::abs(static_cast<std::int32_t>(y1) - y0);
    const std::uint16_t sx = x0 > x1 ? 0xFFFF : 1;
    const std::uint16_t sy = y0 > y1 ? 0xFFFF : 1;
    // The pen's arms wrap in 16 bits as well. An arm at x - 1 from column 0 becomes 65535 and is
    // dropped, which is the behaviour DrawThickLine is checked against.
    auto plot = [&](std::uint16_t x, std::uint16_t y) {
        PutPixel(x, y, colour);
        if (!thick) return;
        PutPixel(static_cast<std::uint16_t>(x - 1), y, colour);
        PutPixel(static_cast<std::uint16_t>(x + 1), y, colour);
        PutPixel(x, static_cast<std::uint16_t>(y - 1), colour);
        PutPixel(x, static_cast<std::uint16_t>(y + 1), colour);
    };
    std::uint16_t x = x0, y = y0;
    // A 45-degree line, where dx equals dy, takes the x-major branch.
    if (dx >= dy) {
        // Whenever d is above 0 after a pixel, the next step also moves along the minor axis, and
        // d gives back 2*dx. Otherwise only the major axis moves.
        std::int32_t d = 2 * dy - dx;
        for (std::int32_t i = 0; i <= dx; ++i) {
            plot(x, y);
            if (d > 0) {
                y = static_cast<std::uint16_t>(y + sy);
                d += 2 * dy - 2 * dx;
            } else {
                d += 2 * dy;
            }
            x = static_cast<std::uint16_t>(x + sx);
        }
    } else {
        std::int32_t d = 2 * dx - dy;
        for (std::int32_t i = 0; i <= dy; ++i) {
            plot(x, y);
            if (d > 0) {
                x = static_cast<std::uint16_t>(x + sx);
                d += 2 * dx - 2 * dy;
            } else {
                d += 2 * dx;
            }
            y = static_cast<std::uint16_t>(y + sy);
        }
    }
}

}  // namespace

// Lines of any length and direction, wrapping in 16 bits, crossing the screen or passing it: the
// pixels are those of the step-by-step line.
TEST_F(DrawTest, LongAndWrappingLinesDrawWhatTheStepwiseLineDraws) {
    // The linear congruential generator uses a fixed seed, so each run checks the same 400 lines.
    // Only the upper 16 bits of each state are used.
    std::uint32_t seed = 2024;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<std::uint16_t>(seed >> 16);
    };
    std::vector<std::uint8_t> expected(FrameBufferSize);
    for (int n = 0; n < 400; ++n) {
        std::uint16_t c[4];
        for (std::uint16_t& v : c) {
            const std::uint16_t r = next();
            // Near the screen, near its wrap-around edges, or anywhere.
            v = r % 3 == 0 ? static_cast<std::uint16_t>(r % 600) : r % 3 == 1 ? static_cast<std::uint16_t>(65535 - r % 300) : next();
        }
        for (const bool thick : {false, true}) {
            SCOPED_TRACE(testing::Message() << c[0] << "," << c[1] << " to " << c[2] << "," << c[3] << (thick ? " thick" : ""));
            // The buffer is cleared before both the reference line and the line under test. The
            // comparison covers every byte, and SCOPED_TRACE names the coordinates of the first
            // line that differs.
            std::fill(FrameBuffer, FrameBuffer + FrameBufferSize, 0);
            ReferenceLine(c[0], c[1], c[2], c[3], thick, 9);
            std::copy(FrameBuffer, FrameBuffer + FrameBufferSize, expected.begin());
            std::fill(FrameBuffer, FrameBuffer + FrameBufferSize, 0);
            if (thick)
                DrawThickLine(c[0], c[1], c[2], c[3], 9);
            else
                DrawLine(c[0], c[1], c[2], c[3], 9);
            ASSERT_TRUE(std::equal(expected.begin(), expected.end(), FrameBuffer));
        }
    }
}
