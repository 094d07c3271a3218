#pragma once
// The small static records kept beside SettingsRecord and not in the settings file: factory
// calibration with the serial number, the fuel and time counters, the minimum and maximum of every
// channel and the flight state. A real unit keeps them in its own non-volatile storage; every point
// where it would store something calls one of the device hooks below, which do nothing here.
#include <cstdint>

#include "display/settings.h"

// Naturally aligned: nothing here stores its image, and a packed layout would put the 16-bit zero
// points on odd addresses.
struct TCalibrationData {
    std::uint32_t SerialNumber;     // seven decimal digits; survives On
    std::uint8_t VoltsCalibration;  // percent
    std::int8_t OatOffset;          // °C
    std::int8_t MapOffset;          // added to the MAP reading
    // Zero points of current sensors on the analog inputs and on the dedicated input, reading × 16.
    std::uint16_t AnalogCurrentZero[AnalogInputCount];
    std::uint16_t CurrentZero;
};

struct TCounterBlock {
    std::uint32_t FuelUsedTotal1;
    std::uint32_t FuelUsedTotal2;
    std::uint32_t FuelRemaining1;  // of a calculated tank
    std::uint32_t FuelRemaining2;
    std::uint8_t HobbsFraction;  // below the hour
    std::uint16_t HobbsHours;
    std::uint8_t MaintenanceFraction;
    std::uint16_t MaintenanceHours;
};

// Each field in the unit of its live value.
struct TMinMaxRecords {
    std::uint16_t VoltsMin, VoltsMax;
    std::int16_t OatMin, OatMax;
    std::int16_t MapMin, MapMax;
    std::uint16_t GroundSpeedMax;
    std::int32_t Rpm1Max;  // percent while RPM 1 Mode is PERCENT
    std::int32_t Rpm2Max;  // percent while RPM 2 Mode is PERCENT
    std::int16_t TempMax[TemperatureChannelCount];
    std::int16_t AuxPressureMax[AnalogInputCount];
    std::int16_t AuxTemperatureMax[AnalogInputCount];
    std::int16_t AuxCurrentMin[AnalogInputCount], AuxCurrentMax[AnalogInputCount];
    std::int16_t FuelPressureMax;
    std::int16_t CurrentMin, CurrentMax;
    std::int16_t AuxGenericMax[AnalogInputCount];
};

extern TCalibrationData CalibrationData;
extern TCounterBlock CounterBlock;
extern TMinMaxRecords MinMaxRecords;

// Flight state. Nothing here advances FlightSeconds.
extern std::uint8_t FlightInProgress;
extern std::uint32_t FlightSeconds;

// Calibration back to its defaults; SerialNumber is kept.
void SetCalibrationDefaults();
// Every min/max record := its channel's present live value, then SaveRecordsHook.
void ResetMinMaxRecords();
// One slow tick of the alarm hold-off after On: lowers AlarmHoldoff while above 0. When it reaches 0
// the records that the hold-off kept still are seeded again from the live values: at the first On
// the live values are all still 0 when ResetMinMaxRecords runs, so minima such as volts would
// otherwise stay 0. The EGT/CHT and ground-speed maxima, recorded during the hold-off, are kept.
void CountDownAlarmHoldoff();
void EraseFlightLog();
void StartFlight();
void StopFlight();  // FlightRecordHook, then the flight ends

// Device hooks: empty places where a unit with storage persists or prepares something.
void StartupHook1();        // first start-up step of On
void StartupHook2();        // second start-up step
void StartupHook3();        // third start-up step
void SaveSettingsHook();    // store SettingsRecord
void SaveCalibrationHook(); // store CalibrationData
void SaveRecordsHook();     // store MinMaxRecords
void SaveFuelStateHook();   // store the fuel totals and remaining fuel of CounterBlock
void SaveTimersHook();      // store the Hobbs and maintenance timers
void FlightRecordHook();    // write the closing flight-log record
void ExportFlightLogHook(); // write the flight log to the card as comma-separated text

#ifdef VEXLOR_TEST_HOOKS
// Test builds only: told of every hook call, so tests can see which hooks ran in what order.
enum class DeviceHook : std::uint8_t {
    Startup1,
    Startup2,
    Startup3,
    SaveSettings,
    SaveCalibration,
    SaveRecords,
    SaveFuelState,
    SaveTimers,
    FlightRecord,
    ExportFlightLog,
};
using DeviceHookObserver = void (*)(DeviceHook hook);
extern DeviceHookObserver DeviceHookSpy;
#endif
