#pragma once
// The unit's frame buffer, palette, per-degree trig tables and drawing primitives. Coordinates,
// lengths and angles are unsigned 16-bit values whose arithmetic wraps: a pixel one left of column 0
// lands at 65535 and is dropped by PutPixel's bound. There is no clipping rectangle and no state
// beyond the buffers and the tables.
#include <array>
#include <cstdint>

constexpr std::uint16_t ScreenWidth = 480;
constexpr std::uint16_t ScreenHeight = 272;
constexpr std::uint32_t FrameBufferSize = 480u * 272u;  // 130,560 bytes

// Colours the screens use by name.
enum : std::uint8_t {
    ColourBlack = 0,
    ColourGrey = 8,
    ColourWhite = 15,
    ColourOrange = 216,
    ColourBlue = 246,
    ColourRed = 247,
    ColourMagenta = 248,
    ColourYellow = 249,
    ColourSilver = 250,
    ColourCyan = 251,
    ColourGreen = 252,
    ColourBrown = 253,
    ColourDarkGreen = 254,
};

// One palette index per pixel, index x + 480·y. Allocated by the host; every primitive writes it.
extern std::uint8_t* FrameBuffer;
// A decoded picture of the same shape, copied over FrameBuffer by RestoreBackground.
extern std::uint8_t BackgroundBuffer[FrameBufferSize];
// 256 colours 0x00RRGGBB; entry 0 is the only black one and is never plotted by the host.
extern const std::array<std::uint32_t, 256> Palette;

// [0] holds the angles 0..360, [1] the angles 0..-360 indexed by the absolute angle.
extern double SineTable[2][361];
extern double CosineTable[2][361];

void InitTrigTables();
double SinDeg(std::int16_t degrees);
double CosDeg(std::int16_t degrees);
std::int32_t AbsInt(std::int32_t value);

// Every primitive plots through here, so it is inline: a pixel off the screen is dropped.
inline void PutPixel(std::uint16_t x, std::uint16_t y, std::uint8_t colour) {
    if (x < ScreenWidth && y < ScreenHeight) FrameBuffer[x + ScreenWidth * y] = colour;
}
void DrawLine(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, std::uint8_t colour);
void DrawThickLine(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, std::uint8_t colour);
void DrawHLine(std::uint16_t x0, std::uint16_t x1, std::uint16_t y, std::uint8_t colour);
void DrawDashedHLine(std::uint16_t x0, std::uint16_t x1, std::uint16_t y, std::uint8_t colour);
void DrawVLine(std::uint16_t y0, std::uint16_t y1, std::uint16_t x, std::uint8_t colour);
void DrawRect(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, std::uint8_t colour);
void FillBox(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, std::uint8_t colour);
void PlotCirclePoints(std::uint16_t cx, std::uint16_t cy, std::uint16_t x, std::uint16_t y, std::uint8_t colour);
void DrawCircle(std::uint16_t cx, std::uint16_t cy, std::uint16_t r, std::uint8_t colour);
void DrawArc(std::uint16_t cx, std::uint16_t cy, std::uint16_t r, std::uint16_t a0, std::uint16_t a1,
             std::uint8_t colour);
void DrawArcMirrored(std::uint16_t cx, std::uint16_t cy, std::uint16_t r, std::uint16_t a0, std::uint16_t a1,
                     std::uint8_t colour);
void DrawArcBand(std::uint16_t cx, std::uint16_t cy, std::uint16_t width, std::uint16_t r, std::uint16_t a0,
                 std::uint16_t a1, std::uint8_t colour);
void DrawArcBandMirrored(std::uint16_t cx, std::uint16_t cy, std::uint16_t width, std::uint16_t r,
                         std::uint16_t a0, std::uint16_t a1, std::uint8_t colour);
void ClearScreen();
void RestoreBackground();
void ClearBackground();
