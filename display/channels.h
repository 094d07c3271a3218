#pragma once
// Channel processing: once per frame the raw readings become live values in the units chosen in
// SettingsRecord, with their calibration, clamps, minimum and maximum records and alarm bits. The
// run loop calls the per-frame processors in a fixed order; the UL POWER converters run whenever
// the host changes the matching engine-control-unit value.
//
// Common rules: while AlarmHoldoff is not 0 a processor stores its live values but touches neither
// alarm bits nor records; limits compare strictly; every new minimum or maximum is followed by
// SaveRecordsHook (except the volts records).
#include <cstdint>

#include "display/rounding.h"

#include "display/inputs.h"

extern std::uint32_t VoltsFilter;  // settles at 4 × the volts reading
extern std::uint32_t MapFilter;

// RpmConstant := (60000 / RPM 1 PulsesPerRev) × 15586, the division first.
void ComputeRpmConstant();

// c × 18 / 10 + 32, truncated as the unit has always done it.
std::int16_t CelsiusToFahrenheit(std::int32_t c);

// The engine-control unit the settings name: a ROTAX 91XiS, a UL POWER unit.
bool RotaxEcu();
bool UlPowerEcu();
// A ROTAX 91XiS connected directly (not through the sensor unit), and the lane it is read from.
bool RotaxDirect();
const RotaxLaneData& ActiveRotaxLane();

// Per-frame processors (n = analog input 0..3).
void ProcessRpm();
void ProcessVolts();
void ProcessOat();
void ProcessColdJunction();
void ProcessMap();
void ProcessAnalogPressure(std::uint8_t n);     // record ActivePressureChannel
void ProcessAnalogTemperature(std::uint8_t n);  // record ActiveTemperatureChannel
void ProcessAnalogCurrent(std::uint8_t n);      // record ActiveCurrentChannel
void ProcessAnalogGeneric(std::uint8_t n);      // record ActiveGenericChannel
void ProcessFuelPressure();
void ProcessCurrent();

// UL POWER converters.
void ProcessRpmDirect();
void ProcessFuelFlowDirect();
void ProcessOilPressureDirect();
void ProcessOilTemperatureDirect();
void ProcessFuelPressureDirect();
void ProcessAirTemperatureDirect();
void ProcessEcuTemperatureDirect();
