// Calibration defaults, the min/max records with their re-seeding after the alarm hold-off, the
// flight state and the device hooks.
#include <cstring>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "display/derived_settings.h"
#include "display/inputs.h"
#include "display/nmea.h"
#include "display/records.h"
#include "display/settings.h"
#include "display/unit_state.h"
#include "tests/support/unit_test_support.h"

namespace {

// Checks the stored calibration, the min/max records and the flight and device-hook calls, all
// through the shared globals they live in. SetLiveValues gives every followed channel its own
// offset from a base, and ExpectHoldoffRecordsSeededFrom checks the hold-off records against those
// offsets, so a record taken from the wrong channel fails. ResetMinMaxRecords seeds the records,
// and CountDownAlarmHoldoff seeds them again once, when AlarmHoldoff reaches 0. In these tests
// each of those seedings issues one SaveRecords hook. Tests that write GpsData clear it at the end
// because later tests share it.
TEST(Calibration, DefaultsKeepTheSerialNumber) {
    // Filling every byte with 0x5A first means each default below passes only if
    // SetCalibrationDefaults wrote it, and the serial number set after the fill must come through
    // unchanged.
    std::memset(&CalibrationData, 0x5A, sizeof CalibrationData);
    CalibrationData.SerialNumber = 1234567;
    SetCalibrationDefaults();
    EXPECT_EQ(CalibrationData.SerialNumber, 1234567u);
    EXPECT_EQ(CalibrationData.VoltsCalibration, 100);
    EXPECT_EQ(CalibrationData.OatOffset, 0);
    EXPECT_EQ(CalibrationData.MapOffset, 0);
    for (int n = 0; n < AnalogInputCount; ++n) EXPECT_EQ(CalibrationData.AnalogCurrentZero[n], 32768) << n;
    EXPECT_EQ(CalibrationData.CurrentZero, 32768);
}

// Distinct live values on every channel the records follow.
void SetLiveValues(int base) {
    // Offsets are all different, and the current channels go below base, so any record copied from
    // a neighbouring channel fails its check.
    Volts = static_cast<std::uint16_t>(base + 1);
    Oat = static_cast<std::int16_t>(base + 2);
    Map = static_cast<std::int16_t>(base + 3);
    Rpm1 = base + 4;
    Rpm1Percent = base + 5;
    Rpm2 = base + 6;
    Rpm2Percent = base + 7;
    for (int n = 0; n < AnalogInputCount; ++n) {
        AuxPressure[n] = static_cast<std::int16_t>(base + 10 + n);
        AuxTemperature[n] = static_cast<std::int16_t>(base + 20 + n);
        AuxCurrent[n] = static_cast<std::int16_t>(base - 30 - n);
        AuxGeneric[n] = static_cast<std::int16_t>(base + 40 + n);
    }
    for (int i = 0; i < TemperatureChannelCount; ++i) TempChannel[i] = static_cast<std::int16_t>(base + 50 + i);
    GpsData.GroundSpeed = static_cast<std::uint16_t>(base + 70);
    FuelPressure = static_cast<std::int16_t>(base + 8);
    Current = static_cast<std::int16_t>(base - 9);
}

// Checks the records that the hold-off suppresses against SetLiveValues(base).
void ExpectHoldoffRecordsSeededFrom(int base, bool rpm1Percent, bool rpm2Percent) {
    const TMinMaxRecords& r = MinMaxRecords;
    EXPECT_EQ(r.VoltsMin, base + 1);
    EXPECT_EQ(r.VoltsMax, base + 1);
    EXPECT_EQ(r.OatMin, base + 2);
    EXPECT_EQ(r.OatMax, base + 2);
    EXPECT_EQ(r.MapMin, base + 3);
    EXPECT_EQ(r.MapMax, base + 3);
    // A non-zero RPM mode makes the maximum follow the percent value (base+5 or base+7), and mode
    // 0 follows the raw RPM (base+4 or base+6).
    EXPECT_EQ(r.Rpm1Max, rpm1Percent ? base + 5 : base + 4);
    EXPECT_EQ(r.Rpm2Max, rpm2Percent ? base + 7 : base + 6);
    for (int n = 0; n < AnalogInputCount; ++n) {
        EXPECT_EQ(r.AuxPressureMax[n], base + 10 + n);
        EXPECT_EQ(r.AuxTemperatureMax[n], base + 20 + n);
        EXPECT_EQ(r.AuxCurrentMin[n], base - 30 - n);
        EXPECT_EQ(r.AuxCurrentMax[n], base - 30 - n);
        EXPECT_EQ(r.AuxGenericMax[n], base + 40 + n);
    }
    EXPECT_EQ(r.FuelPressureMax, base + 8);
    EXPECT_EQ(r.CurrentMin, base - 9);
    EXPECT_EQ(r.CurrentMax, base - 9);
}

TEST(MinMaxRecords, ResetTakesEveryPresentValueByTheRpmModes) {
    LoadFactoryDefaults();
    struct Case {
        std::uint8_t rpm1Mode, rpm2Mode;
    };
    // Mode 255 is included to show that any non-zero mode, not only 1 or 2, seeds the maximum from
    // the percent value.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {0, 1}, {1, 0}, {255, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "modes " << int{c.rpm1Mode} << "/" << int{c.rpm2Mode});
        SettingsRecord.Rpm1Settings.Mode = c.rpm1Mode;
        SettingsRecord.Rpm2Settings.Mode = c.rpm2Mode;
        // Filling the records with 0x77 means any record the reset fails to write keeps a stale
        // value and fails below.
        std::memset(&MinMaxRecords, 0x77, sizeof MinMaxRecords);
        SetLiveValues(100);
        testsupport::DeviceHookRecorder hooks;
        ResetMinMaxRecords();
        ExpectHoldoffRecordsSeededFrom(100, c.rpm1Mode != 0, c.rpm2Mode != 0);
        // The full reset also seeds the temperature maxima, for example channel 3 gets 100 + 50 +
        // 3 = 153.
        for (int i = 0; i < TemperatureChannelCount; ++i) EXPECT_EQ(MinMaxRecords.TempMax[i], 150 + i);
        EXPECT_EQ(MinMaxRecords.GroundSpeedMax, 170);  // not the previous session's maximum
        EXPECT_EQ(hooks.Calls(), std::vector<DeviceHook>{DeviceHook::SaveRecords});
    }
    GpsData = {};
}

TEST(MinMaxRecords, ReseededOnceWhenTheHoldoffRunsOut) {
    LoadFactoryDefaults();
    SetLiveValues(0);  // the values of the moment of On, before the first frame
    // The reset runs with a hold-off of five ticks pending, so this test can check the later
    // reseed.
    AlarmHoldoff = 5;
    ResetMinMaxRecords();

    SetLiveValues(120);
    MinMaxRecords.TempMax[3] = 480;  // recorded during the hold-off
    MinMaxRecords.GroundSpeedMax = 42;
    // Ticks 1 to 4 are compared byte for byte with this snapshot, which shows that the countdown
    // leaves every record alone while AlarmHoldoff is still above 0.
    const TMinMaxRecords duringHoldoff = MinMaxRecords;

    testsupport::DeviceHookRecorder hooks;
    for (int tick = 1; tick <= 4; ++tick) {
        CountDownAlarmHoldoff();
        EXPECT_EQ(AlarmHoldoff, 5 - tick);
        EXPECT_EQ(std::memcmp(&MinMaxRecords, &duringHoldoff, sizeof MinMaxRecords), 0) << "tick " << tick;
    }
    EXPECT_TRUE(hooks.Calls().empty());

    // The fifth tick takes AlarmHoldoff from 1 to 0 and reseeds only the suppressed records from
    // base 120, so VoltsMin becomes 121.
    CountDownAlarmHoldoff();
    EXPECT_EQ(AlarmHoldoff, 0);
    ExpectHoldoffRecordsSeededFrom(120, false, true);  // factory modes: RPM 1 "RPM", RPM 2 "OFF"
    EXPECT_EQ(MinMaxRecords.TempMax[3], 480);          // kept: tracked through the hold-off
    EXPECT_EQ(MinMaxRecords.GroundSpeedMax, 42);
    EXPECT_EQ(hooks.Calls(), std::vector<DeviceHook>{DeviceHook::SaveRecords});

    // Later ticks change nothing: the re-seeding happens once per hold-off.
    SetLiveValues(300);
    // With AlarmHoldoff already 0, a further tick does not reseed from base 300 (VoltsMin would be
    // 301) and calls no other hook.
    CountDownAlarmHoldoff();
    EXPECT_EQ(AlarmHoldoff, 0);
    EXPECT_EQ(MinMaxRecords.VoltsMin, 121);
    EXPECT_EQ(hooks.Calls().size(), 1u);
    GpsData = {};
}

TEST(FlightState, StopWritesTheFlightRecordBeforeTheFlightEnds) {
    std::vector<int> inProgressAtHook;
    // The spy lambda captures nothing, so it reaches the local vector through this static pointer
    // and stores FlightInProgress at the moment FlightRecord fires.
    static std::vector<int>* seen = nullptr;
    seen = &inProgressAtHook;
    DeviceHookSpy = [](DeviceHook hook) {
        if (hook == DeviceHook::FlightRecord) seen->push_back(FlightInProgress);
    };
    StartFlight();
    EXPECT_EQ(FlightInProgress, 1);
    StopFlight();
    DeviceHookSpy = nullptr;
    // A single entry of 1 means StopFlight issues FlightRecord once, while the flight is still
    // marked in progress.
    EXPECT_EQ(inProgressAtHook, std::vector<int>{1});
    EXPECT_EQ(FlightInProgress, 0);
}

TEST(FlightState, EraseClearsTheFlightTime) {
    FlightSeconds = 3600;
    EraseFlightLog();
    EXPECT_EQ(FlightSeconds, 0u);
}

TEST(DeviceHooks, EachHookReportsItself) {
    const std::pair<void (*)(), DeviceHook> hooks[] = {
        {StartupHook1, DeviceHook::Startup1},
        {StartupHook2, DeviceHook::Startup2},
        {StartupHook3, DeviceHook::Startup3},
        {SaveSettingsHook, DeviceHook::SaveSettings},
        {SaveCalibrationHook, DeviceHook::SaveCalibration},
        {SaveRecordsHook, DeviceHook::SaveRecords},
        {SaveFuelStateHook, DeviceHook::SaveFuelState},
        {SaveTimersHook, DeviceHook::SaveTimers},
        {FlightRecordHook, DeviceHook::FlightRecord},
        {ExportFlightLogHook, DeviceHook::ExportFlightLog},
    };
    testsupport::DeviceHookRecorder recorder;
    std::vector<DeviceHook> expected;
    // Calls the hooks in table order, and the recorder must see exactly the same sequence, so a
    // hook that reports another hook, or reports twice, fails.
    for (const auto& [call, hook] : hooks) {
        call();
        expected.push_back(hook);
    }
    EXPECT_EQ(recorder.Calls(), expected);
}

}  // namespace
