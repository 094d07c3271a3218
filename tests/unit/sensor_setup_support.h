#pragma once
// What the tests of the sender setup screens share: opening a screen as a user does, moving the
// cursor, and reading the rows of the last frame.
#include <cstdint>
#include <string>
#include <vector>

#include "display/draw.h"
#include "display/menus/main_menus.h"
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

// Knob turns while browsing until the cursor is on `row` (a frame more, so the texts show it).
inline void SelectRow(UnitDriver& unit, std::uint8_t row) {
    for (int turns = 0; MenuCursor != row && turns < 64; ++turns) unit.Press(keys::Plus);
    EXPECT_EQ(MenuCursor, row);
    unit.Frame();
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

// The text in the step-hint place of soft key 3 ("" when none is shown).
inline std::string StepHint(const UnitDriver& unit) {
    for (const testsupport::DrawnText& t : unit.Texts())
        if (t.x == StepHintX && t.y == SoftKeyCaptionY) return t.text;
    return "";
}

}  // namespace sensorsetup
