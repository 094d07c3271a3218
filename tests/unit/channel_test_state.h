#pragma once
// Shared by the tests of channel processing, thermocouples and the fuel computer: the unit's state
// as On leaves it (factory settings and calibration, zeroed inputs, records, counters and filters,
// no hold-off), and a counter of device-hook calls.
#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

#include "display/channels.h"
#include "display/derived_settings.h"
#include "display/fuel.h"
#include "display/inputs.h"
#include "display/records.h"
#include "display/settings.h"
#include "display/thermocouple.h"
#include "display/unit_state.h"
#include "tests/support/unit_test_support.h"

namespace channeltest {

inline int SaveRecordsCalls = 0;
inline int SaveFuelStateCalls = 0;

inline void CountHook(DeviceHook hook) {
    if (hook == DeviceHook::SaveRecords) ++SaveRecordsCalls;
    if (hook == DeviceHook::SaveFuelState) ++SaveFuelStateCalls;
}

template <typename T, std::size_t N>
void Zero(T (&values)[N]) {
    std::memset(values, 0, sizeof values);
}

inline void ResetUnitState() {
    LoadFactoryDefaults();
    SetCalibrationDefaults();
    SensorUnitData = {};
    OatRaw = 0;
    UlPowerData = {};
    RotaxLaneA = {};
    RotaxLaneB = {};
    MinMaxRecords = {};
    CounterBlock = {};
    AlarmActive = AlarmAcknowledged = 0;
    AlarmHoldoff = 0;
    GpsFixValid = 0;
    LeanModeOn = CruiseModeOn = 0;

    VoltsFilter = MapFilter = 0;
    TankFilter1 = TankFilter2 = 0;
    FuelBookingDue = 0;
    std::fill(std::begin(FlowPeriod), std::end(FlowPeriod), 10000u);

    testsupport::ClearLiveValues();
    OatCelsius = ColdJunction = 0;
    MapMillibar = 0;
    MapAdc = 0;
    Zero(AnalogAdc);
    Zero(AuxTemperatureC);
    Zero(TempChannel);
    Zero(TempChannelC);
    Zero(TempTrend);
    Zero(TrendToggle);
    Zero(LeanPeak);
    Zero(LeanDelta);
    Zero(LeanOrder);
    LeanPeakCount = 0;
    FuelLevel1 = FuelLevel2 = 0;
    FuelFlow1 = FuelFlow2 = 0;
    Range = Endurance = 0;
    FuelUsedShown1 = FuelUsedShown2 = 0;

    SaveRecordsCalls = SaveFuelStateCalls = 0;
}

class ChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetUnitState();
        DeviceHookSpy = CountHook;
    }
    void TearDown() override { DeviceHookSpy = nullptr; }

    static bool AlarmBit(std::uint8_t bit) { return (AlarmActive >> bit & 1u) != 0; }
};

}  // namespace channeltest
