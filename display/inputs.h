#pragma once
// What the unit sees of the outside world: the raw readings that the host writes (remote sensor unit,
// engine-control units, outside-air sender, RPM 2), and the live engineering values that channel
// processing computes from them every frame. All static, zero at program start, main thread only.
// The link and card flags and the alarm words live in unit_state.h.
#include <cstdint>

#include "display/settings.h"

// Readings are 12-bit analog counts (0..4095) unless said otherwise.
struct TSensorUnitData {
    std::uint16_t Rpm1Period;  // 1..30000; above 30000 means no RPM
    std::uint16_t Rpm2Period;  // only shown
    std::int16_t Thermocouple[12];  // °C of a K-type probe with its cold junction at ColdJunction
    std::uint16_t FlowPulses1;      // per measuring period
    std::uint16_t FlowPulses2;
    std::uint16_t InjectorDuty1;  // 0..1000
    std::uint16_t InjectorDuty2;
    std::uint16_t AnalogRaw1;
    std::uint16_t AnalogRaw2;
    std::uint16_t CoolantRaw;  // analog input 3 as temperature with a ROTAX 91XiS
    std::uint16_t FuelLevelRaw1;
    std::uint16_t FuelLevelRaw2;
    std::uint16_t VoltsRaw;
    std::uint16_t ColdJunctionRaw;
    std::uint16_t AnalogRaw3;
    std::uint16_t AnalogRaw4;
    std::uint16_t MapRaw;
    std::uint16_t FuelPressureRaw;
    std::uint16_t CurrentRaw;
    // Rotax data relayed by the sensor unit.
    std::uint8_t RotaxLaneFlags;  // bit 0 lane A present, bit 1 lane B present
    std::uint32_t RotaxEngineStatus;
    double RotaxEngineHours;
    double RotaxEcuHours;
    std::uint32_t RotaxSensorStatusA;  // fault word 0
    std::uint32_t RotaxSensorStatusB;  // fault word 1
    std::uint32_t RotaxDeviceStatusA;  // fault word 2
    std::uint32_t RotaxDeviceStatusB;  // fault word 3
    std::uint8_t RotaxThrottle;        // percent
    std::uint32_t RotaxAmbientPressure;  // hPa
};

// What a directly connected Rotax ECU delivers per lane.
struct RotaxLaneData {
    std::int16_t LaneMap;                 // mb
    std::int16_t LaneOilPressure;         // value / 100 is the channel's value
    std::int16_t LaneOilTemperature;      // °C
    std::int16_t LaneCoolantTemperature;  // °C
    std::int16_t LaneTemperatures[12];    // EGTs then CHTs, °C
    std::uint16_t LaneThrottle;           // percent
    std::uint16_t LaneAmbientPressure;    // hPa
    double LaneVolts;
    std::uint32_t LaneEngineStatus;
    double LaneEngineHours;
    double LaneEcuHours;
    std::uint32_t LaneFaultWords[4];
};

// What the UL POWER engine-control unit delivers.
struct TUlPowerData {
    std::uint8_t UlPowerStatus;  // bit 2 ignition 1 on, bit 3 ignition 2 on
    std::uint16_t UlRpm;
    std::uint16_t UlThrottle;        // percent
    std::uint16_t UlStaticPressure;  // mb
    std::int16_t UlAirTemp;          // 0.1 °C
    std::int16_t UlOilPressure;      // 0.1 bar
    std::int16_t UlOilTemp;          // 0.1 °C
    std::int16_t UlFuelPressure;     // 0.1 bar
    std::uint16_t UlFuelFlow;        // 0.1 litre per hour
    std::int16_t UlEcuTemp;          // 0.1 °C
    std::uint16_t UlBatteryVolts;    // not shown
};

extern TSensorUnitData SensorUnitData;
extern RotaxLaneData RotaxLaneA;
extern RotaxLaneData RotaxLaneB;
extern std::uint16_t OatRaw;  // outside-air (LM335-type) sender reading
extern std::int32_t Rpm2;     // written by the host: the unit has no RPM 2 processing
extern std::int32_t Rpm2Percent;
extern TUlPowerData UlPowerData;
extern std::uint8_t UlSerialVersion;

// ---- Live values: integers in the unit selected for each channel ----

extern std::int32_t Rpm1;         // rounded to the RPM 1 Increment, at most 100000
extern std::int32_t Rpm1Percent;  // of FullScaleRpm
extern std::int32_t RpmConstant;  // (60000 / RPM 1 PulsesPerRev) × 15586
extern std::uint16_t Volts;       // 0.1 V
extern std::int16_t OatCelsius;
extern std::int16_t Oat;
extern std::int16_t ColdJunction;  // board temperature, °C
extern std::int16_t MapMillibar;
extern std::int16_t Map;  // mb or 0.1 inch of mercury
extern std::uint16_t MapAdc;
extern std::uint16_t AnalogAdc[AnalogInputCount];  // reading of each analog input last used
extern std::int16_t AuxTemperature[AnalogInputCount];   // −99..999
extern std::int16_t AuxTemperatureC[AnalogInputCount];  // before conversion to °F
extern std::int16_t AuxPressure[AnalogInputCount];      // 0..999 in the channel's unit
extern std::int16_t AuxCurrent[AnalogInputCount];       // A
extern std::int16_t AuxCurrentTenths[AnalogInputCount];
extern std::int16_t AuxGeneric[AnalogInputCount];  // 0..999
extern std::int16_t FuelPressure;                  // 0..999 in its unit
extern std::int16_t Current;                       // A
extern std::int16_t CurrentTenths;
extern std::int16_t AirTemperature;  // UL POWER, whole degrees of EcuTempUnit
extern std::int16_t EcuTemperature;
extern std::int16_t TempChannel[TemperatureChannelCount];   // EGTs then CHTs in the display unit
extern std::int16_t TempChannelC[TemperatureChannelCount];  // the same in °C
extern std::int16_t TempTrend[TemperatureChannelCount][255];  // 250 entries used, signed: EGTs and CHTs go below 0
extern std::int16_t LeanPeak[TemperatureChannelCount];
extern std::int16_t LeanDelta[TemperatureChannelCount];
extern std::int16_t LeanOrder[TemperatureChannelCount];
extern std::uint8_t LeanPeakCount;
extern std::uint16_t FuelLevelAdc1;  // before the tank filter
extern std::uint16_t FuelLevelAdc2;
extern std::uint8_t FuelSenderFail1;  // raw reading above 4000
extern std::uint8_t FuelSenderFail2;
extern std::int16_t FuelLevel1;
extern std::int16_t FuelLevel2;
extern std::uint16_t FuelFlow1;  // 0.1 litre or US gallon per hour
extern std::uint16_t FuelFlow2;
extern std::uint16_t Range;      // in the distance unit of FuelUnit; 65535 = no value
extern std::uint16_t Endurance;  // minutes; 65535 = no value
extern std::uint32_t FuelUsedShown1;
extern std::uint32_t FuelUsedShown2;
extern std::uint8_t FuelSystemCode;  // 0..14
