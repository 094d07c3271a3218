#pragma once
// The globals that several of the unit's concerns share: the screen pointers and the pending key,
// the display phases and countdowns that the system tick advances, the link and card flags and the
// alarm words. Everything here is touched on the main thread only, except the GPS presence flag and
// watchdog, which the serial receiver reloads under GpsLinkLock.
#include <cstdint>
#include <mutex>

// A screen draws one whole frame into FrameBuffer and then acts on the pending key.
using ScreenHandler = void (*)();

extern ScreenHandler CurrentScreen;     // called once per frame by the run loop
extern ScreenHandler ReturnScreen;      // where a message or sub-screen goes back to
extern ScreenHandler PopupMenuHandler;  // drawn over the run-time page while PopupMenuSeconds > 0

// Pending key: 0 none, 1..5 soft keys left to right, 6 knob pressed, 7 knob "+", 8 knob "-".
extern std::uint8_t KeyEvent;
enum : std::uint8_t {
    KeyNone = 0,
    KeySoft1 = 1,
    KeySoft2 = 2,
    KeySoft3 = 3,
    KeySoft4 = 4,
    KeySoft5 = 5,
    KeyKnobPress = 6,
    KeyKnobPlus = 7,
    KeyKnobMinus = 8,
};

extern std::uint8_t BlinkPhase;        // 0 or 1, flipped every 11 tick events
extern std::uint8_t RunTimePage;       // 0 main, 1 ECU status, 2 ECU faults, 3 GPS, 4 info
extern std::uint8_t PopupMenuSeconds;  // slow ticks left before the popup closes by itself
extern std::uint8_t MagCheckSeconds;   // slow ticks left of a running magneto check
extern std::uint8_t TopBarCycle;       // rotating top-bar item, 0..8

// EGT/CHT auto-scan, advanced by the slow tick on the main page.
extern std::uint8_t EgtScanIndex;
extern std::uint8_t ChtScanIndex;
extern std::uint8_t EgtScanTicks;
extern std::uint8_t ChtScanTicks;

// User timer, counted in slow ticks.
extern std::uint32_t TimerValue;
extern std::uint32_t TimerPreset;
extern std::uint8_t TimerRunning;
extern std::uint8_t TimerCountsUp;

// EGT lean find and cruise comparison, switched by their popups; never both 1.
extern std::uint8_t LeanModeOn;
extern std::uint8_t CruiseModeOn;

// Link and card flags (1 = true) and the watchdogs that clear them.
extern std::uint8_t SensorLinkOk;
extern std::uint8_t EcuLinkOk;
extern std::uint8_t RotaxDataOk;
extern std::uint8_t GpsDataPresent;
extern std::uint8_t GpsFixValid;
extern std::uint8_t SdCardPresent;
extern std::uint8_t SdCardMounted;
extern std::uint8_t SensorLinkWatchdog;
extern std::uint8_t EcuLinkWatchdog;
extern std::uint8_t GpsWatchdog;

// Guards GpsDataPresent and GpsWatchdog between the serial receiver's reload and the tick's
// count-down, so a sentence that arrives during the test never has its flag cleared by it.
extern std::mutex GpsLinkLock;

// Alarm words: one bit per alarm source (bits 0..19).
extern std::uint32_t AlarmActive;
extern std::uint32_t AlarmAcknowledged;
extern std::uint8_t AlarmOutput;   // 1 while an active alarm is unacknowledged
extern std::uint8_t AlarmHoldoff;  // slow ticks after On during which alarms and min/max rest

constexpr std::uint32_t AlarmSourceMask = 0x000FFFFFu;  // bits 0..19

// Alarm sources by bit.
enum : std::uint8_t {
    AlarmBitRpm1 = 0,
    AlarmBitRpm2 = 1,  // no source in this system
    AlarmBitMap = 2,
    AlarmBitOat = 3,
    AlarmBitVolts = 4,
    AlarmBitCurrent = 5,
    AlarmBitFuelLevel1 = 6,
    AlarmBitFuelLevel2 = 7,
    AlarmBitFuelPressure = 8,
    AlarmBitTemperature = 9,  // any EGT or CHT
    AlarmBitAnalogInput1 = 10,  // analog inputs 1..4 are bits 10..13
    AlarmBitUlAirTempSensor = 14,
    AlarmBitUlThrottleSensor = 15,
    AlarmBitUlMapSensor = 16,
    AlarmBitUlOilTempSensor = 17,
    AlarmBitUlSyncFault = 18,
    AlarmBitTurboSensor = 19,  // no source in this system
};

// AlarmOutput := 1 when an active, unacknowledged alarm exists among bits 0..19.
void UpdateAlarmOutput();

// The alarm protocol of every channel, applied only while AlarmHoldoff is 0: a value outside its
// enabled limits sets the channel's active bit and leaves its acknowledgement alone; a value inside
// clears both, so the next excursion is unacknowledged again.
void UpdateAlarmBit(std::uint8_t bit, bool outsideLimits);
// Clears the bit in AlarmActive and AlarmAcknowledged (a channel switched off or back inside).
void ClearAlarmBit(std::uint8_t bit);

// Limits compare strictly: a value equal to a limit raises nothing. A switch counts only when it is 1.
constexpr bool OutsideAlarmLimits(std::int32_t value, std::uint8_t lowAlarmOn, std::int32_t lowAlarm,
                                  std::uint8_t highAlarmOn, std::int32_t highAlarm) {
    return (lowAlarmOn == 1 && value < lowAlarm) || (highAlarmOn == 1 && value > highAlarm);
}
