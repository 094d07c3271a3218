/*
 * Builds the AUX bar gauges. ReadAuxGauge picks the channel record for a slot's input type and
 * fills one AuxGauge with the bar parameters, value text, unit, label and lost-link flag. The two
 * entry points then hand it to the shared horizontal or vertical bar face. Nothing is drawn when
 * the slot or type has no gauge.
 */
#include "display/gauges/aux_gauges.h"

#include <cstdio>

#include "display/gauges/bar_gauge_face.h"
#include "display/inputs.h"
#include "display/settings.h"
#include "display/unit_state.h"

namespace {

// What one slot shows for its type.
struct AuxGauge {
    // Bar scale, limits and live value as ChannelGaugeParams copies them from the record.
    TGaugeParams params;
    char value[ValueTextSize];
    char unit[8];
    char label[8];
    bool linkLost;
    bool wideValue;  // pressure and generic texts stand further from the bar's end
};

// snprintf cuts longer text to 7 characters and always ends it with a NUL, so the 8-byte fields
// stay terminated.
void CopyText(char (&out)[8], const char* text) {
    std::snprintf(out, sizeof out, "%s", text);
}

// Slot 0's temperature and slot 1's pressure are the oil channels that a UL POWER engine-control unit
// delivers; every other gauge follows the sensor unit.
bool LinkLost(std::uint8_t slot, std::uint8_t type) {
    const bool oilChannel = (type == InputTemperature && slot == 0) || (type == InputPressure && slot == 1);
    return oilChannel ? UlPowerOrSensorLinkLost() : SensorLinkOk == 0;
}

// False for a slot or type that has no gauge.
bool ReadAuxGauge(std::uint8_t slot, std::uint8_t type, std::uint16_t x, std::uint16_t y, std::uint16_t w,
                  std::uint16_t h, AuxGauge& gauge) {
    // Checked before any array index, so the slot is in range for every per-slot array below.
    if (slot >= AnalogInputCount) return false;
    const TSettingsRecord& s = SettingsRecord;
    switch (type) {
        case InputPressure: {
            const PressureChannelSettings& r = s.AnalogPressure[slot];
            gauge.params = ChannelGaugeParams(r, AuxPressure[slot], x, y, w, h);
            FormatPressureValue(gauge.value, AuxPressure[slot], r.Unit);
            CopyText(gauge.unit, OptionText(PressureUnitTexts, r.Unit));
            CopyText(gauge.label, FieldText(r.Label).data());
            break;
        }
        case InputTemperature: {
            const TemperatureChannelSettings& r = s.AnalogTemperature[slot];
            gauge.params = ChannelGaugeParams(r, AuxTemperature[slot], x, y, w, h);
            std::snprintf(gauge.value, sizeof gauge.value, "%d", AuxTemperature[slot]);
            // The temperature unit comes from the single unit setting of the whole record, not
            // from the channel.
            CopyText(gauge.unit, OptionText(DegreeUnitTexts, s.TemperatureUnit));
            CopyText(gauge.label, FieldText(r.Label).data());
            break;
        }
        case InputCurrent:
            // Bars and boxes follow the whole amperes even while the text shows tenths.
            gauge.params = ChannelGaugeParams(s.AnalogCurrent[slot], AuxCurrent[slot], x, y, w, h);
            FormatCurrentValue(gauge.value, AuxCurrentTenths[slot], AuxCurrent[slot]);
            // For current, the unit and label are fixed rather than read from the record.
            CopyText(gauge.unit, "A");
            CopyText(gauge.label, "AMPS");
            break;
        case InputGeneric: {
            const GenericChannelSettings& r = s.AnalogGeneric[slot];
            gauge.params = ChannelGaugeParams(r, AuxGeneric[slot], x, y, w, h);
            FormatDecimalValue(gauge.value, AuxGeneric[slot], r.Decimals);
            CopyText(gauge.unit, FieldText(r.UnitText).data());
            CopyText(gauge.label, FieldText(r.Label).data());
            break;
        }
        default: return false;
    }
    // Set only after a type matched, so a false return leaves these fields as the caller zeroed
    // them.
    gauge.linkLost = LinkLost(slot, type);
    gauge.wideValue = type == InputPressure || type == InputGeneric;
    return true;
}

}  // namespace

void DrawAuxGaugeH(std::uint8_t slot, std::uint8_t type, std::uint16_t x, std::uint16_t y, std::uint16_t w,
                   std::uint16_t h) {
    AuxGauge gauge{};
    if (!ReadAuxGauge(slot, type, x, y, w, h, gauge)) return;
    // Pressure and generic values stand 25 pixels in from the bar's end, with the unit 2 pixels
    // past it; the others use 17 and 0. Both layouts put the caution box bottom 6 rows above the
    // bar and draw the label before the value.
    const HorizontalBarLayout layout = gauge.wideValue ? HorizontalBarLayout{25, 2, 6, LabelOrder::BeforeValue}
                                                       : HorizontalBarLayout{17, 0, 6, LabelOrder::BeforeValue};
    DrawHorizontalBarGauge(gauge.params, {gauge.value, gauge.unit, gauge.label}, layout, gauge.linkLost);
}

void DrawAuxGaugeV(std::uint8_t slot, std::uint8_t type, std::uint16_t x, std::uint16_t y, std::uint16_t w,
                   std::uint16_t h) {
    AuxGauge gauge{};
    if (!ReadAuxGauge(slot, type, x, y, w, h, gauge)) return;
    // The vertical face places every text itself, so no layout is passed.
    DrawVerticalBarGauge(gauge.params, {gauge.value, gauge.unit, gauge.label}, gauge.linkLost);
}
