#pragma once
// The unit's one settings record. Every value a setup screen edits lives here; channel processing and
// the run-time screens read it every frame. Its byte image is also the body of the settings file, so
// the layout below is a file format: every offset, pad byte and reserved field is part of it.
//
// The blocks start at offsets that ordinary struct alignment cannot produce (a block at 15 with a
// 32-bit field at 16), so every type of the image is packed and each offset is asserted. Records such
// as SensorTable or TankSettings can be passed by reference; scalar fields are read and written by
// value (a packed scalar cannot bind to a plain reference). Pad and reserved members are named after
// their offset: in the record itself and its single-use blocks the offset in the record, in the
// shared record types the offset in the type.
//
// A loaded file is checked only by its code, so any field may hold any bit pattern. Read option
// indices through OptionText, texts through FieldText, and counts and divisors through the helpers at
// the end of this file.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "display/senders.h"

static_assert(std::endian::native == std::endian::little, "the settings image is little-endian");

constexpr std::uint16_t FirmwareVersion = 219;  // shown as 2.19
constexpr std::size_t SettingsRecordSize = 2216;
constexpr std::uint8_t AnalogInputCount = 4;
constexpr std::uint8_t TemperatureChannelCount = 12;  // EGT channels first, then CHT

#pragma pack(push, 1)

// 32 bytes, one per tank.
struct TankSettings {
    std::int16_t Size;  // capacity in the resolution of the fuel unit
    std::uint8_t LowAlarmOn;
    std::uint8_t Pad3;
    std::int16_t LowAlarm;
    std::int16_t LowCaution;
    std::int16_t Calibration[6];  // sender readings at 0, 20, 40, 60, 80, 100 % of Size
    std::uint8_t Filter;          // TankFilterTexts
    std::uint8_t Pad21;
    std::uint16_t Reserved22;
    std::uint16_t Reserved24;
    std::uint8_t Reserved26;
    std::uint8_t Pad27;
    std::uint16_t Reserved28;
    std::uint16_t Reserved30;
};

// 128 bytes.
struct PressureChannelSettings {
    std::uint8_t SenderType;   // SenderTypeTexts
    std::uint8_t TableSource;  // by SenderType: ResistiveTableSourceTexts, VoltageTableSourceTexts, ...
    std::uint8_t Unit;         // PressureUnitTexts: 0.1 bar, psi, 0.1 psi
    std::uint8_t Pad3;
    std::int16_t LowEndValue;   // pressure at 0.5 V or 4 mA
    std::int16_t HighEndValue;  // pressure at 4.5 V or 20 mA
    char Label[6];
    std::int16_t DisplayMax;
    std::int16_t DisplayMin;
    std::int16_t LowAlarm;
    std::uint8_t LowAlarmOn;
    std::uint8_t Pad21;
    std::int16_t HighAlarm;
    std::int16_t LowCaution;
    std::int16_t HighCaution;
    std::uint8_t HighAlarmOn;
    std::uint8_t VoltageModel;    // VoltageModelTexts
    std::uint8_t ResistiveRange;  // ResistiveRangeTexts
    std::uint8_t Pad31;
    SensorTable Table;  // user calibration
    std::uint16_t X;
    std::uint16_t Y;
    std::uint8_t Style;  // BarStyleTexts; FuelPressureStyleTexts for the fuel-pressure input
    std::uint8_t Pad123;
    std::uint16_t Width;
    std::uint16_t Height;
};

// 120 bytes.
struct TemperatureChannelSettings {
    char Label[6];
    std::int16_t DisplayMax;  // in TemperatureUnit
    std::int16_t DisplayMin;
    std::int16_t LowAlarm;
    std::uint8_t LowAlarmOn;
    std::uint8_t Pad13;
    std::int16_t HighAlarm;
    std::int16_t LowCaution;
    std::int16_t HighCaution;
    std::uint8_t HighAlarmOn;
    std::uint8_t SensorType;  // TemperatureSensorTexts
    std::int8_t Offset;       // added to an LM335 reading
    std::uint8_t Pad23;
    SensorTable Table;  // user calibration
    std::uint16_t X;
    std::uint16_t Y;
    std::uint8_t Style;  // BarStyleTexts
    std::uint8_t Pad115;
    std::uint16_t Width;
    std::uint16_t Height;
};

// 28 bytes.
struct CurrentChannelSettings {
    std::int16_t DisplayMax;  // amperes
    std::int16_t DisplayMin;
    std::int16_t LowAlarm;
    std::uint8_t LowAlarmOn;
    std::uint8_t Pad7;
    std::int16_t HighAlarm;
    std::int16_t LowCaution;
    std::int16_t HighCaution;
    std::uint8_t HighAlarmOn;
    std::uint8_t Pad15;
    std::uint16_t Gain;
    std::uint16_t X;
    std::uint16_t Y;
    std::uint8_t Style;  // BarStyleTexts
    std::uint8_t Pad23;
    std::uint16_t Width;
    std::uint16_t Height;
};

// 122 bytes.
struct GenericChannelSettings {
    char Label[5];
    char UnitText[4];
    std::uint8_t Decimals;    // DecimalsTexts
    std::int16_t DisplayMax;  // in the channel's unit as the decimals show it
    std::int16_t DisplayMin;
    std::int16_t LowAlarm;
    std::uint8_t LowAlarmOn;
    std::uint8_t Pad17;
    std::int16_t HighAlarm;
    std::int16_t LowCaution;
    std::int16_t HighCaution;
    std::uint8_t HighAlarmOn;
    std::uint8_t Pad25;
    SensorTable Table;  // from reading to value
    std::uint16_t X;
    std::uint16_t Y;
    std::uint8_t Style;  // BarStyleTexts
    std::uint8_t Pad117;
    std::uint16_t Width;
    std::uint16_t Height;
};

// Offsets 2..14.
struct TFlightLogSettings {
    std::uint8_t FlightDetect;  // FlightDetectTexts
    std::uint8_t Pad3;
    std::uint32_t MinRpm1;
    std::uint32_t MinRpm2;
    std::uint16_t MinGroundSpeed;  // in SpeedUnit
    std::uint8_t PilotNumber;
};

// Offsets 15..85.
struct TRpm1Settings {
    std::uint8_t Mode;          // RpmModeTexts
    std::int32_t FullScaleRpm;  // RPM shown as 100 %
    std::int32_t DisplayMax;
    std::int32_t DisplayMin;
    std::int32_t LowAlarm;
    std::uint8_t LowAlarmOn;
    std::uint8_t Pad33[3];
    std::int32_t HighAlarm;
    std::uint8_t HighAlarmOn;
    std::uint8_t Pad41[3];
    std::int32_t LowCaution;
    std::int32_t HighCaution;
    std::int32_t AvoidHigh;
    std::int32_t AvoidLow;
    std::uint8_t AvoidOn;
    std::uint8_t Pad61[3];
    std::int32_t PulsesPerRev;  // × 100
    std::uint8_t Increment;     // RpmIncrementTexts
    char Label[7];
    std::uint16_t X;
    std::uint16_t Y;
    std::uint8_t Reserved80;
    std::uint8_t Pad81;
    std::uint16_t ArcWidth;
    std::uint16_t Reserved84;
};

// Offsets 86..149.
struct TRpm2Settings {
    std::uint8_t Mode;  // RpmModeTexts
    std::uint8_t Pad87;
    std::int32_t FullScaleRpm;
    std::int32_t DisplayMax;
    std::int32_t DisplayMin;
    std::int32_t LowAlarm;
    std::uint8_t LowAlarmOn;
    std::uint8_t Pad105[3];
    std::int32_t HighAlarm;
    std::uint8_t HighAlarmOn;
    std::uint8_t Pad113[3];
    std::int32_t LowCaution;
    std::int32_t HighCaution;
    std::int32_t AvoidHigh;
    std::int32_t AvoidLow;
    std::uint8_t AvoidOn;
    std::uint8_t Pad133[3];
    std::int32_t PulsesPerRev;  // × 100, only edited
    std::uint8_t Increment;     // RpmIncrementTexts
    char Label[7];
    std::uint8_t Position;  // RpmPositionTexts: side of the RPM 1 dial
    std::uint8_t Style;     // RpmStyleTexts
};

// 22 bytes: EgtSettings at 150 and ChtSettings at 172.
struct TProbeSettings {
    std::uint8_t Count;       // channels in use; read through EgtChannelCount / ChtChannelCount
    std::uint8_t Mode;        // ProbeModeTexts
    std::int16_t DisplayMax;  // in TemperatureUnit
    std::int16_t DisplayMin;
    std::int16_t HighAlarm;
    std::int16_t Caution;
    std::uint8_t HighAlarmOn;
    std::uint8_t ProbeType;       // EgtProbeTypeTexts / ChtProbeTypeTexts
    std::uint8_t ScanDwellIndex;  // read through ScanDwellTicks
    std::uint8_t Pad13;
    std::uint16_t X;  // EGT: position of the EGT/CHT panel; CHT: stored only
    std::uint16_t Y;
    std::uint16_t Reserved18;
    std::uint16_t Reserved20;
};

// Offsets 195..287.
struct TFuelSettings {
    std::uint8_t FlowSender;       // FlowSenderTexts
    std::uint16_t CruisingSpeed;   // range speed without a GPS fix
    std::uint8_t FuelUnit;         // FuelUnitTexts; odd values are US gallons
    std::uint8_t Flow1On;
    std::uint16_t KFactor1;        // pulses per litre
    std::uint8_t Flow2On;
    std::uint8_t Pad203;
    std::uint16_t KFactor2;
    std::uint8_t FlowMode;          // FlowModeTexts
    std::uint8_t Tank1Mode;         // TankModeTexts
    std::uint8_t Tank2Mode;
    std::uint8_t InjectorPolarity;  // InjectorPolarityTexts
    TankSettings Tank1Settings;
    TankSettings Tank2Settings;
    std::uint8_t LitreResolution;  // LitreResolutionTexts
    std::uint8_t Tank1AddToRange;  // NoYesTexts
    std::uint8_t Tank2AddToRange;
    std::uint8_t Pad277;
    std::uint16_t FuelPanelX;
    std::uint16_t FuelPanelY;
    std::uint16_t Reserved282;
    std::uint16_t Reserved284;
    std::uint16_t Reserved286;
};

// Offsets 418..447.
struct TMapSettings {
    std::uint8_t On;
    std::uint8_t Pad419;
    std::int16_t DisplayMax;  // whole mb or tenths of an inch of mercury
    std::int16_t DisplayMin;
    std::int16_t LowAlarm;
    std::uint8_t LowAlarmOn;
    std::uint8_t Pad427;
    std::int16_t HighAlarm;
    std::int16_t LowCaution;
    std::int16_t HighCaution;
    std::uint8_t HighAlarmOn;
    std::uint8_t Filter;  // MapFilterTexts
    std::uint8_t Unit;    // MapUnitTexts
    std::uint8_t Pad437;
    std::uint16_t X;
    std::uint16_t Y;
    std::uint8_t Style;  // MapStyleTexts
    std::uint8_t Pad443;
    std::uint16_t ArcWidth;
    std::uint16_t Reserved446;
};

// Offsets 2044..2073.
struct TVoltsSettings {
    std::int16_t DisplayMax;  // 0.1 V
    std::int16_t DisplayMin;
    std::int16_t LowAlarm;
    std::int16_t HighAlarm;
    std::uint8_t LowAlarmOn;
    std::uint8_t HighAlarmOn;
    std::int16_t LowCaution;
    std::int16_t HighCaution;
    char Label[6];
    std::uint16_t X;
    std::uint16_t Y;
    std::uint8_t Style;  // BarStyleTexts
    std::uint8_t Pad2069;
    std::uint16_t Width;
    std::uint16_t Height;
};

// Offsets 2104..2127.
struct TOatSettings {
    std::uint8_t On;
    std::uint8_t Pad2105;
    std::int16_t DisplayMax;  // in the OAT unit
    std::int16_t DisplayMin;
    std::int16_t LowAlarm;
    std::int16_t HighAlarm;
    std::uint8_t LowAlarmOn;
    std::uint8_t HighAlarmOn;
    std::uint8_t Unit;  // DegreeUnitTexts
    std::uint8_t Pad2117;
    std::uint16_t X;
    std::uint16_t Y;
    std::uint8_t Style;  // OatStyleTexts
    std::uint8_t Pad2123;
    std::uint16_t Width;
    std::uint16_t Height;
};

// Offsets 2128..2131.
struct TEcuSettings {
    std::uint8_t EcuType;        // EcuTypeTexts
    std::uint8_t EcuTempUnit;    // DegreeUnitTexts
    std::uint8_t EcuConnection;  // EcuConnectionTexts
    std::uint8_t EcuLane;        // EcuLaneTexts
};

// Offsets 2132..2140.
struct TGpsSettings {
    std::uint8_t GpsOn;            // GpsOnTexts
    std::uint8_t PositionFormat;   // PositionFormatTexts
    std::uint8_t AltitudeUnit;     // AltitudeUnitTexts
    std::uint8_t SpeedUnit;        // SpeedUnitTexts / ShortSpeedUnitTexts
    std::uint8_t CourseReference;  // CourseReferenceTexts
    std::uint8_t VariationMode;    // VariationModeTexts
    std::int16_t ManualVariation;  // whole degrees, negative is west
    std::uint8_t GpsBaudIndex;     // GpsBaudTexts
};

// Offsets 2141..2152.
struct TTimerSettings {
    std::uint8_t TimerStartSource;  // TimerStartSourceTexts
    std::uint8_t Pad2142[2];
    std::uint32_t HobbsMinimumRpm;
    std::int16_t UtcOffsetMinutes;
    std::uint16_t HobbsCode;
    std::uint8_t HobbsHourFormat;  // HobbsHourFormatTexts
};

// Offsets 2153..2215.
struct TMiscSettings {
    std::uint8_t DataRecordingOn;
    char Registration[9];
    std::uint8_t Reserved2163;
    std::uint8_t Backlight;
    std::uint8_t InfoViewerLastMode;  // 0 none, 1 picture, 2 checklist
    char InfoLastPath[50];
};

struct TSettingsRecord {
    std::uint16_t Version;
    TFlightLogSettings FlightLogSettings;
    TRpm1Settings Rpm1Settings;
    TRpm2Settings Rpm2Settings;
    TProbeSettings EgtSettings;
    TProbeSettings ChtSettings;
    std::uint8_t TemperatureUnit;  // DegreeUnitTexts: EGT, CHT and analog temperatures
    TFuelSettings FuelSettings;
    std::uint8_t FuelPressureOn;
    std::uint8_t Pad289;
    PressureChannelSettings FuelPressureChannel;
    TMapSettings MapSettings;
    std::uint8_t AnalogInputTypes[AnalogInputCount];  // AnalogInputTypeTexts
    PressureChannelSettings AnalogPressure[AnalogInputCount];
    TemperatureChannelSettings AnalogTemperature[AnalogInputCount];
    CurrentChannelSettings AnalogCurrent[AnalogInputCount];
    GenericChannelSettings AnalogGeneric[AnalogInputCount];
    TVoltsSettings VoltsSettings;
    std::uint8_t CurrentOn;
    std::uint8_t Pad2075;
    CurrentChannelSettings CurrentChannel;
    TOatSettings OatSettings;
    TEcuSettings EcuSettings;
    TGpsSettings GpsSettings;
    TTimerSettings TimerSettings;
    TMiscSettings MiscSettings;
};

#pragma pack(pop)

// ---- The layout, field by field ----

#define VEXLOR_AT(type, member, offset) static_assert(offsetof(type, member) == (offset), #type "." #member)

static_assert(sizeof(TankSettings) == 32);
VEXLOR_AT(TankSettings, Size, 0);
VEXLOR_AT(TankSettings, LowAlarmOn, 2);
VEXLOR_AT(TankSettings, Pad3, 3);
VEXLOR_AT(TankSettings, LowAlarm, 4);
VEXLOR_AT(TankSettings, LowCaution, 6);
VEXLOR_AT(TankSettings, Calibration, 8);
VEXLOR_AT(TankSettings, Filter, 20);
VEXLOR_AT(TankSettings, Pad21, 21);
VEXLOR_AT(TankSettings, Reserved22, 22);
VEXLOR_AT(TankSettings, Reserved24, 24);
VEXLOR_AT(TankSettings, Reserved26, 26);
VEXLOR_AT(TankSettings, Pad27, 27);
VEXLOR_AT(TankSettings, Reserved28, 28);
VEXLOR_AT(TankSettings, Reserved30, 30);

static_assert(sizeof(PressureChannelSettings) == 128);
VEXLOR_AT(PressureChannelSettings, SenderType, 0);
VEXLOR_AT(PressureChannelSettings, TableSource, 1);
VEXLOR_AT(PressureChannelSettings, Unit, 2);
VEXLOR_AT(PressureChannelSettings, Pad3, 3);
VEXLOR_AT(PressureChannelSettings, LowEndValue, 4);
VEXLOR_AT(PressureChannelSettings, HighEndValue, 6);
VEXLOR_AT(PressureChannelSettings, Label, 8);
VEXLOR_AT(PressureChannelSettings, DisplayMax, 14);
VEXLOR_AT(PressureChannelSettings, DisplayMin, 16);
VEXLOR_AT(PressureChannelSettings, LowAlarm, 18);
VEXLOR_AT(PressureChannelSettings, LowAlarmOn, 20);
VEXLOR_AT(PressureChannelSettings, Pad21, 21);
VEXLOR_AT(PressureChannelSettings, HighAlarm, 22);
VEXLOR_AT(PressureChannelSettings, LowCaution, 24);
VEXLOR_AT(PressureChannelSettings, HighCaution, 26);
VEXLOR_AT(PressureChannelSettings, HighAlarmOn, 28);
VEXLOR_AT(PressureChannelSettings, VoltageModel, 29);
VEXLOR_AT(PressureChannelSettings, ResistiveRange, 30);
VEXLOR_AT(PressureChannelSettings, Pad31, 31);
VEXLOR_AT(PressureChannelSettings, Table, 32);
VEXLOR_AT(PressureChannelSettings, X, 118);
VEXLOR_AT(PressureChannelSettings, Y, 120);
VEXLOR_AT(PressureChannelSettings, Style, 122);
VEXLOR_AT(PressureChannelSettings, Pad123, 123);
VEXLOR_AT(PressureChannelSettings, Width, 124);
VEXLOR_AT(PressureChannelSettings, Height, 126);

static_assert(sizeof(TemperatureChannelSettings) == 120);
VEXLOR_AT(TemperatureChannelSettings, Label, 0);
VEXLOR_AT(TemperatureChannelSettings, DisplayMax, 6);
VEXLOR_AT(TemperatureChannelSettings, DisplayMin, 8);
VEXLOR_AT(TemperatureChannelSettings, LowAlarm, 10);
VEXLOR_AT(TemperatureChannelSettings, LowAlarmOn, 12);
VEXLOR_AT(TemperatureChannelSettings, Pad13, 13);
VEXLOR_AT(TemperatureChannelSettings, HighAlarm, 14);
VEXLOR_AT(TemperatureChannelSettings, LowCaution, 16);
VEXLOR_AT(TemperatureChannelSettings, HighCaution, 18);
VEXLOR_AT(TemperatureChannelSettings, HighAlarmOn, 20);
VEXLOR_AT(TemperatureChannelSettings, SensorType, 21);
VEXLOR_AT(TemperatureChannelSettings, Offset, 22);
VEXLOR_AT(TemperatureChannelSettings, Pad23, 23);
VEXLOR_AT(TemperatureChannelSettings, Table, 24);
VEXLOR_AT(TemperatureChannelSettings, X, 110);
VEXLOR_AT(TemperatureChannelSettings, Y, 112);
VEXLOR_AT(TemperatureChannelSettings, Style, 114);
VEXLOR_AT(TemperatureChannelSettings, Pad115, 115);
VEXLOR_AT(TemperatureChannelSettings, Width, 116);
VEXLOR_AT(TemperatureChannelSettings, Height, 118);

static_assert(sizeof(CurrentChannelSettings) == 28);
VEXLOR_AT(CurrentChannelSettings, DisplayMax, 0);
VEXLOR_AT(CurrentChannelSettings, DisplayMin, 2);
VEXLOR_AT(CurrentChannelSettings, LowAlarm, 4);
VEXLOR_AT(CurrentChannelSettings, LowAlarmOn, 6);
VEXLOR_AT(CurrentChannelSettings, Pad7, 7);
VEXLOR_AT(CurrentChannelSettings, HighAlarm, 8);
VEXLOR_AT(CurrentChannelSettings, LowCaution, 10);
VEXLOR_AT(CurrentChannelSettings, HighCaution, 12);
VEXLOR_AT(CurrentChannelSettings, HighAlarmOn, 14);
VEXLOR_AT(CurrentChannelSettings, Pad15, 15);
VEXLOR_AT(CurrentChannelSettings, Gain, 16);
VEXLOR_AT(CurrentChannelSettings, X, 18);
VEXLOR_AT(CurrentChannelSettings, Y, 20);
VEXLOR_AT(CurrentChannelSettings, Style, 22);
VEXLOR_AT(CurrentChannelSettings, Pad23, 23);
VEXLOR_AT(CurrentChannelSettings, Width, 24);
VEXLOR_AT(CurrentChannelSettings, Height, 26);

static_assert(sizeof(GenericChannelSettings) == 122);
VEXLOR_AT(GenericChannelSettings, Label, 0);
VEXLOR_AT(GenericChannelSettings, UnitText, 5);
VEXLOR_AT(GenericChannelSettings, Decimals, 9);
VEXLOR_AT(GenericChannelSettings, DisplayMax, 10);
VEXLOR_AT(GenericChannelSettings, DisplayMin, 12);
VEXLOR_AT(GenericChannelSettings, LowAlarm, 14);
VEXLOR_AT(GenericChannelSettings, LowAlarmOn, 16);
VEXLOR_AT(GenericChannelSettings, Pad17, 17);
VEXLOR_AT(GenericChannelSettings, HighAlarm, 18);
VEXLOR_AT(GenericChannelSettings, LowCaution, 20);
VEXLOR_AT(GenericChannelSettings, HighCaution, 22);
VEXLOR_AT(GenericChannelSettings, HighAlarmOn, 24);
VEXLOR_AT(GenericChannelSettings, Pad25, 25);
VEXLOR_AT(GenericChannelSettings, Table, 26);
VEXLOR_AT(GenericChannelSettings, X, 112);
VEXLOR_AT(GenericChannelSettings, Y, 114);
VEXLOR_AT(GenericChannelSettings, Style, 116);
VEXLOR_AT(GenericChannelSettings, Pad117, 117);
VEXLOR_AT(GenericChannelSettings, Width, 118);
VEXLOR_AT(GenericChannelSettings, Height, 120);

static_assert(sizeof(TSettingsRecord) == SettingsRecordSize);
VEXLOR_AT(TSettingsRecord, Version, 0);

static_assert(sizeof(TFlightLogSettings) == 13);
VEXLOR_AT(TSettingsRecord, FlightLogSettings, 2);
VEXLOR_AT(TSettingsRecord, FlightLogSettings.FlightDetect, 2);
VEXLOR_AT(TSettingsRecord, FlightLogSettings.Pad3, 3);
VEXLOR_AT(TSettingsRecord, FlightLogSettings.MinRpm1, 4);
VEXLOR_AT(TSettingsRecord, FlightLogSettings.MinRpm2, 8);
VEXLOR_AT(TSettingsRecord, FlightLogSettings.MinGroundSpeed, 12);
VEXLOR_AT(TSettingsRecord, FlightLogSettings.PilotNumber, 14);

static_assert(sizeof(TRpm1Settings) == 71);
VEXLOR_AT(TSettingsRecord, Rpm1Settings, 15);
VEXLOR_AT(TSettingsRecord, Rpm1Settings.Mode, 15);
VEXLOR_AT(TSettingsRecord, Rpm1Settings.FullScaleRpm, 16);
VEXLOR_AT(TSettingsRecord, Rpm1Settings.DisplayMax, 20);
VEXLOR_AT(TSettingsRecord, Rpm1Settings.DisplayMin, 24);
VEXLOR_AT(TSettingsRecord, Rpm1Settings.LowAlarm, 28);
VEXLOR_AT(TSettingsRecord, Rpm1Settings.LowAlarmOn, 32);
VEXLOR_AT(TSettingsRecord, Rpm1Settings.Pad33, 33);
VEXLOR_AT(TSettingsRecord, Rpm1Settings.HighAlarm, 36);
VEXLOR_AT(TSettingsRecord, Rpm1Settings.HighAlarmOn, 40);
VEXLOR_AT(TSettingsRecord, Rpm1Settings.Pad41, 41);
VEXLOR_AT(TSettingsRecord, Rpm1Settings.LowCaution, 44);
VEXLOR_AT(TSettingsRecord, Rpm1Settings.HighCaution, 48);
VEXLOR_AT(TSettingsRecord, Rpm1Settings.AvoidHigh, 52);
VEXLOR_AT(TSettingsRecord, Rpm1Settings.AvoidLow, 56);
VEXLOR_AT(TSettingsRecord, Rpm1Settings.AvoidOn, 60);
VEXLOR_AT(TSettingsRecord, Rpm1Settings.Pad61, 61);
VEXLOR_AT(TSettingsRecord, Rpm1Settings.PulsesPerRev, 64);
VEXLOR_AT(TSettingsRecord, Rpm1Settings.Increment, 68);
VEXLOR_AT(TSettingsRecord, Rpm1Settings.Label, 69);
VEXLOR_AT(TSettingsRecord, Rpm1Settings.X, 76);
VEXLOR_AT(TSettingsRecord, Rpm1Settings.Y, 78);
VEXLOR_AT(TSettingsRecord, Rpm1Settings.Reserved80, 80);
VEXLOR_AT(TSettingsRecord, Rpm1Settings.Pad81, 81);
VEXLOR_AT(TSettingsRecord, Rpm1Settings.ArcWidth, 82);
VEXLOR_AT(TSettingsRecord, Rpm1Settings.Reserved84, 84);

static_assert(sizeof(TRpm2Settings) == 64);
VEXLOR_AT(TSettingsRecord, Rpm2Settings, 86);
VEXLOR_AT(TSettingsRecord, Rpm2Settings.Mode, 86);
VEXLOR_AT(TSettingsRecord, Rpm2Settings.Pad87, 87);
VEXLOR_AT(TSettingsRecord, Rpm2Settings.FullScaleRpm, 88);
VEXLOR_AT(TSettingsRecord, Rpm2Settings.DisplayMax, 92);
VEXLOR_AT(TSettingsRecord, Rpm2Settings.DisplayMin, 96);
VEXLOR_AT(TSettingsRecord, Rpm2Settings.LowAlarm, 100);
VEXLOR_AT(TSettingsRecord, Rpm2Settings.LowAlarmOn, 104);
VEXLOR_AT(TSettingsRecord, Rpm2Settings.Pad105, 105);
VEXLOR_AT(TSettingsRecord, Rpm2Settings.HighAlarm, 108);
VEXLOR_AT(TSettingsRecord, Rpm2Settings.HighAlarmOn, 112);
VEXLOR_AT(TSettingsRecord, Rpm2Settings.Pad113, 113);
VEXLOR_AT(TSettingsRecord, Rpm2Settings.LowCaution, 116);
VEXLOR_AT(TSettingsRecord, Rpm2Settings.HighCaution, 120);
VEXLOR_AT(TSettingsRecord, Rpm2Settings.AvoidHigh, 124);
VEXLOR_AT(TSettingsRecord, Rpm2Settings.AvoidLow, 128);
VEXLOR_AT(TSettingsRecord, Rpm2Settings.AvoidOn, 132);
VEXLOR_AT(TSettingsRecord, Rpm2Settings.Pad133, 133);
VEXLOR_AT(TSettingsRecord, Rpm2Settings.PulsesPerRev, 136);
VEXLOR_AT(TSettingsRecord, Rpm2Settings.Increment, 140);
VEXLOR_AT(TSettingsRecord, Rpm2Settings.Label, 141);
VEXLOR_AT(TSettingsRecord, Rpm2Settings.Position, 148);
VEXLOR_AT(TSettingsRecord, Rpm2Settings.Style, 149);

static_assert(sizeof(TProbeSettings) == 22);
VEXLOR_AT(TProbeSettings, Count, 0);
VEXLOR_AT(TProbeSettings, Mode, 1);
VEXLOR_AT(TProbeSettings, DisplayMax, 2);
VEXLOR_AT(TProbeSettings, DisplayMin, 4);
VEXLOR_AT(TProbeSettings, HighAlarm, 6);
VEXLOR_AT(TProbeSettings, Caution, 8);
VEXLOR_AT(TProbeSettings, HighAlarmOn, 10);
VEXLOR_AT(TProbeSettings, ProbeType, 11);
VEXLOR_AT(TProbeSettings, ScanDwellIndex, 12);
VEXLOR_AT(TProbeSettings, Pad13, 13);
VEXLOR_AT(TProbeSettings, X, 14);
VEXLOR_AT(TProbeSettings, Y, 16);
VEXLOR_AT(TProbeSettings, Reserved18, 18);
VEXLOR_AT(TProbeSettings, Reserved20, 20);
VEXLOR_AT(TSettingsRecord, EgtSettings, 150);
VEXLOR_AT(TSettingsRecord, ChtSettings, 172);
VEXLOR_AT(TSettingsRecord, TemperatureUnit, 194);

static_assert(sizeof(TFuelSettings) == 93);
VEXLOR_AT(TSettingsRecord, FuelSettings, 195);
VEXLOR_AT(TSettingsRecord, FuelSettings.FlowSender, 195);
VEXLOR_AT(TSettingsRecord, FuelSettings.CruisingSpeed, 196);
VEXLOR_AT(TSettingsRecord, FuelSettings.FuelUnit, 198);
VEXLOR_AT(TSettingsRecord, FuelSettings.Flow1On, 199);
VEXLOR_AT(TSettingsRecord, FuelSettings.KFactor1, 200);
VEXLOR_AT(TSettingsRecord, FuelSettings.Flow2On, 202);
VEXLOR_AT(TSettingsRecord, FuelSettings.Pad203, 203);
VEXLOR_AT(TSettingsRecord, FuelSettings.KFactor2, 204);
VEXLOR_AT(TSettingsRecord, FuelSettings.FlowMode, 206);
VEXLOR_AT(TSettingsRecord, FuelSettings.Tank1Mode, 207);
VEXLOR_AT(TSettingsRecord, FuelSettings.Tank2Mode, 208);
VEXLOR_AT(TSettingsRecord, FuelSettings.InjectorPolarity, 209);
VEXLOR_AT(TSettingsRecord, FuelSettings.Tank1Settings, 210);
VEXLOR_AT(TSettingsRecord, FuelSettings.Tank2Settings, 242);
VEXLOR_AT(TSettingsRecord, FuelSettings.LitreResolution, 274);
VEXLOR_AT(TSettingsRecord, FuelSettings.Tank1AddToRange, 275);
VEXLOR_AT(TSettingsRecord, FuelSettings.Tank2AddToRange, 276);
VEXLOR_AT(TSettingsRecord, FuelSettings.Pad277, 277);
VEXLOR_AT(TSettingsRecord, FuelSettings.FuelPanelX, 278);
VEXLOR_AT(TSettingsRecord, FuelSettings.FuelPanelY, 280);
VEXLOR_AT(TSettingsRecord, FuelSettings.Reserved282, 282);
VEXLOR_AT(TSettingsRecord, FuelSettings.Reserved284, 284);
VEXLOR_AT(TSettingsRecord, FuelSettings.Reserved286, 286);

VEXLOR_AT(TSettingsRecord, FuelPressureOn, 288);
VEXLOR_AT(TSettingsRecord, Pad289, 289);
VEXLOR_AT(TSettingsRecord, FuelPressureChannel, 290);

static_assert(sizeof(TMapSettings) == 30);
VEXLOR_AT(TSettingsRecord, MapSettings, 418);
VEXLOR_AT(TSettingsRecord, MapSettings.On, 418);
VEXLOR_AT(TSettingsRecord, MapSettings.Pad419, 419);
VEXLOR_AT(TSettingsRecord, MapSettings.DisplayMax, 420);
VEXLOR_AT(TSettingsRecord, MapSettings.DisplayMin, 422);
VEXLOR_AT(TSettingsRecord, MapSettings.LowAlarm, 424);
VEXLOR_AT(TSettingsRecord, MapSettings.LowAlarmOn, 426);
VEXLOR_AT(TSettingsRecord, MapSettings.Pad427, 427);
VEXLOR_AT(TSettingsRecord, MapSettings.HighAlarm, 428);
VEXLOR_AT(TSettingsRecord, MapSettings.LowCaution, 430);
VEXLOR_AT(TSettingsRecord, MapSettings.HighCaution, 432);
VEXLOR_AT(TSettingsRecord, MapSettings.HighAlarmOn, 434);
VEXLOR_AT(TSettingsRecord, MapSettings.Filter, 435);
VEXLOR_AT(TSettingsRecord, MapSettings.Unit, 436);
VEXLOR_AT(TSettingsRecord, MapSettings.Pad437, 437);
VEXLOR_AT(TSettingsRecord, MapSettings.X, 438);
VEXLOR_AT(TSettingsRecord, MapSettings.Y, 440);
VEXLOR_AT(TSettingsRecord, MapSettings.Style, 442);
VEXLOR_AT(TSettingsRecord, MapSettings.Pad443, 443);
VEXLOR_AT(TSettingsRecord, MapSettings.ArcWidth, 444);
VEXLOR_AT(TSettingsRecord, MapSettings.Reserved446, 446);

VEXLOR_AT(TSettingsRecord, AnalogInputTypes, 448);
VEXLOR_AT(TSettingsRecord, AnalogPressure, 452);
VEXLOR_AT(TSettingsRecord, AnalogTemperature, 964);
VEXLOR_AT(TSettingsRecord, AnalogCurrent, 1444);
VEXLOR_AT(TSettingsRecord, AnalogGeneric, 1556);

static_assert(sizeof(TVoltsSettings) == 30);
VEXLOR_AT(TSettingsRecord, VoltsSettings, 2044);
VEXLOR_AT(TSettingsRecord, VoltsSettings.DisplayMax, 2044);
VEXLOR_AT(TSettingsRecord, VoltsSettings.DisplayMin, 2046);
VEXLOR_AT(TSettingsRecord, VoltsSettings.LowAlarm, 2048);
VEXLOR_AT(TSettingsRecord, VoltsSettings.HighAlarm, 2050);
VEXLOR_AT(TSettingsRecord, VoltsSettings.LowAlarmOn, 2052);
VEXLOR_AT(TSettingsRecord, VoltsSettings.HighAlarmOn, 2053);
VEXLOR_AT(TSettingsRecord, VoltsSettings.LowCaution, 2054);
VEXLOR_AT(TSettingsRecord, VoltsSettings.HighCaution, 2056);
VEXLOR_AT(TSettingsRecord, VoltsSettings.Label, 2058);
VEXLOR_AT(TSettingsRecord, VoltsSettings.X, 2064);
VEXLOR_AT(TSettingsRecord, VoltsSettings.Y, 2066);
VEXLOR_AT(TSettingsRecord, VoltsSettings.Style, 2068);
VEXLOR_AT(TSettingsRecord, VoltsSettings.Pad2069, 2069);
VEXLOR_AT(TSettingsRecord, VoltsSettings.Width, 2070);
VEXLOR_AT(TSettingsRecord, VoltsSettings.Height, 2072);

VEXLOR_AT(TSettingsRecord, CurrentOn, 2074);
VEXLOR_AT(TSettingsRecord, Pad2075, 2075);
VEXLOR_AT(TSettingsRecord, CurrentChannel, 2076);

static_assert(sizeof(TOatSettings) == 24);
VEXLOR_AT(TSettingsRecord, OatSettings, 2104);
VEXLOR_AT(TSettingsRecord, OatSettings.On, 2104);
VEXLOR_AT(TSettingsRecord, OatSettings.Pad2105, 2105);
VEXLOR_AT(TSettingsRecord, OatSettings.DisplayMax, 2106);
VEXLOR_AT(TSettingsRecord, OatSettings.DisplayMin, 2108);
VEXLOR_AT(TSettingsRecord, OatSettings.LowAlarm, 2110);
VEXLOR_AT(TSettingsRecord, OatSettings.HighAlarm, 2112);
VEXLOR_AT(TSettingsRecord, OatSettings.LowAlarmOn, 2114);
VEXLOR_AT(TSettingsRecord, OatSettings.HighAlarmOn, 2115);
VEXLOR_AT(TSettingsRecord, OatSettings.Unit, 2116);
VEXLOR_AT(TSettingsRecord, OatSettings.Pad2117, 2117);
VEXLOR_AT(TSettingsRecord, OatSettings.X, 2118);
VEXLOR_AT(TSettingsRecord, OatSettings.Y, 2120);
VEXLOR_AT(TSettingsRecord, OatSettings.Style, 2122);
VEXLOR_AT(TSettingsRecord, OatSettings.Pad2123, 2123);
VEXLOR_AT(TSettingsRecord, OatSettings.Width, 2124);
VEXLOR_AT(TSettingsRecord, OatSettings.Height, 2126);

static_assert(sizeof(TEcuSettings) == 4);
VEXLOR_AT(TSettingsRecord, EcuSettings, 2128);
VEXLOR_AT(TSettingsRecord, EcuSettings.EcuType, 2128);
VEXLOR_AT(TSettingsRecord, EcuSettings.EcuTempUnit, 2129);
VEXLOR_AT(TSettingsRecord, EcuSettings.EcuConnection, 2130);
VEXLOR_AT(TSettingsRecord, EcuSettings.EcuLane, 2131);

static_assert(sizeof(TGpsSettings) == 9);
VEXLOR_AT(TSettingsRecord, GpsSettings, 2132);
VEXLOR_AT(TSettingsRecord, GpsSettings.GpsOn, 2132);
VEXLOR_AT(TSettingsRecord, GpsSettings.PositionFormat, 2133);
VEXLOR_AT(TSettingsRecord, GpsSettings.AltitudeUnit, 2134);
VEXLOR_AT(TSettingsRecord, GpsSettings.SpeedUnit, 2135);
VEXLOR_AT(TSettingsRecord, GpsSettings.CourseReference, 2136);
VEXLOR_AT(TSettingsRecord, GpsSettings.VariationMode, 2137);
VEXLOR_AT(TSettingsRecord, GpsSettings.ManualVariation, 2138);
VEXLOR_AT(TSettingsRecord, GpsSettings.GpsBaudIndex, 2140);

static_assert(sizeof(TTimerSettings) == 12);
VEXLOR_AT(TSettingsRecord, TimerSettings, 2141);
VEXLOR_AT(TSettingsRecord, TimerSettings.TimerStartSource, 2141);
VEXLOR_AT(TSettingsRecord, TimerSettings.Pad2142, 2142);
VEXLOR_AT(TSettingsRecord, TimerSettings.HobbsMinimumRpm, 2144);
VEXLOR_AT(TSettingsRecord, TimerSettings.UtcOffsetMinutes, 2148);
VEXLOR_AT(TSettingsRecord, TimerSettings.HobbsCode, 2150);
VEXLOR_AT(TSettingsRecord, TimerSettings.HobbsHourFormat, 2152);

static_assert(sizeof(TMiscSettings) == 63);
VEXLOR_AT(TSettingsRecord, MiscSettings, 2153);
VEXLOR_AT(TSettingsRecord, MiscSettings.DataRecordingOn, 2153);
VEXLOR_AT(TSettingsRecord, MiscSettings.Registration, 2154);
VEXLOR_AT(TSettingsRecord, MiscSettings.Reserved2163, 2163);
VEXLOR_AT(TSettingsRecord, MiscSettings.Backlight, 2164);
VEXLOR_AT(TSettingsRecord, MiscSettings.InfoViewerLastMode, 2165);
VEXLOR_AT(TSettingsRecord, MiscSettings.InfoLastPath, 2166);

#undef VEXLOR_AT

// The live record: one static object, edited in place, read by every concern. Main thread only.
extern TSettingsRecord SettingsRecord;

// Replaces the whole record by the factory values. LoadFactoryDefaults (derived_settings.h) also
// brings the values derived from them up to date and asks the device to store the record.
void StoreFactoryDefaults();

// ---- Option texts ----
// Fixed-width, NUL-padded entries indexed by the field value. Read them through OptionText. They are
// defined out of line so that the address sanitizer guards their ends.

inline constexpr char OptionPlaceholder[] = "???";

// Entry `value` of the list, or OptionPlaceholder for a value beyond it (only a loaded file can hold
// one), so a screen shows that something is wrong instead of reading past the list.
template <std::size_t Count, std::size_t Width>
constexpr const char* OptionText(const char (&list)[Count][Width], std::uint8_t value) {
    return value < Count ? list[value] : OptionPlaceholder;
}

extern const char OffOnTexts[2][4];
extern const char NoYesTexts[2][4];
extern const char FlightDetectTexts[2][10];
extern const char RpmModeTexts[3][8];
extern const char RpmIncrementTexts[5][8];
extern const char RpmPositionTexts[2][6];
extern const char RpmStyleTexts[2][8];
extern const char ProbeModeTexts[2][9];
extern const char EgtProbeTypeTexts[3][7];
extern const char ChtProbeTypeTexts[4][14];
extern const char DegreeUnitTexts[2][3];
extern const char FlowSenderTexts[2][9];
extern const char FuelUnitTexts[6][9];
extern const char FlowModeTexts[3][13];
extern const char TankModeTexts[3][11];
extern const char InjectorPolarityTexts[2][5];
extern const char TankFilterTexts[4][7];
extern const char LitreResolutionTexts[2][5];
extern const char MapFilterTexts[3][5];
extern const char MapUnitTexts[2][4];
extern const char MapStyleTexts[2][5];
extern const char AnalogInputTypeTexts[5][12];
extern const char SenderTypeTexts[3][10];
extern const char ResistiveTableSourceTexts[2][5];
extern const char VoltageTableSourceTexts[3][9];
extern const char CurrentTableSourceTexts[2][7];
extern const char PressureUnitTexts[3][4];       // pages
extern const char PressureUnitSetupTexts[3][9];  // setup rows
extern const char VoltageModelTexts[12][9];
extern const char ResistiveRangeTexts[3][7];
extern const char BarStyleTexts[2][11];
extern const char FuelPressureStyleTexts[3][13];
extern const char OatStyleTexts[3][11];
extern const char TemperatureSensorTexts[6][10];
extern const char DecimalsTexts[3][5];
extern const char EcuTypeTexts[3][12];
extern const char EcuConnectionTexts[2][7];
extern const char EcuLaneTexts[2][7];
extern const char GpsOnTexts[2][9];
extern const char PositionFormatTexts[3][8];
extern const char AltitudeUnitTexts[2][3];
extern const char SpeedUnitTexts[3][6];
extern const char ShortSpeedUnitTexts[3][5];
// The speed unit that goes with each FuelUnit: the cruising speed's and the fuel computer's.
extern const char FuelSpeedUnitTexts[6][5];
extern const char CourseReferenceTexts[2][9];
extern const char VariationModeTexts[2][7];
extern const char GpsBaudTexts[10][7];
extern const char TimerStartSourceTexts[3][6];
extern const char HobbsHourFormatTexts[2][8];

// Slow ticks each scanned EGT/CHT channel is shown, by ScanDwellIndex (shown "%dS").
extern const std::uint8_t ScanDwellTable[7];

// ---- Values of the enumerations that the unit's logic tests (the lists above are their texts) ----

enum : std::uint8_t { EcuNone = 0, EcuRotax = 1, EcuUlPower = 2 };                     // EcuTypeTexts
enum : std::uint8_t { EcuConnectionZeda = 0, EcuConnectionDirect = 1 };               // EcuConnectionTexts
enum : std::uint8_t { RpmModeRpm = 0, RpmModePercent = 1, RpmModeOff = 2 };            // RpmModeTexts
enum : std::uint8_t { ProbeHighest = 0, ProbeScanning = 1 };                          // ProbeModeTexts
enum : std::uint8_t { InputOff = 0, InputPressure = 1, InputTemperature = 2, InputCurrent = 3, InputGeneric = 4 };
enum : std::uint8_t { TankSender = 0, TankCalculated = 1, TankOff = 2 };              // TankModeTexts
enum : std::uint8_t { FlowDual = 0, FlowDifferential = 1, FlowSummation = 2 };        // FlowModeTexts
enum : std::uint8_t { FlowSenderTurbine = 0, FlowSenderInjector = 1 };                // FlowSenderTexts
enum : std::uint8_t { SenderResistive = 0, SenderVoltage = 1, SenderCurrent = 2 };    // SenderTypeTexts
enum : std::uint8_t { SensorLm335 = 4, SensorUser = 5 };                              // TemperatureSensorTexts
enum : std::uint8_t { ChtProbeNtc = 3 };  // ChtProbeTypeTexts: CHTs read on analog inputs 2 and 3

// ---- Readers that stay defined on any loaded record ----

// A fixed-size text field as a NUL-terminated copy: at most size − 1 characters (the last byte is the
// field's terminator), ending at the field's first NUL if it has one.
template <std::size_t Size>
constexpr std::array<char, Size> FieldText(const char (&field)[Size]) {
    std::array<char, Size> text{};
    for (std::size_t i = 0; i + 1 < Size && field[i] != '\0'; ++i) text[i] = field[i];
    return text;
}

// ScanDwellTable entry for an index; an index beyond the table takes its last entry.
std::uint8_t ScanDwellTicks(std::uint8_t scanDwellIndex);

// Channels in use: EGTs first, CHTs after them, 12 together at most.
std::uint8_t EgtChannelCount();
std::uint8_t ChtChannelCount();

// A divisor taken from the record (PulsesPerRev, FullScaleRpm, a tank Size, a K-factor scale) may be
// 0 in a loaded file; it then divides as 1.
template <typename T>
constexpr T NonZeroDivisor(T divisor) {
    return divisor == 0 ? T{1} : divisor;
}

// Width of a gauge scale, DisplayMax − DisplayMin in 64 bits so 32-bit limits cannot overflow it; a
// scale whose ends are equal counts as 1 wide.
constexpr std::int64_t ScaleSpan(std::int64_t displayMax, std::int64_t displayMin) {
    return displayMax == displayMin ? 1 : displayMax - displayMin;
}
