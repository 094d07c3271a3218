// Runs the run-time screen over an arbitrary settings record, arbitrary screen state and live values
// and a run of arbitrary keys: every page (the main page with its EGT/CHT and fuel panels, the ROTAX
// ECU pages, the GPS page over any GPS record), every alarm popup, the top bar in any layout with any
// counters and clocks, and a checklist of any content. The sanitizers judge the texts built from the
// settings, the option lookups and the frame buffer's bounds.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "display/clock.h"
#include "display/draw.h"
#include "display/inputs.h"
#include "display/magnetic_model.h"
#include "display/nmea.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/unit_state.h"
#include "tests/fuzz/fuzz_unit.h"

namespace {

// The state the run-time screen reads besides the settings, filled from the bytes after the record.
struct ScreenState {
    std::uint32_t alarmActive, alarmAcknowledged;
    std::uint8_t runTimePage, ecuFaultPage, ecuFaultPageCount;
    std::uint8_t infoViewerMode, checklistLineCount, checklistSelectedLine;
    std::uint8_t blinkPhase, topBarCycle, magCheckSeconds;
    std::uint8_t sensorLinkOk, ecuLinkOk, rotaxDataOk, sdCardPresent, sdCardMounted;
    std::uint8_t flightInProgress, ulPowerStatus, rotaxThrottle;
    std::uint32_t flightSeconds, timerValue;
    TCounterBlock counters;
    DateTimeRecord pcClock, localClock;
    std::uint16_t volts;
    std::int16_t oat, map, fuelPressure, current, airTemperature, ecuTemperature;
    std::int32_t rpm1, rpm2;
    std::int16_t auxPressure[AnalogInputCount], auxTemperature[AnalogInputCount], auxCurrent[AnalogInputCount],
        auxGeneric[AnalogInputCount];
    PanelInputs panels;
    std::uint8_t gpsDataPresent, gpsPositionFixed, gpsPositionKnown;
    GpsDataRecord gps;
    double magneticVariation;
    TSensorUnitData sensorUnit;
    RotaxLaneData laneA, laneB;
};

void Apply(const ScreenState& in) {
    AlarmActive = in.alarmActive;
    AlarmAcknowledged = in.alarmAcknowledged;
    RunTimePage = in.runTimePage;
    EcuFaultPage = in.ecuFaultPage;
    EcuFaultPageCount = in.ecuFaultPageCount;
    InfoViewerMode = in.infoViewerMode;
    ChecklistLineCount = in.checklistLineCount;
    ChecklistSelectedLine = in.checklistSelectedLine;
    BlinkPhase = in.blinkPhase;
    TopBarCycle = in.topBarCycle;
    MagCheckSeconds = in.magCheckSeconds;
    SensorLinkOk = in.sensorLinkOk;
    EcuLinkOk = in.ecuLinkOk;
    RotaxDataOk = in.rotaxDataOk;
    SdCardPresent = in.sdCardPresent;
    SdCardMounted = in.sdCardMounted;
    FlightInProgress = in.flightInProgress;
    UlPowerData.UlPowerStatus = in.ulPowerStatus;
    SensorUnitData.RotaxThrottle = in.rotaxThrottle;
    FlightSeconds = in.flightSeconds;
    TimerValue = in.timerValue;
    CounterBlock = in.counters;
    PcClock = in.pcClock;
    LocalClock = in.localClock;
    Volts = in.volts;
    Oat = in.oat;
    Map = in.map;
    FuelPressure = in.fuelPressure;
    Current = in.current;
    AirTemperature = in.airTemperature;
    EcuTemperature = in.ecuTemperature;
    Rpm1 = in.rpm1;
    Rpm2 = in.rpm2;
    std::memcpy(AuxPressure, in.auxPressure, sizeof AuxPressure);
    std::memcpy(AuxTemperature, in.auxTemperature, sizeof AuxTemperature);
    std::memcpy(AuxCurrent, in.auxCurrent, sizeof AuxCurrent);
    std::memcpy(AuxGeneric, in.auxGeneric, sizeof AuxGeneric);
    ApplyPanelInputs(in.panels);
    GpsDataPresent = in.gpsDataPresent;
    GpsPositionFixed = in.gpsPositionFixed;
    GpsPositionKnown = in.gpsPositionKnown;
    GpsData = in.gps;
    MagneticVariation = in.magneticVariation;
    SensorUnitData = in.sensorUnit;
    RotaxLaneA = in.laneA;
    RotaxLaneB = in.laneB;
}

}  // namespace

// The input, in this order: the keys (a count byte, then that many keys), the screen state, the
// settings record, the checklist and the temperature trends. Whatever the input leaves out is zero,
// so short inputs work too.
struct FuzzInput {
    std::uint8_t keyCount;
    std::uint8_t keys[3];  // a few frames per input keep each input cheap
    ScreenState state;
    TSettingsRecord settings;
    char checklist[ChecklistMaxLines][ChecklistLineLength + 1];
    std::int16_t trend[TemperatureChannelCount][255];
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzInput input;
    std::memset(&input, 0, sizeof input);
    std::memcpy(&input, data, size < sizeof input ? size : sizeof input);
    UseFrameOfOwn();
    SettingsRecord = input.settings;
    Apply(input.state);
    std::memcpy(ChecklistLines, input.checklist, sizeof ChecklistLines);
    std::memcpy(TempTrend, input.trend, sizeof TempTrend);

    // One frame per key (0: none); a key past 8 gives the frame to the card prompt instead.
    CurrentScreen = RunTimeScreen;
    ReturnScreen = nullptr;
    PopupMenuHandler = nullptr;
    PopupMenuSeconds = 0;
    const std::uint8_t frames = input.keyCount % (sizeof input.keys + 1);
    for (std::uint8_t i = 0; i < frames; ++i) {
        const std::uint8_t key = input.keys[i];
        KeyEvent = key <= KeyKnobMinus ? key : KeyNone;
        if (key > KeyKnobMinus) CurrentScreen = key & 1 ? InsertSdCardScreen : RunTimeScreen;
        CurrentScreen();
    }
    RunTimeScreen();
    return 0;
}
