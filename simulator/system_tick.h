#pragma once
// The unit's time base, run by the window's 100 ms timer whether or not the unit runs: every event
// advances the blink phase; every 20th event is the slow tick (2 s), which counts down the unit's
// countdowns and watchdogs, steps the rotating top-bar item and the user timer and moves the
// EGT/CHT auto-scan. Every count the unit's screens call seconds counts slow ticks.
#include <cstdint>

extern std::uint8_t BlinkCounter;     // events since the last BlinkPhase change (0..10)
extern std::uint8_t SlowTickCounter;  // events since the last slow tick (0..19)
extern std::uint8_t FuelBookingPhase;  // slow ticks since the last fuel booking (0..1)

void SystemTick();
