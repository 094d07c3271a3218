#pragma once
// The 38 chart series of the viewer: which log column feeds each, its colour, its unit conversion
// and whether the log's column titles rename it. Listed in the order of their shown flags in the
// settings record, which is also their order in the chart and its legend.
#include <array>
#include <cstddef>
#include <cstdint>

namespace vistrel {

// Bytes 0 to 13 of the settings record: the unit chosen for each kind of value.
using UnitChoices = std::array<std::uint8_t, 14>;

enum class Conversion : std::uint8_t {
    None, Temperature, Pressure, AuxValue, BaroPressure, FuelFlow, FuelVolume, Speed, Altitude,
    VerticalSpeed
};

// Two series take their colour from the desktop's palette instead of a fixed one.
enum class SystemColour : std::uint8_t { None, Highlight, GrayText };

struct SeriesInfo {
    const char* name;          // component name, e.g. "VoltsSeries"
    const char* layoutTitle;   // title until a log's column titles replace it
    std::uint8_t column;       // field of a data row; also the column-title slot when renamed
    std::uint8_t red, green, blue;
    SystemColour systemColour;
    Conversion conversion;
    std::uint8_t unitByte;     // index of the unit choice in the settings record
    bool titleFromHeader;      // the log's column title replaces the layout title
    bool extendedOnly;         // charted only from extended logs
};

inline constexpr std::size_t kSeriesCount = 38;
extern const std::array<SeriesInfo, kSeriesCount> kSeriesTable;

// The logged value in the unit chosen for this series.
float ConvertForSeries(const SeriesInfo& series, float value, const UnitChoices& units);

}  // namespace vistrel
