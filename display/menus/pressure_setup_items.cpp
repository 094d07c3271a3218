#include "display/menus/pressure_setup_items.h"

#include <algorithm>
#include <cstdio>

#include "display/gauges/gauge_common.h"
#include "display/menus/analog_records.h"
#include "display/menus/gauge_setup_rows.h"
#include "display/menus/sender_calibration.h"
#include "display/settings.h"

namespace {

PressureChannelSettings& Record() { return *AnalogRecordPointers.Pressure; }

// The largest pressure of a unit: 10.0 bar, 150 psi, 99.9 psi (a unit beyond the list, which only a
// loaded file holds, counts as the last one).
std::int64_t PressureMaximum(std::uint8_t unit) {
    switch (unit) {
        case 0: return 100;
        case 1: return 150;
        default: return 999;
    }
}

// The sources of the characteristic that a sender type offers; a type beyond the list reads as a
// resistive sender, as the channel processing reads it.
OptionList TableSourceTexts(std::uint8_t senderType) {
    switch (senderType) {
        case SenderVoltage: return VoltageTableSourceTexts;
        case SenderCurrent: return CurrentTableSourceTexts;
        default: return ResistiveTableSourceTexts;
    }
}

// The unit cycles, then the limits are held within the new unit's range.
void EditPressureUnit(const MenuItem& item, std::uint8_t key) {
    item.field.Write(CycleValue(item.field.Read(), key, std::size(PressureUnitSetupTexts)));
    ClampPressureLimits();
}

void OpenPressureCalibration() {
    if (Record().TableSource == 0) OpenCalibrateSender(CalibratePressure);
}

}  // namespace

void ShowPressure(MenuValueText& out, std::int64_t value) {
    const std::uint8_t unit = Record().Unit;
    char number[ValueTextSize];
    FormatPressureValue(number, static_cast<std::int16_t>(value), unit);  // the pressure fields are 16-bit
    std::snprintf(out, sizeof out, "%s %s", number, OptionText(PressureUnitTexts, unit));
}

void DrawPressureStepHint(std::uint8_t item) { DrawSenderStepHint(Record().Unit, item); }

void ClampPressureLimits() {
    PressureChannelSettings& p = Record();
    const auto max = static_cast<std::int16_t>(PressureMaximum(p.Unit));
    const auto clamp = [max](std::int16_t v) { return std::clamp<std::int16_t>(v, 1, max); };
    p.DisplayMax = clamp(p.DisplayMax);
    p.DisplayMin = clamp(p.DisplayMin);
    p.LowAlarm = clamp(p.LowAlarm);
    p.HighAlarm = clamp(p.HighAlarm);
    p.LowCaution = clamp(p.LowCaution);
    p.HighCaution = clamp(p.HighCaution);
}

MenuItem PressureSetupItem(std::uint8_t id) {
    PressureChannelSettings& p = Record();
    const std::int64_t max = PressureMaximum(p.Unit);
    const bool currentLoop = p.SenderType == SenderCurrent;
    if (id >= PressureDisplayMax && id <= PressureLowAlarm)
        return LimitRowItem(p, static_cast<LimitRow>(id - PressureDisplayMax),
                            {WrapRule(1, max, ByEditStep), ShowPressure, DrawPressureStepHint});
    if (id >= PressureStyle && id <= PressureHeight)
        return PlacementRowItem(p, static_cast<PlacementRow>(id - PressureStyle), DrawWholeStepHint);
    switch (id) {
        case PressureSenderType: return OptionItem("TYPE: ", MENU_FIELD(p.SenderType), SenderTypeTexts);
        case PressureTableSource:
            return OptionItem("SENDER: ", MENU_FIELD(p.TableSource), TableSourceTexts(p.SenderType));
        case PressureResistiveModel: return OptionItem("MODEL: ", MENU_FIELD(p.ResistiveRange), ResistiveRangeTexts);
        case PressureCalibrate: return ActionItem("CALIBRATE SENDER", OpenPressureCalibration);
        case PressureVoltageModel: return OptionItem("MODEL: ", MENU_FIELD(p.VoltageModel), VoltageModelTexts);
        case PressureLowEnd:
            return NumberItem(currentLoop ? "PRESSURE @ 4mA: " : "PRESSURE @ 0.5V: ", MENU_FIELD(p.LowEndValue),
                              WrapRule(0, max, ByEditStep), ShowPressure)
                .WithHint(DrawPressureStepHint);
        case PressureHighEnd:
            return NumberItem(currentLoop ? "PRESSURE @ 20mA: " : "PRESSURE @ 4.5V: ", MENU_FIELD(p.HighEndValue),
                              WrapRule(0, max, ByEditStep), ShowPressure)
                .WithHint(DrawPressureStepHint);
        case PressureLabel: return TextItem("LABEL: ", p.Label, 4);
        case PressureUnit:
            return OptionItem("PRESSURE UNIT: ", MENU_FIELD(p.Unit), PressureUnitSetupTexts).EditedBy(EditPressureUnit);
        case FuelPressureDisplay:
            return SwitchItem("FUEL PRESSURE DISPLAY: ", MENU_FIELD(SettingsRecord.FuelPressureOn));
        case FuelPressureStyle: return OptionItem("DISPLAY STYLE: ", MENU_FIELD(p.Style), FuelPressureStyleTexts);
        default: return CaptionItem("");
    }
}

void AddPressureSenderRows(ListWalk& list, SenderRows rows) {
    list.Add(PressureSetupItem(PressureSenderType));
    PressureChannelSettings& p = Record();
    // Before anything else of the sender is drawn, so a changed type never shows a source it lacks.
    if (p.TableSource >= TableSourceTexts(p.SenderType).Count()) p.TableSource = 0;

    const bool currentLoop = p.SenderType == SenderCurrent && p.TableSource == 1;
    if (!(currentLoop && rows == SenderRows::FuelPressureInput)) list.Add(PressureSetupItem(PressureTableSource));
    // The rows of the source as the SENDER row may just have changed it.
    if (p.TableSource == 0) {
        list.Add(PressureSetupItem(PressureCalibrate));
        return;
    }
    switch (p.SenderType) {
        case SenderVoltage:
            if (p.TableSource == 1) {
                list.Add(PressureSetupItem(PressureVoltageModel));
                return;
            }
            break;
        case SenderCurrent: break;
        default: list.Add(PressureSetupItem(PressureResistiveModel)); return;
    }
    list.Add(PressureSetupItem(PressureLowEnd));
    list.Add(PressureSetupItem(PressureHighEnd));
}
