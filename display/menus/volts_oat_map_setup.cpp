/*
 * Builds the VOLTS, OAT and MAP setup list screens of EMS SETUP from menu items bound to fields of
 * SettingsRecord and CalibrationData, with formatters that render each value and its unit, and
 * supplies the degree-unit appenders other screens use. VOLTS adds its rows one by one through
 * ListWalk; OAT and MAP hand a fixed item array to RunListScreen. The OAT and MAP edit ranges and
 * step cycles are chosen from the unit in force when the screen is built. BACK and EXIT of each
 * screen call SaveCalibrationHook after leaving, so the calibration rows are stored. On OAT and
 * MAP every item but the display switch is hidden while that display is off.
 */
#include "display/menus/volts_oat_map_setup.h"

#include <cstdio>
#include <cstring>

#include "display/channels.h"
#include "display/inputs.h"
#include "display/menus/gauge_setup_rows.h"
#include "display/menus/list_screen.h"
#include "display/menus/main_menus.h"
#include "display/records.h"
#include "display/settings.h"
#include "display/value_format.h"

namespace {

// The length is measured with strnlen within `size`, so a buffer without a terminator is never
// read past its end; with no room left for one character and the terminator nothing is appended.
void AppendText(char* text, std::size_t size, const char* tail) {
    const std::size_t used = strnlen(text, size);
    if (used + 1 >= size) return;
    // At most size - used - 1 characters plus the terminator are written: size 8 holding "12"
    // takes at most 5 more, 8 bytes in all.
    std::strncat(text, tail, size - used - 1);
}

// EXIT, then the calibration row's value is stored too (BACK does the same on its way).
void ExitStoringCalibration() {
    // The hook runs after leaving the menu, in the same order as the BACK lambdas, which call it
    // after ReturnToEmsSetup.
    ExitToRunTimeScreen();
    SaveCalibrationHook();
}

// Items shown only while the sensor unit, not a directly connected ROTAX 91XiS, supplies the value.
bool FromSensorUnit() { return !RotaxDirect(); }

// ---- VOLTS SETUP ----

void ShowTenthsOfVolts(MenuValueText& out, std::int64_t tenths) {
    // The value is held in tenths of a volt: 125 shows "12.5V".
    std::snprintf(out, sizeof out, "%.1fV", static_cast<double>(tenths) * 0.1);
}

// The percentage is followed by the live Volts reading, also in tenths: 100 with Volts 138 shows
// "100% 13.8V".
void ShowVoltsCalibration(MenuValueText& out, std::int64_t percent) {
    std::snprintf(out, sizeof out, "%d%% %.1fV", static_cast<int>(percent), Volts * 0.1);
}

// 8.0 V to 30.0 V in tenths, wrapping at either end and moved by EditStep.
constexpr LimitValues VoltsValues{WrapRule(80, 300, ByEditStep), ShowTenthsOfVolts, DrawStepHintTenths, StepCycle1To10};

// ---- OAT SETUP ----

bool OatDisplayOn() { return SettingsRecord.OatSettings.On == 1; }

// Whole degrees of the OAT unit.
void ShowOatDegrees(MenuValueText& out, std::int64_t degrees) {
    // Whole degrees, followed by the OAT unit text and bounded by the size of `out`.
    std::snprintf(out, sizeof out, "%d", static_cast<int>(degrees));
    AppendOatUnit(out);
}

void ShowOatCalibration(MenuValueText& out, std::int64_t offset) {
    // The hex escape is split from "C" because a following hex digit would otherwise become part
    // of the escape. The sign is always printed, then the live OatCelsius reading: offset 3 at 21
    // gives "+3 21", then the unit.
    std::snprintf(out, sizeof out, "%+d %d\xB0" "C", static_cast<int>(offset), OatCelsius);
}

// ---- MAP SETUP ----

bool MapDisplayOn() { return SettingsRecord.MapSettings.On == 1; }
// The filter and MAP calibration rows need both the MAP display on and the sensor unit supplying
// the value.
bool MapDisplayOnFromSensorUnit() { return MapDisplayOn() && FromSensorUnit(); }

// Unit 0 is millibar; any other is held in tenths of an inch of mercury, as the gauges show it.
bool MapInMillibar() { return SettingsRecord.MapSettings.Unit == 0; }

void ShowMapPressure(MenuValueText& out, std::int64_t pressure) {
    char value[ValueTextSize];
    // Every MAP edit range (250..2500 and 73..738) fits in 16 bits, so the narrowing cast keeps
    // the value.
    FormatMapValue(value, static_cast<std::int16_t>(pressure));
    std::snprintf(out, sizeof out, "%s%s", value, OptionText(MapUnitTexts, SettingsRecord.MapSettings.Unit));
}

void ShowMapCalibration(MenuValueText& out, std::int64_t offset) {
    // The offset is followed by the live MapMillibar reading: -5 at 1013 gives "-5 (1013mB)".
    std::snprintf(out, sizeof out, "%d (%dmB)", static_cast<int>(offset), MapMillibar);
}

// The step in the unit shown: millibar steps 10, 100, 1000; tenths of an inch 0.1, 1, 10.
void DrawMapStepHint(std::uint8_t item) {
    // Only the row under the cursor shows a step hint.
    if (item != MenuCursor) return;
    if (MapInMillibar())
        DrawStepHintText(EditStep == 10 ? "X10" : EditStep == 100 ? "X100" : "X1000");
    else
        DrawStepHintText(EditStep == 1 ? "X0.1" : EditStep == 10 ? "X1" : "X10");
}

}  // namespace

void AppendTempUnit(char* text, std::size_t size) {
    AppendText(text, size, OptionText(DegreeUnitTexts, SettingsRecord.TemperatureUnit));
}

void AppendOatUnit(char* text, std::size_t size) {
    AppendText(text, size, OptionText(DegreeUnitTexts, SettingsRecord.OatSettings.Unit));
}

void VoltsSetupScreen() {
    TVoltsSettings& v = SettingsRecord.VoltsSettings;
    // Captureless lambdas and a function pointer, so the screen description can be a static
    // constant built once.
    static constexpr ListScreen screen{
        .group = "EMS SETUP",
        .title = "VOLTS SETUP",
        .back = [] { ReturnToEmsSetup(EmsTileVolts); SaveCalibrationHook(); },
        .exit = ExitStoringCalibration,
    };
    ListWalk list(screen);
    for (std::uint8_t row = 0; row < LimitRowCount; ++row)
        list.Add(LimitRowItem(v, static_cast<LimitRow>(row), VoltsValues));
    list.Add(TextItem("LABEL: ", v.Label, 4));
    for (std::uint8_t row = 0; row < PlacementRowCount; ++row)
        list.Add(PlacementRowItem(v, static_cast<PlacementRow>(row), DrawStepHint, StepCycle1To10));
    // Clamped at 50 and 150 rather than wrapped; shown only while the sensor unit supplies the
    // value.
    list.Add(NumberItem("VOLTS CALIBRATION FACTOR: ", MENU_FIELD(CalibrationData.VoltsCalibration), ClampRule(50, 150),
                        ShowVoltsCalibration)
                 .ShownWhen(FromSensorUnit));
    list.Finish();
}

void OatSetupScreen() {
    TOatSettings& o = SettingsRecord.OatSettings;
    static constexpr ListScreen screen{
        .group = "EMS SETUP",
        .title = "OAT SETUP",
        .back = [] { ReturnToEmsSetup(EmsTileOat); SaveCalibrationHook(); },
        .exit = ExitStoringCalibration,
    };
    // The limits follow the unit; changing the unit converts nothing.
    const bool fahrenheit = o.Unit == 1;
    // Both ranges cover the same temperatures: -50 °C is -58 °F and 150 °C is 302 °F.
    const EditRule degrees = fahrenheit ? WrapRule(-58, 302, ByEditStep) : WrapRule(-50, 150, ByEditStep);
    // The captured rule is the local `degrees`, which lives for the whole call, so every item
    // built here sees it.
    const auto temperature = [&degrees](const char* label, FieldRef field) {
        return NumberItem(label, field, degrees, ShowOatDegrees)
            .WithHint(DrawStepHint, StepCycle1To10)
            .ShownWhen(OatDisplayOn);
    };
    // The order of the array is the order of the rows on the screen.
    const MenuItem items[] = {
        SwitchItem("OAT DISPLAY: ", MENU_FIELD(o.On)),
        OptionItem("OAT TEMPERATURE UNIT: ", MENU_FIELD(o.Unit), DegreeUnitTexts, ToggleRule()).ShownWhen(OatDisplayOn),
        temperature("DISPLAY MAX: ", MENU_FIELD(o.DisplayMax)),
        temperature("DISPLAY MIN: ", MENU_FIELD(o.DisplayMin)),
        SwitchItem("HIGH ALARM: ", MENU_FIELD(o.HighAlarmOn)).ShownWhen(OatDisplayOn),
        temperature("HIGH ALARM: ", MENU_FIELD(o.HighAlarm)),
        SwitchItem("LOW ALARM: ", MENU_FIELD(o.LowAlarmOn)).ShownWhen(OatDisplayOn),
        temperature("LOW ALARM: ", MENU_FIELD(o.LowAlarm)),
        OptionItem("DISPLAY STYLE: ", MENU_FIELD(o.Style), OatStyleTexts).ShownWhen(OatDisplayOn),
        PositionXItem(MENU_FIELD(o.X), DrawStepHint, StepCycle1To10).ShownWhen(OatDisplayOn),
        PositionYItem(MENU_FIELD(o.Y), DrawStepHint, StepCycle1To10).ShownWhen(OatDisplayOn),
        NumberItem("DISPLAY BAR WIDTH: ", MENU_FIELD(o.Width), WrapRule(5, 150)).ShownWhen(OatDisplayOn),
        NumberItem("DISPLAY BAR HEIGHT: ", MENU_FIELD(o.Height), WrapRule(5, 150)).ShownWhen(OatDisplayOn),
        NumberItem("OAT CALIBRATION FACTOR: ", MENU_FIELD(CalibrationData.OatOffset), ClampRule(-20, 20),
                   ShowOatCalibration)
            .ShownWhen(OatDisplayOn),
    };
    RunListScreen(screen, items);
}

void MapSetupScreen() {
    TMapSettings& m = SettingsRecord.MapSettings;
    static constexpr ListScreen screen{
        .group = "EMS SETUP",
        .title = "MAP SETUP",
        .back = [] { ReturnToEmsSetup(EmsTileMap); SaveCalibrationHook(); },
        .exit = ExitStoringCalibration,
    };
    // Millibar move by tens at least (10, 100, 1000); tenths of an inch by at most 100 (10 inHg).
    const bool millibar = MapInMillibar();
    // EditStep may hold a step left by another screen or by the other unit; step 1 is not in the
    // millibar cycle and would show the X1000 hint.
    if (millibar && EditStep == 1) EditStep = 10;
    // A step above 100, such as 1000 left from millibar, falls back to 1.
    if (!millibar && EditStep > 100) EditStep = 1;
    // Roughly the same span in both units: 2500 mB is about 73.8 inHg, stored as 738 tenths.
    const EditRule pressureRule = millibar ? WrapRule(250, 2500, ByEditStep) : WrapRule(73, 738, ByEditStep);
    // These cycles match the steps that DrawMapStepHint can name.
    const StepCycle pressureSteps = millibar ? StepCycle10To1000 : StepCycle1To100;
    const auto pressure = [&](const char* label, FieldRef field) {
        return NumberItem(label, field, pressureRule, ShowMapPressure)
            .WithHint(DrawMapStepHint, pressureSteps)
            .ShownWhen(MapDisplayOn);
    };
    const MenuItem items[] = {
        SwitchItem("MAP DISPLAY: ", MENU_FIELD(m.On)),
        OptionItem("MAP UNIT: ", MENU_FIELD(m.Unit), MapUnitTexts, ToggleRule()).ShownWhen(MapDisplayOn),
        pressure("DISPLAY MAX: ", MENU_FIELD(m.DisplayMax)),
        pressure("DISPLAY MIN: ", MENU_FIELD(m.DisplayMin)),
        SwitchItem("HIGH ALARM: ", MENU_FIELD(m.HighAlarmOn)).ShownWhen(MapDisplayOn),
        pressure("HIGH ALARM: ", MENU_FIELD(m.HighAlarm)),
        pressure("HIGH CAUTION: ", MENU_FIELD(m.HighCaution)),
        pressure("LOW CAUTION: ", MENU_FIELD(m.LowCaution)),
        SwitchItem("LOW ALARM: ", MENU_FIELD(m.LowAlarmOn)).ShownWhen(MapDisplayOn),
        pressure("LOW ALARM: ", MENU_FIELD(m.LowAlarm)),
        OptionItem("DISPLAY STYLE: ", MENU_FIELD(m.Style), MapStyleTexts, ToggleRule()).ShownWhen(MapDisplayOn),
        // The position shows the step but key 3 leaves it there.
        PositionXItem(MENU_FIELD(m.X)).ShownWhen(MapDisplayOn),
        PositionYItem(MENU_FIELD(m.Y)).ShownWhen(MapDisplayOn),
        NumberItem("DISPLAY ARC WIDTH: ", MENU_FIELD(m.ArcWidth), WrapRule(5, 100)).ShownWhen(MapDisplayOn),
        OptionItem("FILTER: ", MENU_FIELD(m.Filter), MapFilterTexts).ShownWhen(MapDisplayOnFromSensorUnit),
        NumberItem("MAP CALIBRATION FACTOR: ", MENU_FIELD(CalibrationData.MapOffset), ClampRule(-50, 50),
                   ShowMapCalibration)
            .ShownWhen(MapDisplayOnFromSensorUnit),
    };
    // RunListScreen takes the finished array; the captured rule and step cycle are locals that
    // outlive it.
    RunListScreen(screen, items);
}
