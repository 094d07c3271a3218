// The drawing core on representative loads, the start-screen frame and the frame conversion.
#include <benchmark/benchmark.h>

#include <cstring>

#include "display/card.h"
#include "display/draw.h"
#include "display/picture.h"
#include "display/text.h"
#include "simulator/frame_image.h"
#include "simulator/run_loop.h"

namespace {

// The buffer every drawing call writes into once Prepare points FrameBuffer at it. It has static
// storage, so it starts zeroed and lasts for the whole run.
std::uint8_t Frame[FrameBufferSize];

// Runs once per benchmark, before the timed loop, so neither the pointer set-up nor the filling of
// the trig tables is counted. Every drawing routine goes through the global FrameBuffer, so it
// must be set first.
void Prepare() {
    FrameBuffer = Frame;
    InitTrigTables();
}

// One PutPixel call per pixel, all in colour 15, to measure the per-call cost of the most basic
// drawing routine.
void BM_PutPixelWholeScreen(benchmark::State& state) {
    Prepare();
    for (auto _ : state) {
        for (std::uint16_t y = 0; y < ScreenHeight; ++y)
            for (std::uint16_t x = 0; x < ScreenWidth; ++x) PutPixel(x, y, 15);
        // Nothing reads Frame afterwards, so without ClobberMemory the compiler could treat the
        // stores as dead and drop them.
        benchmark::ClobberMemory();
    }
    // Counts FrameBufferSize items per iteration, so the result reads as a pixel rate.
    state.SetItemsProcessed(state.iterations() * FrameBufferSize);
}
BENCHMARK(BM_PutPixelWholeScreen);

// From corner (0,0) to corner (479,271), so the line's two extents are as far apart as the
// coordinates allow.
void BM_DrawLineDiagonal(benchmark::State& state) {
    Prepare();
    for (auto _ : state) DrawLine(0, 0, 479, 271, 15);
}
BENCHMARK(BM_DrawLineDiagonal);

void BM_DrawThickLineDiagonal(benchmark::State& state) {
    Prepare();
    for (auto _ : state) DrawThickLine(0, 0, 479, 271, 15);
}
BENCHMARK(BM_DrawThickLineDiagonal);

void BM_DrawHLineFullWidth(benchmark::State& state) {
    Prepare();
    for (auto _ : state) DrawHLine(0, 479, 100, 15);
}
BENCHMARK(BM_DrawHLineFullWidth);

void BM_DrawDashedHLineFullWidth(benchmark::State& state) {
    Prepare();
    for (auto _ : state) DrawDashedHLine(0, 479, 100, 15);
}
BENCHMARK(BM_DrawDashedHLineFullWidth);

void BM_DrawVLineFullHeight(benchmark::State& state) {
    Prepare();
    for (auto _ : state) DrawVLine(0, 271, 100, 15);
}
BENCHMARK(BM_DrawVLineFullHeight);

void BM_DrawRectLarge(benchmark::State& state) {
    Prepare();
    for (auto _ : state) DrawRect(10, 10, 469, 261, 15);
}
BENCHMARK(BM_DrawRectLarge);

void BM_FillBoxAlarmBox(benchmark::State& state) {  // the size of an alarm popup
    Prepare();
    for (auto _ : state) FillBox(100, 105, 380, 165, 247);
}
BENCHMARK(BM_FillBoxAlarmBox);

// The circle is centred at (240,136) with radius 60, the same centre and radius as the arc
// benchmarks, so their timings can be compared.
void BM_DrawCircleRadius60(benchmark::State& state) {
    Prepare();
    for (auto _ : state) DrawCircle(240, 136, 60, 15);
}
BENCHMARK(BM_DrawCircleRadius60);

void BM_DrawArcDialFace(benchmark::State& state) {  // a 270-degree dial face
    Prepare();
    // The angle span runs from 90 to 360.
    for (auto _ : state) DrawArc(240, 136, 60, 90, 360, 15);
}
BENCHMARK(BM_DrawArcDialFace);

void BM_DrawArcBandGaugeZone(benchmark::State& state) {  // a 90-degree, 8-pixel gauge zone
    Prepare();
    for (auto _ : state) DrawArcBand(240, 136, 8, 60, 140, 230, 252);
}
BENCHMARK(BM_DrawArcBandGaugeZone);

// ClobberMemory keeps the compiler from dropping buffer writes that nothing reads back.
void BM_ClearScreen(benchmark::State& state) {
    Prepare();
    for (auto _ : state) {
        ClearScreen();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ClearScreen);

void BM_RestoreBackground(benchmark::State& state) {
    Prepare();
    for (auto _ : state) {
        RestoreBackground();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RestoreBackground);

void BM_DrawStringFullRowSize8(benchmark::State& state) {
    Prepare();
    const char* row = "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789";
    // The 64-character row is drawn at the same place each iteration, left-aligned at size 8.
    for (auto _ : state) DrawString(0, 100, row, 8, AlignLeft, 15);
    // TextEndX is read after the last call and shown in the label, so each result carries the
    // width the row took.
    state.SetLabel(std::to_string(TextEndX) + " px wide");
}
BENCHMARK(BM_DrawStringFullRowSize8);

void BM_LoadBackgroundImageSplash(benchmark::State& state) {
    Prepare();
    // The path is built once, before the loop, from the source-tree root that the build provides.
    // Each iteration then loads the splash image by path, so any file access the loader does falls
    // inside the timing.
    const std::string path = std::string(VEXLOR_SOURCE_DIR) + "/SDCARD/SPLASH.RLP";
    for (auto _ : state) LoadBackgroundImage(0, 0, path.c_str());
}
BENCHMARK(BM_LoadBackgroundImageSplash);

// The whole start screen is drawn again each iteration.
void BM_StartScreen1Frame(benchmark::State& state) {
    Prepare();
    for (auto _ : state) {
        DrawStartScreen1();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StartScreen1Frame);

void BM_StartScreen2Frame(benchmark::State& state) {
    Prepare();
    for (auto _ : state) {
        DrawStartScreen2();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StartScreen2Frame);

// Start screen 2 is drawn once before the loop, so the conversion works on a real picture rather
// than a zeroed buffer.
void BM_ConvertFrameToRgba(benchmark::State& state) {
    Prepare();
    DrawStartScreen2();
    // At four bytes a pixel, the texel array is kept off the stack.
    static std::uint32_t texels[FrameBufferSize];
    for (auto _ : state) {
        ConvertFrameToRgba(FrameBuffer, texels);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ConvertFrameToRgba);

}  // namespace
