#pragma once
// EGT SETUP and CHT SETUP (EMS SETUP tiles 2 and 3).

void EgtSetupScreen();
void ChtSetupScreen();
