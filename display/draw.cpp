#include "display/draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

std::uint8_t* FrameBuffer = nullptr;
std::uint8_t BackgroundBuffer[FrameBufferSize];

namespace {

constexpr std::array<std::uint32_t, 256> MakePalette() {
    std::array<std::uint32_t, 256> p{};
    constexpr std::uint32_t base[16] = {0x000000, 0xA52A2A, 0x008000, 0x504000, 0x000080, 0x500080,
                                        0x008080, 0x555555, 0xAAAAAA, 0xFF0000, 0x00FF00, 0xFFFF00,
                                        0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    for (int i = 0; i < 16; ++i) p[i] = base[i];

    // Colour cube, blue varying fastest, without its first (black) and last (white) corner.
    constexpr std::uint32_t reds[14] = {0x00, 0x14, 0x28, 0x3C, 0x50, 0x64, 0x78,
                                        0x8C, 0xA0, 0xB4, 0xC8, 0xDC, 0xF0, 0xFF};
    constexpr std::uint32_t greens[5] = {0x00, 0x40, 0x80, 0xC0, 0xFF};
    constexpr std::uint32_t blues[3] = {0x00, 0x80, 0xFF};
    int index = 16;
    for (std::uint32_t r : reds)
        for (std::uint32_t g : greens)
            for (std::uint32_t b : blues) {
                const std::uint32_t rgb = (r << 16) | (g << 8) | b;
                if (rgb == 0x000000 || rgb == 0xFFFFFF) continue;
                p[index++] = rgb;
            }

    for (int i = 0; i < 14; ++i) {  // greys 202020 .. F0F0F0
        const std::uint32_t v = 0x20u + 0x10u * static_cast<std::uint32_t>(i);
        p[224 + i] = (v << 16) | (v << 8) | v;
    }

    constexpr std::uint32_t tail[18] = {0xC89696, 0xD3A5A5, 0xD9B3B3, 0xE5C2C2, 0xEFD5D5, 0xF7E7E7,
                                        0xF5FAFA, 0xFCFDFD, 0x0000FF, 0xFF0000, 0xFF00FF, 0xFFFF00,
                                        0xC0C0C0, 0x00FFFF, 0x00FF00, 0x8B4513, 0x008000, 0x004F4E};
    for (int i = 0; i < 18; ++i) p[238 + i] = tail[i];
    return p;
}


constexpr double Pi = 3.141592653589793;

// Plots one point of a Bresenham line, with or without the plus-shaped pen.
template <bool Thick>
void PlotLinePoint(std::uint16_t x, std::uint16_t y, std::uint8_t colour) {
    PutPixel(x, y, colour);
    if constexpr (Thick) {
        PutPixel(static_cast<std::uint16_t>(x - 1), y, colour);
        PutPixel(static_cast<std::uint16_t>(x + 1), y, colour);
        PutPixel(x, static_cast<std::uint16_t>(y - 1), colour);
        PutPixel(x, static_cast<std::uint16_t>(y + 1), colour);
    }
}

// The steps 0..last of a line's major axis, running from `start` in direction `step` (1 or 0xFFFF,
// wrapping in 16 bits), at which the coordinate lies within -1..extent (the pen reaches one pixel
// beyond the screen): at most two runs, since the line meets each of the 65536 values once at most.
struct StepRun {
    std::uint32_t first, last;
};

int VisibleSteps(std::uint16_t start, std::uint16_t step, std::uint32_t last, std::uint16_t extent,
                 StepRun (&runs)[2]) {
    // Counted from -1, a visible coordinate lies in 0..extent + 1.
    const std::uint32_t span = extent + 1u;
    const std::uint32_t from = step == 1 ? static_cast<std::uint16_t>(start + 1u)
                                         : static_cast<std::uint16_t>(extent - start);
    int count = 0;
    if (from <= span) runs[count++] = {0, std::min(span - from, last)};
    const std::uint32_t again = 65536u - from;  // the step at which the coordinate wraps to -1
    if (from > 0 && again <= last) runs[count++] = {again, std::min(again + span, last)};
    return count;
}

// Bresenham's line from (x0, y0) to (x1, y1), both ends included, coordinates wrapping in 16 bits.
// The minor coordinate after i steps along the major axis of length `major` is the start moved by
// (2 * minor * i + major - 1) / (2 * major) steps, the count the stepwise algorithm reaches, so only
// the steps that can reach the screen are walked, however long the line: the quotient is divided out
// at the first step of each run and carried on from there by the algorithm's error term.
template <bool Thick>
void StepLine(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, std::uint8_t colour) {
    const std::int32_t dx = AbsInt(static_cast<std::int32_t>(x1) - x0);
    const std::int32_t dy = AbsInt(static_cast<std::int32_t>(y1) - y0);
    const std::uint16_t sx = x0 > x1 ? 0xFFFF : 1;  // -1 or +1 in wrapping 16-bit steps
    const std::uint16_t sy = y0 > y1 ? 0xFFFF : 1;
    const bool alongX = dx >= dy;
    const std::int64_t major = alongX ? dx : dy;
    const std::int64_t minor = alongX ? dy : dx;
    StepRun runs[2];
    const int count = alongX ? VisibleSteps(x0, sx, static_cast<std::uint32_t>(dx), ScreenWidth, runs)
                             : VisibleSteps(y0, sy, static_cast<std::uint32_t>(dy), ScreenHeight, runs);
    const std::int64_t divisor = std::max<std::int64_t>(2 * major, 1);
    for (int r = 0; r < count; ++r) {
        // A line of one point (major 0) has no minor steps.
        const std::int64_t numerator = major == 0 ? 0 : 2 * minor * runs[r].first + major - 1;
        auto minorSteps = static_cast<std::uint32_t>(numerator / divisor);
        std::int64_t rest = numerator % divisor;
        for (std::uint32_t i = runs[r].first; i <= runs[r].last; ++i) {
            const std::uint32_t xSteps = alongX ? i : minorSteps;
            const std::uint32_t ySteps = alongX ? minorSteps : i;
            PlotLinePoint<Thick>(static_cast<std::uint16_t>(x0 + sx * xSteps), static_cast<std::uint16_t>(y0 + sy * ySteps),
                                 colour);
            rest += 2 * minor;  // at most 2 * major: one carry at the most
            if (rest >= divisor) {
                rest -= divisor;
                ++minorSteps;
            }
        }
    }
}

// Offsets of the point at angle a on a circle of radius r, truncated toward zero.
struct ArcOffset {
    std::int32_t dx;
    std::int32_t dy;
};

ArcOffset ArcPoint(std::uint16_t angle, std::uint16_t r) {
    const auto a = static_cast<std::int16_t>(angle);
    return {static_cast<std::int32_t>(CosDeg(a) * r), static_cast<std::int32_t>(SinDeg(a) * r)};
}

std::uint16_t Offset(std::uint16_t centre, std::int32_t delta) {
    return static_cast<std::uint16_t>(centre + delta);
}

template <bool Mirrored>
void ArcBand(std::uint16_t cx, std::uint16_t cy, std::uint16_t width, std::uint16_t r, std::uint16_t a0,
             std::uint16_t a1, std::uint8_t colour) {
    const std::int32_t sign = Mirrored ? -1 : 1;
    // A band wider than its radius has no inner edge; only its outer arc is drawn.
    const bool outerOnly = width > r;
    const auto inner = static_cast<std::uint16_t>(r - width);
    for (std::uint16_t a = a0; a < a1; ++a) {
        const ArcOffset outer = ArcPoint(a, r);
        const std::uint16_t ox = Offset(cx, sign * outer.dx);
        const std::uint16_t oy = Offset(cy, outer.dy);
        if (!outerOnly) {
            const ArcOffset in = ArcPoint(a, inner);
            DrawThickLine(ox, oy, Offset(cx, sign * in.dx), Offset(cy, in.dy), colour);
        }
        PutPixel(ox, oy, colour);
    }
}

}  // namespace


constexpr std::array<std::uint32_t, 256> Palette = MakePalette();
static_assert(Palette[16] == 0x000080 && Palette[17] == 0x0000FF && Palette[18] == 0x004000);
static_assert(Palette[223] == 0xFFFF80 && Palette[216] == 0xFF8000);
static_assert(Palette[224] == 0x202020 && Palette[237] == 0xF0F0F0);

double SineTable[2][361];
double CosineTable[2][361];

void InitTrigTables() {
    // The positive half takes a·π·(1/180) with the product in extended precision, rounded to double;
    // the negative half takes a·π/180 in plain double. The two halves therefore differ in the last
    // bit for some angles, as the unit's own tables do.
    for (int a = 0; a <= 360; ++a) {
        const long double product = static_cast<long double>(a) * static_cast<long double>(Pi) *
                                    static_cast<long double>(1.0 / 180.0);
        const auto radians = static_cast<double>(product);
        SineTable[0][a] = std::sin(radians);
        CosineTable[0][a] = std::cos(radians);
    }
    for (int a = 0; a >= -360; --a) {
        const double radians = static_cast<double>(a) * Pi / 180.0;
        SineTable[1][-a] = std::sin(radians);
        CosineTable[1][-a] = std::cos(radians);
    }
}

namespace {
// The tables cover -360..360; other angles are brought into that range first.
int ReduceAngle(std::int16_t degrees) { return (degrees > 360 || degrees < -360) ? degrees % 360 : degrees; }
}  // namespace

double SinDeg(std::int16_t degrees) {
    const int a = ReduceAngle(degrees);
    return a >= 0 ? SineTable[0][a] : SineTable[1][-a];
}

double CosDeg(std::int16_t degrees) {
    const int a = ReduceAngle(degrees);
    return a >= 0 ? CosineTable[0][a] : CosineTable[1][-a];
}

std::int32_t AbsInt(std::int32_t value) {
    return value < 0 ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value)) : value;
}

void DrawLine(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, std::uint8_t colour) {
    StepLine<false>(x0, y0, x1, y1, colour);
}

void DrawThickLine(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, std::uint8_t colour) {
    StepLine<true>(x0, y0, x1, y1, colour);
}

// The bytes from `first` to `last` of the frame buffer, both included, as far as the buffer goes.
void FillRun(std::uint32_t first, std::uint32_t last, std::uint8_t colour) {
    if (first > last || first >= FrameBufferSize) return;
    std::memset(FrameBuffer + first, colour, std::min(last, FrameBufferSize - 1u) - first + 1u);
}

void DrawHLine(std::uint16_t x0, std::uint16_t x1, std::uint16_t y, std::uint8_t colour) {
    if (x0 > x1) return;
    // The only bound is the linear index: a run past column 479 continues on the next row.
    const std::uint32_t row = std::uint32_t{ScreenWidth} * y;
    FillRun(x0 + row, x1 + row, colour);
}

void DrawDashedHLine(std::uint16_t x0, std::uint16_t x1, std::uint16_t y, std::uint8_t colour) {
    if (x0 > x1) return;
    unsigned k = 0;
    for (std::uint32_t x = x0; x <= x1; ++x) {
        if (x >= ScreenWidth || y >= ScreenHeight) continue;
        if (k < 5) FrameBuffer[x + ScreenWidth * y] = colour;
        if (k == 10) k = 0;
        ++k;
    }
}

void DrawVLine(std::uint16_t y0, std::uint16_t y1, std::uint16_t x, std::uint8_t colour) {
    if (y0 > y1) return;
    for (std::uint32_t y = y0; y <= y1; ++y) {
        const std::uint32_t index = x + std::uint32_t{ScreenWidth} * y;
        if (index >= FrameBufferSize) break;
        FrameBuffer[index] = colour;
    }
}

void DrawRect(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, std::uint8_t colour) {
    if (y0 == y1) return;
    DrawVLine(y0, y1, x0, colour);
    DrawHLine(x0, x1, y0, colour);
    DrawVLine(y0, y1, x1, colour);
    DrawHLine(x0, x1, y1, colour);
}

void FillBox(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, std::uint8_t colour) {
    if (y0 == y1 || x0 > x1) return;
    // A run on a row below the screen starts past the buffer's end and draws nothing.
    const std::uint32_t last = std::min<std::uint32_t>(y1, ScreenHeight - 1u);
    if (x1 - x0 + 1u >= ScreenWidth) {
        // Each row's run reaches the next row's start: together they are one run.
        FillRun(x0 + std::uint32_t{ScreenWidth} * y0, x1 + std::uint32_t{ScreenWidth} * last, colour);
        return;
    }
    for (std::uint32_t y = y0; y <= last; ++y) DrawHLine(x0, x1, static_cast<std::uint16_t>(y), colour);
}

void PlotCirclePoints(std::uint16_t cx, std::uint16_t cy, std::uint16_t x, std::uint16_t y, std::uint8_t colour) {
    auto at = [](std::uint16_t c, std::uint16_t d, bool minus) {
        return static_cast<std::uint16_t>(minus ? c - d : c + d);
    };
    if (x == 0) {
        PutPixel(cx, at(cy, y, false), colour);
        PutPixel(cx, at(cy, y, true), colour);
        PutPixel(at(cx, y, false), cy, colour);
        PutPixel(at(cx, y, true), cy, colour);
    } else if (x == y) {
        PutPixel(at(cx, x, false), at(cy, y, false), colour);
        PutPixel(at(cx, x, true), at(cy, y, false), colour);
        PutPixel(at(cx, x, false), at(cy, y, true), colour);
        PutPixel(at(cx, x, true), at(cy, y, true), colour);
    } else if (x < y) {
        PutPixel(at(cx, x, false), at(cy, y, false), colour);
        PutPixel(at(cx, x, true), at(cy, y, false), colour);
        PutPixel(at(cx, x, false), at(cy, y, true), colour);
        PutPixel(at(cx, x, true), at(cy, y, true), colour);
        PutPixel(at(cx, y, false), at(cy, x, false), colour);
        PutPixel(at(cx, y, true), at(cy, x, false), colour);
        PutPixel(at(cx, y, false), at(cy, x, true), colour);
        PutPixel(at(cx, y, true), at(cy, x, true), colour);
    }
}

void DrawCircle(std::uint16_t cx, std::uint16_t cy, std::uint16_t r, std::uint8_t colour) {
    // Midpoint circle in 16-bit signed arithmetic.
    std::int16_t x = 0;
    auto y = static_cast<std::int16_t>(r);
    auto p = static_cast<std::int16_t>((5 - 4 * y) / 4);
    PlotCirclePoints(cx, cy, static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), colour);
    while (x < y) {
        ++x;
        if (p < 0) {
            p = static_cast<std::int16_t>(p + 2 * x + 1);
        } else {
            --y;
            p = static_cast<std::int16_t>(p + 2 * (x - y) + 1);
        }
        PlotCirclePoints(cx, cy, static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), colour);
    }
}

// Arcs run from a0 up to a1, a1 excluded; a0 >= a1 is an empty arc rather than a 65,536-step walk
// past the tables.
void DrawArc(std::uint16_t cx, std::uint16_t cy, std::uint16_t r, std::uint16_t a0, std::uint16_t a1,
             std::uint8_t colour) {
    for (std::uint16_t a = a0; a < a1; ++a) {
        const ArcOffset o = ArcPoint(a, r);
        PutPixel(Offset(cx, o.dx), Offset(cy, o.dy), colour);
    }
}

void DrawArcMirrored(std::uint16_t cx, std::uint16_t cy, std::uint16_t r, std::uint16_t a0, std::uint16_t a1,
                     std::uint8_t colour) {
    for (std::uint16_t a = a0; a < a1; ++a) {
        const ArcOffset o = ArcPoint(a, r);
        const std::uint16_t x = Offset(cx, -o.dx);
        const std::uint16_t y = Offset(cy, o.dy);
        PutPixel(x, y, colour);
        PutPixel(static_cast<std::uint16_t>(x + 1), y, colour);
    }
}

void DrawArcBand(std::uint16_t cx, std::uint16_t cy, std::uint16_t width, std::uint16_t r, std::uint16_t a0,
                 std::uint16_t a1, std::uint8_t colour) {
    ArcBand<false>(cx, cy, width, r, a0, a1, colour);
}

void DrawArcBandMirrored(std::uint16_t cx, std::uint16_t cy, std::uint16_t width, std::uint16_t r,
                         std::uint16_t a0, std::uint16_t a1, std::uint8_t colour) {
    ArcBand<true>(cx, cy, width, r, a0, a1, colour);
}

void ClearScreen() { std::memset(FrameBuffer, 0, FrameBufferSize); }

void RestoreBackground() { std::memcpy(FrameBuffer, BackgroundBuffer, FrameBufferSize); }

void ClearBackground() { std::memset(BackgroundBuffer, 0, FrameBufferSize); }
