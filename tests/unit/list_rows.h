#pragma once
// List screens through the unit driver: what the last frame showed on the rows (the labels top to
// bottom, the value right after a row's label), and the knob and step moves of a user.
#include <initializer_list>
#include <string>
#include <vector>

#include "display/menus/menu_framework.h"
#include "tests/support/unit_driver.h"

namespace testsupport {

inline std::vector<std::string> RowLabels(const UnitDriver& unit) {
    return unit.TextsIn({ListLabelX, ListRowY(0), ListLabelX, ListRowY(ListRowCount - 1)});
}

// The label drawn on screen row `row`; nullptr when the row is empty.
inline const DrawnText* RowLabel(const UnitDriver& unit, int row) {
    for (const DrawnText& t : unit.Texts())
        if (t.x == ListLabelX && t.y == ListRowY(row)) return &t;
    return nullptr;
}

// The value that follows the label on screen row `row`; "" when there is none.
inline std::string RowValue(const UnitDriver& unit, int row) {
    const DrawnText* label = RowLabel(unit, row);
    if (label == nullptr) return "";
    for (const DrawnText& t : unit.Texts())
        if (t.y == label->y && t.x == label->endX) return t.text;
    return "";
}

// Turns the knob while browsing until the cursor is on `item`, then draws a frame with it there.
inline void SelectRow(UnitDriver& unit, std::uint8_t item) {
    for (int turns = 0; MenuCursor != item && turns < 20; ++turns) unit.Press(keys::Plus);
    ASSERT_EQ(MenuCursor, item);
    unit.Frame();
}

// On `item`: the push that starts editing, the knob turns, the push that ends it.
inline void EditRow(UnitDriver& unit, std::uint8_t item, std::initializer_list<std::uint8_t> turns) {
    SelectRow(unit, item);
    unit.Press(keys::Push);
    for (const std::uint8_t key : turns) unit.Press(key);
    unit.Press(keys::Push);
}

// Soft key 3 until EditStep is `step` (on a row whose step cycle holds it).
inline void SetEditStep(UnitDriver& unit, std::uint16_t step) {
    for (int presses = 0; EditStep != step && presses < 4; ++presses) unit.Press(keys::Step);
    ASSERT_EQ(EditStep, step);
}

}  // namespace testsupport
