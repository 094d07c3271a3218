#pragma once
// What a list screen's last frame showed on its rows: the labels top to bottom, and the value drawn
// right after a row's label.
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

// The value that follows the label on screen row `row` (its last drawing, as text rows draw it
// again character by character); "" when there is none.
inline std::string RowValue(const UnitDriver& unit, int row) {
    const DrawnText* label = RowLabel(unit, row);
    if (label == nullptr) return "";
    for (const DrawnText& t : unit.Texts())
        if (t.y == label->y && t.x == label->endX) return t.text;
    return "";
}

}  // namespace testsupport
