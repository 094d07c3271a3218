// The GPS page: position and course texts in each format (rounded before they are split), the rows
// of the information block, sun times in every time zone, the variation, the sky plot's places, the
// signal chart and the lost-data cross.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "display/clock.h"
#include "display/derived_settings.h"
#include "display/draw.h"
#include "display/magnetic_model.h"
#include "display/nmea.h"
#include "display/nmea_mailbox.h"
#include "display/screens/gps_page.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"
#include "tests/unit/gauge_test_support.h"

using namespace testsupport;
using gaugetest::Bounds;

namespace {

class GpsPageTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        LoadFactoryDefaults();
        PcClock = {5, 4, 3, 14, 12, 2026};
        const std::lock_guard<std::mutex> lock(GpsLinkLock);
        GpsDataPresent = 1;
    }

    static std::string Latitude(double v) {
        char text[GpsTextSize];
        FormatLatitude(v, text);
        return text;
    }
    static std::string Longitude(double v) {
        char text[GpsTextSize];
        FormatLongitude(v, text);
        return text;
    }

    // The value drawn on the row of the label.
    static std::string ValueOf(const DrawStringRecorder& texts, const std::string& label) {
        const DrawnText* l = texts.Find(label);
        if (l == nullptr) return "<no label " + label + ">";
        for (const DrawnText& t : texts.Calls())
            if (t.y == l->y && t.x == 157) return t.text;
        return "<no value>";
    }

    static void SetSatellite(std::size_t slot, std::uint8_t prn, std::uint8_t elevation, std::uint16_t azimuth,
                             std::uint8_t snr) {
        GpsData.Satellites[slot] = {prn, elevation, azimuth, snr};
    }

    // A fix whose position has arrived, as the decoders leave it after GSA and a whole RMC.
    static void FixWithItsPosition() {
        GpsFixValid = 1;
        GpsPositionFixed = 1;
        GpsPositionKnown = 1;
    }

    // The sentence left in its mailbox and decoded, as the run loop does once per frame.
    static void Decode(NmeaMailbox& mailbox, std::atomic<std::uint8_t>& ready, const char* body) {
        std::snprintf(mailbox, sizeof mailbox, "%s", body);
        ready = 1;
        DecodeNmeaMailboxes();
    }

    // The information block as drawn now: the value of each label, and the variation's label.
    struct InfoRows {
        std::string status, latitude, longitude, altitude, sog, cog, satellites, sunTimes, variationLabel, variation;
    };
    static InfoRows DrawnInfo() {
        DrawStringRecorder texts;
        DrawGpsInfo();
        InfoRows rows{ValueOf(texts, "STATUS:"),           ValueOf(texts, "LATITUDE:"),
                      ValueOf(texts, "LONGITUDE:"),        ValueOf(texts, "GPS ALTITUDE:"),
                      ValueOf(texts, "SOG:"),              ValueOf(texts, "COG:"),
                      ValueOf(texts, "SV USED/TRACKED:"),  ValueOf(texts, "SUNRISE/SUNSET:"),
                      "",                                  ""};
        for (const char* label : {"MAG VAR (AUTO):", "MAG VAR (MAN):"})
            if (texts.Find(label) != nullptr) {
                rows.variationLabel = label;
                rows.variation = ValueOf(texts, label);
            }
        return rows;
    }

    // The position rows while no position has arrived since On, in the factory's format.
    static constexpr const char* NoLatitude = "--.-----\xB0";
    static constexpr const char* NoLongitude = "---.-----\xB0";

    // A 3D fix whose own position has not arrived: the position rows as given, and no speed, course,
    // sun times or computed variation.
    static void ExpectAFixWithoutItsPosition(const InfoRows& rows, const std::string& latitude,
                                             const std::string& longitude) {
        EXPECT_EQ(rows.status, "3D FIX");
        EXPECT_EQ(rows.latitude, latitude);
        EXPECT_EQ(rows.longitude, longitude);
        EXPECT_EQ(rows.sog, "--- mph");
        EXPECT_TRUE(rows.cog.starts_with("---\xB0")) << rows.cog;
        EXPECT_EQ(rows.sunTimes, "--:--/--:--");
        EXPECT_EQ(rows.variationLabel, "MAG VAR (MAN):");
    }
};

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "HH:MM/HH:MM", both times of the day (00:00 to 23:59).
bool IsSunTimesPair(const std::string& text) {
    const auto time_of_day = [&text](std::size_t at) {
        const std::string_view hours = std::string_view(text).substr(at, 2);
        const std::string_view minutes = std::string_view(text).substr(at + 3, 2);
        return text[at + 2] == ':' && AllDigits(hours) && AllDigits(minutes) && std::stoi(std::string(hours)) < 24 &&
               std::stoi(std::string(minutes)) < 60;
    };
    return text.size() == 11 && text[5] == '/' && time_of_day(0) && time_of_day(6);
}

// Whole degrees and minutes east, "4\xB036E".
bool IsVariationEast(const std::string& text) {
    const std::size_t degree = text.find('\xB0');
    return degree != std::string::npos && text.ends_with('E') && AllDigits(std::string_view(text).substr(0, degree)) &&
           AllDigits(std::string_view(text).substr(degree + 1, text.size() - degree - 2));
}

}  // namespace

TEST_F(GpsPageTest, PositionsInEachFormatRoundBeforeTheyAreSplit) {
    struct Case {
        std::uint8_t format;
        double latitude, longitude;
        const char* lat;
        const char* lon;
    };
    for (const Case c : {
             Case{0, -33.5, 151.25, "S33\xB0" "30.000", "E151\xB0" "15.000"},
             Case{1, -33.5, -151.25, "S33\xB0" "30'00.00", "W151\xB0" "15'00.00"},
             Case{2, 48.1173, -11.5166666, "N48.11730\xB0", "W011.51667\xB0"},
             Case{1, 10.1, 10.1, "N10\xB0" "06'00.00", "E010\xB0" "06'00.00"},
             Case{0, 10.99999999, -0.99999999, "N11\xB0" "00.000", "W001\xB0" "00.000"},
             Case{1, 59.9999999, 179.9999999, "N60\xB0" "00'00.00", "E180\xB0" "00'00.00"},
             Case{7, 0.0, 0.0, "N00\xB0" "00.000", "E000\xB0" "00.000"},  // an unknown format reads as 0
             Case{0, 1e300, -1e300, "N90\xB0" "00.000", "W180\xB0" "00.000"},  // garbage held at the ends
         }) {
        SettingsRecord.GpsSettings.PositionFormat = c.format;
        EXPECT_EQ(Latitude(c.latitude), c.lat) << c.latitude;
        EXPECT_EQ(Longitude(c.longitude), c.lon) << c.longitude;
    }
}

TEST_F(GpsPageTest, SecondsAndMinutesNeverShowSixty) {
    for (const std::uint8_t format : {0, 1}) {
        SettingsRecord.GpsSettings.PositionFormat = format;
        for (double v = 0; v < 3; v += 0.0000137) {
            const std::string text = Latitude(v);
            EXPECT_EQ(text.find("60."), std::string::npos) << text;
            EXPECT_EQ(text.find("'60"), std::string::npos) << text;
        }
    }
}

TEST_F(GpsPageTest, InformationRowsFromTheDecodedValues) {
    FixWithItsPosition();
    GpsData.FixMode = 3;
    GpsData.Latitude = -33.5;
    GpsData.Longitude = 18.25;
    GpsData.AltitudeFeet = 1234;
    GpsData.AltitudeMetres = 376;
    GpsData.GroundSpeed = 112;
    GpsData.TrackTrue = 265;
    MagneticVariation = -6.5;  // AUTO: 265° true is 271° magnetic
    GpsData.SatellitesUsed = 7;
    GpsData.SatellitesInView = 11;
    GpsData.Pdop = 1.84;
    GpsData.Hdop = 0.96;
    GpsData.Vdop = 1.5;
    SettingsRecord.GpsSettings.PositionFormat = 0;
    PcClock = {9, 8, 7, 14, 10, 2026};
    DrawStringRecorder texts;
    DrawGpsPage();
    EXPECT_EQ(ValueOf(texts, "STATUS:"), "3D FIX");
    EXPECT_EQ(ValueOf(texts, "ZULU DATE:"), "14 OCT  2026");  // October's name keeps its blank
    EXPECT_EQ(ValueOf(texts, "ZULU TIME:"), "07:08:09");
    EXPECT_EQ(ValueOf(texts, "LATITUDE:"), "S33\xB0" "30.000");
    EXPECT_EQ(ValueOf(texts, "LONGITUDE:"), "E018\xB0" "15.000");
    EXPECT_EQ(ValueOf(texts, "GPS ALTITUDE:"), "1234 ft");
    EXPECT_EQ(ValueOf(texts, "SOG:"), "112 mph");
    EXPECT_EQ(ValueOf(texts, "COG:"), "271\xB0M");
    EXPECT_EQ(ValueOf(texts, "SV USED/TRACKED:"), "7/11");
    EXPECT_EQ(ValueOf(texts, "PDOP/HDOP/VDOP:"), "1.8/1.0/1.5");
    const DrawnText* title = texts.Find("GPS INFORMATION");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x, 120);
    EXPECT_EQ(title->size, 10);

    GpsFixValid = 0;
    GpsData.FixMode = 2;
    SettingsRecord.GpsSettings.AltitudeUnit = 1;
    SettingsRecord.GpsSettings.CourseReference = 1;
    SettingsRecord.GpsSettings.SpeedUnit = 2;
    texts.Clear();
    DrawGpsPage();
    EXPECT_EQ(ValueOf(texts, "STATUS:"), "2D FIX");
    EXPECT_EQ(ValueOf(texts, "GPS ALTITUDE:"), "----- m");
    EXPECT_EQ(ValueOf(texts, "SOG:"), "--- kts");
    EXPECT_EQ(ValueOf(texts, "COG:"), "---\xB0T");
    EXPECT_EQ(ValueOf(texts, "SUNRISE/SUNSET:"), "--:--/--:--");

    GpsFixValid = 1;
    GpsData.FixMode = 3;
    PcClock.Month = 200;  // a clock the unit never makes: the month's name reads as January
    texts.Clear();
    DrawGpsPage();
    EXPECT_EQ(ValueOf(texts, "GPS ALTITUDE:"), "376 m");
    EXPECT_EQ(ValueOf(texts, "COG:"), "265\xB0T");
    EXPECT_EQ(ValueOf(texts, "ZULU DATE:"), "14 JAN 2026");
}

TEST_F(GpsPageTest, SunTimesFollowTheTimeZoneAndNeverLeaveTheDay) {
    FixWithItsPosition();
    GpsData.Latitude = 47.0;
    GpsData.Longitude = 8.0;
    PcClock = {0, 0, 12, 21, 6, 2026};
    const auto minutes = [](const std::string& text, std::size_t at) {
        return std::stoi(text.substr(at, 2)) * 60 + std::stoi(text.substr(at + 3, 2));
    };
    int reference = -1;
    for (int offset = -900; offset <= 900; offset += 13) {
        SettingsRecord.TimerSettings.UtcOffsetMinutes = static_cast<std::int16_t>(offset);
        DrawStringRecorder texts;
        DrawGpsInfo();
        const std::string text = ValueOf(texts, "SUNRISE/SUNSET:");
        ASSERT_TRUE(IsSunTimesPair(text)) << text << " at offset " << offset;
        // Sunrise moves with the offset, folded into one day (within a minute of rounding).
        const int shifted = ((minutes(text, 0) - offset) % 1440 + 1440) % 1440;
        if (reference < 0) reference = shifted;
        EXPECT_LE(std::abs(shifted - reference), 1) << text << " at offset " << offset;
    }
    // North of the polar circle in December the sun neither rises nor sets.
    GpsData.Latitude = 80.0;
    PcClock.Month = 12;
    DrawStringRecorder texts;
    DrawGpsInfo();
    EXPECT_EQ(ValueOf(texts, "SUNRISE/SUNSET:"), "--:--/--:--");
}

// A receiver near Munich with a 3D fix sends one RMC without a position (status A, its fields empty):
// the page stays on the last known position and its sun times instead of showing 0° N 0° E's.
TEST_F(GpsPageTest, AnRmcWithoutAPositionLeavesThePageOnTheLastKnownPosition) {
    ClearGpsFix();
    PcClock = {0, 0, 12, 1, 6, 2025};
    const auto drawn = [this](DrawStringRecorder& texts, const char* label) {
        texts.Clear();
        DrawGpsInfo();
        return ValueOf(texts, label);
    };
    Decode(GsaSentence, GsaReady, "GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1");
    Decode(RmcSentence, RmcReady, "GPRMC,120000,A,4807.038,N,01131.000,E,022.4,084.4,010625,,");
    DrawStringRecorder texts;
    const std::string munichSunTimes = drawn(texts, "SUNRISE/SUNSET:");
    ASSERT_NE(munichSunTimes.find(':'), std::string::npos);
    ASSERT_EQ(munichSunTimes.find('-'), std::string::npos) << munichSunTimes;

    Decode(RmcSentence, RmcReady, "GPRMC,120100,A,,,,,022.4,084.4,010625,,");
    EXPECT_EQ(drawn(texts, "STATUS:"), "3D FIX");
    EXPECT_EQ(ValueOf(texts, "LATITUDE:"), "N48.11730\xB0");
    EXPECT_EQ(ValueOf(texts, "LONGITUDE:"), "E011.51667\xB0");
    EXPECT_EQ(ValueOf(texts, "SUNRISE/SUNSET:"), munichSunTimes);
    EXPECT_EQ(ValueOf(texts, "SOG:"), "26 mph");

    std::memset(RmcSentence, 0, sizeof RmcSentence);
    std::memset(GsaSentence, 0, sizeof GsaSentence);
    ClearGpsFix();
    PcClock = {};
}

// A receiver reports its fix in GSA before its first RMC with a position (for good when its RMC comes
// under another talker). Until that position arrives the page shows nothing that comes with it: no
// position but the last known one (dashes while none has arrived since On), no speed, course or sun
// times, and the manual variation. Altitude, satellites and the fix mode come from GGA and GSA.
TEST_F(GpsPageTest, AFixShowsWhatComesWithThePositionOnlyOnceThePositionHasArrived) {
    PcClock = {0, 0, 12, 1, 6, 2025};
    SettingsRecord.GpsSettings.ManualVariation = -5;
    SettingsRecord.GpsSettings.CourseReference = 1;  // true course: the track as the RMC gives it
    const char* const gsa3d = "GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1";
    const char* const munich = "GPRMC,120000,A,4807.038,N,01131.000,E,022.4,084.4,010625,,";

    Decode(GgaSentence, GgaReady, "GPGGA,120000,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    Decode(GsaSentence, GsaReady, gsa3d);
    InfoRows rows = DrawnInfo();
    ExpectAFixWithoutItsPosition(rows, NoLatitude, NoLongitude);
    EXPECT_EQ(rows.altitude, "1789 ft");
    EXPECT_EQ(rows.satellites, "8/0");
    EXPECT_EQ(rows.variation, "5\xB0 W");

    Decode(RmcSentence, RmcReady, munich);
    UpdateMagneticVariation();  // the run loop's refresh, now that the fix has its position
    rows = DrawnInfo();
    EXPECT_EQ(rows.latitude, "N48.11730\xB0");
    EXPECT_EQ(rows.longitude, "E011.51667\xB0");
    EXPECT_EQ(rows.sog, "26 mph");
    EXPECT_EQ(rows.cog, "84\xB0T");
    EXPECT_TRUE(IsSunTimesPair(rows.sunTimes)) << rows.sunTimes;
    EXPECT_EQ(rows.variationLabel, "MAG VAR (AUTO):");
    EXPECT_GT(MagneticVariation, 3.5);  // about 4° E near Munich
    EXPECT_TRUE(IsVariationEast(rows.variation)) << rows.variation;

    // On, then a receiver that sends GSA only: nothing of the run before shows.
    ResetGpsData();
    Decode(GsaSentence, GsaReady, gsa3d);
    {
        SCOPED_TRACE("after On");
        ExpectAFixWithoutItsPosition(DrawnInfo(), NoLatitude, NoLongitude);
    }

    // The fix is lost, a position arrives while acquiring, a new fix is reported: the last known
    // position shows, the rest waits for the new fix's own position.
    Decode(RmcSentence, RmcReady, munich);
    Decode(GsaSentence, GsaReady, "GPGSA,A,1,,,,,,,,,,,,,,,");
    Decode(RmcSentence, RmcReady, "GPRMC,120100,V,4807.038,N,01131.000,E,022.4,084.4,010625,,");
    EXPECT_EQ(DrawnInfo().status, "ACQUIRING");
    Decode(GsaSentence, GsaReady, gsa3d);
    SCOPED_TRACE("a new fix");
    ExpectAFixWithoutItsPosition(DrawnInfo(), "N48.11730\xB0", "E011.51667\xB0");
}

TEST_F(GpsPageTest, NoPositionSinceOnShowsDashesInTheShapeOfTheChosenFormat) {
    struct Case {
        std::uint8_t format;
        const char* latitude;
        const char* longitude;
    };
    for (const Case c : {Case{0, "--\xB0--.---", "---\xB0--.---"}, Case{1, "--\xB0--'--.--", "---\xB0--'--.--"},
                         Case{2, "--.-----\xB0", "---.-----\xB0"}, Case{7, "--\xB0--.---", "---\xB0--.---"}}) {
        SettingsRecord.GpsSettings.PositionFormat = c.format;
        const InfoRows rows = DrawnInfo();
        EXPECT_EQ(rows.latitude, c.latitude) << int(c.format);
        EXPECT_EQ(rows.longitude, c.longitude) << int(c.format);
    }
}

// An RMC whose position fields are garbled (here the latitude's number is lost and the fields have
// shifted) is no position: the page does not show 0° N 0° E or its sun times, and keeps the last
// known position when there is one.
TEST_F(GpsPageTest, AnRmcWithAGarbledPositionIsNoPositionOnThePage) {
    PcClock = {0, 0, 12, 1, 6, 2025};
    const char* const garbled = "GPRMC,120001.00,A,N,00900.0000,E,100.0,045.0,151226,,,A";
    Decode(GsaSentence, GsaReady, "GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1");
    Decode(RmcSentence, RmcReady, garbled);
    ExpectAFixWithoutItsPosition(DrawnInfo(), NoLatitude, NoLongitude);

    Decode(RmcSentence, RmcReady, "GPRMC,120000,A,4807.038,N,01131.000,E,022.4,084.4,010625,,");
    const std::string munichSunTimes = DrawnInfo().sunTimes;
    ASSERT_TRUE(IsSunTimesPair(munichSunTimes)) << munichSunTimes;
    Decode(RmcSentence, RmcReady, garbled);
    const InfoRows rows = DrawnInfo();
    EXPECT_EQ(rows.latitude, "N48.11730\xB0");
    EXPECT_EQ(rows.longitude, "E011.51667\xB0");
    EXPECT_EQ(rows.sunTimes, munichSunTimes);
    // Its speed is decoded as in any RMC: after the shift the field holds 45 kn.
    EXPECT_EQ(rows.sog, "52 mph");
}

TEST_F(GpsPageTest, VariationAutomaticWithAFixElseManual) {
    SettingsRecord.GpsSettings.ManualVariation = -5;
    MagneticVariation = 3.9999;
    {
        DrawStringRecorder texts;  // AUTO without a fix: the manual label and value
        DrawGpsInfo();
        EXPECT_EQ(ValueOf(texts, "MAG VAR (MAN):"), "5\xB0 W");
        EXPECT_EQ(texts.Find("MAG VAR (AUTO):"), nullptr);
    }
    FixWithItsPosition();
    struct Case {
        double variation;
        const char* text;
    };
    for (const Case c : {Case{3.9999, "4\xB0" "0E"}, Case{-10.5, "10\xB0" "30W"}, Case{0.0, "0\xB0" "0E"},
                         Case{-0.25, "0\xB0" "15W"}}) {
        MagneticVariation = c.variation;
        DrawStringRecorder texts;
        DrawGpsInfo();
        EXPECT_EQ(ValueOf(texts, "MAG VAR (AUTO):"), c.text) << c.variation;
    }
    MagneticVariation = std::numeric_limits<double>::quiet_NaN();  // near a magnetic pole
    SettingsRecord.GpsSettings.ManualVariation = 12;
    DrawStringRecorder texts;
    DrawGpsInfo();
    EXPECT_EQ(ValueOf(texts, "MAG VAR (AUTO):"), "---") << "AUTO is in use, though the model gives none here";
    EXPECT_EQ(texts.Find("MAG VAR (MAN):"), nullptr);
    SettingsRecord.GpsSettings.VariationMode = 1;
    texts.Clear();
    DrawGpsInfo();
    EXPECT_EQ(ValueOf(texts, "MAG VAR (MAN):"), "12\xB0 E");
    MagneticVariation = 2;
    texts.Clear();
    DrawGpsInfo();
    EXPECT_EQ(ValueOf(texts, "MAG VAR (MAN):"), "12\xB0 E");
}

// The variation is refreshed after the RMC that brought the position, and the setup can change the
// variation's mode or manual value while no RMC comes: the magnetic course is always the true one
// less the variation shown beside it.
TEST_F(GpsPageTest, TheMagneticCourseGoesWithTheVariationShownWithoutANewRmc) {
    Decode(GsaSentence, GsaReady, "GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1");
    Decode(RmcSentence, RmcReady, "GPRMC,120000,A,4703.710,N,01300.000,E,100.0,084.4,010625,,");
    MagneticVariation = 4.6;  // the refresh at the new position
    struct Case {
        std::uint8_t variationMode;
        std::int16_t manual;
        const char* cog;
        const char* variationLabel;
        const char* variation;
    };
    const Case cases[] = {
        {0, 0, "80\xB0M", "MAG VAR (AUTO):", "4\xB0" "36E"},
        {1, -5, "89\xB0M", "MAG VAR (MAN):", "5\xB0 W"},
        {1, 10, "74\xB0M", "MAG VAR (MAN):", "10\xB0 E"},
        {1, 90, "354\xB0M", "MAG VAR (MAN):", "90\xB0 E"},
        {0, 90, "80\xB0M", "MAG VAR (AUTO):", "4\xB0" "36E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cog);
        SettingsRecord.GpsSettings.VariationMode = c.variationMode;
        SettingsRecord.GpsSettings.ManualVariation = c.manual;
        const InfoRows rows = DrawnInfo();
        EXPECT_EQ(rows.cog, c.cog);
        EXPECT_EQ(rows.variationLabel, c.variationLabel);
        EXPECT_EQ(rows.variation, c.variation);
    }
}

// Near the north dip pole the model gives no variation: with AUTO the magnetic course shows dashes
// while the true course and the speed go on changing, rather than the last magnetic course, and the
// variation row beside it is the AUTO one with dashes, not the manual variation that is not in use.
TEST_F(GpsPageTest, WhereTheVariationIsNotDefinedTheMagneticCourseShowsDashes) {
    PcClock = {0, 0, 0, 1, 1, 2020};
    SettingsRecord.GpsSettings.ManualVariation = 5;
    Decode(GsaSentence, GsaReady, "GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1");
    const char* const munich = "GPRMC,120000,A,4807.038,N,01131.000,E,100.0,224.0,010120,,";
    const char* const pole84 = "GPRMC,120100,A,8630.000,N,16254.000,E,050.0,084.0,010120,,";
    const char* const pole200 = "GPRMC,120200,A,8630.000,N,16254.000,E,080.0,200.0,010120,,";
    constexpr std::uint8_t Auto = 0, Manual = 1;
    struct Step {
        const char* rmc;
        std::uint8_t courseReference;  // 1 TRUE, 0 MAGNETIC
        std::uint8_t variationMode;
        const char* cog;
        const char* sog;
        const char* variationLabel;
        const char* variation;  // nullptr: the model's, not checked here
    };
    const Step steps[] = {
        {munich, 0, Auto, "221\xB0M", "115 mph", "MAG VAR (AUTO):", nullptr},
        {pole84, 0, Auto, "---\xB0M", "58 mph", "MAG VAR (AUTO):", "---"},
        {pole200, 0, Auto, "---\xB0M", "92 mph", "MAG VAR (AUTO):", "---"},
        {pole200, 1, Auto, "200\xB0T", "92 mph", "MAG VAR (AUTO):", "---"},
        {pole84, 1, Auto, "84\xB0T", "58 mph", "MAG VAR (AUTO):", "---"},
        {pole200, 0, Auto, "---\xB0M", "92 mph", "MAG VAR (AUTO):", "---"},
        {pole200, 0, Manual, "195\xB0M", "92 mph", "MAG VAR (MAN):", "5\xB0 E"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.rmc << (step.variationMode == Auto ? " AUTO" : " MANUAL"));
        SettingsRecord.GpsSettings.CourseReference = step.courseReference;
        SettingsRecord.GpsSettings.VariationMode = step.variationMode;
        Decode(RmcSentence, RmcReady, step.rmc);
        UpdateMagneticVariation();  // the run loop's refresh at the new position
        const InfoRows rows = DrawnInfo();
        EXPECT_EQ(rows.cog, step.cog);
        EXPECT_EQ(rows.sog, step.sog);
        EXPECT_EQ(rows.variationLabel, step.variationLabel);
        if (step.variation != nullptr) {
            EXPECT_EQ(rows.variation, step.variation);
        }
    }
}

TEST_F(GpsPageTest, SkyPlotPlacesSatellitesNorthUp) {
    GpsData.SatellitesInView = 8;
    GpsData.UsedPrn[0] = 5;
    GpsData.UsedPrn[11] = 9;
    SetSatellite(0, 5, 90, 0, 40);    // overhead
    SetSatellite(1, 7, 0, 90, 30);    // east on the horizon
    SetSatellite(2, 9, 0, 0, 30);     // north on the horizon
    SetSatellite(3, 11, 45, 180, 20);  // south, half way: 30 pixels below the centre
    SetSatellite(4, 0, 45, 90, 20);   // an empty slot
    SetSatellite(5, 13, 200, 450, 20);  // out of range: held at 90 and wrapped to 90
    SetSatellite(6, 15, 30, 270, 20);   // west, 40 pixels out
    SetSatellite(7, 17, 0, 300, 20);
    SetSatellite(8, 19, 60, 0, 99);     // past SatellitesInView: not drawn
    DrawStringRecorder texts;
    DrawSkyView();
    struct Placed {
        const char* prn;
        int x, y;
        std::uint8_t colour;
    };
    for (const Placed p : {Placed{"5", 376, 79, ColourGreen}, Placed{"7", 436, 79, ColourRed},
                           Placed{"11", 376, 109, ColourRed}, Placed{"13", 376, 79, ColourRed},
                           Placed{"15", 336, 79, ColourRed}, Placed{"9", 376, 19, ColourGreen}}) {
        const DrawnText* t = texts.Find(p.prn);
        ASSERT_NE(t, nullptr) << p.prn;
        EXPECT_EQ(t->x, p.x) << p.prn;
        EXPECT_EQ(t->y, p.y) << p.prn;
        EXPECT_EQ(t->colour, p.colour) << p.prn;
        EXPECT_EQ(t->align, AlignCentre);
    }
    EXPECT_EQ(texts.Find("19"), nullptr);
    EXPECT_EQ(texts.Find("0"), nullptr);
    // Horizon circle and north arrow.
    EXPECT_EQ(PixelAt(375, 26), ColourSilver);
    EXPECT_EQ(PixelAt(286, 50), ColourSilver);
}

TEST_F(GpsPageTest, SignalChartScalesToTheStrongestAndSkipsEmptySlots) {
    GpsData.SatellitesInView = 4;
    GpsData.UsedPrn[3] = 21;
    SetSatellite(0, 21, 50, 10, 35);  // the strongest: 35 × 78 / 40 = 68 pixels
    SetSatellite(1, 22, 50, 10, 10);  // 19 pixels
    SetSatellite(2, 0, 50, 10, 30);   // empty: nothing
    SetSatellite(3, 24, 50, 10, 0);   // no bar, but its number
    DrawStringRecorder texts;
    DrawSignalQuality();
    EXPECT_EQ(Bounds(ColourGreen), (Rect{274, 243 - 68, 285, 243}));
    EXPECT_EQ(Bounds(ColourRed), (Rect{291, 243 - 19, 302, 243}));
    const std::vector<std::pair<std::string, int>> labels = {{"21", 246}, {"22", 259}, {"24", 259}};
    for (const auto& [prn, y] : labels) {
        const DrawnText* t = texts.Find(prn);
        ASSERT_NE(t, nullptr) << prn;
        EXPECT_EQ(t->y, y) << prn;
    }
    EXPECT_EQ(texts.Find("21")->x, 278);
    EXPECT_EQ(texts.Calls().size(), 4u);  // the title and three numbers

    for (SatelliteSlot& s : GpsData.Satellites) s.Snr = 0;  // all silent: numbers, no bars
    AllocateFrameBuffer();
    DrawSignalQuality();
    EXPECT_EQ(CountPixels(ColourGreen) + CountPixels(ColourRed), 0);
}

TEST_F(GpsPageTest, NoGpsDataCrossesThePage) {
    DrawGpsPage();
    EXPECT_NE(PixelAt(240, 135), ColourRed);
    {
        const std::lock_guard<std::mutex> lock(GpsLinkLock);
        GpsDataPresent = 0;
    }
    GpsData.Latitude = 12.5;
    GpsPositionKnown = 1;
    DrawStringRecorder texts;
    DrawGpsPage();
    EXPECT_EQ(PixelAt(240, 135), ColourRed);
    EXPECT_EQ(PixelAt(50, 50), ColourRed);
    EXPECT_EQ(PixelAt(430, 50), ColourRed);
    EXPECT_NE(texts.Find("N12.50000\xB0"), nullptr);  // the last values stay under the cross
}
