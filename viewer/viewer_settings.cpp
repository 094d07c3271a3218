/*
 * Maps each settings byte to its combo-box item list, builds the default record, and turns the raw
 * bytes of a settings file into a record whose choice bytes are in range and whose flag bytes are
 * 0 or 1. ReadSettingsFile hands what it read to SettingsFromFile, which starts from
 * DefaultSettings and relies on IsFlag and ChoiceItems to tell flags from choices. ChoiceIndex and
 * UnitsOf read a finished record.
 */
#include "viewer/viewer_settings.h"

#include <algorithm>
#include <cstdio>

#include "viewer/log/regular_file.h"

namespace vistrel {
namespace {

using namespace SettingsByte;

constexpr const char* kBaroItems[] = {"Millibar", "\"Hg"};
constexpr const char* kTemperatureItems[] = {"Celsius", "Fahrenheit"};
constexpr const char* kPressureItems[] = {"psi", "Bar"};
constexpr const char* kFuelFlowItems[] = {"Liters per hour", "US Gallons per hour"};
constexpr const char* kFuelLevelItems[] = {"Liters", "US Gallons"};
constexpr const char* kSpeedItems[] = {"Miles per hour", "Kilometers per hour",
                                       "Nautical miles per hour"};
constexpr const char* kAltitudeItems[] = {"Feet", "Meters"};
constexpr const char* kAuxItems[] = {"Celsius", "Fahrenheit", "psi", "Bar"};
constexpr const char* kVsiItems[] = {"ft/min", "m/s"};
constexpr const char* kWidthItems[] = {"1", "2", "3", "4", "5"};
constexpr const char* kColourItems[] = {"Yellow", "Green", "Blue", "Red", "Black", "Purple", "Grey"};
constexpr const char* kOpacityItems[] = {"Fully Opaque", "Half", "Fully Transparent"};

// Flag bytes are the run of series-shown bytes plus the two KML switches; every other byte is
// checked against its item list.
bool IsFlag(std::size_t byte) {
    return (byte >= FirstSeriesShown && byte < FirstSeriesShown + kSeriesCount) ||
           byte == KmlExtrude || byte == KmlClampToGround;
}

}  // namespace

std::span<const char* const> ChoiceItems(std::size_t byte) {
    switch (byte) {
        case MapUnit:
        case QnhUnit: return kBaroItems;
        case OilTemperatureUnit:
        case OatUnit:
        case ThermocoupleUnit: return kTemperatureItems;
        case OilPressureUnit:
        case FuelPressureUnit: return kPressureItems;
        case FuelFlowUnit: return kFuelFlowItems;
        case FuelLevelUnit: return kFuelLevelItems;
        case SpeedUnit: return kSpeedItems;
        case AltitudeUnit: return kAltitudeItems;
        case Aux1Unit:
        case Aux2Unit: return kAuxItems;
        case VsiUnit: return kVsiItems;
        case KmlLineWidth: return kWidthItems;
        case KmlLineColour:
        case KmlPolygonColour: return kColourItems;
        case KmlLineOpacity:
        case KmlPolygonOpacity: return kOpacityItems;
        // A non-flag byte with no list gets an empty span, so SettingsFromFile resets any value
        // but kNoItem in it to 0.
        default: return {};
    }
}

TViewerSettings DefaultSettings() {
    TViewerSettings settings{};
    // Every series starts shown; the other bytes stay 0, the first item.
    std::fill_n(settings.begin() + FirstSeriesShown, kSeriesCount, std::uint8_t{1});
    settings[KmlPolygonOpacity] = 2;  // fully transparent
    settings[KmlExtrude] = 1;
    return settings;
}

TViewerSettings SettingsFromFile(std::span<const std::uint8_t> bytes) {
    TViewerSettings settings = DefaultSettings();
    // Only as many bytes as both hold are copied: a longer file's extra bytes are dropped, a
    // shorter one keeps the defaults for the rest.
    std::copy_n(bytes.begin(), std::min(bytes.size(), settings.size()), settings.begin());
    for (std::size_t byte = 0; byte < settings.size(); ++byte) {
        if (IsFlag(byte)) {
            settings[byte] = settings[byte] != 0;
        } else if (settings[byte] != kNoItem && settings[byte] >= ChoiceItems(byte).size()) {
            settings[byte] = 0;
        }
    }
    return settings;
}

std::optional<TViewerSettings> ReadSettingsFile(const std::string& path) {
    const OpenedFile opened = OpenRegularFile(path);
    if (opened.opening != FileOpening::Opened) return std::nullopt;
    std::array<std::uint8_t, kSettingsSize> bytes{};
    // fread may return fewer bytes than asked; passing only those keeps defaults, not the buffer's
    // zeros, for the missing ones.
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), opened.file.get());
    return SettingsFromFile(std::span(bytes.data(), read));
}

std::size_t ChoiceIndex(const TViewerSettings& settings, std::size_t byte) {
    const std::size_t index = settings[byte];
    // kNoItem lies outside every list, so it reads as index 0 here.
    return index < ChoiceItems(byte).size() ? index : 0;
}

UnitChoices UnitsOf(const TViewerSettings& settings) {
    UnitChoices units{};
    // The leading units.size() bytes are copied as they stand, kNoItem included.
    std::copy_n(settings.begin(), units.size(), units.begin());
    return units;
}

}  // namespace vistrel
