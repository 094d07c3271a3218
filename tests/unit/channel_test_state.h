#pragma once
// Shared by the tests of channel processing, thermocouples and the fuel computer: the unit's state
// as On leaves it (factory settings and calibration over zeroed inputs, records, counters and
// filters, no hold-off), and a counter of device-hook calls.
#include <algorithm>
#include <iterator>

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

class ChannelTest : public ::testing::Test {
protected:
    // What On sets up, over the program's start state.
    void SetUp() override {
        LoadFactoryDefaults();
        SetCalibrationDefaults();
        std::fill(std::begin(FlowPeriod), std::end(FlowPeriod), 10000u);
        SaveRecordsCalls = SaveFuelStateCalls = 0;
        DeviceHookSpy = CountHook;
    }

    static bool AlarmBit(std::uint8_t bit) { return (AlarmActive >> bit & 1u) != 0; }
};

}  // namespace channeltest
