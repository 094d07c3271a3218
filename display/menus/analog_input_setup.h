#pragma once
// The setup list of one analog input (EMS SETUP tiles 6 to 9): the input of AnalogChannelIndex with
// the records of AnalogRecordPointers (analog_records.h).

void AnalogChannelSetupScreen();
