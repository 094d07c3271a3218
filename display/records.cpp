/*
 * Holds the calibration, counter, min/max and flight-state globals and the routines that reset or
 * reseed them. ResetMinMaxRecords seeds every min/max record from the live channel values.
 * CountDownAlarmHoldoff runs once per slow tick and, when AlarmHoldoff reaches 0, reseeds only the
 * records the hold-off leaves alone. Every point that would persist something calls a device hook.
 * In test builds each hook reports itself to DeviceHookSpy; otherwise the hooks compile to
 * nothing.
 */
#include "display/records.h"

#include <algorithm>
#include <iterator>

#include "display/inputs.h"
#include "display/nmea.h"
#include "display/settings.h"
#include "display/unit_state.h"

TCalibrationData CalibrationData;
TCounterBlock CounterBlock;
TMinMaxRecords MinMaxRecords;
std::uint8_t FlightInProgress = 0;
std::uint32_t FlightSeconds = 0;

#ifdef VEXLOR_TEST_HOOKS
DeviceHookObserver DeviceHookSpy = nullptr;
#endif

namespace {

// SetCalibrationDefaults writes this into every analog input's zero point and into the dedicated
// input's zero point.
constexpr std::uint16_t CurrentZeroDefault = 2048 * 16;  // mid-scale reading, stored × 16

#ifdef VEXLOR_TEST_HOOKS
// Forwards only when a test has installed a spy, so a hook called with no spy set does nothing.
void Observe(DeviceHook hook) {
    if (DeviceHookSpy != nullptr) DeviceHookSpy(hook);
}
#define VEXLOR_OBSERVE_HOOK(hook) Observe(DeviceHook::hook)
#else
// Without test hooks the macro is an empty expression, so every hook body below is empty.
#define VEXLOR_OBSERVE_HOOK(hook) ((void)0)
#endif

// The records that channel processing leaves alone during the alarm hold-off.
void SeedHoldoffRecords() {
    TMinMaxRecords& r = MinMaxRecords;
    r.VoltsMin = r.VoltsMax = Volts;
    r.OatMin = r.OatMax = Oat;
    r.MapMin = r.MapMax = Map;
    // Outside RPM mode the maximum is seeded from the percent value, so it stays in the unit the
    // record holds in that mode.
    r.Rpm1Max = SettingsRecord.Rpm1Settings.Mode != RpmModeRpm ? Rpm1Percent : Rpm1;
    r.Rpm2Max = SettingsRecord.Rpm2Settings.Mode != RpmModeRpm ? Rpm2Percent : Rpm2;
    // All four record kinds are seeded for every input, whatever type the input is set to.
    for (std::uint8_t n = 0; n < AnalogInputCount; ++n) {
        r.AuxPressureMax[n] = AuxPressure[n];
        r.AuxTemperatureMax[n] = AuxTemperature[n];
        r.AuxCurrentMin[n] = r.AuxCurrentMax[n] = AuxCurrent[n];
        r.AuxGenericMax[n] = AuxGeneric[n];
    }
    r.FuelPressureMax = FuelPressure;
    r.CurrentMin = r.CurrentMax = Current;
}

}  // namespace

void SetCalibrationDefaults() {
    CalibrationData.VoltsCalibration = 100;
    CalibrationData.OatOffset = 0;
    CalibrationData.MapOffset = 0;
    for (std::uint8_t n = 0; n < AnalogInputCount; ++n) CalibrationData.AnalogCurrentZero[n] = CurrentZeroDefault;
    CalibrationData.CurrentZero = CurrentZeroDefault;
}

void ResetMinMaxRecords() {
    SeedHoldoffRecords();
    // TempMax and GroundSpeedMax are set here but not in SeedHoldoffRecords, so the reseed at the
    // end of the hold-off keeps them.
    std::copy(std::begin(TempChannel), std::end(TempChannel), std::begin(MinMaxRecords.TempMax));
    MinMaxRecords.GroundSpeedMax = GpsData.GroundSpeed;
    SaveRecordsHook();
}

void CountDownAlarmHoldoff() {
    // Once the hold-off is over, later ticks neither reseed nor save again.
    if (AlarmHoldoff == 0) return;
    --AlarmHoldoff;
    // Only the tick that takes AlarmHoldoff from 1 to 0 reseeds and saves; a tick from 2 to 1 just
    // counts down.
    if (AlarmHoldoff == 0) {
        SeedHoldoffRecords();
        SaveRecordsHook();
    }
}

void EraseFlightLog() { FlightSeconds = 0; }

void StartFlight() { FlightInProgress = 1; }

void StopFlight() {
    // The hook runs while FlightInProgress is still 1, so the flight still reads as in progress
    // while its closing record is written.
    FlightRecordHook();
    FlightInProgress = 0;
}

void StartupHook1() { VEXLOR_OBSERVE_HOOK(Startup1); }
void StartupHook2() { VEXLOR_OBSERVE_HOOK(Startup2); }
void StartupHook3() { VEXLOR_OBSERVE_HOOK(Startup3); }
void SaveSettingsHook() { VEXLOR_OBSERVE_HOOK(SaveSettings); }
void SaveCalibrationHook() { VEXLOR_OBSERVE_HOOK(SaveCalibration); }
void SaveRecordsHook() { VEXLOR_OBSERVE_HOOK(SaveRecords); }
void SaveFuelStateHook() { VEXLOR_OBSERVE_HOOK(SaveFuelState); }
void SaveTimersHook() { VEXLOR_OBSERVE_HOOK(SaveTimers); }
void FlightRecordHook() { VEXLOR_OBSERVE_HOOK(FlightRecord); }
void ExportFlightLogHook() { VEXLOR_OBSERVE_HOOK(ExportFlightLog); }
