#include "simulator/run_loop.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iterator>

#include "display/card.h"
#include "display/channels.h"
#include "display/clock.h"
#include "display/derived_settings.h"
#include "display/draw.h"
#include "display/fuel.h"
#include "display/inputs.h"
#include "display/magnetic_model.h"
#include "display/menus/info_browser.h"
#include "display/menus/menu_framework.h"
#include "display/nmea.h"
#include "display/picture.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/senders.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/thermocouple.h"
#include "display/unit_state.h"
#include "simulator/nmea_hand_over.h"

std::uint8_t StopRequested = 1;
std::uint16_t MagvarCounter = 0;

// PcClock from the PC's time taken as UTC, LocalClock from it plus UtcOffsetMinutes. Both
// conversions count years from 1900; the records hold full years afterwards.
void UpdateClocks(std::time_t now) {
    std::tm utc{};
    gmtime_r(&now, &utc);
    PcClock = {static_cast<std::uint8_t>(utc.tm_sec),     static_cast<std::uint8_t>(utc.tm_min),
               static_cast<std::uint8_t>(utc.tm_hour),    static_cast<std::uint8_t>(utc.tm_mday),
               static_cast<std::uint8_t>(utc.tm_mon + 1), static_cast<std::uint16_t>(utc.tm_year)};
    ClockSeconds = DateToSeconds(PcClock);
    PcClock.Year = static_cast<std::uint16_t>(PcClock.Year + 1900);
    LocalSeconds = ClockSeconds + static_cast<std::uint32_t>(60 * SettingsRecord.TimerSettings.UtcOffsetMinutes);
    SecondsToDate(LocalSeconds, LocalClock);
    LocalClock.Year = static_cast<std::uint16_t>(LocalClock.Year + 1900);
}

void DrawStartScreen1() {
    ClearScreen();
    RestoreBackground();
    DrawString(0, 255, FieldText(SettingsRecord.MiscSettings.Registration).data(), 8, AlignLeft, ColourWhite);
    char text[32];
    std::snprintf(text, sizeof text, "s/n: %07u", static_cast<unsigned>(CalibrationData.SerialNumber));
    DrawString(479, 240, text, 8, AlignRight, ColourWhite);
    std::snprintf(text, sizeof text, "Version %0.2f", FirmwareVersion / 100.0);
    DrawString(479, 255, text, 8, AlignRight, ColourWhite);
}

void DrawStartScreen2() {
    DrawRedMessageBox(69, 411, "MAINTENANCE TIMER", "HAS EXPIRED");
}

void UnitRunLoop::Start() {
    StopRequested = 0;
    AlarmOutput = 1;
    SensorUnitData.VoltsRaw = host_.SliderPosition(HostSlider::Volts);
    OatRaw = host_.SliderPosition(HostSlider::Oat);

    // Every On starts from the factory settings, calibration and counters; the user timer and an
    // open popup are left as they were.
    StartupHook1();
    SetCalibrationDefaults();
    StartupHook2();
    LoadFactoryDefaults();
    CounterBlock = TCounterBlock{};
    StartupHook3();

    RunTimePage = 0;
    ResetMinMaxRecords();
    InitTrigTables();

    ResetGpsData();
    MagvarCounter = 600;
    EditStep = 1;
    SdCardPresent = 1;
    CurrentScreen = RunTimeScreen;

    ClearBackground();
    LoadBackgroundImage(0, 0, MakeCardPath("SDCARD\\SPLASH.RLP").text);
    BeginStartScreen(RunState::StartScreen1);
}

// Sentences wait for their mailbox only while frames decode them.
void UnitRunLoop::Enter(RunState state) {
    state_ = state;
    NmeaSentencesWait.store(state == RunState::Running ? 1 : 0, std::memory_order_release);
}

void UnitRunLoop::BeginStartScreen(RunState screen) {
    Enter(screen);
    KeyEvent = 0;
    startScreenFrames_ = 0;
}

// A start screen lasts StartScreenFrames presented frames or until a key, which it consumes. It
// does not look at StopRequested.
void UnitRunLoop::StepStartScreen() {
    if (state_ == RunState::StartScreen1)
        DrawStartScreen1();
    else
        DrawStartScreen2();
    ++startScreenFrames_;
    const bool ended = KeyEvent != 0 || startScreenFrames_ >= StartScreenFrames;
    if (KeyEvent == 0) host_.PresentFrame();
    if (!ended) return;
    if (state_ == RunState::StartScreen1)
        BeginStartScreen(RunState::StartScreen2);
    else
        FinishStartUp();
}

void UnitRunLoop::FinishStartUp() {
    AlarmHoldoff = 5;
    AlarmActive = 0;
    AlarmAcknowledged = 0;
    KeyEvent = 0;
    ClassifyFuelSystem();
    ComputeRpmConstant();
    ShowRememberedInfoFile();

    char label[8];
    const std::uint16_t rpmPosition = host_.SliderPosition(HostSlider::Rpm1);
    std::snprintf(label, sizeof label, "%u", static_cast<unsigned>(rpmPosition));
    host_.SetRpmLabel(label);
    SensorUnitData.Rpm1Period = rpmPosition;
    std::fill(std::begin(FlowPeriod), std::end(FlowPeriod), 10000u);
    host_.SyncDesignerFromSettings();
    Enter(RunState::Running);
}

void ProcessChannels() {
    const TSettingsRecord& s = SettingsRecord;
    const std::uint8_t ecu = s.EcuSettings.EcuType;

    ProcessVolts();
    ProcessOat();
    ProcessColdJunction();
    ProcessFuelLevel1();
    ProcessFuelLevel2();
    for (std::uint8_t n = 0; n < TemperatureChannelCount; ++n) ProcessEgtChannel(n);

    // An engine-control unit delivers RPM 1 (and with UL POWER the flow) itself.
    if (ecu == EcuNone) {
        ProcessRpm();
        RunFuelComputer();
    }

    // A UL POWER unit delivers the values of analog inputs 1 and 2.
    for (std::uint8_t n = ecu == EcuUlPower ? 2 : 0; n < AnalogInputCount; ++n) {
        switch (s.AnalogInputTypes[n]) {
            case InputPressure:
                ActivePressureChannel = &SettingsRecord.AnalogPressure[n];
                ProcessAnalogPressure(n);
                break;
            case InputTemperature:
                ActiveTemperatureChannel = &SettingsRecord.AnalogTemperature[n];
                ProcessAnalogTemperature(n);
                break;
            case InputCurrent:
                ActiveCurrentChannel = &SettingsRecord.AnalogCurrent[n];
                ProcessAnalogCurrent(n);
                break;
            case InputGeneric:
                ActiveGenericChannel = &SettingsRecord.AnalogGeneric[n];
                ProcessAnalogGeneric(n);
                break;
            default:  // OFF, or a type only a loaded file can hold
                ClearAlarmBit(static_cast<std::uint8_t>(AlarmBitAnalogInput1 + n));
                break;
        }
    }

    if (s.MapSettings.On != 0) ProcessMap();
    if (s.FuelPressureOn == 1 && ecu != EcuUlPower)
        ProcessFuelPressure();
    else
        ClearAlarmBit(AlarmBitFuelPressure);
    if (s.CurrentOn == 1)
        ProcessCurrent();
    else
        ClearAlarmBit(AlarmBitCurrent);
}

// One frame, in this order: alarm output and lamp; the inputs from the window's controls; channel
// processing; the current screen, which draws the whole frame and consumes the pending key; the
// clocks; the GPS mailboxes (RMC, GGA, GSA, GSV), each refilled with the next sentence waiting for
// it; the magnetic variation refresh; presentation.
void UnitRunLoop::RunFrame() {
    UpdateAlarmOutput();
    host_.SetAlarmLamp(AlarmOutput == 1);

    ReadControls();
    ProcessChannels();

    if (CurrentScreen != nullptr) CurrentScreen();

    UpdateClocks(host_.CurrentTime());
    DecodeNmeaMailboxes();
    RefillNmeaMailboxes();
    // The tick advances the counter; the model is evaluated about once a minute while a fix holds,
    // and only at a position decoded since the fix began (not at 0, 0 before the first RMC).
    if (GpsFixHasPosition() && MagvarCounter > 600) {
        MagvarCounter = 0;
        UpdateMagneticVariation();
    }

    host_.PresentFrame();
}

// The check boxes and selector sliders that stand for the unit's status inputs, taken once per frame.
void UnitRunLoop::ReadControls() {
    const RotaxStatusWords rotax = BuildRotaxStatusWords(host_.RotaxSwitches());
    SensorUnitData.RotaxSensorStatusA = rotax.sensorStatusA;
    SensorUnitData.RotaxSensorStatusB = rotax.sensorStatusB;
    SensorUnitData.RotaxDeviceStatusA = rotax.deviceStatusA;
    SensorUnitData.RotaxDeviceStatusB = rotax.deviceStatusB;
    SensorUnitData.RotaxEngineStatus = rotax.engineStatus;
    RotaxDataOk = host_.IsChecked(HostCheckBox::RotaxZeda) ? 1 : 0;

    if (SettingsRecord.EcuSettings.EcuType == EcuUlPower) ReadUlPowerControls();

    SensorLinkOk = host_.IsChecked(HostCheckBox::ZedaOnOff) ? 1 : 0;
    const std::uint8_t card = host_.IsChecked(HostCheckBox::SdCardMounted) ? 1 : 0;
    SdCardPresent = card;
    SdCardMounted = card;
}

// The UL POWER tab's boxes. An unticked "ECU Comms" leaves the link alone: the watchdog of the
// system tick then runs out and reports the link lost.
void UnitRunLoop::ReadUlPowerControls() {
    if (host_.IsChecked(HostCheckBox::EcuComms)) {
        EcuLinkOk = 1;
        EcuLinkWatchdog = 3;
    }
    const bool ignition1 = host_.IsChecked(HostCheckBox::Ignition1);
    const bool ignition2 = host_.IsChecked(HostCheckBox::Ignition2);
    UlPowerData.UlPowerStatus = ignition1 && ignition2 ? 12 : ignition1 ? 4 : ignition2 ? 8 : 0;

    struct SensorFault {
        HostCheckBox box;
        std::uint8_t bit;
    };
    constexpr SensorFault faults[] = {
        {HostCheckBox::AirTempSensor, AlarmBitUlAirTempSensor},
        {HostCheckBox::ThrottlePosSensor, AlarmBitUlThrottleSensor},
        {HostCheckBox::MapSensor, AlarmBitUlMapSensor},
        {HostCheckBox::OilTempSensor, AlarmBitUlOilTempSensor},
        {HostCheckBox::PosSyncSensorFault, AlarmBitUlSyncFault},
    };
    for (const SensorFault& fault : faults) {
        if (host_.IsChecked(fault.box))
            AlarmActive |= std::uint32_t{1} << fault.bit;
        else
            ClearAlarmBit(fault.bit);
    }
}

bool UnitRunLoop::Step() {
    switch (state_) {
        case RunState::Off:
            return false;
        case RunState::StartScreen1:
        case RunState::StartScreen2:
            StepStartScreen();
            return true;
        case RunState::Running:
            if (StopRequested != 0) {
                Enter(RunState::Off);
                return false;
            }
            RunFrame();
            return true;
    }
    return false;
}
