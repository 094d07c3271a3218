// The run loop's start-up, start screens, stop and restart, driven headlessly.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "display/clock.h"
#include "display/derived_settings.h"
#include "display/draw.h"
#include "display/fuel.h"
#include "display/inputs.h"
#include "display/magnetic_model.h"
#include "display/menus/ecu_gps_setup.h"
#include "display/menus/menu_framework.h"
#include "display/nmea.h"
#include "display/nmea_mailbox.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"
#include "simulator/nmea_framer.h"
#include "simulator/run_loop.h"
#include "simulator/system_tick.h"
#include "tests/support/fake_host.h"
#include "tests/support/unit_test_support.h"

using namespace testsupport;

namespace {

int frames_drawn = 0;
void CountingScreen() {
    ++frames_drawn;
    KeyEvent = 0;
}

class RunLoopTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        frames_drawn = 0;
    }

    // Steps until the loop leaves `state`, pressing `key` at step `pressAt` (0 = never).
    int StepsIn(RunState state, int pressAt = 0, std::uint8_t key = KeySoft1) {
        int steps = 0;
        while (loop.State() == state) {
            ++steps;
            if (steps == pressAt) PressKey(key);
            loop.Step();
            if (steps > 10000) break;
        }
        return steps;
    }

    // On, both start screens ended by a key, then CountingScreen as the current screen.
    void StartRunning() {
        loop.Start();
        StepsIn(RunState::StartScreen1, 1);
        StepsIn(RunState::StartScreen2, 1);
        CurrentScreen = CountingScreen;
    }

    // The text drawn on the row of a label, right of it.
    static std::string ValueBeside(const DrawStringRecorder& texts, const std::string& label) {
        const DrawnText* row = texts.Find(label);
        if (row == nullptr) return "<no label " + label + ">";
        for (const DrawnText& t : texts.Calls())
            if (t.y == row->y && t.x > row->x) return t.text;
        return "<no value>";
    }

    FakeHost host;
    UnitRunLoop loop{host};
};

}  // namespace

TEST_F(RunLoopTest, EachStartScreenLastsItsFramesWithoutAKey) {
    loop.Start();
    EXPECT_EQ(loop.State(), RunState::StartScreen1);
    EXPECT_EQ(StepsIn(RunState::StartScreen1), static_cast<int>(StartScreenFrames));
    EXPECT_EQ(host.presented, static_cast<int>(StartScreenFrames));
    EXPECT_EQ(StepsIn(RunState::StartScreen2), static_cast<int>(StartScreenFrames));
    EXPECT_EQ(host.presented, 2 * static_cast<int>(StartScreenFrames));
    EXPECT_EQ(loop.State(), RunState::Running);
}

TEST_F(RunLoopTest, AKeyEndsOnlyTheScreenItFallsOnAndIsConsumed) {
    loop.Start();
    EXPECT_EQ(StepsIn(RunState::StartScreen1, 10), 10);
    EXPECT_EQ(host.presented, 9);  // the frame the key fell on is not presented
    EXPECT_EQ(KeyEvent, 0);
    EXPECT_EQ(loop.State(), RunState::StartScreen2);
    EXPECT_EQ(StepsIn(RunState::StartScreen2, 3, KeyKnobPress), 3);
    EXPECT_EQ(KeyEvent, 0);  // nothing reaches the first unit frame
    EXPECT_EQ(loop.State(), RunState::Running);
}

TEST_F(RunLoopTest, StartUpClearsTheAlarmsAndSetsTheHoldOffAfterTheScreens) {
    AlarmActive = 0xFF;
    AlarmAcknowledged = 0x0F;
    loop.Start();
    EXPECT_EQ(StopRequested, 0);
    EXPECT_EQ(AlarmOutput, 1);
    StepsIn(RunState::StartScreen1, 1);
    StepsIn(RunState::StartScreen2, 1);
    EXPECT_EQ(AlarmActive, 0u);
    EXPECT_EQ(AlarmAcknowledged, 0u);
    EXPECT_EQ(AlarmHoldoff, 5);
    EXPECT_EQ(host.rpmLabel, "4321");
    EXPECT_EQ(SensorUnitData.Rpm1Period, 4321);
}

TEST_F(RunLoopTest, OnSetsTheEditStepToOneAndKeepsTheRestOfTheMenuState) {
    EditStep = 100;
    MenuCursor = 5;
    EditMode = 1;
    CurrentScreen = CountingScreen;
    loop.Start();
    EXPECT_EQ(EditStep, 1);
    EXPECT_EQ(MenuCursor, 5);
    EXPECT_EQ(EditMode, 1);
    EXPECT_EQ(CurrentScreen, RunTimeScreen);
    MenuCursor = 0;
    EditMode = 0;
}

TEST_F(RunLoopTest, OffDuringTheStartScreensStopsBeforeTheFirstFrame) {
    CurrentScreen = CountingScreen;
    loop.Start();
    CurrentScreen = CountingScreen;
    loop.RequestStop();
    EXPECT_EQ(StepsIn(RunState::StartScreen1), static_cast<int>(StartScreenFrames));  // not shortened
    StepsIn(RunState::StartScreen2, 1);
    EXPECT_FALSE(loop.Step());
    EXPECT_EQ(loop.State(), RunState::Off);
    EXPECT_EQ(frames_drawn, 0);
}

TEST_F(RunLoopTest, FramesRunTheCurrentScreenUntilOffAndOnRestartsInTheSameLoop) {
    StartRunning();
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(loop.Step());
    EXPECT_EQ(frames_drawn, 5);

    loop.Start();  // On while running: the start-up again, no second loop
    EXPECT_EQ(loop.State(), RunState::StartScreen1);
    StartRunning();
    loop.RequestStop();
    EXPECT_FALSE(loop.Step());  // one Off stops it, whatever restarts came before
    EXPECT_EQ(frames_drawn, 5);
}

TEST_F(RunLoopTest, TheAlarmLampFollowsTheAlarmOutputEveryFrame) {
    StartRunning();
    AlarmActive = 1u << 4;
    loop.Step();
    EXPECT_TRUE(host.lamp);
    AlarmAcknowledged = 1u << 4;
    loop.Step();
    EXPECT_FALSE(host.lamp);
    AlarmActive = 1u << 20;  // not an alarm source
    AlarmAcknowledged = 0;
    loop.Step();
    EXPECT_FALSE(host.lamp);
}

TEST_F(RunLoopTest, OnStartsFromTheFactoryStateInOrder) {
    LoadFactoryDefaults();
    const std::uint8_t factoryEgtCount = SettingsRecord.EgtSettings.Count;
    SettingsRecord.EgtSettings.Count = 9;  // as a configuration loaded while the unit was off
    CounterBlock.HobbsHours = 77;
    CounterBlock.FuelUsedTotal1 = 5;
    CalibrationData.SerialNumber = 1234567;
    DeviceHookRecorder hooks;
    loop.Start();
    EXPECT_EQ(SettingsRecord.Version, FirmwareVersion);
    EXPECT_EQ(SettingsRecord.EgtSettings.Count, factoryEgtCount);
    EXPECT_EQ(CounterBlock.HobbsHours, 0);
    EXPECT_EQ(CounterBlock.FuelUsedTotal1, 0u);
    EXPECT_EQ(CalibrationData.SerialNumber, 1234567u);  // the serial number survives On
    EXPECT_EQ(SensorUnitData.VoltsRaw, host.voltsSlider);
    EXPECT_EQ(OatRaw, host.oatSlider);
    const std::vector<DeviceHook> calls = hooks.Calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], DeviceHook::Startup1);
    EXPECT_EQ(calls[1], DeviceHook::Startup2);
    EXPECT_NE(std::find(calls.begin() + 2, calls.end(), DeviceHook::Startup3), calls.end());
    EXPECT_EQ(RunTimePage, 0);
    EXPECT_EQ(SdCardPresent, 1);
    EXPECT_EQ(CurrentScreen, RunTimeScreen);
}

TEST_F(RunLoopTest, StartScreenOneShowsThePictureRegistrationSerialAndVersion) {
    LoadFactoryDefaults();
    CalibrationData.SerialNumber = 4711;
    DrawStringRecorder texts;
    BackgroundBuffer[5 + 480 * 7] = 33;
    DrawStartScreen1();
    EXPECT_EQ(PixelAt(5, 7), 33);
    struct Expected {
        const char* text;
        std::uint16_t x, y;
        std::uint8_t align;
    };
    for (const Expected& e : {Expected{"REG NO  ", 0, 255, AlignLeft}, Expected{"s/n: 0004711", 479, 240, AlignRight},
                              Expected{"Version 2.19", 479, 255, AlignRight}}) {
        const DrawnText* drawn = texts.Find(e.text);
        ASSERT_NE(drawn, nullptr) << e.text;
        EXPECT_EQ(drawn->x, e.x) << e.text;
        EXPECT_EQ(drawn->y, e.y) << e.text;
        EXPECT_EQ(drawn->align, e.align) << e.text;
        EXPECT_EQ(drawn->size, 8) << e.text;
        EXPECT_EQ(drawn->colour, ColourWhite) << e.text;
    }
    SaveScreen("start_screen_1");
}

TEST_F(RunLoopTest, MissingOrBrokenStartPictureLeavesABlackScreenAndTheUnitRunning) {
    // The loop reads SDCARD/SPLASH.RLP relative to the working folder; here there is none.
    BackgroundBuffer[100] = 9;
    loop.Start();
    EXPECT_EQ(BackgroundBuffer[100], 0);
    loop.Step();
    EXPECT_EQ(CountPixels(9), 0);
    EXPECT_EQ(loop.State(), RunState::StartScreen1);
}

TEST_F(RunLoopTest, StartScreenTwoIsTheRedMaintenanceBox) {
    DrawStringRecorder texts;
    DrawStartScreen2();
    EXPECT_EQ(PixelAt(69, 96), ColourWhite);
    EXPECT_EQ(PixelAt(411, 176), ColourWhite);
    EXPECT_EQ(PixelAt(70, 97), ColourRed);
    EXPECT_EQ(PixelAt(68, 96), ColourBlack);
    for (const auto& [text, y] : std::vector<std::pair<std::string, int>>{{"MAINTENANCE TIMER", 104}, {"HAS EXPIRED", 138}}) {
        const DrawnText* drawn = texts.Find(text);
        ASSERT_NE(drawn, nullptr) << text;
        EXPECT_EQ(drawn->x, 240);
        EXPECT_EQ(drawn->y, y);
        EXPECT_EQ(drawn->size, 16);
        EXPECT_EQ(drawn->align, AlignCentre);
    }
    SaveScreen("start_screen_2");
}

TEST_F(RunLoopTest, LinkAndCardFlagsFollowTheirBoxesFromTheFirstFrame) {
    StartRunning();
    EXPECT_EQ(SdCardPresent, 1);  // set by the start-up
    host.ticked.clear();
    loop.Step();
    EXPECT_EQ(SensorLinkOk, 0);
    EXPECT_EQ(SdCardPresent, 0);
    EXPECT_EQ(SdCardMounted, 0);
    EXPECT_EQ(RotaxDataOk, 0);
    host.ticked = {HostCheckBox::ZedaOnOff, HostCheckBox::SdCardMounted, HostCheckBox::RotaxZeda};
    loop.Step();
    EXPECT_EQ(SensorLinkOk, 1);
    EXPECT_EQ(SdCardPresent, 1);
    EXPECT_EQ(SdCardMounted, 1);
    EXPECT_EQ(RotaxDataOk, 1);
}

TEST_F(RunLoopTest, TheRotaxStatusWordsAreRebuiltEveryFrame) {
    StartRunning();
    SensorUnitData.RotaxEngineStatus = 0xFFFFFFFF;  // whatever a word held before is replaced
    host.rotax.ticked[0] = 1u << 2;  // "Throttle Pos", bit 8 of sensor status A
    host.rotax.ticked[3] = 1u << 0;  // "Interlane KA", bit 0 of device status B
    host.rotax.warnLamp = 2;
    loop.Step();
    EXPECT_EQ(SensorUnitData.RotaxSensorStatusA, 1u << 8);
    EXPECT_EQ(SensorUnitData.RotaxSensorStatusB, 0u);
    EXPECT_EQ(SensorUnitData.RotaxDeviceStatusA, 0u);
    EXPECT_EQ(SensorUnitData.RotaxDeviceStatusB, 1u);
    EXPECT_EQ(SensorUnitData.RotaxEngineStatus, 1u << 5);
    host.rotax = {};
    loop.Step();
    EXPECT_EQ(SensorUnitData.RotaxSensorStatusA, 0u);
    EXPECT_EQ(SensorUnitData.RotaxEngineStatus, 0u);
}

TEST_F(RunLoopTest, UlPowerBoxesCountOnlyWithAUlPowerEcu) {
    StartRunning();
    EcuLinkOk = 0;
    EcuLinkWatchdog = 0;
    UlPowerData.UlPowerStatus = 99;
    host.ticked.insert({HostCheckBox::EcuComms, HostCheckBox::Ignition1, HostCheckBox::MapSensor});
    loop.Step();  // factory settings: no engine-control unit
    EXPECT_EQ(EcuLinkOk, 0);
    EXPECT_EQ(UlPowerData.UlPowerStatus, 99);
    EXPECT_EQ(AlarmActive, 0u);

    SettingsRecord.EcuSettings.EcuType = 2;
    loop.Step();
    EXPECT_EQ(EcuLinkOk, 1);
    EXPECT_EQ(EcuLinkWatchdog, 3);
    EXPECT_EQ(UlPowerData.UlPowerStatus, 4);
    EXPECT_EQ(AlarmActive, 1u << AlarmBitUlMapSensor);

    // Unticking "ECU Comms" leaves the link to the watchdog.
    host.ticked.erase(HostCheckBox::EcuComms);
    EcuLinkWatchdog = 1;
    loop.Step();
    EXPECT_EQ(EcuLinkOk, 1);
    EXPECT_EQ(EcuLinkWatchdog, 1);
}

TEST_F(RunLoopTest, IgnitionBoxesGiveTheUlPowerStatus) {
    StartRunning();
    SettingsRecord.EcuSettings.EcuType = 2;
    struct Case {
        bool ignition1, ignition2;
        std::uint8_t status;
    };
    for (const Case& c : {Case{true, true, 12}, Case{true, false, 4}, Case{false, true, 8}, Case{false, false, 0}}) {
        host.ticked.erase(HostCheckBox::Ignition1);
        host.ticked.erase(HostCheckBox::Ignition2);
        if (c.ignition1) host.ticked.insert(HostCheckBox::Ignition1);
        if (c.ignition2) host.ticked.insert(HostCheckBox::Ignition2);
        loop.Step();
        EXPECT_EQ(UlPowerData.UlPowerStatus, c.status) << c.ignition1 << c.ignition2;
    }
}

TEST_F(RunLoopTest, SensorFaultBoxesSetAndClearTheirAlarms) {
    StartRunning();
    SettingsRecord.EcuSettings.EcuType = 2;
    struct Case {
        HostCheckBox box;
        std::uint8_t bit;
    };
    const Case cases[] = {{HostCheckBox::AirTempSensor, 14}, {HostCheckBox::ThrottlePosSensor, 15},
                          {HostCheckBox::MapSensor, 16},     {HostCheckBox::OilTempSensor, 17},
                          {HostCheckBox::PosSyncSensorFault, 18}};
    for (const Case& c : cases) {
        AlarmActive = 0;
        AlarmAcknowledged = 0;
        host.ticked.insert(c.box);
        loop.Step();
        EXPECT_EQ(AlarmActive, 1u << c.bit) << int(c.bit);
        loop.Step();
        EXPECT_TRUE(host.lamp);  // the lamp, set before the boxes are read, follows one frame later
        AlarmAcknowledged = 1u << c.bit;  // acknowledged, still ticked: stays acknowledged
        loop.Step();
        EXPECT_EQ(AlarmAcknowledged, 1u << c.bit);
        host.ticked.erase(c.box);  // unticked: cleared in both words
        loop.Step();
        EXPECT_EQ(AlarmActive, 0u) << int(c.bit);
        EXPECT_EQ(AlarmAcknowledged, 0u) << int(c.bit);
    }
}
TEST_F(RunLoopTest, OnClearsTheSatellitesInViewAndTheFix) {
    GpsData.SatellitesInView = 9;
    GpsFixValid = 1;
    MagvarCounter = 3;
    loop.Start();
    EXPECT_EQ(GpsData.SatellitesInView, 0);
    EXPECT_EQ(GpsFixValid, 0);
    EXPECT_EQ(MagvarCounter, 600);
}

// A run with a fix near Munich, Off, then On: the unit starts from its factory state, GPS data
// included. A GSA that reached its mailbox while the unit was off is decoded in the first frame and
// brings back no position, speed or variation from before Off; an RMC left there likewise is decoded
// and its position shows.
TEST_F(RunLoopTest, OnStartsTheGpsDataFromScratchAndStillDecodesWhatArrivedWhileOff) {
    host.now = 1748736000;  // 2025-06-01
    DrawStringRecorder texts;
    const auto shown = [&](const std::string& label) { return ValueBeside(texts, label); };
    const auto leaveInMailbox = [](NmeaMailbox& mailbox, std::atomic<std::uint8_t>& ready, const char* body) {
        std::snprintf(mailbox, sizeof mailbox, "%s", body);
        ready = 1;
    };
    // On, on the GPS page; the first frame decodes what waits in the mailboxes, the second shows it.
    const auto onAndShow = [&] {
        StartRunning();
        CurrentScreen = RunTimeScreen;
        RunTimePage = PageGps;
        loop.Step();
        texts.Clear();
        loop.Step();
    };
    const auto off = [&] {
        loop.RequestStop();
        EXPECT_FALSE(loop.Step());
    };

    leaveInMailbox(GgaSentence, GgaReady, "GPGGA,120000,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    leaveInMailbox(GsaSentence, GsaReady, "GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1");
    leaveInMailbox(GsvSentence, GsvReady, "GPGSV,1,1,02,04,40,083,46,05,17,308,41");
    leaveInMailbox(RmcSentence, RmcReady, "GPRMC,120000,A,4703.710,N,00830.000,E,100.0,084.4,010625,,");
    onAndShow();
    MagvarCounter = 601;
    loop.Step();  // the variation refresh at the fix's position
    texts.Clear();
    loop.Step();
    ASSERT_EQ(shown("LATITUDE:"), "N47.06183\xB0");
    ASSERT_EQ(shown("SOG:"), "115 mph");
    ASSERT_NE(texts.Find("MAG VAR (AUTO):"), nullptr);
    ASSERT_GT(MagneticVariation, 2.0);

    off();
    leaveInMailbox(GsaSentence, GsaReady, "GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1");
    onAndShow();
    EXPECT_EQ(GsaReady.load(), 0);
    EXPECT_EQ(shown("STATUS:"), "3D FIX");
    EXPECT_EQ(shown("LATITUDE:"), "--.-----\xB0");
    EXPECT_EQ(shown("LONGITUDE:"), "---.-----\xB0");
    EXPECT_EQ(shown("GPS ALTITUDE:"), "0 ft");
    EXPECT_EQ(shown("SOG:"), "--- mph");
    EXPECT_EQ(shown("COG:"), "---\xB0M");
    EXPECT_EQ(shown("SV USED/TRACKED:"), "0/0");
    EXPECT_EQ(shown("SUNRISE/SUNSET:"), "--:--/--:--");
    EXPECT_EQ(texts.Find("MAG VAR (AUTO):"), nullptr);
    EXPECT_EQ(shown("MAG VAR (MAN):"), "0\xB0 E");
    EXPECT_EQ(GpsData.GroundSpeed, 0);
    EXPECT_EQ(GpsData.Satellites[0].Prn, 0);
    EXPECT_FALSE(MagneticVariationAvailable());

    off();
    leaveInMailbox(RmcSentence, RmcReady, "GPRMC,130000,A,4807.038,N,01131.000,E,022.4,084.4,010625,,");
    onAndShow();
    EXPECT_EQ(RmcReady.load(), 0);
    EXPECT_EQ(shown("LATITUDE:"), "N48.11730\xB0");
    EXPECT_EQ(shown("LONGITUDE:"), "E011.51667\xB0");
}

// After Off and On, with AUTO variation, the first RMC brings the fix's position (near Salzburg, where
// the model gives 4°36' E) and the variation is refreshed there in the same frame, after the RMC was
// decoded: the magnetic course shown beside it is the true one less that variation, and stays so
// while no RMC follows.
TEST_F(RunLoopTest, TheFirstMagneticCourseAfterOnGoesWithTheVariationBesideIt) {
    host.now = 1748736000;  // 2025-06-01
    DrawStringRecorder texts;
    const auto shown = [&](const std::string& label) { return ValueBeside(texts, label); };
    const auto receive = [] {
        std::snprintf(GsaSentence, sizeof GsaSentence, "%s", "GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1");
        GsaReady = 1;
        std::snprintf(RmcSentence, sizeof RmcSentence, "%s",
                      "GPRMC,120000,A,4703.710,N,01300.000,E,100.0,084.4,010625,,");
        RmcReady = 1;
    };
    const auto onOnTheGpsPage = [&] {
        StartRunning();
        CurrentScreen = RunTimeScreen;
        RunTimePage = PageGps;
        SystemTick();  // during the start screens: the refresh is due
    };

    onOnTheGpsPage();
    receive();
    loop.Step();
    ASSERT_EQ(MagvarCounter, 0) << "refreshed";
    loop.RequestStop();
    ASSERT_FALSE(loop.Step());

    onOnTheGpsPage();
    receive();
    loop.Step();  // draws, then decodes and refreshes
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        texts.Clear();
        loop.Step();
        EXPECT_EQ(shown("MAG VAR (AUTO):"), "4\xB0" "36E");
        EXPECT_EQ(shown("COG:"), "80\xB0M");
    }
}

// GPS SETUP names the variation the model gave last. On forgets it: until the model has given one
// for a position after On, the line shows dashes, not a variation nobody computed.
TEST_F(RunLoopTest, AfterOnGpsSetupShowsNoAutomaticVariationUntilTheModelGivesOne) {
    host.now = 1748736000;  // 2025-06-01
    DrawStringRecorder texts;
    const auto autoVariation = [&] {
        for (const DrawnText& t : texts.Calls())
            if (t.text.starts_with("AUTO LOCAL VARIATION: ")) return t.text.substr(22);
        return std::string("<no line>");
    };
    const auto onInGpsSetup = [&] {
        StartRunning();
        CurrentScreen = GpsSetupScreen;
        texts.Clear();
        loop.Step();
    };

    onInGpsSetup();
    EXPECT_EQ(autoVariation(), "---") << "no GPS data yet";
    std::snprintf(GsaSentence, sizeof GsaSentence, "%s", "GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1");
    GsaReady = 1;
    std::snprintf(RmcSentence, sizeof RmcSentence, "%s", "GPRMC,120000,A,4703.710,N,01300.000,E,100.0,084.4,010625,,");
    RmcReady = 1;
    SystemTick();  // the refresh is due
    loop.Step();   // draws, then decodes and refreshes at the fix's position
    texts.Clear();
    loop.Step();
    EXPECT_EQ(autoVariation(), "4\xB0" "36E");

    loop.RequestStop();
    ASSERT_FALSE(loop.Step());
    onInGpsSetup();
    EXPECT_EQ(autoVariation(), "---") << "after Off and On, before any GPS data";
    texts.Clear();
    loop.Step();
    EXPECT_EQ(autoVariation(), "---");
}

TEST_F(RunLoopTest, EveryFrameSetsTheUtcAndLocalClocks) {
    struct Case {
        std::time_t now;
        std::int16_t offset;
        DateTimeRecord pc, local;
    };
    const Case cases[] = {
        // 2024-01-01 05:00:07 UTC, 13 hours behind: the evening before, in the year before.
        {1704085207, -780, {7, 0, 5, 1, 1, 2024}, {7, 0, 16, 31, 12, 2023}},
        // 2024-02-28 20:15:00 UTC, 5:30 ahead: leap day.
        {1709151300, 330, {0, 15, 20, 28, 2, 2024}, {0, 45, 1, 29, 2, 2024}},
        {0, 0, {0, 0, 0, 1, 1, 1970}, {0, 0, 0, 1, 1, 1970}},
    };
    StartRunning();
    for (const Case& c : cases) {
        host.now = c.now;
        SettingsRecord.TimerSettings.UtcOffsetMinutes = c.offset;
        loop.Step();
        EXPECT_EQ(ClockSeconds, static_cast<std::uint32_t>(c.now));
        EXPECT_EQ(LocalSeconds, static_cast<std::uint32_t>(c.now + 60 * c.offset));
        for (const auto& [clock, want] : {std::pair{PcClock, c.pc}, std::pair{LocalClock, c.local}}) {
            EXPECT_EQ(clock.Year, want.Year) << c.now;
            EXPECT_EQ(clock.Month, want.Month) << c.now;
            EXPECT_EQ(clock.Day, want.Day) << c.now;
            EXPECT_EQ(clock.Hour, want.Hour) << c.now;
            EXPECT_EQ(clock.Minute, want.Minute) << c.now;
            EXPECT_EQ(clock.Second, want.Second) << c.now;
        }
    }
}

TEST_F(RunLoopTest, AFrameDecodesTheFullMailboxesAndHandsThemBack) {
    // Filled while the unit is off: decoded in the first frame after On.
    const char gga[] = "GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,";
    std::memcpy(GgaSentence, gga, sizeof gga);
    GgaReady = 1;
    GpsData.AltitudeMetres = 0;
    StartRunning();
    EXPECT_EQ(GgaReady.load(), 1);
    loop.Step();
    EXPECT_EQ(GpsData.AltitudeMetres, 545);
    EXPECT_EQ(GgaReady.load(), 0);
}

TEST_F(RunLoopTest, TheMagneticVariationIsRefreshedWhileAFixHoldsOnceTheCounterPassesSixHundred) {
    StartRunning();
    GpsData.Latitude = 0;
    GpsData.Longitude = 120;
    GpsData.AltitudeMetres = 0;
    host.now = 1577836800;  // 2020-01-01
    MagneticVariation = 0;

    GpsFixValid = 1;
    GpsPositionFixed = 1;
    loop.Step();  // 600: not yet
    EXPECT_EQ(MagneticVariation, 0.0);
    EXPECT_EQ(MagvarCounter, 600);

    GpsFixValid = 0;
    MagvarCounter = 601;
    loop.Step();  // no fix
    EXPECT_EQ(MagneticVariation, 0.0);

    GpsFixValid = 1;
    GpsPositionFixed = 0;
    loop.Step();  // a fix, but no position decoded since it began
    EXPECT_EQ(MagneticVariation, 0.0);

    GpsPositionFixed = 1;
    loop.Step();
    EXPECT_EQ(MagvarCounter, 0);
    EXPECT_NEAR(MagneticVariation, 0.16, 0.005);  // the model's value at 0 N 120 E for 2020.0
}

// A real receiver (Telit HE910) reports a 3-D fix in GSA a sentence before its first valid RMC:
// the variation waits for that position instead of taking the one at 0, 0 (the Gulf of Guinea).
TEST_F(RunLoopTest, TheVariationAfterAFixIsTakenAtTheFirstDecodedPosition) {
    StartRunning();
    GpsData = {};
    host.now = 1748736000;  // 2025-06-01
    MagneticVariation = 0;
    MagvarCounter = 601;
    NmeaFramer framer(nullptr);
    std::ifstream log(std::string(VEXLOR_SOURCE_DIR) + "/tests/data/nmea/telit-he910.log", std::ios::binary);
    ASSERT_TRUE(log);
    // Feeds the log's sentences, a frame after each, up to the first variation refresh.
    auto replayUntilRefresh = [&] {
        for (std::string line; std::getline(log, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line.front() == '#') continue;
            line += "\r\n";
            framer.Feed(reinterpret_cast<const std::uint8_t*>(line.data()), line.size());
            loop.Step();
            if (MagvarCounter == 0) return true;
        }
        return false;
    };

    ASSERT_TRUE(replayUntilRefresh());
    // $GPRMC,105153.71,A,5050.4122,N,00420.8266,E: Brussels, where the variation is about 2.8 E.
    EXPECT_NEAR(GpsData.Latitude, 50.84, 0.01);
    EXPECT_NEAR(GpsData.Longitude, 4.35, 0.01);
    double brussels = 0, dip = 0, ti = 0, gv = 0;
    ComputeMagneticField(0, GpsData.Latitude, GpsData.Longitude, 2025 + DecimalYearFraction(6, 1), brussels, dip, ti, gv);
    EXPECT_GT(brussels, 2.0);
    EXPECT_DOUBLE_EQ(MagneticVariation, brussels);

    // The watchdog runs out: the next fix waits for its own position again.
    GpsWatchdog = 0;
    for (int i = 0; i < 20; ++i) SystemTick();
    EXPECT_EQ(GpsFixValid, 0);
    MagvarCounter = 601;
    GsaReady = 0;
    const std::string gsa = "$GPGSA,A,3,13,15,17,19,,,,,,,,,4.00,2.25,3.25*0F\r\n";
    framer.Feed(reinterpret_cast<const std::uint8_t*>(gsa.data()), gsa.size());
    loop.Step();
    EXPECT_EQ(GpsFixValid, 1);
    EXPECT_EQ(MagvarCounter, 601);
    EXPECT_TRUE(replayUntilRefresh());
}

// A receiver that keeps its fix but sends one RMC without a position (its fields empty) gives the
// model no new position: the variation stays the one taken near Munich instead of 0 N 0 E's.
TEST_F(RunLoopTest, AnRmcWithoutAPositionLeavesTheVariationWhereItWas) {
    StartRunning();
    GpsData = {};
    host.now = 1748736000;  // 2025-06-01
    MagneticVariation = 0;
    auto decodeRmcAndRefresh = [&](const char* body) {
        std::snprintf(RmcSentence, sizeof RmcSentence, "%s", body);
        RmcReady = 1;
        GpsFixValid = 1;
        MagvarCounter = 601;
        loop.Step();
    };
    decodeRmcAndRefresh("GPRMC,120000,A,4807.038,N,01131.000,E,022.4,084.4,010625,,");
    const double munich = MagneticVariation;
    EXPECT_GT(munich, 3.5);

    decodeRmcAndRefresh("GPRMC,120100,A,,,,,022.4,084.4,010625,,");
    EXPECT_EQ(GpsFixValid, 1);
    EXPECT_DOUBLE_EQ(MagneticVariation, munich);
    EXPECT_EQ(TrackMagnetic(), static_cast<std::int16_t>(84 - static_cast<int>(munich)));

    decodeRmcAndRefresh("GPRMC,120200,A,4807.038,N,01131.000,E,022.4,084.4,010625,,");
    EXPECT_DOUBLE_EQ(MagneticVariation, munich);
}

// After a fix near Munich one RMC comes without a position (status A, its fields empty): the GPS page
// keeps the last known position and its sun times, and the next variation refresh is taken there,
// not at 0° N 0° E.
TEST_F(RunLoopTest, AnRmcWithoutAPositionKeepsTheLastKnownPositionOnThePageAndForTheVariation) {
    StartRunning();
    GpsData = {};
    host.now = 1748736000;  // 2025-06-01
    MagneticVariation = 0;
    CurrentScreen = RunTimeScreen;
    RunTimePage = PageGps;
    DrawStringRecorder texts;
    // The frame that decodes a sentence draws its screen before it: the next frame shows the sentence.
    const auto decodeAndShow = [&](NmeaMailbox& mailbox, std::atomic<std::uint8_t>& ready, const char* body) {
        std::snprintf(mailbox, sizeof mailbox, "%s", body);
        ready = 1;
        MagvarCounter = 601;
        loop.Step();
        texts.Clear();
        loop.Step();
    };
    const auto shown = [&](const std::string& label) { return ValueBeside(texts, label); };

    decodeAndShow(GsaSentence, GsaReady, "GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1");
    decodeAndShow(RmcSentence, RmcReady, "GPRMC,120000,A,4807.038,N,01131.000,E,022.4,084.4,010625,,");
    const double munich = MagneticVariation;
    EXPECT_GT(munich, 3.5);
    const std::string munichSunTimes = shown("SUNRISE/SUNSET:");
    EXPECT_EQ(shown("LATITUDE:"), "N48.11730\xB0");

    MagneticVariation = 0;
    decodeAndShow(RmcSentence, RmcReady, "GPRMC,120100,A,,,,,022.4,084.4,010625,,");
    EXPECT_EQ(MagvarCounter, 0) << "refreshed";
    EXPECT_DOUBLE_EQ(MagneticVariation, munich);
    EXPECT_EQ(shown("STATUS:"), "3D FIX");
    EXPECT_EQ(shown("LATITUDE:"), "N48.11730\xB0");
    EXPECT_EQ(shown("LONGITUDE:"), "E011.51667\xB0");
    EXPECT_EQ(shown("SUNRISE/SUNSET:"), munichSunTimes);

    std::memset(RmcSentence, 0, sizeof RmcSentence);
    std::memset(GsaSentence, 0, sizeof GsaSentence);
    GpsData = {};
    ClearGpsFix();
    MagneticVariation = 0;
    RunTimePage = PageMain;
    CurrentScreen = nullptr;
}

// ---- Channel processing in the loop ----

TEST_F(RunLoopTest, StartUpEndsWithTheDerivedSettingsTheRpmPeriodAndTheFlowPeriod) {
    std::fill(std::begin(FlowPeriod), std::end(FlowPeriod), 7u);
    loop.Start();
    // A settings change during the start screens is followed at their end.
    SettingsRecord.Rpm1Settings.PulsesPerRev = 100;
    SettingsRecord.FuelSettings.Flow1On = 0;
    StepsIn(RunState::StartScreen1, 1);
    StepsIn(RunState::StartScreen2, 1);
    EXPECT_EQ(RpmConstant, 600 * 15586);
    EXPECT_EQ(FuelSystemCode, 2);  // no flow, tank 1 SENDER
    EXPECT_EQ(SensorUnitData.Rpm1Period, 4321);
    for (std::uint32_t period : FlowPeriod) EXPECT_EQ(period, 10000u);
}

TEST_F(RunLoopTest, EveryFrameProcessesTheChannelsBeforeTheScreen) {
    StartRunning();
    static std::uint16_t voltsSeenByScreen;
    CurrentScreen = [] { voltsSeenByScreen = Volts; };
    SensorUnitData.MapRaw = 165;
    loop.Step();
    EXPECT_EQ(Rpm1, 1558600 / 4321);
    EXPECT_EQ(Oat, 2980 * 1612 / 10000 - 273);
    EXPECT_GT(Volts, 0);
    EXPECT_EQ(voltsSeenByScreen, Volts);
    EXPECT_EQ(MapAdc, 0);  // MAP is not shown at factory settings
    SettingsRecord.MapSettings.On = 1;
    loop.Step();
    EXPECT_EQ(MapAdc, 165);
}

TEST_F(RunLoopTest, NoAlarmDuringTheHoldOffHoweverFarAValueIsOut) {
    host.voltsSlider = 4000;  // 35 V
    StartRunning();
    for (int i = 0; i < 20; ++i) loop.Step();
    EXPECT_EQ(AlarmActive, 0u);
    AlarmHoldoff = 0;
    loop.Step();
    EXPECT_NE(AlarmActive & 1u << AlarmBitVolts, 0u);
}

TEST_F(RunLoopTest, AnEngineControlUnitTakesOverRpmAndFuel) {
    StartRunning();
    AlarmHoldoff = 0;
    SettingsRecord.EcuSettings.EcuType = 1;  // ROTAX 91XiS
    Rpm1 = 0;
    SensorUnitData.FlowPulses1 = 100;
    loop.Step();
    EXPECT_EQ(Rpm1, 0);
    EXPECT_EQ(FuelFlow1, 0);

    SettingsRecord.EcuSettings.EcuType = 2;  // UL POWER: inputs 1 and 2 and fuel pressure rest
    SensorUnitData.AnalogRaw1 = 1234;
    SensorUnitData.AnalogRaw3 = 1500;
    AlarmActive = AlarmAcknowledged = 1u << AlarmBitFuelPressure;
    loop.Step();
    EXPECT_EQ(AnalogAdc[0], 0);
    EXPECT_EQ(AnalogAdc[2], 1500);
    EXPECT_EQ(AlarmActive & 1u << AlarmBitFuelPressure, 0u);
    EXPECT_EQ(AlarmAcknowledged, 0u);
}

TEST_F(RunLoopTest, InputsThatAreOffHaveTheirAlarmBitsClearedEveryFrame) {
    StartRunning();
    SettingsRecord.AnalogInputTypes[3] = 0;
    SettingsRecord.CurrentOn = 0;
    const std::uint32_t bits = 1u << (AlarmBitAnalogInput1 + 3) | 1u << AlarmBitCurrent;
    AlarmActive = AlarmAcknowledged = bits;
    loop.Step();  // during the hold-off too
    EXPECT_EQ(AlarmActive & bits, 0u);
    EXPECT_EQ(AlarmAcknowledged & bits, 0u);
}

TEST_F(RunLoopTest, EachAnalogInputIsProcessedAsItsType) {
    StartRunning();
    // Factory: input 1 temperature (VDO 150°C), inputs 2 and 3 pressure, input 4 generic.
    SensorUnitData.AnalogRaw1 = 163;   // 100 °C
    SensorUnitData.AnalogRaw2 = 334;   // 4.0 bar on input 2's tables
    SensorUnitData.AnalogRaw3 = 232;   // 4.0 bar
    SensorUnitData.AnalogRaw4 = 4095;  // 100 %
    loop.Step();
    EXPECT_EQ(AuxTemperature[0], 100);
    EXPECT_EQ(AuxPressure[1], 40);
    EXPECT_EQ(AuxPressure[2], 40);
    EXPECT_EQ(AuxGeneric[3], 100);

    SettingsRecord.AnalogInputTypes[3] = 3;  // current
    SensorUnitData.AnalogRaw4 = 2048;
    loop.Step();
    EXPECT_EQ(AuxCurrent[3], 0);
}
