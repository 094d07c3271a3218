/*
 * Backs the test support with file-local state: a frame buffer that FrameBuffer is pointed at,
 * pixel queries over it, spies that append each DrawString and device hook call to vectors, and
 * PNG snapshots. Recorders of one kind share a single vector, so one recorder's Clear or
 * destructor also empties what another sees.
 */
#include "tests/support/unit_test_support.h"

#include <cstring>
#include <filesystem>

#include <QImage>

#include "display/draw.h"
#include "display/inputs.h"
#include "display/text.h"
#include "display/unit_state.h"

namespace testsupport {
namespace {

// AllocateFrameBuffer zeroes this and points FrameBuffer here, so drawing lands in storage this
// file owns.
std::uint8_t TestFrame[FrameBufferSize];
std::vector<DrawnText> Recorded;
std::vector<DeviceHook> RecordedHooks;

void RecordDrawString(std::uint16_t x, std::uint16_t y, const char* text, std::uint8_t size, std::uint8_t align,
                      std::uint8_t colour, std::uint16_t startX, std::uint16_t endX) {
    // The text is copied into a std::string, so the record outlives the caller's buffer.
    Recorded.push_back({x, y, text, size, align, colour, startX, endX});
}

void RecordDeviceHook(DeviceHook hook) { RecordedHooks.push_back(hook); }

}  // namespace

void AllocateFrameBuffer() {
    std::memset(TestFrame, 0, sizeof TestFrame);
    FrameBuffer = TestFrame;
    InitTrigTables();
}

void RunFrames(int n) {
    for (int i = 0; i < n; ++i) CurrentScreen();
}

bool PressKey(std::uint8_t key) {
    // A pending key refuses the new one, and the test sees false.
    if (KeyEvent != 0) return false;
    KeyEvent = key;
    return true;
}

int CountPixels(std::uint8_t colour, Rect area) {
    int count = 0;
    // Bounds are inclusive and clipped to the screen, so an area running past an edge counts only
    // on-screen pixels.
    for (unsigned y = area.y0; y <= area.y1 && y < ScreenHeight; ++y)
        for (unsigned x = area.x0; x <= area.x1 && x < ScreenWidth; ++x)
            if (FrameBuffer[x + ScreenWidth * y] == colour) ++count;
    return count;
}

std::uint8_t PixelAt(std::uint16_t x, std::uint16_t y) { return FrameBuffer[x + ScreenWidth * y]; }

bool FindPixel(std::uint8_t colour, Rect area, std::uint16_t& x, std::uint16_t& y) {
    for (unsigned row = area.y0; row <= area.y1 && row < ScreenHeight; ++row)
        for (unsigned column = area.x0; column <= area.x1 && column < ScreenWidth; ++column)
            if (FrameBuffer[column + ScreenWidth * row] == colour) {
                x = static_cast<std::uint16_t>(column);
                y = static_cast<std::uint16_t>(row);
                return true;
            }
    return false;
}

DrawStringRecorder::DrawStringRecorder() {
    Recorded.clear();
    // Installed after clearing, so the recorder starts empty and captures every later DrawString
    // call.
    DrawStringSpy = RecordDrawString;
}

DrawStringRecorder::~DrawStringRecorder() {
    DrawStringSpy = nullptr;
    Recorded.clear();
}

const std::vector<DrawnText>& DrawStringRecorder::Calls() const { return Recorded; }

const DrawnText* DrawStringRecorder::Find(const std::string& text) const {
    for (const DrawnText& call : Recorded)
        if (call.text == text) return &call;
    return nullptr;
}

void DrawStringRecorder::Clear() { Recorded.clear(); }

DeviceHookRecorder::DeviceHookRecorder() {
    RecordedHooks.clear();
    DeviceHookSpy = RecordDeviceHook;
}

DeviceHookRecorder::~DeviceHookRecorder() {
    DeviceHookSpy = nullptr;
    RecordedHooks.clear();
}

const std::vector<DeviceHook>& DeviceHookRecorder::Calls() const { return RecordedHooks; }

void DeviceHookRecorder::Clear() { RecordedHooks.clear(); }

void SaveScreen(const std::string& name) {
    QImage image(ScreenWidth, ScreenHeight, QImage::Format_RGB32);
    for (int y = 0; y < ScreenHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Each palette index becomes an opaque RGB32 colour by setting the alpha byte.
        for (int x = 0; x < ScreenWidth; ++x) line[x] = 0xFF000000u | Palette[FrameBuffer[x + ScreenWidth * y]];
    }
    image.save(QString::fromStdString(ScreensDir() + "/" + name + ".png"), "PNG");
}

std::string ScreensDir() {
    // create_directories does nothing when the folder exists, so repeating this call is harmless.
    std::filesystem::create_directories(VEXLOR_SCREENS_DIR);
    return VEXLOR_SCREENS_DIR;
}

}  // namespace testsupport
