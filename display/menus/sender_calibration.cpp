#include "display/menus/sender_calibration.h"

#include <array>
#include <cstdio>

#include "display/draw.h"
#include "display/inputs.h"
#include "display/menus/analog_records.h"
#include "display/menus/pressure_setup_items.h"
#include "display/menus/volts_oat_map_setup.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"
#include "display/value_format.h"

std::uint8_t CalibrationKind = CalibratePressure;
SensorTable CalibrationTableEdit{};

namespace {

// Points 1..16 are edited; the points beyond them exist only in a loaded table and are only shown.
constexpr std::uint8_t EditablePoints = 16;
constexpr std::int64_t ValueLimit = 999;
constexpr std::int64_t ReadingLimit = 4095;
constexpr std::uint8_t CalibrationRows = 10;

SensorTable& EditedTable() {
    switch (CalibrationKind) {
        case CalibratePressure: return AnalogRecordPointers.Pressure->Table;
        case CalibrateTemperature: return AnalogRecordPointers.Temperature->Table;
        default: return AnalogRecordPointers.Generic->Table;
    }
}

bool FuelPressureTable() {
    return CalibrationKind == CalibratePressure && AnalogRecordPointers.Pressure == &SettingsRecord.FuelPressureChannel;
}

// The labels of the points, "DISPLAY 1: " .. "DISPLAY 21: " and "ADC 1: " .. "ADC 21: ".
struct PointLabels {
    std::array<std::array<char, 24>, SensorTableMaxPoints> value;
    std::array<std::array<char, 24>, SensorTableMaxPoints> reading;
};

const PointLabels& Labels() {
    static const PointLabels labels = [] {
        PointLabels made{};
        for (int i = 0; i < SensorTableMaxPoints; ++i) {
            std::snprintf(made.value[i].data(), made.value[i].size(), "DISPLAY %d: ", i + 1);
            std::snprintf(made.reading[i].data(), made.reading[i].size(), "ADC %d: ", i + 1);
        }
        return made;
    }();
    return labels;
}

void ShowPointValue(MenuValueText& out, std::int64_t value) {
    switch (CalibrationKind) {
        case CalibratePressure: ShowPressure(out, value); break;
        case CalibrateTemperature:
            std::snprintf(out, sizeof out, "%03d ", static_cast<int>(value));
            AppendTempUnit(out, sizeof out);
            break;
        default: ShowGenericValue(out, value); break;
    }
}

void ShowReading(MenuValueText& out, std::int64_t value) {
    std::snprintf(out, sizeof out, "%04d", static_cast<int>(value));
}

// POINTS: + from 16 gives 2, - from 2 gives 16.
void EditPointCount(const MenuItem& item, std::uint8_t key) {
    const std::int64_t count = item.field.Read();
    if (key == KeyKnobPlus) item.field.Write(count < EditablePoints ? count + 1 : SensorTableMinPoints);
    if (key == KeyKnobMinus) item.field.Write(count > SensorTableMinPoints ? count - 1 : EditablePoints);
}

// Below the limit a point grows by the step and may pass it; from the limit on it starts again at 0.
// At 0 or below, "-" gives the limit; above 0 it shrinks by the step and may pass below 0.
void StepPoint(const MenuItem& item, std::uint8_t key, std::int64_t limit) {
    const std::int64_t v = item.field.Read();
    if (key == KeyKnobPlus) item.field.Write(v < limit ? v + EditStep : 0);
    if (key == KeyKnobMinus) item.field.Write(v <= 0 ? limit : v - EditStep);
}

void EditPointValue(const MenuItem& item, std::uint8_t key) { StepPoint(item, key, ValueLimit); }
void EditPointReading(const MenuItem& item, std::uint8_t key) { StepPoint(item, key, ReadingLimit); }

// Pressures and temperatures step by 1 and 10: whole numbers, or tenths of a pressure, where step 10
// is shown "X1". A step the value cannot use shows nothing and goes back to 1.
void DrawPointValueHint(std::uint8_t item) {
    if (item != MenuCursor) return;
    const bool whole = CalibrationKind == CalibrateTemperature || AnalogRecordPointers.Pressure->Unit == 1;
    DrawStepHintOf(whole ? StepHintTexts{"X1", "X10", nullptr, nullptr} : StepHintTexts{"X0.1", "X1", nullptr, nullptr},
                   true);
}

const char* CalibrationGroup() {
    switch (CalibrationKind) {
        case CalibratePressure: return FuelPressureTable() ? "FUEL PRESSURE SETUP" : "PRESSURE SETUP";
        case CalibrateTemperature: return "TEMPERATURE SETUP";
        default: return "GENERIC SETUP";
    }
}

// The sender's reading, anew each frame, so the line follows the sender while the screen is shown.
void DrawLiveReading() {
    const unsigned reading = AnalogAdc[SelectedAnalogInput()];
    char line[48];
    switch (CalibrationKind) {
        case CalibratePressure:
            if (FuelPressureTable())
                std::snprintf(line, sizeof line, "FUEL PRESSURE ADC: %u", unsigned{SensorUnitData.FuelPressureRaw});
            else
                std::snprintf(line, sizeof line, "PRESSURE SENDER ADC: %u", reading);
            break;
        case CalibrateTemperature: std::snprintf(line, sizeof line, "TEMPERATURE SENDER ADC: %u", reading); break;
        default: std::snprintf(line, sizeof line, "GENERIC SENDER ADC: %u", reading); break;
    }
    DrawString(ListLabelX, 230, line, 10, AlignLeft, ColourRed);
}

// BACK: the working copy, all 21 pairs, replaces the record's table; the setup screen comes back on
// its CALIBRATE SENDER row.
void StoreTableAndReturn() {
    EditMode = 0;
    EditedTable() = CalibrationTableEdit;
    switch (CalibrationKind) {
        case CalibratePressure: MenuCursor = 3; break;
        case CalibrateTemperature: MenuCursor = 2; break;
        default: MenuCursor = 1; break;
    }
    GoToReturnScreen();
}

}  // namespace

void OpenCalibrateSender(std::uint8_t kind) {
    CalibrationKind = kind;
    CalibrationTableEdit = EditedTable();
    CalibrationTableEdit.Count = SensorTablePointCount(CalibrationTableEdit);
    MenuCursor = 0;
    EditMode = 0;
    ReturnScreen = CurrentScreen;
    CurrentScreen = CalibrateSenderScreen;
}

void CalibrateSenderScreen() {
    const ListScreen screen{
        .group = CalibrationGroup(),
        .title = "CALIBRATE SENDER",
        .back = StoreTableAndReturn,
        .visibleRows = CalibrationRows,
        .drawExtras = DrawLiveReading,
    };
    const PointLabels& labels = Labels();
    const bool generic = CalibrationKind != CalibratePressure && CalibrationKind != CalibrateTemperature;

    std::array<MenuItem, 1 + 2 * SensorTableMaxPoints> items;
    items[0] = NumberItem("POINTS: ", MENU_FIELD(CalibrationTableEdit.Count), NoEditRule()).EditedBy(EditPointCount);
    const int points = SensorTablePointCount(CalibrationTableEdit);
    for (int i = 0; i < points; ++i) {
        SensorTablePoint& point = CalibrationTableEdit.Points[i];
        MenuItem value = NumberItem(labels.value[i].data(), MENU_FIELD(point.Value), NoEditRule(), ShowPointValue);
        MenuItem reading = NumberItem(labels.reading[i].data(), MENU_FIELD(point.Reading), NoEditRule(), ShowReading);
        if (i < EditablePoints) {
            value = generic ? value.EditedBy(EditPointValue).WithHint(DrawGenericStepHint, StepCycle1To100)
                            : value.EditedBy(EditPointValue).WithHint(DrawPointValueHint, StepCycle1To10);
            reading = reading.EditedBy(EditPointReading).WithHint(DrawWholeStepHint, StepCycle1To100);
        }
        items[1 + 2 * i] = value;
        items[2 + 2 * i] = reading;
    }
    RunListScreen(screen, std::span(items.data(), 1 + 2 * points));
}

// ---- Step hints of the sender setup lists ----

namespace {

// The hint texts by places after the point (whole, tenths, hundredths); a step of 1000 shows none.
constexpr StepHintTexts HintsByPlaces[3] = {
    {"X1", "X10", "X100", nullptr},
    {"X0.1", "X1.0", "X10.0", nullptr},
    {"X0.01", "X0.10", "X1.00", nullptr},
};

void DrawStepHintIn(std::uint8_t places, std::uint8_t item) {
    if (item == MenuCursor && places < 3) DrawStepHintOf(HintsByPlaces[places]);
}

}  // namespace

void DrawSenderStepHint(std::uint8_t mode, std::uint8_t item) { DrawStepHintIn(mode == 1 ? 0 : 1, item); }

void DrawWholeStepHint(std::uint8_t item) { DrawStepHintIn(0, item); }

void DrawGenericStepHint(std::uint8_t item) { DrawStepHintIn(AnalogRecordPointers.Generic->Decimals, item); }

void ShowGenericValue(MenuValueText& out, std::int64_t value) {
    const GenericChannelSettings& generic = *AnalogRecordPointers.Generic;
    char number[ValueTextSize];
    FormatDecimalValue(number, static_cast<std::int32_t>(value), generic.Decimals);
    std::snprintf(out, sizeof out, "%s%s", number, FieldText(generic.UnitText).data());
}
