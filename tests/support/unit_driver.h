#pragma once
// The whole unit driven headlessly through the run loop's frame step, as the simulator runs it:
// On with both start screens ended by a key, then frames with keys pressed as bezel clicks. After
// each frame the texts that frame drew are at hand (the DrawString recorder), and the screen and menu
// state are the unit's globals (CurrentScreen, MenuCursor, EditMode, EditStep, PopupMenuHandler, ...).
//
//   UnitDriver unit;                        // factory settings, the run-time screen's main page
//   unit.Press(keys::Push);                 // opens the main page's quick menu
//   unit.Press({keys::Minus, keys::Push});  // to MENU, pushed: the main menu
//   EXPECT_EQ(CurrentScreen, MainMenuScreen);
//   EXPECT_TRUE(unit.Drew("MAIN MENU"));
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "simulator/run_loop.h"
#include "tests/support/fake_host.h"
#include "tests/support/unit_test_support.h"

namespace testsupport {

// Key codes by what they do on the menus.
namespace keys {
constexpr std::uint8_t Exit = 1;  // soft key 1
constexpr std::uint8_t Back = 2;  // soft key 2
constexpr std::uint8_t Step = 3;  // soft key 3: the edit step
constexpr std::uint8_t Soft4 = 4;
constexpr std::uint8_t Soft5 = 5;
constexpr std::uint8_t Push = 6;   // knob pressed
constexpr std::uint8_t Plus = 7;   // knob "+"
constexpr std::uint8_t Minus = 8;  // knob "-"
}  // namespace keys

class UnitDriver {
public:
    // A fresh frame buffer, then On through both start screens from the program's start state, which
    // each test begins with.
    UnitDriver();

    // On while running: the start-up again, both start screens ended by a key.
    void On();
    // Frames of the run loop (inputs, channel processing, the current screen, clocks, GPS).
    void Frame(int count = 1);
    // A bezel click of `key` (which must be taken: no key may be pending), then one frame.
    void Press(std::uint8_t key);
    // Each key in turn, one frame each.
    void Press(std::initializer_list<std::uint8_t> keys);
    // The 100 ms timer: `events` tick events; a slow tick is 20 of them.
    void Tick(int events);
    void SlowTicks(int count) { Tick(20 * count); }

    // What the last frame drew.
    const std::vector<DrawnText>& Texts() const { return recorder_.Calls(); }
    const DrawnText* Find(const std::string& text) const { return recorder_.Find(text); }
    bool Drew(const std::string& text) const { return Find(text) != nullptr; }
    // The texts the last frame drew with their top-left point inside the area, in drawing order.
    std::vector<std::string> TextsIn(Rect area) const;

    UnitRunLoop& Loop() { return loop_; }

    FakeHost host;

private:
    DrawStringRecorder recorder_;
    UnitRunLoop loop_{host};
};

}  // namespace testsupport
