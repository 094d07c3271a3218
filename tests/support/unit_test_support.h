#pragma once
// Test support for the unit's logic: a cleared frame buffer, frames of the current screen, key
// presses as the host makes them, pixel queries, recorders of DrawString calls and device hooks, and
// PNG snapshots.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/records.h"

namespace testsupport {

// Points FrameBuffer at a cleared buffer of the test's own and fills the trig tables.
void AllocateFrameBuffer();

// Calls CurrentScreen n times, as the run loop does once per frame.
void RunFrames(int n);

// Stores a key the way a bezel click does: only while no key is pending. Returns whether it was taken.
bool PressKey(std::uint8_t key);

struct Rect {
    std::uint16_t x0, y0, x1, y1;  // inclusive
};
constexpr Rect WholeScreen{0, 0, 479, 271};

int CountPixels(std::uint8_t colour, Rect area = WholeScreen);
std::uint8_t PixelAt(std::uint16_t x, std::uint16_t y);
// The first pixel of the colour in row-major order inside the area; false when there is none.
bool FindPixel(std::uint8_t colour, Rect area, std::uint16_t& x, std::uint16_t& y);

struct DrawnText {
    std::uint16_t x, y;
    std::string text;
    std::uint8_t size, align, colour;
    std::uint16_t startX, endX;
};

// Records every DrawString call while it lives.
class DrawStringRecorder {
public:
    DrawStringRecorder();
    ~DrawStringRecorder();
    DrawStringRecorder(const DrawStringRecorder&) = delete;
    DrawStringRecorder& operator=(const DrawStringRecorder&) = delete;

    const std::vector<DrawnText>& Calls() const;
    // The first call that drew exactly this text; nullptr when none did.
    const DrawnText* Find(const std::string& text) const;
    void Clear();
};

// Records every device hook call, in order, while it lives.
class DeviceHookRecorder {
public:
    DeviceHookRecorder();
    ~DeviceHookRecorder();
    DeviceHookRecorder(const DeviceHookRecorder&) = delete;
    DeviceHookRecorder& operator=(const DeviceHookRecorder&) = delete;

    const std::vector<DeviceHook>& Calls() const;
    void Clear();
};

// Writes FrameBuffer through Palette as build/screens/<name>.png for a person to look at.
void SaveScreen(const std::string& name);
// The folder of those pictures (created on demand), for tests that save other pictures there.
std::string ScreensDir();

// Fixture for tests that draw: a cleared frame buffer before each test.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override { AllocateFrameBuffer(); }
};

}  // namespace testsupport
