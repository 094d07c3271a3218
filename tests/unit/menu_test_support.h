#pragma once
// What the tests of the menu screens share, over the unit driven headlessly: opening a screen as a
// user does, moving the cursor and editing a row by the knob, reading back what the last frame drew
// on the list rows (labels, values, the step hint) and in the quick menu, and a fixture for the
// setup lists with tables of worked examples run by keys.
#include <cstdint>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/draw.h"
#include "display/menus/analog_records.h"
#include "display/menus/fuel_pressure_current_setup.h"
#include "display/menus/list_screen.h"
#include "display/menus/main_menus.h"
#include "display/menus/menu_framework.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"
#include "tests/support/unit_driver.h"

namespace testsupport {

// ---- Opening a screen ----

// `screen` with the cursor on `cursor`, one frame drawn.
inline void ShowAt(UnitDriver& unit, ScreenHandler screen, std::uint8_t cursor) {
    CurrentScreen = screen;
    MenuCursor = cursor;
    unit.Frame();
}

// The tile menu with the cursor on the tile, then the push that opens the tile's screen (cursor 0,
// step 1, browsing), then one frame of that screen.
inline void OpenTile(UnitDriver& unit, ScreenHandler menu, std::uint8_t tile) {
    CurrentScreen = menu;
    MenuCursor = tile;
    unit.Press(keys::Push);
    unit.Frame();
}
inline void OpenEmsTile(UnitDriver& unit, std::uint8_t tile) { OpenTile(unit, EmsSetupScreen, tile); }

// FUEL PRESSURE SETUP as FUEL SETUP opens it, its first frame drawn.
inline void OpenFuelPressureSetup(UnitDriver& unit) {
    AnalogRecordPointers.Pressure = &SettingsRecord.FuelPressureChannel;
    CurrentScreen = FuelPressureSetupScreen;
    MenuCursor = 0;
    EditMode = 0;
    EditStep = 1;
    unit.Frame();
}

// ---- The cursor and the knob on a list ----

// Knob turns while browsing until the cursor is on `item`, then a frame with it there.
inline void SelectRow(UnitDriver& unit, std::uint8_t item) {
    for (int turns = 0; MenuCursor != item && turns < 64; ++turns) unit.Press(keys::Plus);
    EXPECT_EQ(MenuCursor, item);
    unit.Frame();
}

// On the selected item: the push that starts editing, the knob turns, the push that ends it.
inline void EditSelectedRow(UnitDriver& unit, std::initializer_list<std::uint8_t> turns) {
    unit.Press(keys::Push);
    for (const std::uint8_t key : turns) unit.Press(key);
    unit.Press(keys::Push);
}

// `item` selected and edited by the knob turns.
inline void EditRow(UnitDriver& unit, std::uint8_t item, std::initializer_list<std::uint8_t> turns) {
    SelectRow(unit, item);
    EditSelectedRow(unit, turns);
}

// `item` selected and edited by the knob turns at EditStep `step`.
inline void EditRow(UnitDriver& unit, std::uint8_t item, std::uint16_t step, std::initializer_list<std::uint8_t> turns) {
    SelectRow(unit, item);
    EditStep = step;
    EditSelectedRow(unit, turns);
}

// `item` selected, its field set to `start`, then edited by the knob turns at EditStep `step`;
// returns the field's value afterwards.
inline std::int64_t EditRow(UnitDriver& unit, std::uint8_t item, FieldRef field, std::int64_t start,
                            std::uint16_t step, std::initializer_list<std::uint8_t> turns) {
    SelectRow(unit, item);
    field.Write(start);
    EditStep = step;
    EditSelectedRow(unit, turns);
    return field.Read();
}

// Soft key 3 until EditStep is `step` (on a row whose step cycle holds it).
inline void SetEditStep(UnitDriver& unit, std::uint16_t step) {
    for (int presses = 0; EditStep != step && presses < 4; ++presses) unit.Press(keys::Step);
    ASSERT_EQ(EditStep, step);
}

// ---- What the last frame drew on the list ----

// A label of a list row: a text in the list's font at the label edge on the rows (a screen's own
// line there in another font, such as a live reading, is not one).
inline bool IsRowLabel(const DrawnText& t) {
    return t.x == ListLabelX && t.size == ListFont && t.y >= ListRowY(0) && t.y <= ListRowY(ListRowCount - 1);
}

// The labels of the list rows, top to bottom.
inline std::vector<std::string> RowLabels(const UnitDriver& unit) {
    std::vector<std::string> labels;
    for (const DrawnText& t : unit.Texts())
        if (IsRowLabel(t)) labels.push_back(t.text);
    return labels;
}

// The label drawn on screen row `row`; nullptr when the row has none.
inline const DrawnText* RowLabel(const UnitDriver& unit, int row) {
    for (const DrawnText& t : unit.Texts())
        if (IsRowLabel(t) && t.y == ListRowY(row)) return &t;
    return nullptr;
}

// The value drawn after the label on screen row `row`; "" when there is none.
inline std::string RowValue(const UnitDriver& unit, int row) {
    for (const DrawnText& t : unit.Texts())
        if (t.y == ListRowY(row) && t.x > ListLabelX && t.x < 465) return t.text;
    return "";
}

// The value drawn after the `occurrence`-th row with this label; "" when there is none.
inline std::string ValueAfter(const UnitDriver& unit, const std::string& label, int occurrence = 0) {
    const auto& texts = unit.Texts();
    for (std::size_t i = 0; i + 1 < texts.size(); ++i)
        if (texts[i].x == ListLabelX && texts[i].text == label && occurrence-- == 0) return texts[i + 1].text;
    return "";
}

// The text in the step-hint place of soft key 3; "" when none is shown.
inline std::string StepHint(const UnitDriver& unit) {
    for (const DrawnText& t : unit.Texts())
        if (t.x == StepHintX && t.y == SoftKeyCaptionY) return t.text;
    return "";
}

// ---- The quick menu ----

// The rows of the open quick menu in the last frame, from the bottom up.
inline std::vector<std::string> QuickMenuRows(const UnitDriver& unit) {
    std::vector<std::string> rows;
    for (const DrawnText& t : unit.Texts())
        if (t.x == 360 && t.align == AlignLeft && t.size == ListFont) rows.push_back(t.text);
    return rows;
}

// The knob push that opens the page's quick menu, then the row with that text chosen and pushed,
// then one frame of what it opened.
inline void ChooseQuickMenuRow(UnitDriver& unit, const std::string& row) {
    unit.Press(keys::Push);
    unit.Frame();
    const std::vector<std::string> rows = QuickMenuRows(unit);
    const auto found = std::find(rows.begin(), rows.end(), row);
    ASSERT_NE(found, rows.end()) << row;
    while (MenuCursor != found - rows.begin()) unit.Press(keys::Plus);
    unit.Press(keys::Push);
    unit.Frame();
}

// ---- A fixture for the setup lists ----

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
    void Open(ScreenHandler menu, std::uint8_t tile) { OpenTile(unit, menu, tile); }
    void OpenEmsTile(std::uint8_t tile) { testsupport::OpenEmsTile(unit, tile); }

    // The keys, one frame each, then one frame more: a list screen draws its frame before it acts on
    // the key, so the texts read afterwards show what the keys did.
    void Keys(std::initializer_list<std::uint8_t> keys) {
        unit.Press(keys);
        unit.Frame();
    }
    void Keys(std::uint8_t key) { Keys({key}); }

    void Select(std::uint8_t index) { SelectRow(unit, index); }
    std::vector<std::string> Rows() const { return RowLabels(unit); }
    std::string Value(int row) const { return RowValue(unit, row); }
    // The value of the selected item.
    std::string SelectedValue() const { return Value(MenuCursor - MenuFirstRow); }
    std::string Hint() const { return StepHint(unit); }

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
            if (e.shown != nullptr) {
                EXPECT_EQ(SelectedValue(), e.shown);
            }
        }
    }

    UnitDriver unit;
};

}  // namespace testsupport
