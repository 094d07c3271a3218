#pragma once
// The viewer's settings record: 59 bytes, stored as they stand in "Settings.bin" beside the
// program. Bytes 0 to 13 are unit choices, 14 to 51 the shown flags of the chart series (in the
// order of kSeriesTable), 52 to 56 the KML style choices and 57, 58 the KML switches. A choice byte
// holds the item index of its combo box, or kNoItem when the box's text matches no item.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "viewer/log/series_table.h"

namespace vistrel {

inline constexpr std::size_t kSettingsSize = 59;
using TViewerSettings = std::array<std::uint8_t, kSettingsSize>;

inline constexpr std::uint8_t kNoItem = 255;

namespace SettingsByte {
enum : std::size_t {
    MapUnit = 0,
    OilTemperatureUnit = 1,
    OilPressureUnit = 2,
    OatUnit = 3,
    FuelFlowUnit = 4,
    FuelLevelUnit = 5,
    FuelPressureUnit = 6,
    SpeedUnit = 7,
    AltitudeUnit = 8,
    QnhUnit = 9,
    ThermocoupleUnit = 10,
    Aux1Unit = 11,
    Aux2Unit = 12,
    VsiUnit = 13,
    FirstSeriesShown = 14,
    KmlLineWidth = 52,
    KmlLineColour = 53,
    KmlLineOpacity = 54,
    KmlPolygonColour = 55,
    KmlPolygonOpacity = 56,
    KmlExtrude = 57,
    KmlClampToGround = 58,
};
}  // namespace SettingsByte

// The item texts of the combo box that shows a choice byte; empty for the flag bytes.
std::span<const char* const> ChoiceItems(std::size_t byte);

TViewerSettings DefaultSettings();

// The record from the bytes of a settings file. A short file leaves the bytes it lacks at their
// defaults; a choice outside its list becomes the first item (kNoItem stays: no selection); a flag
// is on when its byte is not zero.
TViewerSettings SettingsFromFile(std::span<const std::uint8_t> bytes);

// The record from the settings file at `path`; nullopt when it is missing, cannot be opened or is
// no regular file (a FIFO is not waited on).
std::optional<TViewerSettings> ReadSettingsFile(const std::string& path);

// A choice byte as an index into its list, the first item when it is outside the list.
std::size_t ChoiceIndex(const TViewerSettings& settings, std::size_t byte);

UnitChoices UnitsOf(const TViewerSettings& settings);

}  // namespace vistrel
