#pragma once
// The unit as the run loop leaves it after the start screens, for the frame benchmarks: factory
// settings and calibration, zeroed counters, derived settings, the run-time screen on its main page,
// the hold-off over (alarms and records work as after the first seconds) and the sensor link up.
#include <algorithm>
#include <iterator>

#include "display/channels.h"
#include "display/derived_settings.h"
#include "display/draw.h"
#include "display/fuel.h"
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
