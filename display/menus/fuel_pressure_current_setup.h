#pragma once
// FUEL PRESSURE SETUP (opened from FUEL SETUP) and CURRENT SETUP (EMS SETUP tile 11): the dedicated
// fuel-pressure and current inputs, listed with the pressure rows and the current rows of the analog
// inputs. And the two screens that take the zero point of a current sensor, on an analog input
// (opened from its setup list) or on the dedicated input (from CURRENT SETUP): the reading at the
// YES push, times 16, becomes the sensor's zero in CalibrationData.

void FuelPressureSetupScreen();
void CurrentSetupScreen();
void ZeroAnalogCurrentScreen();
void ZeroCurrentScreen();
