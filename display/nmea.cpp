#include "display/nmea.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "display/magnetic_model.h"
#include "display/nmea_mailbox.h"
#include "display/records.h"
#include "display/rounding.h"
#include "display/settings.h"
#include "display/unit_state.h"

GpsDataRecord GpsData = {};
std::uint8_t GpsPositionFixed = 0;
std::uint8_t GpsPositionKnown = 0;

bool GpsFixHasPosition() { return GpsFixValid == 1 && GpsPositionFixed == 1; }

void ClearGpsFix() {
    GpsFixValid = 0;
    GpsPositionFixed = 0;
}

void ResetGpsData() {
    GpsData = {};
    ClearGpsFix();
    GpsPositionKnown = 0;
    ClearMagneticVariation();
}

NmeaFields::NmeaFields(const char* body, std::size_t capacity) {
    const std::string_view text(body, strnlen(body, capacity));
    std::size_t start = 0;
    while (count_ < MaxFields) {
        const std::size_t comma = text.find(',', start);
        fields_[count_++] = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
}

double NmeaToDegrees(double value) {
    const double degrees = std::trunc(value * 0.01);
    return degrees + (value - 100.0 * degrees) / 60.0;
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::uint16_t ParseHexNumber(const char* text) {
    while (*text == ' ' || *text == '\t') ++text;
    std::uint16_t value = 0;
    for (int digit; (digit = HexDigitValue(*text)) >= 0; ++text) value = static_cast<std::uint16_t>(value * 16 + digit);
    return value;
}

namespace {

constexpr std::uint8_t VariationAutomatic = 0;  // GpsSettings.VariationMode: 0 AUTO, 1 MANUAL

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view SkipSpace(std::string_view field) {
    while (!field.empty() && IsSpace(field.front())) field.remove_prefix(1);
    return field;
}

// The field as a decimal number with a fraction, as the standard text-to-double conversion reads
// its start (white space and a sign allowed); 0 when there is no number or it is not finite.
double FieldNumber(std::string_view field) {
    field = SkipSpace(field);
    if (!field.empty() && field.front() == '+') field.remove_prefix(1);
    double value = 0.0;
    const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
    if (result.ec != std::errc{} || !std::isfinite(value)) return 0.0;
    return value;
}

// A double truncated toward zero into T's range (saturating; NaN gives 0).
template <typename T>
T TruncateTo(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lowest = static_cast<double>(std::numeric_limits<T>::lowest());
    constexpr double highest = static_cast<double>(std::numeric_limits<T>::max());
    return static_cast<T>(std::clamp(std::trunc(value), lowest, highest));
}

template <typename T>
T ClampTo(int value, int lowest, int highest) {
    return static_cast<T>(std::clamp(value, lowest, highest));
}

// Digits with at most one decimal point among them, and at least one digit: the only form of an
// NMEA angle.
bool IsPlainDecimal(std::string_view text) {
    bool digit = false, point = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

// An NMEA angle field (ddmm.mmmm or dddmm.mmmm) with its hemisphere field, in signed degrees;
// nothing when the angle is missing or not a plain number, its minutes are 60 or more, it lies past
// `limit` degrees (the pole or the date line), or the hemisphere is neither letter.
std::optional<double> PositionField(std::string_view angle, std::string_view hemisphere, char positive,
                                    char negative, double limit) {
    if (hemisphere.size() != 1 || (hemisphere[0] != positive && hemisphere[0] != negative)) return std::nullopt;
    if (!IsPlainDecimal(angle)) return std::nullopt;
    double value = 0.0;
    const auto result = std::from_chars(angle.data(), angle.data() + angle.size(), value);
    if (result.ec != std::errc{}) return std::nullopt;
    const double degrees = NmeaToDegrees(value);
    if (std::fmod(value, 100.0) >= 60.0 || degrees > limit) return std::nullopt;
    return hemisphere[0] == negative ? -degrees : degrees;
}

// Degrees brought into 0..359.
std::int16_t WrapDegrees(std::int32_t degrees) {
    return static_cast<std::int16_t>(((degrees % 360) + 360) % 360);
}

}  // namespace

int AtoiField(std::string_view field) {
    field = SkipSpace(field);
    bool negative = false;
    if (!field.empty() && (field.front() == '+' || field.front() == '-')) {
        negative = field.front() == '-';
        field.remove_prefix(1);
    }
    long long value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9') break;
        value = std::min<long long>(value * 10 + (c - '0'), 1LL + std::numeric_limits<int>::max());
    }
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::lowest(),
                                                  std::numeric_limits<int>::max()));
}

bool AutomaticVariationInUse() {
    return GpsFixHasPosition() && SettingsRecord.GpsSettings.VariationMode == VariationAutomatic;
}

std::optional<std::int16_t> TrackMagnetic() {
    std::int32_t variation = SettingsRecord.GpsSettings.ManualVariation;
    if (AutomaticVariationInUse()) {
        if (!MagneticVariationAvailable()) return std::nullopt;
        variation = TruncateTo<std::int32_t>(MagneticVariation);
    }
    return WrapDegrees(GpsData.TrackTrue - variation);
}

void ParseNmeaRmc() {
    const NmeaFields field(RmcSentence, sizeof RmcSentence);
    if (field[1].empty()) return;  // no time: nothing changes, not even the fix flag
    if (field[2].starts_with('A'))
        GpsFixValid = 1;
    else
        ClearGpsFix();

    // Without a whole position (a number missing, garbled or past the globe, a hemisphere missing or
    // another letter) the last known one stays, and with it whether it was delivered since the fix
    // began; reading such fields would give 0, 0.
    const std::optional<double> latitude = PositionField(field[3], field[4], 'N', 'S', 90.0);
    const std::optional<double> longitude = PositionField(field[5], field[6], 'E', 'W', 180.0);
    if (latitude && longitude) {
        GpsData.Latitude = *latitude;
        GpsData.Longitude = *longitude;
        GpsPositionKnown = 1;
        GpsPositionFixed = GpsFixValid;
    }

    const TGpsSettings& gps = SettingsRecord.GpsSettings;
    const double knots = FieldNumber(field[7]);
    const std::int32_t mph = RoundTenths(TruncateTo<std::int32_t>(knots * 11.5077945));
    const std::int32_t kmh = RoundTenths(TruncateTo<std::int32_t>(knots * 18.52));
    const std::int32_t kt = RoundTenths(TruncateTo<std::int32_t>(knots * 10.0));
    const std::int32_t speed = gps.SpeedUnit == 1 ? kmh : gps.SpeedUnit == 2 ? kt : mph;
    GpsData.GroundSpeed = ClampTo<std::uint16_t>(speed, 0, 65535);
    const std::uint8_t fuelUnit = SettingsRecord.FuelSettings.FuelUnit;
    GpsData.FuelComputerSpeed = fuelUnit == 2 || fuelUnit == 3 ? kt : fuelUnit == 4 || fuelUnit == 5 ? kmh : mph;

    // Kept also during the alarm hold-off after On.
    if (GpsData.GroundSpeed > MinMaxRecords.GroundSpeedMax) {
        MinMaxRecords.GroundSpeedMax = GpsData.GroundSpeed;
        SaveRecordsHook();
    }

    GpsData.TrackTrue = WrapDegrees(TruncateTo<std::int32_t>(FieldNumber(field[8])));
}

void ParseNmeaGga() {
    const NmeaFields field(GgaSentence, sizeof GgaSentence);
    if (field[1].empty()) return;  // no time: the receiver has nothing yet
    GpsData.SatellitesUsed = TruncateTo<std::uint8_t>(FieldNumber(field[7]));
    const double altitude = FieldNumber(field[9]);
    GpsData.AltitudeMetres = TruncateTo<std::int32_t>(altitude);
    GpsData.AltitudeFeet = TruncateTo<std::int32_t>(altitude * 3.28083989501);
}

void ParseNmeaGsa() {
    const NmeaFields field(GsaSentence, sizeof GsaSentence);
    // Fix type 1 means no fix; an empty or other field sets none either.
    const std::string_view fixType = field[2];
    const int mode = !fixType.empty() && fixType.front() >= '0' && fixType.front() <= '9' ? fixType.front() - '0' : 0;
    GpsData.FixMode = static_cast<std::uint8_t>(mode == 1 ? 0 : mode);
    if (GpsData.FixMode >= 2)
        GpsFixValid = 1;
    else
        ClearGpsFix();

    std::fill(std::begin(GpsData.UsedPrn), std::end(GpsData.UsedPrn), std::uint8_t{0});
    for (std::size_t i = 0; i < GsaPrnFields; ++i) {
        const std::string_view prn = field[3 + i];
        if (!prn.empty()) GpsData.UsedPrn[i] = ClampTo<std::uint8_t>(AtoiField(prn), 0, 255);
    }
    GpsData.Pdop = FieldNumber(field[15]);
    GpsData.Hdop = FieldNumber(field[16]);
    GpsData.Vdop = FieldNumber(field[17]);
}

void ParseNmeaGsv() {
    const NmeaFields field(GsvSentence, sizeof GsvSentence);
    const int message = AtoiField(field[2]);
    GpsData.SatellitesInView = ClampTo<std::uint8_t>(AtoiField(field[3]), 0, 255);
    for (std::size_t slot = GpsData.SatellitesInView; slot < SatelliteSlots; ++slot) GpsData.Satellites[slot] = {};

    // Four satellites per message; only messages 1..3 are kept, so slots 12..15 are only cleared.
    if (message < 1 || message > 3) return;
    const int first = 4 * (message - 1);
    const int count = std::min(4, GpsData.SatellitesInView - first);
    for (int i = 0; i < count; ++i) {
        const std::size_t group = 4 + 4 * static_cast<std::size_t>(i);
        SatelliteSlot& slot = GpsData.Satellites[first + i];
        slot.Prn = ClampTo<std::uint8_t>(AtoiField(field[group]), 0, 255);
        slot.Elevation = ClampTo<std::uint8_t>(AtoiField(field[group + 1]), 0, 90);
        slot.Azimuth = static_cast<std::uint16_t>(WrapDegrees(AtoiField(field[group + 2])));
        slot.Snr = ClampTo<std::uint8_t>(AtoiField(field[group + 3]), 0, 99);
    }
}

void DecodeNmeaMailboxes() {
    struct Mailbox {
        std::atomic<std::uint8_t>& ready;
        void (*decode)();
    };
    const Mailbox mailboxes[] = {
        {RmcReady, ParseNmeaRmc}, {GgaReady, ParseNmeaGga}, {GsaReady, ParseNmeaGsa}, {GsvReady, ParseNmeaGsv}};
    for (const Mailbox& mailbox : mailboxes) {
        if (mailbox.ready.load(std::memory_order_acquire) != 1) continue;
        mailbox.decode();
        mailbox.ready.store(0, std::memory_order_release);
    }
}
