#pragma once
// RPM 1 SETUP and RPM 2 SETUP (EMS SETUP tiles 0 and 1).

void Rpm1SetupScreen();
void Rpm2SetupScreen();
