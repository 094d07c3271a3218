#pragma once
// Sender calibration tables and their piecewise-linear reading. A sender turns a physical quantity
// into an analog reading that is not linear in it; a SensorTable lists (value, reading) points and a
// reading between two points is interpolated, outside the table extrapolated from the end segment.
#include <cstdint>

#pragma pack(push, 1)

struct SensorTablePoint {
    std::int16_t Value;    // shown in the table's unit
    std::int16_t Reading;  // sensor reading at that value
};

// 86 bytes, also a field of the channel records inside SettingsRecord. The readings of the points
// in use run all upwards or all downwards; the first two points decide which.
struct SensorTable {
    std::int16_t Count;  // points in use, 2..21 (a loaded file may hold anything)
    SensorTablePoint Points[21];
};

#pragma pack(pop)

static_assert(sizeof(SensorTablePoint) == 4);
static_assert(sizeof(SensorTable) == 86);

constexpr std::int16_t SensorTableMinPoints = 2;
constexpr std::int16_t SensorTableMaxPoints = 21;

// Count clamped to 2..21: the only way a table's count is read.
std::int16_t SensorTablePointCount(const SensorTable& table);

// The built-in tables, by index:
//   0, 1, 2   factory user tables of pressure, temperature and generic channels
//   3, 4, 5   resistive pressure senders "2 bar", "5 bar", "10 bar"; 6, 7, 8 the same on analog input 2
//   9..14     voltage pressure senders (see PressureSenderTableIndex for the models)
//   15..18    temperature senders "VDO 120°C", "VDO 150°C" (also the default NTC), "WESTACH", "ZRP NTC"
constexpr int BuiltInSenderTableCount = 19;
extern const SensorTable BuiltInSenderTables[BuiltInSenderTableCount];

enum : std::uint8_t {
    FactoryPressureTable = 0,
    FactoryTemperatureTable = 1,
    FactoryGenericTable = 2,
    DefaultNtcTable = 16,
};

// The value at x on the line through (x0, y0) and (x1, y1), rounded to the nearest integer with
// halves away from zero, after truncating the line value to tenths (2.45 gives 2). A line value
// beyond 32 bits saturates, and a vertical line (x0 == x1) gives a defined value, never a fault.
std::int32_t InterpolateRounded(double x0, double x1, double y0, double y1, std::int32_t x);

// Reads `reading` through the table: interpolation on the first segment that holds it, extrapolation
// from the end segment outside the table. Segments whose two readings are equal are skipped. Returns
// false and leaves `value` alone when no segment qualifies (a table that is not monotonic); the
// result saturates at 16 bits.
bool LookupSensorTable(const SensorTable& table, std::int32_t reading, std::int16_t& value);

// The analog-input record that the next processor call (and the lookups below) works on. Each always
// points at a record of SettingsRecord.
struct PressureChannelSettings;
struct TemperatureChannelSettings;
struct CurrentChannelSettings;
struct GenericChannelSettings;
extern PressureChannelSettings* ActivePressureChannel;
extern TemperatureChannelSettings* ActiveTemperatureChannel;
extern CurrentChannelSettings* ActiveCurrentChannel;
extern GenericChannelSettings* ActiveGenericChannel;

// The record reads its own Table rather than a built-in one.
constexpr int UserSenderTable = -1;

// The built-in table a pressure record reads, or UserSenderTable. `secondAnalogInput` selects the
// tables of analog input 2 for resistive senders (the fuel-pressure input passes false). A
// combination that names no built-in table (a resistive sender with a TableSource other than 1, a
// ResistiveRange above 2, a voltage model above 11) reads the user table, as the setup screen would
// show it.
int PressureSenderTableIndex(const PressureChannelSettings& channel, bool secondAnalogInput);
// The built-in table a temperature record reads by its SensorType, or UserSenderTable for "USER".
int TemperatureSenderTableIndex(const TemperatureChannelSettings& channel);

// AnalogAdc[n] through the table of ActiveTemperatureChannel into AuxTemperature[n].
void LookupTemperatureSender(std::uint8_t n);
// AnalogAdc[n] through the table of ActivePressureChannel into AuxPressure[n]; returns AuxPressure[n].
std::int16_t LookupPressureSender(std::uint8_t n);
// FuelPressureRaw through the table of FuelPressureChannel into FuelPressure; returns FuelPressure.
std::int16_t LookupFuelPressureSender();
// A reading through the default NTC table; stores nothing.
std::int16_t LookupDefaultNtc(std::int32_t reading);
