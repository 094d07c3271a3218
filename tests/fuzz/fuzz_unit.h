#pragma once
// What the fuzz targets that draw the unit's screens share: a frame buffer of their own, and the
// values of the main page's EGT/CHT panel and fuel panel taken from the input.
#include <cstdint>
#include <cstring>

#include "display/draw.h"
#include "display/inputs.h"
#include "display/nmea.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/unit_state.h"

// Points FrameBuffer at a buffer of the target's own; the trigonometry tables are filled once.
inline void UseFrameOfOwn() {
    static std::uint8_t frame[FrameBufferSize];
    static const bool tablesReady = (InitTrigTables(), true);
    (void)tablesReady;
    FrameBuffer = frame;
}

// The values the EGT/CHT panel and the fuel panel read besides the settings.
struct PanelInputs {
    std::int16_t temperatures[TemperatureChannelCount], maxima[TemperatureChannelCount];
    std::int16_t leanDelta[TemperatureChannelCount], leanOrder[TemperatureChannelCount];
    std::uint8_t tempView, leanMode, cruiseMode, egtScanIndex, chtScanIndex, gpsFixValid;
    std::uint8_t fuelSystemCode, fuelSenderFail1, fuelSenderFail2;
    std::uint16_t fuelFlow1, fuelFlow2, endurance, range;
    std::int16_t fuelLevel1, fuelLevel2;
};

inline void ApplyPanelInputs(const PanelInputs& in) {
    std::memcpy(TempChannel, in.temperatures, sizeof TempChannel);
    std::memcpy(MinMaxRecords.TempMax, in.maxima, sizeof MinMaxRecords.TempMax);
    std::memcpy(LeanDelta, in.leanDelta, sizeof LeanDelta);
    std::memcpy(LeanOrder, in.leanOrder, sizeof LeanOrder);
    TempView = in.tempView;
    LeanModeOn = in.leanMode;
    CruiseModeOn = in.cruiseMode;
    EgtScanIndex = in.egtScanIndex;
    ChtScanIndex = in.chtScanIndex;
    GpsFixValid = GpsPositionFixed = in.gpsFixValid;  // a fix with its position: the GPS speed line
    FuelSystemCode = in.fuelSystemCode;
    FuelSenderFail1 = in.fuelSenderFail1;
    FuelSenderFail2 = in.fuelSenderFail2;
    FuelFlow1 = in.fuelFlow1;
    FuelFlow2 = in.fuelFlow2;
    Endurance = in.endurance;
    Range = in.range;
    FuelLevel1 = in.fuelLevel1;
    FuelLevel2 = in.fuelLevel2;
}
