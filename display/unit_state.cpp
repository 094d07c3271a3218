/*
 * Defines the shared globals with their start values and the operations on the alarm words:
 * UpdateAlarmBit and ClearAlarmBit change AlarmActive and AlarmAcknowledged, and UpdateAlarmOutput
 * derives AlarmOutput from those two words.
 */
#include "display/unit_state.h"

ScreenHandler CurrentScreen = nullptr;
ScreenHandler ReturnScreen = nullptr;
ScreenHandler PopupMenuHandler = nullptr;

std::uint8_t KeyEvent = 0;
std::uint8_t BlinkPhase = 0;
std::uint8_t RunTimePage = 0;
std::uint8_t PopupMenuSeconds = 0;
std::uint8_t MagCheckSeconds = 0;
std::uint8_t TopBarCycle = 0;

std::uint8_t EgtScanIndex = 0;
std::uint8_t ChtScanIndex = 0;
std::uint8_t EgtScanTicks = 0;
std::uint8_t ChtScanTicks = 0;

std::uint32_t TimerValue = 0;
std::uint32_t TimerPreset = 0;
std::uint8_t TimerRunning = 0;
std::uint8_t TimerCountsUp = 0;

std::uint8_t LeanModeOn = 0;
std::uint8_t CruiseModeOn = 0;

std::uint8_t SensorLinkOk = 0;
std::uint8_t EcuLinkOk = 0;
std::uint8_t RotaxDataOk = 0;
std::uint8_t GpsDataPresent = 0;
std::uint8_t GpsFixValid = 0;
std::uint8_t SdCardPresent = 0;
std::uint8_t SdCardMounted = 0;
std::uint8_t SensorLinkWatchdog = 0;
std::uint8_t EcuLinkWatchdog = 0;
std::uint8_t GpsWatchdog = 0;
std::mutex GpsLinkLock;

std::uint32_t AlarmActive = 0;
std::uint32_t AlarmAcknowledged = 0;
std::uint8_t AlarmOutput = 0;
std::uint8_t AlarmHoldoff = 0;

void UpdateAlarmOutput() {
    // Example: active 0x200 with acknowledged 0x200 gives 0; active 0x210 with bit 4 not yet
    // acknowledged gives 1. Bits above 19 are masked out.
    AlarmOutput = (AlarmActive & ~AlarmAcknowledged & AlarmSourceMask) != 0 ? 1 : 0;
}

namespace {

// Bits 32 and above do not exist; asking for one changes nothing.
std::uint32_t AlarmBitMask(std::uint8_t bit) { return bit < 32 ? std::uint32_t{1} << bit : 0; }

}  // namespace

// Only the active bit is set here, so an alarm acknowledged while its value stays outside remains
// quiet.
void UpdateAlarmBit(std::uint8_t bit, bool outsideLimits) {
    if (outsideLimits)
        AlarmActive |= AlarmBitMask(bit);
    else
        ClearAlarmBit(bit);
}

void ClearAlarmBit(std::uint8_t bit) {
    // Both words are cleared together, so the channel's next excursion starts unacknowledged.
    AlarmActive &= ~AlarmBitMask(bit);
    AlarmAcknowledged &= ~AlarmBitMask(bit);
}
