#pragma once
// The unit as the run loop leaves it after the start screens, for the frame benchmarks: factory
// settings and calibration, zeroed counters, derived settings, the run-time screen on its main page,
// the hold-off over (alarms and records work as after the first seconds) and the sensor link up; and
// the inputs of an engine running normally or of every gauge at the top of its range.
#include <algorithm>
#include <iterator>

#include "display/channels.h"
#include "display/derived_settings.h"
#include "display/draw.h"
#include "display/fuel.h"
#include "display/inputs.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/unit_state.h"

inline void StartUnitFromFactorySettings() {
    static std::uint8_t frame[FrameBufferSize];
    FrameBuffer = frame;
    InitTrigTables();
    SetCalibrationDefaults();
    LoadFactoryDefaults();
    CounterBlock = {};
    ResetMinMaxRecords();
    ComputeRpmConstant();
    ClassifyFuelSystem();
    std::fill(std::begin(FlowPeriod), std::end(FlowPeriod), 10000u);
    AlarmHoldoff = 0;
    AlarmActive = 0;
    AlarmAcknowledged = 0;
    KeyEvent = 0;
    SensorLinkOk = 1;
    CurrentScreen = RunTimeScreen;
    RunTimePage = PageMain;
}

// Sensor readings of an engine running normally.
inline void NormalInputs() {
    TSensorUnitData& raw = SensorUnitData;
    raw.Rpm1Period = 900;
    raw.VoltsRaw = 1500;
    OatRaw = 2900;
    raw.ColdJunctionRaw = 2400;
    raw.MapRaw = 2000;
    raw.AnalogRaw1 = 1500;
    raw.AnalogRaw2 = 300;
    raw.AnalogRaw3 = 300;
    raw.AnalogRaw4 = 2000;
    raw.FuelPressureRaw = 2000;
    raw.CurrentRaw = 2100;
    raw.FuelLevelRaw1 = 500;
    raw.FuelLevelRaw2 = 500;
    raw.FlowPulses1 = 100;
    for (std::int16_t& tc : raw.Thermocouple) tc = 600;
}

// Every gauge on in its larger style, RPM 2 beside RPM 1, six EGT and six CHT channels, and every
// reading at the top of its range.
inline void EveryGaugeOnAtTheTopOfItsRange() {
    TSettingsRecord& s = SettingsRecord;
    s.Rpm2Settings.Mode = 0;
    s.MapSettings.On = 1;
    s.OatSettings.Style = 1;
    s.VoltsSettings.Style = 1;
    s.CurrentChannel.Style = 1;
    s.FuelPressureChannel.Style = 1;
    s.EgtSettings.Count = 6;
    s.ChtSettings.Count = 6;
    Rpm2 = 9999;
    NormalInputs();
    TSensorUnitData& raw = SensorUnitData;
    raw.Rpm1Period = 200;
    raw.VoltsRaw = 4095;
    OatRaw = 4095;
    raw.MapRaw = 4095;
    raw.AnalogRaw1 = raw.AnalogRaw2 = raw.AnalogRaw3 = raw.AnalogRaw4 = 4095;
    raw.FuelPressureRaw = 4095;
    raw.CurrentRaw = 4095;
    for (std::int16_t& tc : raw.Thermocouple) tc = 1200;
}
