#pragma once
// What the tests of the sender setup screens share: opening a screen as a user does, moving the
// cursor, and reading the rows of the last frame.
#include <cstdint>
#include <string>
#include <vector>

#include "display/draw.h"
#include "display/menus/analog_records.h"
#include "display/menus/fuel_pressure_current_setup.h"
#include "display/menus/list_screen.h"
#include "display/menus/main_menus.h"
#include "display/settings.h"
#include "display/menus/menu_framework.h"
#include "display/unit_state.h"
#include "tests/support/unit_driver.h"

namespace sensorsetup {

using testsupport::SaveScreen;
using testsupport::UnitDriver;
namespace keys = testsupport::keys;

// EMS SETUP with the tile selected, pushed: the tile's screen with its first frame drawn.
inline void OpenEmsTile(UnitDriver& unit, std::uint8_t tile) {
    CurrentScreen = EmsSetupScreen;
    MenuCursor = tile;
    unit.Press(keys::Push);
    unit.Frame();
}

// FUEL PRESSURE SETUP as FUEL SETUP opens it, its first frame drawn.
inline void OpenFuelPressureSetup(UnitDriver& unit) {
    AnalogRecordPointers.Pressure = &SettingsRecord.FuelPressureChannel;
    CurrentScreen = FuelPressureSetupScreen;
    MenuCursor = 0;
    EditMode = 0;
    EditStep = 1;
    unit.Frame();
}

// Knob turns while browsing until the cursor is on `row` (a frame more, so the texts show it).
inline void SelectRow(UnitDriver& unit, std::uint8_t row) {
    for (int turns = 0; MenuCursor != row && turns < 64; ++turns) unit.Press(keys::Plus);
    EXPECT_EQ(MenuCursor, row);
    unit.Frame();
}

// Row `row` selected, its field set to `start`, then edited with the step and the knob keys;
// returns the field's value afterwards.
inline std::int64_t EditRow(UnitDriver& unit, std::uint8_t row, FieldRef field, std::int64_t start,
                            std::uint16_t step, std::initializer_list<std::uint8_t> knob) {
    SelectRow(unit, row);
    field.Write(start);
    EditStep = step;
    unit.Press(keys::Push);
    for (const std::uint8_t key : knob) unit.Press(key);
    unit.Press(keys::Push);
    return field.Read();
}

// The labels of the list rows of the last frame, top to bottom (texts at the label edge of the
// list, between the title bar and the soft-key bar).
inline std::vector<std::string> RowLabels(const UnitDriver& unit) {
    std::vector<std::string> labels;
    for (const testsupport::DrawnText& t : unit.Texts())
        if (t.x == ListLabelX && t.y >= 50 && t.y < 245 && t.size == ListFont) labels.push_back(t.text);
    return labels;
}

// The value drawn after the `occurrence`-th row with this label ("" when there is none).
inline std::string ValueAfter(const UnitDriver& unit, const std::string& label, int occurrence = 0) {
    const auto& texts = unit.Texts();
    for (std::size_t i = 0; i + 1 < texts.size(); ++i)
        if (texts[i].x == ListLabelX && texts[i].text == label && occurrence-- == 0) return texts[i + 1].text;
    return "";
}

// The value drawn on visible list row `row` (after its label; "" when the row is empty).
inline std::string RowValue(const UnitDriver& unit, std::size_t row) {
    const auto& texts = unit.Texts();
    std::size_t labels = 0;
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
        const testsupport::DrawnText& t = texts[i];
        if (t.x != ListLabelX || t.y < 50 || t.y >= 245 || t.size != ListFont) continue;
        if (labels++ == row) return texts[i + 1].y == t.y ? texts[i + 1].text : "";
    }
    return "";
}

// The text in the step-hint place of soft key 3 ("" when none is shown).
inline std::string StepHint(const UnitDriver& unit) {
    for (const testsupport::DrawnText& t : unit.Texts())
        if (t.x == StepHintX && t.y == SoftKeyCaptionY) return t.text;
    return "";
}

}  // namespace sensorsetup
