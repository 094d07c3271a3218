#include "display/menus/fuel_pressure_current_setup.h"

#include <algorithm>
#include <cstdio>

#include "display/channels.h"
#include "display/draw.h"
#include "display/inputs.h"
#include "display/menus/analog_input_setup.h"
#include "display/menus/analog_records.h"
#include "display/menus/fuel_setup.h"
#include "display/menus/gauge_setup_rows.h"
#include "display/menus/main_menus.h"
#include "display/menus/pressure_setup_items.h"
#include "display/picture.h"
#include "display/pictures/pictures.h"
#include "display/records.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"

void FuelPressureSetupScreen() {
    AnalogRecordPointers.Pressure = &SettingsRecord.FuelPressureChannel;
    static constexpr ListScreen screen{
        .group = "EMS SETUP",
        .title = "FUEL PRESSURE SETUP",
        .back = ReturnToFuelSetup,
        .keys = KeyTiming::AtItem,
        .steps = StepCycle1To10,
    };
    ListWalk list(screen);
    list.Add(PressureSetupItem(FuelPressureDisplay));
    if (SettingsRecord.FuelPressureOn == 1) {
        // A UL POWER engine-control unit supplies the fuel pressure itself.
        if (!UlPowerEcu())
            AddPressureSenderRows(list, SenderRows::FuelPressureInput);
        AddRowRange(list, PressureSetupItem, PressureUnit, PressureLowAlarm);
        list.Add(PressureSetupItem(FuelPressureStyle));
        list.Add(PressureSetupItem(PressureX).WithHint(DrawStepHint));
        list.Add(PressureSetupItem(PressureY).WithHint(DrawStepHint));
        AddRowRange(list, PressureSetupItem, PressureWidth, PressureHeight);
    }
    list.Finish();
}

void CurrentSetupScreen() {
    AnalogRecordPointers.Current = &SettingsRecord.CurrentChannel;
    static constexpr ListScreen screen{
        .group = "EMS SETUP",
        .title = "CURRENT SETUP",
        .back = [] { ReturnToEmsSetup(EmsTileCurrent); },
        .keys = KeyTiming::AtItem,
        .steps = StepCycle1To100,
    };
    ListWalk list(screen);
    list.Add(CurrentSetupItem(CurrentDisplay));
    if (SettingsRecord.CurrentOn == 1) {
        AddRowRange(list, CurrentSetupItem, CurrentDisplayMax, CurrentLowAlarm);
        list.Add(CurrentSetupItem(ZeroCurrentRow));
        list.Add(CurrentSetupItem(CurrentGain));
        AddRowRange(list, CurrentSetupItem, CurrentStyle, CurrentHeight);
    }
    list.Finish();
}

namespace {

// The setup lists come back with the cursor on their ZERO CURRENT SENSOR row.
constexpr std::uint8_t ZeroRowIndex = 9;

// One frame of a zeroing screen: the question, NO and YES, the live reading. The push on YES stores
// reading × 16 as the zero (held within the field: a reading of 4096 from a faulty input must not
// wrap to a zero of 0) and shows DONE before the setup list comes back; the push on NO goes back at
// once. There is no other way out.
void ZeroingScreen(std::uint16_t iconY, std::uint16_t reading, std::uint16_t& zero, ScreenHandler setupScreen) {
    DrawTitleBar("CURRENT SETUP", "ZERO CURRENT SENSOR");
    DrawString(260, 80, "ARE YOU SURE YOU WANT TO", 10, AlignCentre, ColourWhite);
    DrawString(260, 100, "ZERO THE CURRENT SENSOR", 10, AlignCentre, ColourWhite);
    DrawImage(45, iconY, MiscSetupIcon);
    DrawString(170, 160, "NO", 10, AlignCentre, MenuCursor == 0 ? ColourRed : ColourWhite);
    DrawString(310, 160, "YES", 10, AlignCentre, MenuCursor == 1 ? ColourRed : ColourWhite);
    char line[40];
    std::snprintf(line, sizeof line, "CURRENT SENSOR ADC: %d", reading);
    DrawString(ListLabelX, 230, line, 10, AlignLeft, ColourRed);

    switch (TakeKey()) {
        case KeyKnobPlus:
        case KeyKnobMinus: MenuCursor = MenuCursor == 0 ? 1 : 0; break;
        case KeyKnobPress:
            if (MenuCursor == 1) {
                zero = static_cast<std::uint16_t>(std::min<std::uint32_t>(std::uint32_t{reading} * 16, UINT16_MAX));
                SaveCalibrationHook();
                ReturnScreen = setupScreen;
                CurrentScreen = MessageDoneScreen;
            } else {
                CurrentScreen = setupScreen;
            }
            MenuCursor = ZeroRowIndex;
            break;
        default: break;
    }
}

}  // namespace

void ZeroAnalogCurrentScreen() {
    const std::uint8_t n = SelectedAnalogInput();
    ZeroingScreen(75, AnalogAdc[n], CalibrationData.AnalogCurrentZero[n], AnalogChannelSetupScreen);
}

void ZeroCurrentScreen() {
    ZeroingScreen(95, SensorUnitData.CurrentRaw, CalibrationData.CurrentZero, CurrentSetupScreen);
}
