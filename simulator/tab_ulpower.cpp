// The "UL Power" tab: what the UL POWER engine-control unit delivers, as sliders, and its ignition,
// sensor-fault and link check boxes, which the run loop reads while the unit has a UL POWER ECU.
#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>

#include "display/channels.h"
#include "display/inputs.h"
#include "simulator/Pcmain.h"
#include "simulator/input_controls.h"

namespace {

// Row layout for this tab's value sliders; it differs from the one on the EMS tab.
constexpr SliderRow ValueRow{100, 220, 50};
// Rows start at y 156, so row r sits at 156 + r * SliderRowHeight.
constexpr int SlidersTop = 156;

}  // namespace

void TfrmMain::BuildUlPowerTab() {
    // Every UL Power slider runs from 0 to `max`, starts at 0, and registers its label in
    // valueLabels_.
    const auto valueSlider = [this](int row, const char* name, const char* caption, int max) {
        QLabel* label = nullptr;
        QScrollBar* slider =
            MakeSlider(TabUlPower, name, caption, 8, SlidersTop + row * SliderRowHeight, {0, max, 0}, ValueRow, &label);
        valueLabels_.insert(slider, label);
        return slider;
    };
    // Fuel flow tops out at 999, unlike the EMS flow sliders that use the full 16-bit range.
    ScrollBar37 = valueSlider(0, "ScrollBar37", "Fuel flow:", 999);
    ScrollBar39 = valueSlider(1, "ScrollBar39", "RPM:", 100);
    ScrollBar40 = valueSlider(2, "ScrollBar40", "Throttle:", 100);
    // The temperature sliders reach 2000 but never go below 0, although their handlers store
    // signed values.
    ScrollBar41 = valueSlider(3, "ScrollBar41", "Air Temp:", 2000);
    ScrollBar42 = valueSlider(4, "ScrollBar42", "Oil Press:", 100);
    ScrollBar43 = valueSlider(5, "ScrollBar43", "Oil Temp:", 2000);
    ScrollBar44 = valueSlider(6, "ScrollBar44", "Fuel Press:", 100);
    ScrollBar45 = valueSlider(7, "ScrollBar45", "ECU Temp:", 2000);
    ScrollBar46 = valueSlider(8, "ScrollBar46", "Battery Volts:", 500);
    ScrollBar47 = valueSlider(9, "ScrollBar47", "Static Press:", 1300);

    // The check boxes form a column at x 460, one SliderRowHeight apart, all built with false as
    // the last argument.
    const auto checkBox = [this](int row, const char* name, const char* caption) {
        return MakeCheckBox(TabUlPower, QString::fromLatin1(name), QString::fromLatin1(caption),
                            {460, 8 + row * SliderRowHeight, 220, SliderRowHeight}, false);
    };
    CheckBox2 = checkBox(0, "CheckBox2", "Ignition 1");
    CheckBox5 = checkBox(1, "CheckBox5", "Ignition 2");
    // Row 2 is left empty, which separates the ignition boxes from the sensor-fault boxes.
    CheckBox6 = checkBox(3, "CheckBox6", "Air Temp Sensor");
    CheckBox7 = checkBox(4, "CheckBox7", "Throttle Pos Sensor");
    CheckBox8 = checkBox(5, "CheckBox8", "MAP Sensor");
    CheckBox9 = checkBox(6, "CheckBox9", "Oil Temp Sensor");
    CheckBox10 = checkBox(7, "CheckBox10", "Pos-/Sync Sensor Fault");
    // Row 8 is skipped, which sets ECU Comms apart from the sensor faults.
    CheckBox11 = checkBox(9, "CheckBox11", "ECU Comms");

    // Connected last: building the tab runs no handler.
    const std::pair<QScrollBar*, void (TfrmMain::*)()> handlers[] = {
        {ScrollBar37, &TfrmMain::ScrollBar37Change}, {ScrollBar39, &TfrmMain::ScrollBar39Change},
        {ScrollBar40, &TfrmMain::ScrollBar40Change}, {ScrollBar41, &TfrmMain::ScrollBar41Change},
        {ScrollBar42, &TfrmMain::ScrollBar42Change}, {ScrollBar43, &TfrmMain::ScrollBar43Change},
        {ScrollBar44, &TfrmMain::ScrollBar44Change}, {ScrollBar45, &TfrmMain::ScrollBar45Change},
        {ScrollBar46, &TfrmMain::ScrollBar46Change}, {ScrollBar47, &TfrmMain::ScrollBar47Change},
    };
    // Each slider's valueChanged runs its own handler. The check boxes get no handler and are only
    // read elsewhere.
    for (const auto& [slider, handler] : handlers) connect(slider, &QScrollBar::valueChanged, this, handler);
}

// Each value is converted at once, whether or not the unit runs and whatever its ECU type.

void TfrmMain::ScrollBar37Change() {
    // The field is written first so that ProcessFuelFlowDirect converts the new position, not the
    // previous one.
    UlPowerData.UlFuelFlow = static_cast<std::uint16_t>(ShowPosition(ScrollBar37));
    ProcessFuelFlowDirect();
}
void TfrmMain::ScrollBar39Change() {
    UlPowerData.UlRpm = static_cast<std::uint16_t>(ShowPosition(ScrollBar39));
    // The same order holds for RPM: the stored value, then the direct conversion.
    ProcessRpmDirect();
}
// Throttle is only stored; no conversion runs when it changes.
void TfrmMain::ScrollBar40Change() { UlPowerData.UlThrottle = static_cast<std::uint16_t>(ShowPosition(ScrollBar40)); }
void TfrmMain::ScrollBar41Change() {
    // Air temperature is stored signed before ProcessAirTemperatureDirect converts it.
    UlPowerData.UlAirTemp = static_cast<std::int16_t>(ShowPosition(ScrollBar41));
    ProcessAirTemperatureDirect();
}
void TfrmMain::ScrollBar42Change() {
    UlPowerData.UlOilPressure = static_cast<std::int16_t>(ShowPosition(ScrollBar42));
    ProcessOilPressureDirect();
}
void TfrmMain::ScrollBar43Change() {
    UlPowerData.UlOilTemp = static_cast<std::int16_t>(ShowPosition(ScrollBar43));
    ProcessOilTemperatureDirect();
}
void TfrmMain::ScrollBar44Change() {
    UlPowerData.UlFuelPressure = static_cast<std::int16_t>(ShowPosition(ScrollBar44));
    ProcessFuelPressureDirect();
}
void TfrmMain::ScrollBar45Change() {
    UlPowerData.UlEcuTemp = static_cast<std::int16_t>(ShowPosition(ScrollBar45));
    ProcessEcuTemperatureDirect();
}
void TfrmMain::ScrollBar46Change() {
    // Battery volts and static pressure are stored only, with no conversion on change.
    UlPowerData.UlBatteryVolts = static_cast<std::uint16_t>(ShowPosition(ScrollBar46));
}
void TfrmMain::ScrollBar47Change() {
    UlPowerData.UlStaticPressure = static_cast<std::uint16_t>(ShowPosition(ScrollBar47));
}
