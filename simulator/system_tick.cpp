#include "simulator/system_tick.h"

#include <mutex>

#include "display/fuel.h"
#include "display/nmea.h"
#include "display/records.h"
#include "display/settings.h"
#include "display/unit_state.h"
#include "simulator/run_loop.h"

std::uint8_t BlinkCounter = 0;
std::uint8_t SlowTickCounter = 0;
std::uint8_t FuelBookingPhase = 0;

namespace {

void CountDown(std::uint8_t& countdown) {
    if (countdown > 0) --countdown;
}

// A watchdog above 0 counts down; at 0 its link is reported lost.
template <typename OnExpired>
void RunWatchdog(std::uint8_t& watchdog, OnExpired expire) {
    if (watchdog > 0)
        --watchdog;
    else
        expire();
}

// Steps the auto-scan of the EGT and CHT channels shown on the main page. The CHT channels follow
// the EGT channels in the temperature list, so the CHT index runs from the EGT count upwards.
void AutoScan() {
    const int egtCount = EgtChannelCount();
    const int chtCount = ChtChannelCount();
    if (SettingsRecord.EgtSettings.Mode == ProbeScanning) {
        ++EgtScanTicks;
        if (EgtScanTicks >= ScanDwellTicks(SettingsRecord.EgtSettings.ScanDwellIndex)) {
            EgtScanIndex = EgtScanIndex < egtCount - 1 ? static_cast<std::uint8_t>(EgtScanIndex + 1) : 0;
            EgtScanTicks = 0;
        }
    }
    if (SettingsRecord.ChtSettings.Mode == ProbeScanning) {
        ++ChtScanTicks;
        if (ChtScanTicks >= ScanDwellTicks(SettingsRecord.ChtSettings.ScanDwellIndex)) {
            if (ChtScanIndex < egtCount) ChtScanIndex = static_cast<std::uint8_t>(egtCount);
            ChtScanIndex = ChtScanIndex < egtCount + chtCount - 1 ? static_cast<std::uint8_t>(ChtScanIndex + 1)
                                                                  : static_cast<std::uint8_t>(egtCount);
            ChtScanTicks = 0;
        }
    }
}

void SlowTick() {
    CountDownAlarmHoldoff();
    CountDown(MagCheckSeconds);
    CountDown(PopupMenuSeconds);

    RunWatchdog(SensorLinkWatchdog, [] { SensorLinkOk = 0; });
    {
        // The serial receiver reloads this watchdog on its own thread.
        const std::lock_guard<std::mutex> lock(GpsLinkLock);
        RunWatchdog(GpsWatchdog, [] {
            ClearGpsFix();
            GpsDataPresent = 0;
        });
    }
    RunWatchdog(EcuLinkWatchdog, [] { EcuLinkOk = 0; });

    TopBarCycle = TopBarCycle < 8 ? static_cast<std::uint8_t>(TopBarCycle + 1) : 0;

    if (TimerRunning == 1) {
        if (TimerCountsUp == 1)
            ++TimerValue;
        else if (TimerValue > 0)
            --TimerValue;
    }

    if (RunTimePage == 0) AutoScan();

    // The fuel computer books the fuel of 4 s at a time: every second slow tick.
    FuelBookingPhase = FuelBookingPhase == 0 ? 1 : 0;
    if (FuelBookingPhase == 0) FuelBookingDue = 1;
}

}  // namespace

void SystemTick() {
    const std::uint8_t blink = BlinkCounter;
    BlinkCounter = static_cast<std::uint8_t>(blink + 1);
    if (blink > 9) {
        BlinkCounter = 0;
        BlinkPhase = BlinkPhase == 0 ? 1 : 0;
    }

    // The magnetic variation is refreshed once this passes 600 (a minute) while a fix is valid;
    // it rests there until the run loop takes it.
    if (MagvarCounter <= 600) ++MagvarCounter;

    const std::uint8_t slow = SlowTickCounter;
    SlowTickCounter = static_cast<std::uint8_t>(slow + 1);
    if (slow < 19) return;
    SlowTickCounter = 0;
    SlowTick();
}
