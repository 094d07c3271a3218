#pragma once
// The popups that the main page's quick menu opens over the run-time page: the user timer, lean and
// cruise modes, the fuel refill of calculated tanks, the fuel totals, the cruising speed and the
// backlight. Each is drawn through PopupMenuHandler and takes every key; "close" sets
// PopupMenuSeconds := 0. The timer state and the mode flags themselves live in unit_state.h.
#include <cstdint>

// The amount being entered for each tank: the three digits read as one number.
extern std::uint32_t RefillAmount1;
extern std::uint32_t RefillAmount2;

// Index by a mode flag: the caption names the change the key makes ("ON" while off).
extern const char OnOffTexts[2][4];

void TimerPopup();
void LeanModePopup();
void CruiseModePopup();
void FuelRefillTank1Popup();
void FuelRefillTank2Popup();
void FuelTotalsPopup();
void CruisingSpeedPopup();
void BacklightPopup();

// Openers: load the digits and install the popup.
void OpenTimerPopup();
void OpenFuelRefillTank1();
void OpenFuelRefillTank2();
void OpenCruisingSpeedPopup();

// EditDigits 0..2 in font 16 at y = 150: two digits, a point and one (tenths), or three digits.
void DrawDecimalDigits();
void DrawIntegerDigits();

// Starts a flight, or stops the one in progress.
void ToggleFlight();
