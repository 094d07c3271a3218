#pragma once
// TANK 1 SETUP and TANK 2 SETUP (opened from FUEL SETUP): each tank's mode, size, low-level alarm
// and caution, range use, sender filter and litre resolution; TANK 1 CALIBRATE and TANK 2 CALIBRATE
// with the six sender readings at 0, 20, .. 100 % of the tank; the SLOPE ERROR message that refuses a
// table which does not run one way.
#include <cstdint>

#include "display/unit_state.h"

void Tank1SetupScreen();
void Tank2SetupScreen();
void Tank1CalibrateScreen();
void Tank2CalibrateScreen();

// How a push on a point row of the calibration screens takes its reading.
enum : std::uint8_t { CalibrationBySender = 0, CalibrationManual = 1 };
// Shared by both calibration screens; SENDER whenever a tank setup screen opens one.
extern std::uint8_t TankCalibrationMode;

// EXIT (exit 1) and BACK (exit 0) of the calibration screens: a table that runs one way is kept and
// the screen left; any other shows SLOPE ERROR, which returns to the calibration screen.
void CheckTank1Calibration(std::uint8_t exit);
void CheckTank2Calibration(std::uint8_t exit);

// "SLOPE ERROR"; any key returns to SlopeErrorReturnScreen.
void SlopeErrorScreen();
extern ScreenHandler SlopeErrorReturnScreen;

// The step hint of the tank setup screens on the amount rows (1, 3 and 4): whole steps for whole
// litres, else tenths.
void DrawFuelStepHint();
