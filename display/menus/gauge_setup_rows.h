#pragma once
// The rows that the setup lists of the gauges share: the position on the screen of every gauge and
// panel, and for the bar gauges (volts and the pressure, temperature, current and generic records)
// the scale and the limits with their switches, then the bar's style, position and size, in the
// order every such list shows them. The records name these fields alike, so one builder serves them
// all; the list gives what differs (bounds, value text, step hints).
//
// The lists build their rows by fixed ids (PressureSetupItem(id), ...), numbered in the order the
// rows appear, so a run of rows is a range of ids.
#include <cstdint>

#include "display/menus/list_screen.h"
#include "display/settings.h"

enum class LimitRow : std::uint8_t {
    DisplayMax,
    DisplayMin,
    HighAlarmOn,
    HighAlarm,
    HighCaution,
    LowCaution,
    LowAlarmOn,
    LowAlarm,
};
constexpr std::uint8_t LimitRowCount = 8;

enum class PlacementRow : std::uint8_t { Style, X, Y, Width, Height };
constexpr std::uint8_t PlacementRowCount = 5;

using StepHint = void (*)(std::uint8_t item);

// "DISPLAY POSITION X: " and "DISPLAY POSITION Y: " of a gauge: anywhere on the screen by EditStep,
// with the list's step hint and, where the list gives one, the step cycle of key 3 on the row.
inline MenuItem PositionXItem(FieldRef field, StepHint hint = DrawStepHint, StepCycle steps = {}) {
    return NumberItem("DISPLAY POSITION X: ", field, PositionWrapRule(PositionLimitX)).WithHint(hint, steps);
}
inline MenuItem PositionYItem(FieldRef field, StepHint hint = DrawStepHint, StepCycle steps = {}) {
    return NumberItem("DISPLAY POSITION Y: ", field, PositionWrapRule(PositionLimitY)).WithHint(hint, steps);
}

// How a list shows and edits its scale and limit values.
struct LimitValues {
    EditRule rule;       // the bounds of the list, by EditStep
    ValueFormatter show;  // the value with its unit
    StepHint hint;
    StepCycle steps{};  // key 3 on the value rows; empty: the list's cycle
};

template <typename Record>
MenuItem LimitRowItem(Record& record, LimitRow row, const LimitValues& values) {
    const auto value = [&values](const char* label, FieldRef field) {
        return NumberItem(label, field, values.rule, values.show).WithHint(values.hint, values.steps);
    };
    switch (row) {
        case LimitRow::DisplayMax: return value("DISPLAY MAX: ", MENU_FIELD(record.DisplayMax));
        case LimitRow::DisplayMin: return value("DISPLAY MIN: ", MENU_FIELD(record.DisplayMin));
        case LimitRow::HighAlarmOn: return SwitchItem("HIGH ALARM: ", MENU_FIELD(record.HighAlarmOn));
        case LimitRow::HighAlarm: return value("HIGH ALARM: ", MENU_FIELD(record.HighAlarm));
        case LimitRow::HighCaution: return value("HIGH CAUTION: ", MENU_FIELD(record.HighCaution));
        case LimitRow::LowCaution: return value("LOW CAUTION: ", MENU_FIELD(record.LowCaution));
        case LimitRow::LowAlarmOn: return SwitchItem("LOW ALARM: ", MENU_FIELD(record.LowAlarmOn));
        case LimitRow::LowAlarm: return value("LOW ALARM: ", MENU_FIELD(record.LowAlarm));
    }
    return {};
}

// Style "HORIZONTAL" / "VERTICAL" (toggle); X and Y with the list's hint and step cycle; bar width
// and height 5..150 by 1.
template <typename Record>
MenuItem PlacementRowItem(Record& record, PlacementRow row, StepHint positionHint, StepCycle positionSteps = {}) {
    switch (row) {
        case PlacementRow::Style:
            return OptionItem("DISPLAY STYLE: ", MENU_FIELD(record.Style), BarStyleTexts, ToggleRule());
        case PlacementRow::X: return PositionXItem(MENU_FIELD(record.X), positionHint, positionSteps);
        case PlacementRow::Y: return PositionYItem(MENU_FIELD(record.Y), positionHint, positionSteps);
        case PlacementRow::Width:
            return NumberItem("DISPLAY BAR WIDTH: ", MENU_FIELD(record.Width), WrapRule(5, 150));
        case PlacementRow::Height:
            return NumberItem("DISPLAY BAR HEIGHT: ", MENU_FIELD(record.Height), WrapRule(5, 150));
    }
    return {};
}

// The rows first..last of a list, each built as it is reached.
inline void AddRowRange(ListWalk& list, MenuItem (*item)(std::uint8_t id), std::uint8_t first, std::uint8_t last) {
    for (std::uint8_t id = first; id <= last; ++id) list.Add(item(id));
}
