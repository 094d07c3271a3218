#include "display/screens/gps_page.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>

#include "display/clock.h"
#include "display/draw.h"
#include "display/gauges/gauge_common.h"
#include "display/nmea.h"
#include "display/screens/runtime_screen.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"
#include "display/value_format.h"

namespace {

constexpr std::uint8_t TextFont = 8;
constexpr std::uint16_t ValueX = 157;
constexpr std::size_t PlottedSlots = 12;  // the sky plot and the signal chart show the first 12

using Text = char[GpsTextSize];

// The first min(SatellitesInView, 12) slots.
std::size_t SlotsInView() { return GpsData.SatellitesInView < PlottedSlots ? GpsData.SatellitesInView : PlottedSlots; }

bool UsedInFix(std::uint8_t prn) {
    for (std::size_t i = 0; i < GsaPrnFields; ++i)
        if (GpsData.UsedPrn[i] == prn) return true;
    return false;
}

// One position: the hemisphere letter, then degrees with `degreeDigits` digits. The magnitude is
// held at `limit` degrees (a receiver's garbage prints as the pole or the date line) and rounded to
// the last digit shown before it is split into its fields.
void FormatPosition(double value, char positive, char negative, double limit, int degreeDigits, Text& out) {
    const char hemisphere = value >= 0 ? positive : negative;
    double a = std::fabs(value);
    if (!(a <= limit)) a = limit;
    switch (SettingsRecord.GpsSettings.PositionFormat) {
        case 1: {  // degrees, minutes and hundredths of seconds
            const long long hundredths = std::llround(a * 360000.0);
            std::snprintf(out, sizeof out, "%c%0*lld\xB0%02lld'%05.2f", hemisphere, degreeDigits, hundredths / 360000,
                          hundredths / 6000 % 60, static_cast<double>(hundredths % 6000) / 100.0);
            break;
        }
        case 2:  // decimal degrees
            std::snprintf(out, sizeof out, "%c%0*.5f\xB0", hemisphere, degreeDigits + 6, a);
            break;
        default: {  // degrees and thousandths of minutes
            const long long thousandths = std::llround(a * 60000.0);
            std::snprintf(out, sizeof out, "%c%0*lld\xB0%06.3f", hemisphere, degreeDigits, thousandths / 60000,
                          static_cast<double>(thousandths % 60000) / 1000.0);
            break;
        }
    }
}

// Local hours as "HH:MM", from whole minutes folded into one day so that no field shows 60 or 24;
// "--:--" where the sun does not rise or set.
void FormatSunTime(double hours, char (&out)[8]) {
    if (!std::isfinite(hours) || std::fabs(hours) > 1e6) {
        std::snprintf(out, sizeof out, "--:--");
        return;
    }
    long long minutes = static_cast<long long>(std::floor(hours * 60.0)) % 1440;
    if (minutes < 0) minutes += 1440;
    std::snprintf(out, sizeof out, "%02lld:%02lld", minutes / 60, minutes % 60);
}

void FormatSunTimes(Text& out) {
    if (!GpsFixHasPosition()) {
        std::snprintf(out, sizeof out, "--:--/--:--");
        return;
    }
    char sunrise[8], sunset[8];
    ComputeSunTime(1);
    FormatSunTime(GpsData.SunTime, sunrise);
    ComputeSunTime(0);
    FormatSunTime(GpsData.SunTime, sunset);
    std::snprintf(out, sizeof out, "%s/%s", sunrise, sunset);
}

// The variation in use: the computed one in whole minutes, or dashes where the model gives none;
// otherwise the manual one of the settings.
const char* FormatVariation(Text& out) {
    if (AutomaticVariationInUse()) {
        char variation[ValueTextSize];
        FormatMagneticVariation(variation);
        std::snprintf(out, sizeof out, "%s", variation);
        return "MAG VAR (AUTO):";
    }
    const int manual = SettingsRecord.GpsSettings.ManualVariation;
    std::snprintf(out, sizeof out, manual >= 0 ? "%d\xB0 E" : "%d\xB0 W", manual >= 0 ? manual : -manual);
    return "MAG VAR (MAN):";
}

void DrawRow(std::uint16_t y, const char* label, const char* value) {
    DrawString(0, y, label, TextFont, AlignLeft, ColourSilver);
    DrawString(ValueX, y, value, TextFont, AlignLeft, ColourWhite);
}

// The last known position; while none has arrived since On, the chosen format's shape with dashes
// for the digits and no hemisphere letter, rather than a position no receiver sent.
void FormatKnownPosition(void (*format)(double, Text&), double value, Text& out) {
    format(value, out);
    if (GpsPositionKnown == 1) return;
    std::memmove(out, out + 1, std::strlen(out));  // the hemisphere letter, with the terminator moved along
    for (char* c = out; *c != '\0'; ++c)
        if (*c >= '0' && *c <= '9') *c = '-';
}

}  // namespace

void FormatLatitude(double latitude, char (&out)[GpsTextSize]) { FormatPosition(latitude, 'N', 'S', 90.0, 2, out); }

void FormatLongitude(double longitude, char (&out)[GpsTextSize]) {
    FormatPosition(longitude, 'E', 'W', 180.0, 3, out);
}

void FormatCourse(char (&out)[GpsTextSize]) {
    const bool trueCourse = SettingsRecord.GpsSettings.CourseReference == 1;
    const char reference = trueCourse ? 'T' : 'M';
    const std::optional<std::int16_t> course = trueCourse ? GpsData.TrackTrue : TrackMagnetic();
    if (GpsFixHasPosition() && course)
        std::snprintf(out, sizeof out, "%d\xB0%c", *course, reference);
    else
        std::snprintf(out, sizeof out, "---\xB0%c", reference);
}

void DrawGpsPage() {
    ClearScreen();
    DrawGpsInfo();
    DrawSkyView();
    DrawSignalQuality();
    bool present;
    {
        // The serial receiver sets the flag on its own thread.
        const std::lock_guard<std::mutex> lock(GpsLinkLock);
        present = GpsDataPresent != 0;
    }
    if (!present) DrawLostLinkCross(50, 50, 430, 220);
}

void DrawGpsInfo() {
    const TGpsSettings& gps = SettingsRecord.GpsSettings;
    DrawRuledTitle("GPS INFORMATION", 120, 0, {0, 20, 220, 240, 10});
    Text text;

    const std::uint8_t fix = GpsData.FixMode;
    DrawRow(25, "STATUS:", fix == 3 ? "3D FIX" : fix == 2 ? "2D FIX" : "ACQUIRING");
    const std::uint8_t month = PcClock.Month <= 12 ? PcClock.Month : 0;
    std::snprintf(text, sizeof text, "%d %.4s %d", PcClock.Day, MonthNames[month], PcClock.Year);
    DrawRow(45, "ZULU DATE:", text);
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", PcClock.Hour, PcClock.Minute, PcClock.Second);
    DrawRow(65, "ZULU TIME:", text);
    FormatKnownPosition(FormatLatitude, GpsData.Latitude, text);
    DrawRow(85, "LATITUDE:", text);
    FormatKnownPosition(FormatLongitude, GpsData.Longitude, text);
    DrawRow(105, "LONGITUDE:", text);

    const char* altitudeUnit = OptionText(AltitudeUnitTexts, gps.AltitudeUnit);
    if (fix == 3)
        std::snprintf(text, sizeof text, "%ld %s",
                      static_cast<long>(gps.AltitudeUnit == 1 ? GpsData.AltitudeMetres : GpsData.AltitudeFeet),
                      altitudeUnit);
    else
        std::snprintf(text, sizeof text, "----- %s", altitudeUnit);
    DrawRow(125, "GPS ALTITUDE:", text);

    const char* speedUnit = OptionText(ShortSpeedUnitTexts, gps.SpeedUnit);
    if (GpsFixHasPosition())
        std::snprintf(text, sizeof text, "%d %s", GpsData.GroundSpeed, speedUnit);
    else
        std::snprintf(text, sizeof text, "--- %s", speedUnit);
    DrawRow(145, "SOG:", text);
    FormatCourse(text);
    DrawRow(165, "COG:", text);
    std::snprintf(text, sizeof text, "%d/%d", GpsData.SatellitesUsed, GpsData.SatellitesInView);
    DrawRow(185, "SV USED/TRACKED:", text);
    std::snprintf(text, sizeof text, "%.1f/%.1f/%.1f", GpsData.Pdop, GpsData.Hdop, GpsData.Vdop);
    DrawRow(205, "PDOP/HDOP/VDOP:", text);
    FormatSunTimes(text);
    DrawRow(225, "SUNRISE/SUNSET:", text);
    const char* label = FormatVariation(text);
    DrawRow(245, label, text);
}

void DrawSkyView() {
    DrawRuledTitle("SKYVIEW", 375, 0, {270, 320, 430, 479, 10});

    // North arrow.
    DrawVLine(40, 60, 286, ColourSilver);
    DrawString(282, 20, "N", TextFont, AlignLeft, ColourSilver);
    PutPixel(285, 41, ColourSilver);
    PutPixel(287, 41, ColourSilver);
    DrawHLine(284, 285, 42, ColourSilver);
    DrawHLine(287, 288, 42, ColourSilver);
    DrawHLine(283, 285, 43, ColourSilver);
    DrawHLine(287, 289, 43, ColourSilver);

    // Centre cross, the horizon and the 45° circle.
    DrawLine(371, 86, 379, 86, ColourSilver);
    DrawLine(375, 82, 375, 90, ColourSilver);
    DrawCircle(375, 86, 60, ColourSilver);
    DrawCircle(375, 86, 30, ColourSilver);

    for (std::size_t i = 0; i < SlotsInView(); ++i) {
        const SatelliteSlot& slot = GpsData.Satellites[i];
        if (slot.Prn == 0) continue;  // an empty slot
        // North up: the screen's angle 0 points right. Elevation 90 is the centre, 0 the horizon
        // 60 pixels out (integer thirds, as the unit computes it).
        int angle = slot.Azimuth % 360 - 90;
        if (angle < 0) angle += 360;
        const int elevation = slot.Elevation < 90 ? slot.Elevation : 90;
        const int r = (90 - elevation) * 2 / 3;
        const auto sx = static_cast<int>(CosDeg(static_cast<std::int16_t>(angle)) * r + 376);
        const auto sy = static_cast<int>(SinDeg(static_cast<std::int16_t>(angle)) * r + 79);
        if (sx <= 305 || sx >= 445 || sy <= 16 || sy >= 156) continue;
        char prn[4];
        std::snprintf(prn, sizeof prn, "%d", slot.Prn);
        DrawString(static_cast<std::uint16_t>(sx), static_cast<std::uint16_t>(sy), prn, TextFont, AlignCentre,
                   UsedInFix(slot.Prn) ? ColourGreen : ColourRed);
    }
}

void DrawSignalQuality() {
    DrawRuledTitle("SIGNAL QUALITY", 375, 150, {270, 285, 465, 479, 160});
    DrawHLine(270, 479, 243, ColourSilver);

    // The strongest of the first 12 slots plus 5 is the top: an unsigned ratio keeps it 5 or more.
    int top = 0;
    for (std::size_t i = 0; i < PlottedSlots; ++i)
        if (GpsData.Satellites[i].Snr > top) top = GpsData.Satellites[i].Snr;
    top += 5;

    for (std::size_t i = 0; i < SlotsInView(); ++i) {
        const SatelliteSlot& slot = GpsData.Satellites[i];
        if (slot.Prn == 0) continue;  // an empty slot
        const auto bx = static_cast<std::uint16_t>(274 + 17 * i);
        const int h = slot.Snr * 78 / top;
        FillBox(bx, static_cast<std::uint16_t>(243 - h), static_cast<std::uint16_t>(bx + 11), 243,
                UsedInFix(slot.Prn) ? ColourGreen : ColourRed);
        char prn[4];
        std::snprintf(prn, sizeof prn, "%d", slot.Prn);
        DrawString(static_cast<std::uint16_t>(bx + 4), i % 2 == 0 ? 246 : 259, prn, TextFont, AlignCentre, ColourWhite);
    }
}
