/*
 * Builds the setup list of the analog input that AnalogChannelIndex names, and the row items of
 * its temperature, current and generic records. Each frame, AnalogChannelSetupScreen first
 * reselects that input, so every pointer in AnalogRecordPointers that the item builders
 * dereference points at this input's records. It reads the input's stored type once, adds a
 * type-choosing row when ModeRow gives one, then the rows of that type. Rows of values that the
 * engine-control unit supplies are left out. The item builders map fixed row ids to MenuItems.
 * Unknown ids give an empty caption, and the current builder also serves the dedicated current
 * input.
 */
#include "display/menus/analog_input_setup.h"

#include <cstdio>

#include "display/channels.h"
#include "display/gauges/gauge_common.h"
#include "display/inputs.h"
#include "display/menus/analog_records.h"
#include "display/menus/fuel_pressure_current_setup.h"
#include "display/menus/gauge_setup_rows.h"
#include "display/menus/main_menus.h"
#include "display/menus/pressure_setup_items.h"
#include "display/menus/sender_calibration.h"
#include "display/menus/volts_oat_map_setup.h"
#include "display/settings.h"
#include "display/unit_state.h"

namespace {

// A reference into the settings, so MODE and DISPLAY rows write the input's type directly.
std::uint8_t& InputType() { return SettingsRecord.AnalogInputTypes[SelectedAnalogInput()]; }

// ---- Temperature rows ----

void ShowTemperature(MenuValueText& out, std::int64_t value) {
    std::snprintf(out, sizeof out, "%d", static_cast<int>(value));
    AppendTempUnit(out, sizeof out);
}

// The LM335 offset with its sign, beside the live temperature in °C.
void ShowLm335Offset(MenuValueText& out, std::int64_t value) {
    // The "\xB0" and "C" literals are split because a hex escape would otherwise absorb the
    // following C. %+ always prints the sign; for example, offset 5 with 23 °C live shows "+5
    // 23°C".
    std::snprintf(out, sizeof out, "%+d %d\xB0" "C", static_cast<int>(value), AuxTemperatureC[SelectedAnalogInput()]);
}

void ShowInputOnOff(MenuValueText& out, std::int64_t type) {
    // Every type other than InputOff reads as ON.
    std::snprintf(out, sizeof out, "%s", OffOnTexts[type != InputOff ? 1 : 0]);
}

// Either key switches input 0 between OFF and TEMPERATURE, input 1 between OFF and PRESSURE.
void SwitchInputType(const MenuItem& item, std::uint8_t) {
    // item.id is set by WithId on the two DISPLAY rows. Any stored value other than InputOff,
    // including a type other than the one for this input, switches to OFF. The key byte is
    // ignored.
    const std::int64_t on = item.id == OilTemperatureDisplay ? InputTemperature : InputPressure;
    item.field.Write(item.field.Read() == InputOff ? on : std::int64_t{InputOff});
}

void OpenTemperatureCalibration() {
    // Does nothing unless the sender is USER, because only a USER sender has a calibration curve
    // to edit.
    if (AnalogRecordPointers.Temperature->SensorType == SensorUser) OpenCalibrateSender(CalibrateTemperature);
}

// ---- Current rows ----

void ShowAmperes(MenuValueText& out, std::int64_t value) {
    std::snprintf(out, sizeof out, "%dA", static_cast<int>(value));
}

// The gain beside the input's live current (tenths while it is small) and its reading in brackets.
void ShowGain(MenuValueText& out, std::int64_t gain) {
    // The current slot points at CurrentChannel only for CURRENT SETUP. The live values then come
    // from the dedicated input's reading and totals instead of the selected analog input's arrays.
    const bool dedicated = AnalogRecordPointers.Current == &SettingsRecord.CurrentChannel;
    const std::uint8_t n = SelectedAnalogInput();
    const int reading = dedicated ? SensorUnitData.CurrentRaw : AnalogAdc[n];
    char current[ValueTextSize];
    FormatCurrentValue(current, dedicated ? CurrentTenths : AuxCurrentTenths[n], dedicated ? Current : AuxCurrent[n]);
    std::snprintf(out, sizeof out, "%d %sA (%d)", static_cast<int>(gain), current, reading);
}

void OpenZeroing(ScreenHandler zeroScreen) {
    // The zero screen opens on its first row.
    MenuCursor = 0;
    CurrentScreen = zeroScreen;
}

// ---- The screen ----

const char* InputTitle(std::uint8_t n) {
    // Any index above 2 shows the AUX 2 title.
    switch (n) {
        case 0: return "OIL TEMPERATURE SETUP";
        case 1: return "OIL PRESSURE SETUP";
        case 2: return RotaxEcu() ? "COOLANT TEMP" : "ANALOG AUX 1";
        default: return "ANALOG AUX 2";
    }
}

// The row that chooses the type: a switch on inputs 0 and 1, the type on 2 and 3; none on input 2
// while it reads the coolant temperature of a ROTAX 91XiS, whose stored type applies as it is.
std::uint8_t ModeRow(std::uint8_t n) {
    if (n == 0) return OilTemperatureDisplay;
    if (n == 1) return OilPressureDisplay;
    // 0 is not a row id (the ids start at 1), so the caller adds no row for it.
    if (n == 2 && RotaxEcu()) return 0;
    return InputModeRow;
}

// The engine-control unit supplies the oil temperature (input 0) or pressure (input 1), and with a
// direct ROTAX also the coolant temperature (input 2): the sender rows are of no use then.
bool EcuSuppliesTemperature(std::uint8_t n) {
    // For example, with UL POWER only input 0 counts; with a direct ROTAX, inputs 0, 1 and 2 do.
    return (UlPowerEcu() && n == 0) || (RotaxDirect() && n <= 2);
}
bool EcuSuppliesPressure(std::uint8_t n) {
    return n == 1 && (UlPowerEcu() || RotaxDirect());
}

void AddPressureRows(ListWalk& list, std::uint8_t n) {
    // The sender rows go; label to low alarm and the placement rows stay, since display and alarms
    // still apply to the supplied value.
    if (!EcuSuppliesPressure(n)) AddPressureSenderRows(list, SenderRows::AnalogInput);
    AddRowRange(list, PressureSetupItem, PressureLabel, PressureLowAlarm);
    AddRowRange(list, PressureSetupItem, PressureStyle, PressureHeight);
}

void AddTemperatureRows(ListWalk& list, std::uint8_t n) {
    if (!EcuSuppliesTemperature(n)) {
        list.Add(TemperatureSetupItem(TemperatureSender));
        // The extra row depends on the sender: LM335 gets its offset, USER its calibration, and
        // any other sender none.
        const std::uint8_t sender = AnalogRecordPointers.Temperature->SensorType;
        if (sender == SensorLm335) list.Add(TemperatureSetupItem(TemperatureCal));
        if (sender == SensorUser) list.Add(TemperatureSetupItem(TemperatureCalibrate));
    }
    AddRowRange(list, TemperatureSetupItem, TemperatureLabel, TemperatureLowAlarm);
    AddRowRange(list, TemperatureSetupItem, TemperatureStyle, TemperatureHeight);
}

}  // namespace

MenuItem TemperatureSetupItem(std::uint8_t id) {
    TemperatureChannelSettings& t = *AnalogRecordPointers.Temperature;
    // The upper limit depends on the unit setting: 300 while TemperatureUnit is 0, otherwise 570.
    // The lower limit is −40 in both cases.
    if (id >= TemperatureDisplayMax && id <= TemperatureLowAlarm) {
        const std::int64_t hi = SettingsRecord.TemperatureUnit == 0 ? 300 : 570;
        // The offset from the first limit id is the LimitRow index. For example, id 13 (low alarm)
        // becomes 7.
        return LimitRowItem(t, static_cast<LimitRow>(id - TemperatureDisplayMax),
                            {WrapRule(-40, hi, ByEditStep), ShowTemperature, DrawWholeStepHint});
    }
    // Ids 17..21 become PlacementRow 0..4.
    if (id >= TemperatureStyle && id <= TemperatureHeight)
        return PlacementRowItem(t, static_cast<PlacementRow>(id - TemperatureStyle), DrawWholeStepHint);
    switch (id) {
        case TemperatureSender: return OptionItem("SENDER: ", MENU_FIELD(t.SensorType), TemperatureSensorTexts);
        // The offset is clamped rather than wrapped, to −30..30.
        case TemperatureCal: return NumberItem("CAL: ", MENU_FIELD(t.Offset), ClampRule(-30, 30), ShowLm335Offset);
        case TemperatureCalibrate: return ActionItem("CALIBRATE SENDER", OpenTemperatureCalibration);
        case TemperatureLabel: return TextItem("LABEL: ", t.Label, 4);
        case TemperatureUnitRow:
            return OptionItem("TEMPERATURE UNIT: ", MENU_FIELD(SettingsRecord.TemperatureUnit), DegreeUnitTexts,
                              ToggleRule());
        case InputModeRow: return OptionItem("MODE: ", MENU_FIELD(InputType()), AnalogInputTypeTexts);
        case OilTemperatureDisplay:
            // WithId lets SwitchInputType tell this row from the oil-pressure row.
            return ValueItem("OIL TEMPERATURE DISPLAY: ", ShowInputOnOff, MENU_FIELD(InputType()))
                .EditedBy(SwitchInputType)
                .WithId(id);
        case OilPressureDisplay:
            return ValueItem("OIL PRESSURE DISPLAY: ", ShowInputOnOff, MENU_FIELD(InputType()))
                .EditedBy(SwitchInputType)
                .WithId(id);
        // Unknown ids yield an empty caption row instead of failing.
        default: return CaptionItem("");
    }
}

MenuItem CurrentSetupItem(std::uint8_t id) {
    CurrentChannelSettings& c = *AnalogRecordPointers.Current;
    // Limits wrap over −100..100 A.
    if (id >= CurrentDisplayMax && id <= CurrentLowAlarm)
        return LimitRowItem(c, static_cast<LimitRow>(id - CurrentDisplayMax),
                            {WrapRule(-100, 100, ByEditStep), ShowAmperes, DrawWholeStepHint});
    if (id >= CurrentStyle && id <= CurrentHeight)
        return PlacementRowItem(c, static_cast<PlacementRow>(id - CurrentStyle), DrawWholeStepHint);
    switch (id) {
        case ZeroAnalogCurrentRow:
            // The two zero rows differ only in which zero screen they open: the analog input's or
            // the dedicated input's.
            return ActionItem("ZERO CURRENT SENSOR", [] { OpenZeroing(ZeroAnalogCurrentScreen); });
        case CurrentGain:
            return NumberItem("CURRENT SENSOR GAIN: ", MENU_FIELD(c.Gain), WrapRule(1, 1000, ByEditStep), ShowGain)
                .WithHint(DrawWholeStepHint);
        case CurrentDisplay: return SwitchItem("CURRENT DISPLAY: ", MENU_FIELD(SettingsRecord.CurrentOn));
        case ZeroCurrentRow: return ActionItem("ZERO CURRENT SENSOR", [] { OpenZeroing(ZeroCurrentScreen); });
        default: return CaptionItem("");
    }
}

MenuItem GenericSetupItem(std::uint8_t id) {
    GenericChannelSettings& g = *AnalogRecordPointers.Generic;
    if (id >= GenericDisplayMax && id <= GenericLowAlarm)
        return LimitRowItem(g, static_cast<LimitRow>(id - GenericDisplayMax),
                            {WrapRule(-999, 999, ByEditStep), ShowGenericValue, DrawGenericStepHint});
    if (id >= GenericStyle && id <= GenericHeight)
        return PlacementRowItem(g, static_cast<PlacementRow>(id - GenericStyle), DrawWholeStepHint);
    switch (id) {
        case GenericCalibrate: return ActionItem("CALIBRATE SENDER", [] { OpenCalibrateSender(CalibrateGeneric); });
        case GenericLabel: return TextItem("LABEL: ", g.Label, 4);
        case GenericUnitLabel: return TextItem("UNIT LABEL: ", g.UnitText, 3);
        case GenericDecimals: return OptionItem("DECIMAL PT: ", MENU_FIELD(g.Decimals), DecimalsTexts);
        default: return CaptionItem("");
    }
}

void AnalogChannelSetupScreen() {
    SelectAnalogInput(AnalogChannelIndex);  // the slots follow the input, whatever set them last
    const std::uint8_t n = AnalogChannelIndex;
    const std::uint8_t type = InputType();  // this frame lists the type it started with
    const ListScreen screen{
        .group = "EMS SETUP",
        .title = InputTitle(n),
        .back = [] { ReturnToEmsSetup(static_cast<std::uint8_t>(EmsTileOilTemp + SelectedAnalogInput())); },
        .keys = KeyTiming::AtItem,
        .steps = type == InputGeneric ? StepCycle1To100 : StepCycle1To10,
    };
    ListWalk list(screen);
    // With NTC head probes this input shows a fixed caption and no editable rows.
    if (n >= 2 && SettingsRecord.ChtSettings.ProbeType == ChtProbeNtc) {
        // Inputs 2 and 3 then measure cylinder heads.
        list.Add(CaptionItem("MODE: CHT NTC"));
    } else {
        if (const std::uint8_t mode = ModeRow(n)) list.Add(TemperatureSetupItem(mode));
        switch (type) {
            case InputPressure: AddPressureRows(list, n); break;
            case InputTemperature: AddTemperatureRows(list, n); break;
            case InputCurrent:
                // Ids 1..10 include the analog ZERO row (9) and leave out CURRENT DISPLAY (11) and
                // the dedicated ZERO row (12), which belong to CURRENT SETUP.
                AddRowRange(list, CurrentSetupItem, CurrentDisplayMax, CurrentGain);
                AddRowRange(list, CurrentSetupItem, CurrentStyle, CurrentHeight);
                break;
            case InputGeneric: AddRowRange(list, GenericSetupItem, GenericCalibrate, GenericHeight); break;
            // OFF and unknown types list only the mode row.
            default: break;
        }
    }
    list.Finish();
}
