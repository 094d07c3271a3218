#pragma once
// Thermocouples of types K, J and E, and the EGT/CHT channels. The sensor unit reports every
// thermocouple as the temperature a K-type probe would give; the unit turns that back into a
// voltage and re-reads it with the probe type that is set up.
#include <cstdint>

// Probe type codes of EgtSettings/ChtSettings.ProbeType; any code above 2 reads as K.
enum : std::uint8_t { ThermocoupleK = 0, ThermocoupleJ = 1, ThermocoupleE = 2 };

// Header of an EMF table: points used, temperature step, and the range of the table in tenths of
// a degree Celsius, Fahrenheit, kelvin and Rankine (first point, and the stored point after the
// last one used). Only Count, Step and FirstCelsius10 are read.
struct ThermocoupleHeader {
    std::uint16_t Count;
    std::uint16_t Step;
    std::int32_t FirstCelsius10;
    std::int32_t EndCelsius10;
    std::int32_t FirstFahrenheit10;
    std::int32_t EndFahrenheit10;
    std::int32_t FirstKelvin10;
    std::int32_t EndKelvin10;
    std::int32_t FirstRankine10;
    std::int32_t EndRankine10;
};
static_assert(sizeof(ThermocoupleHeader) == 36);

// EMF in microvolts, reference junction at 0 °C, one point per Step degrees from the first
// temperature; Count + 1 points are stored.
struct ThermocoupleTable {
    ThermocoupleHeader Header;
    const std::int32_t* Emf;
};

// Indexed by K, J, E (generated in thermocouple_tables.cpp).
extern const ThermocoupleTable ThermocoupleTables[3];

extern std::uint8_t TrendToggle[12];  // per channel: the trend advances on every second call

// EMF in microvolts of a type-`type` thermocouple at t °C, reference junction at 0 °C.
std::int32_t TemperatureToEmf(std::int32_t t, std::uint8_t type);
// Temperature in tenths of °C of a type-`type` thermocouple whose measured EMF is e microvolts
// with its cold junction at ColdJunction.
std::int32_t EmfToTemperature(std::int32_t e, std::uint8_t type);

// EGT/CHT channel n (0..11): value, maximum, the common alarm, trend, lean find and cruise.
void ProcessEgtChannel(std::uint8_t n);
