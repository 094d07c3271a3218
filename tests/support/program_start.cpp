/*
 * Puts every global of the unit and of the run loop back to its start value. ResetToProgramStart
 * runs the grouped resets one after another. Most values become zero, but a few start elsewhere:
 * EditStep at 1, SerialDigits as digit characters, StopRequested at 1, and the active channel
 * pointers at the first settings entries. StartEachTestFromTheProgramStart registers a googletest
 * listener whose OnTestStart calls the reset before each test, so a test never sees what the one
 * before it left.
 */
#include "tests/support/program_start.h"

#include <cstring>
#include <optional>
#include <type_traits>

#include <gtest/gtest.h>

#include "display/channels.h"
#include "display/clock.h"
#include "display/derived_settings.h"
#include "display/draw.h"
#include "display/fuel.h"
#include "display/gauges/bar_gauge.h"
#include "display/gauges/magneto_check.h"
#include "display/inputs.h"
#include "display/magnetic_model.h"
#include "display/menus/analog_records.h"
#include "display/menus/flight_log.h"
#include "display/menus/fuel_setup.h"
#include "display/menus/hobbs_screens.h"
#include "display/menus/info_browser.h"
#include "display/menus/menu_framework.h"
#include "display/menus/misc_setup.h"
#include "display/menus/quick_menus.h"
#include "display/menus/runtime_popups.h"
#include "display/menus/sender_calibration.h"
#include "display/menus/tank_setup.h"
#include "display/menus/timers_setup.h"
#include "display/nmea.h"
#include "display/nmea_mailbox.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/senders.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/thermocouple.h"
#include "display/unit_state.h"
#include "simulator/nmea_hand_over.h"
#include "simulator/run_loop.h"
#include "simulator/system_tick.h"

namespace testsupport {
namespace {

// All bytes 0, as a global without an initializer starts: numbers 0, pointers null, texts empty.
template <typename T>
void Zero(T& object) {
    // Zeroing raw bytes is only sound for trivially copyable types, so a type with constructors or
    // owned memory fails to compile here instead of being corrupted.
    static_assert(std::is_trivially_copyable_v<T>);
    // When given an array, T is the whole array type, so sizeof covers every element.
    std::memset(static_cast<void*>(&object), 0, sizeof object);
}

void ResetScreensAndKeys() {
    CurrentScreen = nullptr;
    ReturnScreen = nullptr;
    PopupMenuHandler = nullptr;
    KeyEvent = KeyNone;
    RunTimePage = 0;
    PopupMenuSeconds = 0;
    MagCheckSeconds = 0;
    TopBarCycle = 0;
    TempView = 0;
    InfoViewerMode = InfoViewerNothing;
    Zero(ChecklistLines);
    ChecklistLineCount = 0;
    ChecklistSelectedLine = 0;
    EcuFaultPage = 0;
    EcuFaultPageCount = 0;
    QuickMenuItemCount = 0;
    RefillAmount1 = 0;
    RefillAmount2 = 0;
}

void ResetMenus() {
    MenuCursor = 0;
    MenuFirstRow = 0;
    EditMode = 0;
    EditStep = 1;
    EditCharIndex = 0;
    Zero(EditDigits);
    CodeScratch = 0;
    SelectAnalogInput(0);
    FuelSetupReturnCursor = 0;
    FlightLogViewRow = 0;
    InfoKeyCount = 0;
    // Copies exactly sizeof SerialDigits bytes of the literal, so the literal must be at least
    // that long.
    std::memcpy(SerialDigits, "0000000", sizeof SerialDigits);
    InfoFolderMode = InfoFolderPictures;
    InfoFileCount = 0;
    InfoDirEntryCount = 0;
    InfoListPosition = 0;
    Zero(InfoFileNames);
    CalibrationKind = 0;
    Zero(CalibrationTableEdit);
    TankCalibrationMode = 0;
    SlopeErrorReturnScreen = nullptr;
    Zero(DateTimeEdit);
    SetHobbsMasterCode(std::nullopt);
}

void ResetTimersAndModes() {
    BlinkPhase = 0;
    EgtScanIndex = 0;
    ChtScanIndex = 0;
    EgtScanTicks = 0;
    ChtScanTicks = 0;
    TimerValue = 0;
    TimerPreset = 0;
    TimerRunning = 0;
    TimerCountsUp = 0;
    LeanModeOn = 0;
    CruiseModeOn = 0;
    Rpm1AtMagCheck = 0;
    Rpm2AtMagCheck = 0;
    FlightInProgress = 0;
    FlightSeconds = 0;
}

void ResetLinksAndAlarms() {
    SensorLinkOk = 0;
    EcuLinkOk = 0;
    RotaxDataOk = 0;
    GpsFixValid = 0;
    SdCardPresent = 0;
    SdCardMounted = 0;
    SensorLinkWatchdog = 0;
    EcuLinkWatchdog = 0;
    {
        // The GPS presence flag and watchdog are cleared while GpsLinkLock is held, so no other
        // holder of that lock sees them half reset. The scope releases the lock before the alarm
        // values are cleared.
        const std::lock_guard<std::mutex> lock(GpsLinkLock);
        GpsDataPresent = 0;
        GpsWatchdog = 0;
    }
    AlarmActive = 0;
    AlarmAcknowledged = 0;
    AlarmOutput = 0;
    AlarmHoldoff = 0;
}

void ResetRecords() {
    Zero(SettingsRecord);
    Zero(CalibrationData);
    Zero(CounterBlock);
    Zero(MinMaxRecords);
    // These pointers point into SettingsRecord, aimed at the first entry of each analog array
    // rather than left null. Zeroing the record does not move it, so they stay valid.
    ActivePressureChannel = &SettingsRecord.AnalogPressure[0];
    ActiveTemperatureChannel = &SettingsRecord.AnalogTemperature[0];
    ActiveCurrentChannel = &SettingsRecord.AnalogCurrent[0];
    ActiveGenericChannel = &SettingsRecord.AnalogGeneric[0];
}

void ResetInputsAndLiveValues() {
    Zero(SensorUnitData);
    Zero(UlPowerData);
    Zero(RotaxLaneA);
    Zero(RotaxLaneB);
    OatRaw = 0;
    Rpm1 = Rpm1Percent = 0;
    Rpm2 = Rpm2Percent = 0;
    RpmConstant = 0;
    Volts = 0;
    VoltsFilter = 0;
    Oat = 0;
    OatCelsius = 0;
    ColdJunction = 0;
    Map = 0;
    MapMillibar = 0;
    MapAdc = 0;
    MapFilter = 0;
    FuelPressure = 0;
    Current = CurrentTenths = 0;
    Zero(AnalogAdc);
    Zero(AuxPressure);
    Zero(AuxTemperature);
    Zero(AuxTemperatureC);
    Zero(AuxCurrent);
    Zero(AuxCurrentTenths);
    Zero(AuxGeneric);
    EcuTemperature = 0;
    AirTemperature = 0;
    UlSerialVersion = 0;
    Zero(TempChannel);
    Zero(TempChannelC);
    Zero(TempTrend);
    Zero(TrendToggle);
    Zero(LeanPeak);
    Zero(LeanDelta);
    Zero(LeanOrder);
    LeanPeakCount = 0;
}

void ResetFuel() {
    FuelSystemCode = 0;
    FuelLevel1 = FuelLevel2 = 0;
    FuelLevelAdc1 = FuelLevelAdc2 = 0;
    FuelSenderFail1 = FuelSenderFail2 = 0;
    TankFilter1 = TankFilter2 = 0;
    FuelFlow1 = FuelFlow2 = 0;
    Zero(FlowPeriod);
    FuelUsedShown1 = FuelUsedShown2 = 0;
    Range = 0;
    Endurance = 0;
    FuelBookingDue = 0;
}

void ResetGps() {
    // The ready flags are atomics and are not trivially copyable, so Zero cannot take them. Each
    // is cleared with store instead, and NmeaSentencesWait below is cleared the same way.
    for (NmeaMailbox* mailbox : {&RmcSentence, &GgaSentence, &GsaSentence, &GsvSentence}) Zero(*mailbox);
    for (std::atomic<std::uint8_t>* ready : {&RmcReady, &GgaReady, &GsaReady, &GsvReady}) ready->store(0);
    Zero(NmeaWaiting);
    NmeaSentencesWait.store(0);
    Zero(GpsData);
    GpsPositionFixed = 0;
    GpsPositionKnown = 0;
    MagneticVariation = 0;
}

void ResetDrawingAndClocks() {
    FrameBuffer = nullptr;
    Zero(BackgroundBuffer);
    Zero(SineTable);
    Zero(CosineTable);
    TextStartX = 0;
    TextEndX = 0;
    Zero(GaugeParams);
    BarPointerY = 0;
    Zero(PcClock);
    Zero(LocalClock);
    ClockSeconds = 0;
    LocalSeconds = 0;
    DrawStringSpy = nullptr;
    DeviceHookSpy = nullptr;
}

void ResetRunLoop() {
    StopRequested = 1;
    MagvarCounter = 0;
    BlinkCounter = 0;
    SlowTickCounter = 0;
    FuelBookingPhase = 0;
}

class ProgramStartBeforeEachTest : public ::testing::EmptyTestEventListener {
    // googletest calls OnTestStart before it builds the test's fixture, so SetUp already sees the
    // start values.
    void OnTestStart(const ::testing::TestInfo&) override { ResetToProgramStart(); }
};

}  // namespace

// Runs every group of resets; a global added to the unit needs a line in one of them.
void ResetToProgramStart() {
    ResetScreensAndKeys();
    ResetMenus();
    ResetTimersAndModes();
    ResetLinksAndAlarms();
    ResetRecords();
    ResetInputsAndLiveValues();
    ResetFuel();
    ResetGps();
    ResetDrawingAndClocks();
    ResetRunLoop();
}

// The listener list takes ownership of the new listener. Each call appends another one, and each
// listener resets again before every test.
void StartEachTestFromTheProgramStart() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProgramStartBeforeEachTest);
}

}  // namespace testsupport
