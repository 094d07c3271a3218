// The 100 ms system tick: blink phase, slow tick countdowns, watchdogs and the user timer.
#include "display/derived_settings.h"
#include "display/fuel.h"
#include "display/settings.h"
#include "display/unit_state.h"
#include "simulator/run_loop.h"
#include "simulator/system_tick.h"
#include "display/inputs.h"
#include "display/records.h"

#include <gtest/gtest.h>

namespace {

// Each test sets only the globals it checks, because this fixture resets no state between tests.
class SystemTickTest : public ::testing::Test {
protected:
    // Runs n system ticks in a row; the tests count 20 of them as one slow tick.
    static void Events(int n) {
        for (int i = 0; i < n; ++i) SystemTick();
    }
};

}  // namespace

// Flips are found by comparing each phase with the one before it, so the starting phase does not
// matter. Only the 11-event spacing is checked: 11, 22, 33, 44 within 45 events.
TEST_F(SystemTickTest, BlinkPhaseFlipsOnEveryEleventhEvent) {
    std::vector<int> flips;
    std::uint8_t last = BlinkPhase;
    for (int event = 1; event <= 45; ++event) {
        SystemTick();
        if (BlinkPhase != last) flips.push_back(event);
        last = BlinkPhase;
    }
    EXPECT_EQ(flips, (std::vector<int>{11, 22, 33, 44}));
}

TEST_F(SystemTickTest, SlowTicksFallOnEveryTwentiethEvent) {
    // 100 stays above zero through three decrements, so each change marks exactly one slow tick
    // over the 60 events.
    PopupMenuSeconds = 100;
    std::vector<int> slowTicks;
    for (int event = 1; event <= 60; ++event) {
        const std::uint8_t before = PopupMenuSeconds;
        SystemTick();
        if (PopupMenuSeconds != before) slowTicks.push_back(event);
    }
    EXPECT_EQ(slowTicks, (std::vector<int>{20, 40, 60}));
}

TEST_F(SystemTickTest, CountdownsStopAtZero) {
    AlarmHoldoff = 5;
    MagCheckSeconds = 2;
    // Five slow ticks are 100 events, enough to bring both counters to zero. The extra 20 events
    // then show that a counter at zero does not wrap below it.
    Events(20 * 5);
    EXPECT_EQ(AlarmHoldoff, 0);
    EXPECT_EQ(MagCheckSeconds, 0);
    Events(20);
    EXPECT_EQ(AlarmHoldoff, 0);
}

// A watchdog loaded with 3 counts down over three slow ticks and clears its link on the fourth: 60
// events leave the links set, 80 clear them.
TEST_F(SystemTickTest, WatchdogsClearTheirLinksOnTheFourthSlowTickAfterAReload) {
    EcuLinkOk = 1;
    EcuLinkWatchdog = 3;
    GpsDataPresent = GpsFixValid = 1;
    GpsWatchdog = 3;
    SensorLinkOk = 1;
    Events(20);
    EXPECT_EQ(SensorLinkOk, 0);  // nothing reloads its watchdog
    Events(20 * 2);
    EXPECT_EQ(EcuLinkOk, 1);
    EXPECT_EQ(GpsDataPresent, 1);
    Events(20);
    EXPECT_EQ(EcuLinkOk, 0);
    EXPECT_EQ(GpsDataPresent, 0);
    EXPECT_EQ(GpsFixValid, 0);
}

// The cycle wraps from 8 to 0, so it holds nine values, 0 to 8.
TEST_F(SystemTickTest, TopBarCycleRunsThroughNineItems) {
    TopBarCycle = 7;
    Events(20);
    EXPECT_EQ(TopBarCycle, 8);
    Events(20);
    EXPECT_EQ(TopBarCycle, 0);
}

// While stopped, the value stays at 2 for a whole slow tick. While running down, it reaches 0
// after two slow ticks and holds there on the third without stopping the timer.
TEST_F(SystemTickTest, UserTimerCountsUpOrDownToZeroOnlyWhileRunning) {
    TimerValue = 2;
    Events(20);
    EXPECT_EQ(TimerValue, 2u);
    TimerRunning = 1;
    Events(20 * 3);
    EXPECT_EQ(TimerValue, 0u);
    EXPECT_EQ(TimerRunning, 1);
    TimerCountsUp = 1;
    Events(20 * 2);
    EXPECT_EQ(TimerValue, 2u);
}

// The counter adds one per event up to 601 and then holds. From 0, 600 events bring it to exactly
// 600.
TEST_F(SystemTickTest, MagneticVariationCounterPassesSixHundredAndRests) {
    MagvarCounter = 600;
    SystemTick();
    EXPECT_EQ(MagvarCounter, 601);
    Events(1000);
    EXPECT_EQ(MagvarCounter, 601);
    MagvarCounter = 0;
    Events(600);
    EXPECT_EQ(MagvarCounter, 600);  // a minute after a refresh it is due again on the next event
}

// Dwell index 0 is one slow tick, so the index steps 1, 2, 3 and then wraps to 0 with a count of
// 4.
TEST_F(SystemTickTest, AutoScanStepsEgtChannelsOnePerDwellOnTheMainPageOnly) {
    LoadFactoryDefaults();
    SettingsRecord.EgtSettings.Mode = 1;
    SettingsRecord.EgtSettings.Count = 4;
    SettingsRecord.EgtSettings.ScanDwellIndex = 0;  // one slow tick
    RunTimePage = 0;
    EgtScanIndex = 0;
    EgtScanTicks = 0;
    std::vector<int> shown;
    for (int i = 0; i < 6; ++i) {
        Events(20);
        shown.push_back(EgtScanIndex);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 0, 1, 2}));
    RunTimePage = 3;
    Events(20 * 3);
    EXPECT_EQ(EgtScanIndex, 2);  // scanning stands still off the main page

    RunTimePage = 0;
    SettingsRecord.EgtSettings.Count = 0;
    Events(20);
    EXPECT_EQ(EgtScanIndex, 0);
    // With the out-of-range index, the dwell becomes 60 slow ticks: 59 leave the index at 0 and
    // the 60th steps it to 1.
    SettingsRecord.EgtSettings.ScanDwellIndex = 200;  // a loaded file: the last dwell (60) applies
    SettingsRecord.EgtSettings.Count = 4;
    Events(20 * 59);
    EXPECT_EQ(EgtScanIndex, 0);
    Events(20);
    EXPECT_EQ(EgtScanIndex, 1);
}

TEST_F(SystemTickTest, ChtScanRunsAfterTheEgtChannels) {
    LoadFactoryDefaults();
    SettingsRecord.EgtSettings.Count = 4;
    SettingsRecord.ChtSettings.Count = 2;
    SettingsRecord.ChtSettings.Mode = 1;
    SettingsRecord.ChtSettings.ScanDwellIndex = 0;
    RunTimePage = 0;
    ChtScanIndex = 0;  // found below the first CHT entry: lifted to 4 and advanced in one step
    ChtScanTicks = 0;
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        Events(20);
        shown.push_back(ChtScanIndex);
    }
    // CHT indices come after the four EGT channels, so with two CHTs they alternate between 5 and
    // 4.
    EXPECT_EQ(shown, (std::vector<int>{5, 4, 5, 4}));
    SettingsRecord.EgtSettings.Count = 10;  // a loaded file: 12 channels together at most
    SettingsRecord.ChtSettings.Count = 200;
    for (int i = 0; i < 30; ++i) {
        Events(20);
        EXPECT_GE(ChtScanIndex, 10);
        EXPECT_LT(ChtScanIndex, 12);
    }
}

TEST_F(SystemTickTest, HoldOffEndReseedsTheMinMaxRecordsOnce) {
    LoadFactoryDefaults();
    // The one-second holdoff ends on the first slow tick, and that end copies the current 124 into
    // the minimum.
    AlarmHoldoff = 1;
    MinMaxRecords.VoltsMin = 0;
    Volts = 124;
    Events(20);
    EXPECT_EQ(AlarmHoldoff, 0);
    EXPECT_EQ(MinMaxRecords.VoltsMin, 124);
}

TEST_F(SystemTickTest, FuelIsDueForBookingEveryFourSeconds) {
    std::vector<int> due;
    for (int event = 1; event <= 160; ++event) {
        SystemTick();
        if (FuelBookingDue != 0) {
            due.push_back(event);
            // Clearing the flag here lets every due event show up on its own: every 40 events,
            // which is two slow ticks.
            FuelBookingDue = 0;  // taken by the next frame of the fuel computer
        }
    }
    EXPECT_EQ(due, (std::vector<int>{40, 80, 120, 160}));
}
