#pragma once
// A fixture for the setup list screens: the unit driven headlessly, a screen opened from its tile by
// the knob push, and the rows, values and step hint of the last frame read back (through the readers
// the sender setup tests share), and tables of worked examples run by keys.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/draw.h"
#include "display/menus/main_menus.h"
#include "display/menus/menu_framework.h"
#include "display/unit_state.h"
#include "tests/support/unit_driver.h"
#include "tests/unit/sensor_setup_support.h"

namespace testsupport {

// One worked example: the start values, the item under the cursor, the keys pressed there (with
// the push that starts editing where it is needed), and the field's value or text afterwards.
struct EditExample {
    const char* name;
    std::function<void()> start;
    std::uint8_t item;
    std::vector<std::uint8_t> keys;
    std::function<std::int64_t()> field;
    std::int64_t expected;
    const char* shown = nullptr;  // the item's value text after the keys, when the example gives it
};

class SetupScreenTest : public ::testing::Test {
protected:
    // The tile menu with the cursor on the tile, then the push that opens its screen (cursor 0,
    // step 1, browsing), then one frame of the screen.
    void Open(ScreenHandler menu, std::uint8_t tile) {
        CurrentScreen = menu;
        MenuCursor = tile;
        unit.Press(keys::Push);
        unit.Frame();
    }
    void OpenEmsTile(std::uint8_t tile) { Open(EmsSetupScreen, tile); }

    // The keys, one frame each, then one frame more: a list screen draws its frame before it acts on
    // the key, so the texts read afterwards show what the keys did.
    void Keys(std::initializer_list<std::uint8_t> keys) {
        unit.Press(keys);
        unit.Frame();
    }
    void Keys(std::uint8_t key) { Keys({key}); }

    // Knob turns that move the cursor to item `index`, then one frame more.
    void Select(std::uint8_t index) { sensorsetup::SelectRow(unit, index); }

    // The labels the last frame drew on the list rows, top to bottom (with any other line drawn at
    // the rows' left edge).
    std::vector<std::string> Rows() const { return sensorsetup::RowLabels(unit); }

    // The value drawn after the label on list row `row`, or "" when there is none.
    std::string Value(int row) const {
        for (const DrawnText& t : unit.Texts())
            if (t.y == ListRowY(row) && t.x > ListLabelX && t.x < 465) return t.text;
        return "";
    }

    // The value of the selected item.
    std::string SelectedValue() const { return Value(MenuCursor - MenuFirstRow); }

    // The step hint in soft key 3's place, or "" when none is drawn.
    std::string Hint() const { return sensorsetup::StepHint(unit); }

    // Rows of the scroll bar's thumb (column 465 holds the thumb alone), and the rows a thumb has for
    // a list of `count` items: the count the screen gave the scroll bar shows in its height.
    static int ThumbRows() { return CountPixels(ColourWhite, {465, 45, 465, 245}); }
    static int ThumbRowsFor(int count) { return 2000 / count / 10 + 1; }

    // Runs each example on the screen opened afresh by `open`, over the factory settings.
    void RunExamples(const std::function<void()>& open, const std::vector<EditExample>& examples) {
        for (const EditExample& e : examples) {
            SCOPED_TRACE(e.name);
            unit.On();
            e.start();
            open();
            Select(e.item);
            for (const std::uint8_t key : e.keys) unit.Press(key);
            unit.Frame();
            EXPECT_EQ(e.field(), e.expected);
            if (e.shown != nullptr) EXPECT_EQ(SelectedValue(), e.shown);
        }
    }

    UnitDriver unit;
};

}  // namespace testsupport
