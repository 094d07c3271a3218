#pragma once
// The GPS values the unit decodes from the NMEA 0183 sentences RMC, GGA, GSA and GSV, and the
// decoders that fill them from the mailboxes. Sentences come from an outside receiver: every field
// is read through a bounded splitter and every number is bounded before it is stored or indexes
// anything.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

struct SatelliteSlot {
    std::uint8_t Prn;
    std::uint8_t Elevation;  // degrees, 0..90
    std::uint16_t Azimuth;   // degrees, 0..359
    std::uint8_t Snr;        // dB-Hz, 0..99
};

constexpr std::size_t SatelliteSlots = 16;
constexpr std::size_t GsaPrnFields = 12;

struct GpsDataRecord {
    double Latitude;                    // degrees, south negative (RMC)
    double Longitude;                   // degrees, west negative (RMC)
    std::uint16_t GroundSpeed;          // in SpeedUnit (RMC)
    std::int32_t FuelComputerSpeed;     // in the speed unit that goes with FuelUnit (RMC)
    std::int16_t TrackTrue;             // degrees true, 0..359 (RMC); the magnetic one is TrackMagnetic()
    std::int32_t AltitudeMetres;        // antenna altitude (GGA)
    std::int32_t AltitudeFeet;          // (GGA)
    std::uint8_t SatellitesUsed;        // (GGA)
    std::uint8_t FixMode;               // 0 no fix, 2 2D, 3 3D (GSA)
    std::uint8_t UsedPrn[SatelliteSlots];  // satellites used in the fix, entries 0..11 (GSA)
    double Pdop, Hdop, Vdop;            // dilution of precision (GSA)
    std::uint8_t SatellitesInView;      // (GSV)
    SatelliteSlot Satellites[SatelliteSlots];  // slots 0..11 filled by GSV, 12..15 only cleared
    double SunTime;  // hours of the last ComputeSunTime; NaN when the sun does not rise or set that day
};

extern GpsDataRecord GpsData;

// 1 once RMC has decoded a position since the fix began. Receivers report a fix (GSA) before their
// first valid RMC; until then Latitude and Longitude still hold 0 or an old position, so nothing
// may be computed from them.
extern std::uint8_t GpsPositionFixed;
// 1 once RMC has decoded a position since On; until then Latitude and Longitude are no receiver's.
extern std::uint8_t GpsPositionKnown;
// A fix holds and its own position has arrived: only then do the speed, the course and what is
// computed at the position (sun times, magnetic variation) belong to the fix.
bool GpsFixHasPosition();
// The model's MagneticVariation is the variation in use: the fix has its position and AUTO is
// chosen. Otherwise the manual one of the settings is.
bool AutomaticVariationInUse();
// TrackTrue less the variation in use (the model's truncated to whole degrees), 0..359. Worked out
// when asked, so it always goes with the variation and the settings of the moment; nothing while the
// model's variation is in use and not defined (near a magnetic pole).
std::optional<std::int16_t> TrackMagnetic();
// The fix is lost (no fix reported, the GPS watchdog ran out): clears GpsFixValid and
// GpsPositionFixed together.
void ClearGpsFix();
// On: GpsData, the fix and position flags and the magnetic variation go back to their values at
// program start. The mailboxes are left alone: a sentence that arrived while the unit was off is
// still decoded in the first frame.
void ResetGpsData();

// The comma-separated fields of one sentence body ("GPRMC,hhmmss,A,..."); field 0 is the address.
// It never reads past the body's terminator or its capacity; a field past the end is empty.
class NmeaFields {
public:
    static constexpr std::size_t MaxFields = 24;  // the longest sentence read here has 21

    NmeaFields(const char* body, std::size_t capacity);
    std::string_view operator[](std::size_t index) const {
        return index < count_ && index < MaxFields ? fields_[index] : std::string_view{};
    }

private:
    std::array<std::string_view, MaxFields> fields_{};
    std::size_t count_ = 0;
};

// The decoders: each reads its mailbox; the caller clears the ready flag afterwards.
void ParseNmeaRmc();
void ParseNmeaGga();
void ParseNmeaGsa();
void ParseNmeaGsv();
// Once per frame: each full mailbox, in the order RMC, GGA, GSA, GSV, is decoded and handed back
// to the receiver.
void DecodeNmeaMailboxes();

// ddmm.mmmm (or dddmm.mmmm) to degrees; works for negative values too.
double NmeaToDegrees(double value);
// The value of a hexadecimal digit of either case, -1 for any other character.
int HexDigitValue(char c);
// Hexadecimal digits of either case after leading blanks and tabs, up to the first other character.
std::uint16_t ParseHexNumber(const char* text);
// Decimal integer at the start of a field: leading white space and a sign allowed, stops at the
// first non-digit, 0 for an empty field; saturates instead of overflowing.
int AtoiField(std::string_view field);
