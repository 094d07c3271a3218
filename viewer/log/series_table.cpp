/*
 * Fills the 38-entry series table through four constexpr builders that differ only in which fields
 * they fix, and converts a series value through the unit choice its unitByte selects. Plain
 * entries never convert; Converted ones take any conversion; Thermocouple ones share unit byte 10
 * and take their titles from the log; SystemColoured ones take a palette colour and are charted
 * only from extended logs.
 */
#include "viewer/log/series_table.h"

#include "viewer/log/unit_conversions.h"

namespace vistrel {
namespace {

constexpr auto kNoColour = SystemColour::None;
// Unit byte 0 is also a real choice (MAP's), but Plain entries never read it, since their
// conversion is None.
constexpr std::uint8_t kNoUnit = 0;

constexpr SeriesInfo Plain(const char* name, const char* title, std::uint8_t column, std::uint8_t r,
                           std::uint8_t g, std::uint8_t b, bool from_header) {
    return {name, title, column, r, g, b, kNoColour, Conversion::None, kNoUnit, from_header, false};
}

// The two trailing flags default to false; Airspeed, corrected Altitude, QNH and VSI pass
// extended_only true, and Aux 1 and Aux 2 pass from_header true.
constexpr SeriesInfo Converted(const char* name, const char* title, std::uint8_t column,
                               std::uint8_t r, std::uint8_t g, std::uint8_t b,
                               Conversion conversion, std::uint8_t unit_byte,
                               bool from_header = false, bool extended_only = false) {
    return {name, title, column, r, g, b, kNoColour, conversion, unit_byte, from_header,
            extended_only};
}

// e.g. TC1 reads field 18; with units[10] equal to 1, a logged 100 is charted as 212.
constexpr SeriesInfo Thermocouple(const char* name, const char* title, std::uint8_t column,
                                  std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Converted(name, title, column, r, g, b, Conversion::Temperature, 10, true);
}

// The RGB stays zero because SeriesColour in the main window reads the palette for these entries;
// neither converts its value.
constexpr SeriesInfo SystemColoured(const char* name, const char* title, std::uint8_t column,
                                    SystemColour colour) {
    return {name, title, column, 0, 0, 0, colour, Conversion::None, kNoUnit, false, true};
}

}  // namespace

// Position here, not the column number, fixes each series' index: Airspeed reads field 44 yet
// comes before Altitude's 40, and fields 11, 13, 36, 37 and 39 feed no series. Several series
// share a unit byte, e.g. both fuel flows use byte 4 and CJC and OAT byte 3, so one choice
// converts them together.
const std::array<SeriesInfo, kSeriesCount> kSeriesTable = {{
    Plain("VoltsSeries", "Volts", 4, 255, 0, 0, true),
    Plain("RPM1Series", "RPM 1", 5, 255, 128, 128, true),
    Plain("RPM1PSeries", "RPM 1(%)", 6, 255, 128, 192, true),
    Plain("RPM2Series", "RPM 2", 7, 128, 64, 64, true),
    Plain("RPM2PSeries", "RPM 2 (%)", 8, 128, 128, 255, true),
    Converted("OilTempSeries", "Oil Temp", 9, 128, 0, 0, Conversion::Temperature, 1),
    Converted("OilPressureSeries", "Oil Pressure", 10, 128, 255, 128, Conversion::Pressure, 2),
    Converted("Aux1Series", "Aux 1", 12, 64, 0, 128, Conversion::AuxValue, 11, true),
    Converted("Aux2Series", "Aux 2", 14, 128, 64, 0, Conversion::AuxValue, 12, true),
    Converted("MAPSeries", "MAP", 15, 255, 128, 64, Conversion::BaroPressure, 0),
    Plain("CurrentSeries", "Current", 16, 255, 255, 0, false),
    Converted("CJCSeries", "CJC", 17, 0, 128, 0, Conversion::Temperature, 3),
    Thermocouple("TC1Series", "TC1", 18, 255, 128, 255),
    Thermocouple("TC2Series", "TC2", 19, 255, 128, 192),
    Thermocouple("TC3Series", "TC3", 20, 0, 128, 255),
    Thermocouple("TC4Series", "TC4", 21, 128, 255, 255),
    Thermocouple("TC5Series", "TC5", 22, 128, 128, 192),
    Thermocouple("TC6Series", "TC6", 23, 0, 128, 192),
    Thermocouple("TC7Series", "TC7", 24, 0, 128, 128),
    Thermocouple("TC8Series", "TC8", 25, 128, 0, 255),
    Thermocouple("TC9Series", "TC9", 26, 128, 128, 0),
    Thermocouple("TC10Series", "TC10", 27, 192, 192, 192),
    Thermocouple("TC11Series", "TC11", 28, 128, 0, 128),
    Thermocouple("TC12Series", "TC12", 29, 0, 0, 0),
    Converted("FuelFlow1Series", "Fuel Flow1", 30, 255, 128, 0, Conversion::FuelFlow, 4),
    Converted("FuelFlow2Series", "Fuel Flow 2", 31, 0, 64, 128, Conversion::FuelFlow, 4),
    Converted("FuelLevel1Series", "Fuel Level 1", 32, 255, 0, 255, Conversion::FuelVolume, 5),
    Converted("FuelLevel2Series", "Fuel Level 2", 33, 0, 0, 255, Conversion::FuelVolume, 5),
    Converted("FuelPressureSeries", "Fuel Pressure", 34, 192, 192, 192, Conversion::Pressure, 6),
    Converted("OATSeries", "OAT", 35, 0, 255, 0, Conversion::Temperature, 3),
    Converted("SOGSeries", "SOG", 38, 255, 0, 128, Conversion::Speed, 7),
    Converted("AirspeedSeries", "Airspeed", 44, 64, 0, 64, Conversion::Speed, 7, false, true),
    Converted("Altitude1013Series", "Altitude", 40, 0, 64, 64, Conversion::Altitude, 8),
    Converted("AltitudeSeries", "Altitude (Corrected)", 41, 0, 64, 64, Conversion::Altitude, 8,
              false, true),
    Converted("QNHSeries", "QNH", 42, 0, 64, 64, Conversion::BaroPressure, 9, false, true),
    Converted("VSISeries", "VSI", 43, 0, 64, 64, Conversion::VerticalSpeed, 13, false, true),
    SystemColoured("HeadingSeries", "Heading", 45, SystemColour::Highlight),
    SystemColoured("GForceSeries", "GForce", 46, SystemColour::GrayText),
}};

// Looks up the series' unit choice and dispatches on its conversion; e.g. Oil Pressure uses byte
// 2, and with units[2] equal to 1 a logged 30 psi becomes about 2.07 bar.
float ConvertForSeries(const SeriesInfo& series, float value, const UnitChoices& units) {
    // Every unitByte in the table is below 14; an index past the record falls back to choice 0,
    // which every converter treats as the logged unit.
    const std::uint8_t unit = series.unitByte < units.size() ? units[series.unitByte] : 0;
    switch (series.conversion) {
        case Conversion::None: return value;
        case Conversion::Temperature: return ConvertTemperature(value, unit);
        case Conversion::Pressure: return ConvertPressure(value, unit);
        case Conversion::AuxValue: return ConvertAuxValue(value, unit);
        case Conversion::BaroPressure: return ConvertBaroPressure(value, unit);
        case Conversion::FuelFlow: return ConvertFuelFlow(value, unit);
        case Conversion::FuelVolume: return ConvertFuelVolume(value, unit);
        case Conversion::Speed: return ConvertSpeed(value, unit);
        case Conversion::Altitude: return ConvertAltitude(value, unit);
        case Conversion::VerticalSpeed: return ConvertVerticalSpeed(value, unit);
    }
    // Reached only for a conversion value outside the enumerators, which then passes through
    // unchanged.
    return value;
}

}  // namespace vistrel
