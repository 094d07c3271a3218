/*
 * Drives the whole unit headlessly: construction clears the frame buffer and runs On, Press stores
 * a key through PressKey and steps one frame, and TextsIn filters what the recorder kept from the
 * last frame's DrawString calls.
 */
#include "tests/support/unit_driver.h"

#include "display/unit_state.h"
#include "simulator/system_tick.h"

namespace testsupport {

UnitDriver::UnitDriver() {
    AllocateFrameBuffer();
    On();
}

void UnitDriver::On() {
    loop_.Start();
    // Each pass resets KeyEvent, presses soft key 1 and steps, until the loop's state has left
    // both start screens.
    while (loop_.State() == RunState::StartScreen1 || loop_.State() == RunState::StartScreen2) {
        KeyEvent = KeyNone;
        PressKey(KeySoft1);
        loop_.Step();
    }
}

void UnitDriver::Frame(int count) {
    for (int i = 0; i < count; ++i) {
        // Clearing before each step keeps only the last frame's texts, which Texts, Find and
        // TextsIn read.
        recorder_.Clear();
        loop_.Step();
    }
}

void UnitDriver::Press(std::uint8_t key) {
    EXPECT_TRUE(PressKey(key)) << "key " << int{key} << " dropped: key " << int{KeyEvent} << " still pending";
    Frame();
}

void UnitDriver::Press(std::initializer_list<std::uint8_t> keys) {
    for (const std::uint8_t key : keys) Press(key);
}

void UnitDriver::Tick(int events) {
    for (int i = 0; i < events; ++i) SystemTick();
}

std::vector<std::string> UnitDriver::TextsIn(Rect area) const {
    std::vector<std::string> texts;
    for (const DrawnText& call : recorder_.Calls())
        if (call.x >= area.x0 && call.x <= area.x1 && call.y >= area.y0 && call.y <= area.y1)
            texts.push_back(call.text);
    return texts;
}

}  // namespace testsupport
