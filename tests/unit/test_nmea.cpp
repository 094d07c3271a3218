// NMEA decoding: the field splitter, number readers and the GGA, GSA and GSV decoders.
#include <cstring>
#include <limits>
#include <string>

#include "display/derived_settings.h"
#include "display/magnetic_model.h"
#include "display/nmea.h"
#include "display/nmea_mailbox.h"
#include "display/records.h"
#include "display/settings.h"
#include "display/unit_state.h"

#include <gtest/gtest.h>

namespace {

void Put(NmeaMailbox& mailbox, const std::string& body) {
    ASSERT_LE(body.size(), NmeaBodyMax);
    std::memset(mailbox, 0, sizeof mailbox);
    std::memcpy(mailbox, body.data(), body.size());
}

int SaveRecordsCalls = 0;

class NmeaDecoderTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadFactoryDefaults();
        SaveRecordsCalls = 0;
        DeviceHookSpy = [](DeviceHook hook) { SaveRecordsCalls += hook == DeviceHook::SaveRecords ? 1 : 0; };
    }
};

const std::string ExampleRmc = "GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W";

}  // namespace

TEST(NmeaFields, SplitsAtCommasAndGivesEmptyFieldsPastTheEnd) {
    const char body[] = "GPGSA,A,3,,09";
    const NmeaFields fields(body, sizeof body);
    EXPECT_EQ(fields[0], "GPGSA");
    EXPECT_EQ(fields[1], "A");
    EXPECT_EQ(fields[2], "3");
    EXPECT_EQ(fields[3], "");
    EXPECT_EQ(fields[4], "09");
    EXPECT_EQ(fields[5], "");
    EXPECT_EQ(fields[1000], "");
}

TEST(NmeaFields, NeverReadsPastTheCapacityOrTheTerminator) {
    const char unterminated[5] = {'G', 'P', ',', 'A', ','};  // no NUL within its capacity
    const NmeaFields fields(unterminated, sizeof unterminated);
    EXPECT_EQ(fields[1], "A");
    EXPECT_EQ(fields[2], "");
    EXPECT_EQ(fields[3], "");

    const char early[] = "GP,1\0,2";
    const NmeaFields stopped(early, sizeof early);
    EXPECT_EQ(stopped[1], "1");
    EXPECT_EQ(stopped[2], "");

    const std::string commas(NmeaBodyMax, ',');  // more fields than the splitter keeps
    const NmeaFields many(commas.c_str(), commas.size() + 1);
    EXPECT_EQ(many[NmeaFields::MaxFields - 1], "");
    EXPECT_EQ(many[NmeaFields::MaxFields], "");
}

TEST(AtoiField, ReadsTheLeadingIntegerOfAField) {
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {{"", 0},          {"42", 42},       {" \t-7", -7},  {"+5", 5},
                          {"12.9", 12},     {"08,", 8},       {"x1", 0},      {"-", 0},
                          {"99999999999", 2147483647},        {"-99999999999", -2147483647 - 1}};
    for (const Case& c : cases) EXPECT_EQ(AtoiField(c.text), c.value) << c.text;
}

TEST(NmeaToDegrees, DegreesAndMinutesToDegrees) {
    EXPECT_NEAR(NmeaToDegrees(4807.038), 48.1173, 1e-9);
    EXPECT_NEAR(NmeaToDegrees(1131.0), 11.516666667, 1e-8);
    EXPECT_NEAR(NmeaToDegrees(-4807.038), -48.1173, 1e-9);
    EXPECT_NEAR(NmeaToDegrees(12118.8515), 121.314191667, 1e-8);
    EXPECT_EQ(NmeaToDegrees(0.0), 0.0);
}

TEST_F(NmeaDecoderTest, GgaGivesSatellitesAndAltitude) {
    Put(GgaSentence, "GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    ParseNmeaGga();
    EXPECT_EQ(GpsData.SatellitesUsed, 8);
    EXPECT_EQ(GpsData.AltitudeMetres, 545);
    EXPECT_EQ(GpsData.AltitudeFeet, 1789);  // 545.4 m = 1789.4 ft

    Put(GgaSentence, "GPGGA,123520,,,,,1,08,0.9,-12.7,M,,,,");
    ParseNmeaGga();
    EXPECT_EQ(GpsData.AltitudeMetres, -12);
    EXPECT_EQ(GpsData.AltitudeFeet, -41);
}

TEST_F(NmeaDecoderTest, GgaWithoutTimeChangesNothing) {
    Put(GgaSentence, "GPGGA,,,,,,0,05,,123.0,M,,M,,");
    ParseNmeaGga();
    EXPECT_EQ(GpsData.SatellitesUsed, 0);
    EXPECT_EQ(GpsData.AltitudeMetres, 0);
}

TEST_F(NmeaDecoderTest, GgaBoundsNumbersFromAFaultyReceiver) {
    Put(GgaSentence, "GPGGA,1,,,,,1,300,,1e300,M,,M,,");
    ParseNmeaGga();
    EXPECT_EQ(GpsData.SatellitesUsed, 255);
    EXPECT_EQ(GpsData.AltitudeMetres, 2147483647);
    Put(GgaSentence, "GPGGA,1,,,,,1,-4,,nan,M,,M,,");
    ParseNmeaGga();
    EXPECT_EQ(GpsData.SatellitesUsed, 0);
    EXPECT_EQ(GpsData.AltitudeMetres, 0);
    EXPECT_EQ(GpsData.AltitudeFeet, 0);
}

TEST_F(NmeaDecoderTest, GsaGivesFixModeUsedSatellitesAndDilution) {
    std::fill(std::begin(GpsData.UsedPrn), std::end(GpsData.UsedPrn), std::uint8_t{77});
    Put(GsaSentence, "GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1");
    ParseNmeaGsa();
    EXPECT_EQ(GpsData.FixMode, 3);
    EXPECT_EQ(GpsFixValid, 1);
    const std::uint8_t used[16] = {4, 5, 0, 9, 12, 0, 0, 24, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(GpsData.UsedPrn[i], used[i]) << i;
    EXPECT_DOUBLE_EQ(GpsData.Pdop, 2.5);
    EXPECT_DOUBLE_EQ(GpsData.Hdop, 1.3);
    EXPECT_DOUBLE_EQ(GpsData.Vdop, 2.1);
}

TEST_F(NmeaDecoderTest, GsaFixTypes) {
    struct Case {
        const char* body;
        std::uint8_t fixMode, fixValid;
    };
    const Case cases[] = {
        {"GPGSA,A,1,,,,,,,,,,,,,,,", 0, 0},
        {"GPGSA,A,2,01,,,,,,,,,,,,3.0,2.0,2.2", 2, 1},
        {"GPGSA,A,,,,,,,,,,,,,,,,", 0, 0},  // an empty fix type sets no fix
        {"GPGSA,A,1,,,,*", 0, 0},          // the short, malformed form some receivers send without a fix
        {"GPGSA,A,X,,,", 0, 0},
        {"GPGSA", 0, 0},
    };
    for (const Case& c : cases) {
        GpsFixValid = 1;
        Put(GsaSentence, c.body);
        ParseNmeaGsa();
        EXPECT_EQ(GpsData.FixMode, c.fixMode) << c.body;
        EXPECT_EQ(GpsFixValid, c.fixValid) << c.body;
    }
}

TEST_F(NmeaDecoderTest, GsvFillsFourSlotsPerMessageAndClearsThoseBeyondTheCount) {
    for (SatelliteSlot& slot : GpsData.Satellites) slot = {99, 9, 9, 9};
    Put(GsvSentence, "GPGSV,2,1,06,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45");
    ParseNmeaGsv();
    EXPECT_EQ(GpsData.SatellitesInView, 6);
    EXPECT_EQ(GpsData.Satellites[0].Prn, 1);
    EXPECT_EQ(GpsData.Satellites[0].Elevation, 40);
    EXPECT_EQ(GpsData.Satellites[0].Azimuth, 83);
    EXPECT_EQ(GpsData.Satellites[0].Snr, 46);
    EXPECT_EQ(GpsData.Satellites[3].Prn, 14);
    EXPECT_EQ(GpsData.Satellites[4].Prn, 99);  // still the old value until message 2
    EXPECT_EQ(GpsData.Satellites[6].Prn, 0);

    // Message 2 of a set with 6 satellites fills slots 4 and 5 only.
    Put(GsvSentence, "GPGSV,2,2,06,22,50,120,,30,05,010,33,31,44,044,44,32,55,055,55");
    ParseNmeaGsv();
    EXPECT_EQ(GpsData.Satellites[4].Prn, 22);
    EXPECT_EQ(GpsData.Satellites[4].Snr, 0);  // not tracked
    EXPECT_EQ(GpsData.Satellites[5].Prn, 30);
    EXPECT_EQ(GpsData.Satellites[5].Azimuth, 10);
    for (std::size_t slot = 6; slot < SatelliteSlots; ++slot) EXPECT_EQ(GpsData.Satellites[slot].Prn, 0) << slot;
}

TEST_F(NmeaDecoderTest, GsvKeepsOnlyThreeMessagesAndBoundsWhatItStores) {
    Put(GsvSentence, "GPGSV,4,4,16,40,10,100,10");
    ParseNmeaGsv();
    EXPECT_EQ(GpsData.SatellitesInView, 16);
    for (const SatelliteSlot& slot : GpsData.Satellites) EXPECT_EQ(slot.Prn, 0);

    Put(GsvSentence, "GPGSV,3,3,12,300,-5,370,120,33,95,-90,-1,34,,,");
    ParseNmeaGsv();
    const SatelliteSlot& a = GpsData.Satellites[8];
    EXPECT_EQ(a.Prn, 255);
    EXPECT_EQ(a.Elevation, 0);
    EXPECT_EQ(a.Azimuth, 10);
    EXPECT_EQ(a.Snr, 99);
    const SatelliteSlot& b = GpsData.Satellites[9];
    EXPECT_EQ(b.Prn, 33);
    EXPECT_EQ(b.Elevation, 90);
    EXPECT_EQ(b.Azimuth, 270);
    EXPECT_EQ(b.Snr, 0);
    EXPECT_EQ(GpsData.Satellites[10].Prn, 34);
    EXPECT_EQ(GpsData.Satellites[11].Prn, 0);  // fields past the end read as empty

    Put(GsvSentence, "GPGSV,1,1,-3,01,40,083,46");
    ParseNmeaGsv();
    EXPECT_EQ(GpsData.SatellitesInView, 0);
    for (const SatelliteSlot& slot : GpsData.Satellites) EXPECT_EQ(slot.Prn, 0);
}

TEST_F(NmeaDecoderTest, RmcGivesPositionFixAndSpeed) {
    Put(RmcSentence, ExampleRmc);
    ParseNmeaRmc();
    EXPECT_NEAR(GpsData.Latitude, 48.1173, 1e-9);
    EXPECT_NEAR(GpsData.Longitude, 11.516667, 1e-6);
    EXPECT_EQ(GpsFixValid, 1);
    EXPECT_EQ(GpsData.GroundSpeed, 26);  // 22.4 kn = 25.8 mph
    EXPECT_EQ(GpsData.TrackTrue, 84);

    Put(RmcSentence, "GPRMC,123520,V,3854.5087,S,07726.4523,W,0.0,0.0,241011,10.5,W,S");
    ParseNmeaRmc();
    EXPECT_EQ(GpsFixValid, 0);
    EXPECT_NEAR(GpsData.Latitude, -38.908478, 1e-6);
    EXPECT_NEAR(GpsData.Longitude, -77.440872, 1e-6);
}

TEST_F(NmeaDecoderTest, APositionCountsForTheFixOnlyOnceRmcHasDecodedOne) {
    struct Step {
        const char* body;
        bool gsa;
        std::uint8_t fix, position;
    };
    const Step steps[] = {
        {"GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1", true, 1, 0},  // a fix reported before any RMC
        {"GPRMC,123519,A,,,,,022.4,084.4,230394,,", false, 1, 0},       // valid, but without a position
        {ExampleRmc.c_str(), false, 1, 1},
        {"GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1", true, 1, 1},  // the fix goes on
        {"GPGSA,A,1,,,,,,,,,,,,,,,", true, 0, 0},                     // lost
        {"GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1", true, 1, 0},  // a new fix waits for RMC again
        {"GPRMC,123519,A,,,,,022.4,084.4,230394,,", false, 1, 0},  // the position kept from before it is none
        {ExampleRmc.c_str(), false, 1, 1},
        {"GPRMC,123520,A,,,,,022.4,084.4,230394,,", false, 1, 1},  // a valid RMC that keeps the position
        {ExampleRmc.c_str(), false, 1, 1},
        {"GPRMC,123521,A,4807.038,N,,,022.4,084.4,230394,,", false, 1, 1},  // half a position keeps it too
        {ExampleRmc.c_str(), false, 1, 1},
        {"GPRMC,123520,V,4807.038,N,01131.000,E,022.4,084.4,230394,,", false, 0, 0},
    };
    for (const Step& step : steps) {
        if (step.gsa) {
            Put(GsaSentence, step.body);
            ParseNmeaGsa();
        } else {
            Put(RmcSentence, step.body);
            ParseNmeaRmc();
        }
        EXPECT_EQ(GpsFixValid, step.fix) << step.body;
        EXPECT_EQ(GpsPositionFixed, step.position) << step.body;
    }
}

// An RMC that lacks a part of the position (a number or its hemisphere), whatever its status, leaves
// the last known position as it was instead of making it 0; a complete one replaces it. Status, speed
// and track are decoded as in any RMC.
TEST_F(NmeaDecoderTest, AnRmcWithoutACompletePositionKeepsTheLastOne) {
    struct Case {
        const char* body;
        double latitude, longitude;
        std::uint8_t fix, position;
    };
    constexpr double MunichLatitude = 48.1173, MunichLongitude = 11.516666667;
    const Case cases[] = {
        {"GPRMC,120100,A,,,,,010.0,200.0,010625,,", MunichLatitude, MunichLongitude, 1, 1},
        {"GPRMC,120100,V,,,,,010.0,200.0,010625,,", MunichLatitude, MunichLongitude, 0, 0},
        {"GPRMC,120100,A,3854.5087,S,,,010.0,200.0,010625,,", MunichLatitude, MunichLongitude, 1, 1},
        {"GPRMC,120100,A,,,07726.4523,W,010.0,200.0,010625,,", MunichLatitude, MunichLongitude, 1, 1},
        {"GPRMC,120100,A,3854.5087,,07726.4523,W,010.0,200.0,010625,,", MunichLatitude, MunichLongitude, 1, 1},
        {"GPRMC,120100,V,3854.5087,S,07726.4523,,010.0,200.0,010625,,", MunichLatitude, MunichLongitude, 0, 0},
        {"GPRMC,120100,A,3854.5087,S,07726.4523,W,010.0,200.0,010625,,", -38.908478, -77.440872, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        ClearGpsFix();
        Put(RmcSentence, "GPRMC,120000,A,4807.038,N,01131.000,E,022.4,084.4,010625,,");
        ParseNmeaRmc();
        Put(RmcSentence, c.body);
        ParseNmeaRmc();
        EXPECT_NEAR(GpsData.Latitude, c.latitude, 1e-6);
        EXPECT_NEAR(GpsData.Longitude, c.longitude, 1e-6);
        EXPECT_EQ(GpsFixValid, c.fix);
        EXPECT_EQ(GpsPositionFixed, c.position);
        EXPECT_EQ(GpsData.GroundSpeed, 12);  // 10 kn = 11.5 mph
        EXPECT_EQ(GpsData.TrackTrue, 200);
    }
    ClearGpsFix();
    Put(RmcSentence, "");
}

// Position fields that are no NMEA angle with its hemisphere (a number that is not plain digits with
// a decimal point, a hemisphere other than its two letters, fields shifted or swapped) or no place on
// the globe (a latitude past 90°, a longitude past 180°, minutes of 60 or more) are no position: the
// last one stays and does not become the fix's. Speed and track are decoded as in any RMC.
// Well-formed fields replace the position, up to the poles and the date line themselves.
TEST_F(NmeaDecoderTest, AnRmcWithMalformedPositionFieldsKeepsTheLastPosition) {
    constexpr double Munich[2] = {48.1173, 11.516666667};
    struct Case {
        const char* position;  // latitude, N/S, longitude, E/W
        double latitude, longitude;
        std::uint8_t positionFixed;
    };
    const Case cases[] = {
        {"N,00900.0000,E,100.0", Munich[0], Munich[1], 0},  // the latitude's number lost, the fields shifted
        {",N,00900.0000,E", Munich[0], Munich[1], 0},    // empty
        {"ABCD.EF,N,00900.0000,E", Munich[0], Munich[1], 0},
        {"4807.038,N,x0900.0000,E", Munich[0], Munich[1], 0},
        {"4807.038x,N,00900.0000,E", Munich[0], Munich[1], 0},  // a number followed by junk
        {"4807.038,N,00900.0000 ,E", Munich[0], Munich[1], 0},
        {"4807.0.38,N,00900.0000,E", Munich[0], Munich[1], 0},
        {".,N,00900.0000,E", Munich[0], Munich[1], 0},
        {"-4807.038,N,00900.0000,E", Munich[0], Munich[1], 0},  // the hemisphere gives the sign, not the number
        {"+4807.038,N,00900.0000,E", Munich[0], Munich[1], 0},
        {"1e3,N,00900.0000,E", Munich[0], Munich[1], 0},
        {"nan,N,inf,E", Munich[0], Munich[1], 0},
        {"4807.038,X,00900.0000,E", Munich[0], Munich[1], 0},
        {"4807.038,N,00900.0000,X", Munich[0], Munich[1], 0},
        {"4807.038,NS,00900.0000,E", Munich[0], Munich[1], 0},
        {"4807.038,n,00900.0000,e", Munich[0], Munich[1], 0},
        {"4807.038,E,00900.0000,N", Munich[0], Munich[1], 0},  // the hemispheres swapped
        {"00900.0000,E,4807.038,N", Munich[0], Munich[1], 0},  // latitude and longitude swapped
        {"12345.000,N,00900.0000,E", Munich[0], Munich[1], 0},  // 123° 45'
        {"4807.038,N,99999.000,E", Munich[0], Munich[1], 0},    // 999° 99'
        {"4875.0000,N,00900.0000,E", Munich[0], Munich[1], 0},  // 75 minutes
        {"9000.0001,N,00900.0000,E", Munich[0], Munich[1], 0},
        {"9000.0001,S,00900.0000,E", Munich[0], Munich[1], 0},
        {"4807.038,N,18000.0001,E", Munich[0], Munich[1], 0},
        {"4807.038,N,18000.0001,W", Munich[0], Munich[1], 0},
        {"4860.000,N,00900.0000,E", Munich[0], Munich[1], 0},
        {"4807.038,N,00060.0,E", Munich[0], Munich[1], 0},
        {"3854.5087,S,07726.4523,W", -38.908478333, -77.440871667, 1},
        {"3854,S,07726,W", -38.9, -77.433333333, 1},
        {"3854.,S,.6,W", -38.9, -0.01, 1},
        {"8959.9999,N,00900.0000,E", 89.999998333, 9.0, 1},
        {"9000.0000,N,00900.0000,E", 90.0, 9.0, 1},
        {"9000.0000,S,00900.0000,E", -90.0, 9.0, 1},
        {"4807.038,N,18000.0000,E", 48.1173, 180.0, 1},
        {"4807.038,N,18000.0000,W", 48.1173, -180.0, 1},
        {"4859.999,N,00059.999,W", 48.999983333, -0.999983333, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        ResetGpsData();
        // Acquiring near Munich, then a fix reported before its own position.
        Put(RmcSentence, "GPRMC,120000,V,4807.038,N,01131.000,E,000.0,000.0,010625,,");
        ParseNmeaRmc();
        Put(GsaSentence, "GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1");
        ParseNmeaGsa();

        Put(RmcSentence, std::string("GPRMC,120001.00,A,") + c.position + ",100.0,045.0,151226,,,A");
        ParseNmeaRmc();
        EXPECT_NEAR(GpsData.Latitude, c.latitude, 1e-8);
        EXPECT_NEAR(GpsData.Longitude, c.longitude, 1e-8);
        EXPECT_EQ(GpsPositionFixed, c.positionFixed);
        EXPECT_EQ(GpsFixValid, 1);
        EXPECT_EQ(GpsData.GroundSpeed, 115);  // 100 kn = 115.1 mph
        EXPECT_EQ(GpsData.TrackTrue, 45);
    }
}

TEST_F(NmeaDecoderTest, RmcSpeedInTheChosenUnits) {
    struct Case {
        std::uint8_t speedUnit, fuelUnit;
        std::uint16_t groundSpeed;
        std::int32_t fuelComputerSpeed;
    };
    // 22.4 kn: 257 tenths of a mph, 414 tenths of a km/h, 224 tenths of a knot.
    const Case cases[] = {{0, 0, 26, 26}, {1, 1, 41, 26}, {2, 2, 22, 22}, {0, 3, 26, 22},
                          {0, 4, 26, 41}, {0, 5, 26, 41}, {7, 9, 26, 26}};
    for (const Case& c : cases) {
        SettingsRecord.GpsSettings.SpeedUnit = c.speedUnit;
        SettingsRecord.FuelSettings.FuelUnit = c.fuelUnit;
        Put(RmcSentence, ExampleRmc);
        ParseNmeaRmc();
        EXPECT_EQ(GpsData.GroundSpeed, c.groundSpeed) << int(c.speedUnit);
        EXPECT_EQ(GpsData.FuelComputerSpeed, c.fuelComputerSpeed) << int(c.fuelUnit);
    }
}

TEST_F(NmeaDecoderTest, RmcWithoutTimeChangesNothingNotEvenTheFix) {
    GpsFixValid = 1;
    GpsData.Latitude = 12.5;
    Put(RmcSentence, "GPRMC,,V,,,,,,,260705,,");
    ParseNmeaRmc();
    EXPECT_EQ(GpsFixValid, 1);
    EXPECT_EQ(GpsData.Latitude, 12.5);
}

TEST_F(NmeaDecoderTest, RmcRaisesTheGroundSpeedRecordOnlyUpwards) {
    Put(RmcSentence, ExampleRmc);
    ParseNmeaRmc();
    EXPECT_EQ(MinMaxRecords.GroundSpeedMax, 26);
    EXPECT_EQ(SaveRecordsCalls, 1);
    Put(RmcSentence, "GPRMC,123520,A,4807.038,N,01131.000,E,010.0,084.4,230394,,");
    ParseNmeaRmc();
    EXPECT_EQ(GpsData.GroundSpeed, 12);
    EXPECT_EQ(MinMaxRecords.GroundSpeedMax, 26);
    EXPECT_EQ(SaveRecordsCalls, 1);
}

TEST_F(NmeaDecoderTest, RmcMagneticTrackFromTheAutomaticOrManualVariation) {
    struct Case {
        const char* status;
        std::uint8_t variationMode;
        std::int16_t manual;
        double automatic;
        const char* track;
        std::int16_t trackTrue, trackMagnetic;
    };
    const Case cases[] = {
        {"A", 0, 5, -20.7, "350.0", 350, 10},  // AUTO with a fix: the model's variation, truncated
        {"A", 1, -20, 3.0, "350.0", 350, 10},  // MANUAL
        {"V", 0, 15, -20.7, "10.9", 10, 355},  // AUTO without a fix: the manual value
        {"A", 0, 0, 12.2, "360.0", 0, 348},    // 360 is 0
        {"A", 1, 180, 0.0, "90", 90, 270},
        {"A", 1, -180, 0.0, "270", 270, 90},
    };
    for (const Case& c : cases) {
        SettingsRecord.GpsSettings.VariationMode = c.variationMode;
        SettingsRecord.GpsSettings.ManualVariation = c.manual;
        MagneticVariation = c.automatic;
        Put(RmcSentence, std::string("GPRMC,123519,") + c.status + ",4807.038,N,01131.000,E,000.0," + c.track + ",230394,,");
        ParseNmeaRmc();
        EXPECT_EQ(GpsData.TrackTrue, c.trackTrue) << c.track;
        EXPECT_EQ(TrackMagnetic(), c.trackMagnetic) << c.track;
    }
}

// Near a magnetic pole the model gives no variation: with AUTO there is no magnetic track (not the
// last one), while the true track is decoded and a manual variation still gives one.
TEST_F(NmeaDecoderTest, NoMagneticTrackWhereTheAutomaticVariationIsNotDefined) {
    SettingsRecord.GpsSettings.ManualVariation = -6;
    MagneticVariation = 10.0;
    Put(RmcSentence, ExampleRmc);
    ParseNmeaRmc();
    ASSERT_EQ(TrackMagnetic(), 74);

    MagneticVariation = std::numeric_limits<double>::quiet_NaN();
    Put(RmcSentence, "GPRMC,123520,A,4807.038,N,01131.000,E,022.4,200.0,230394,,");
    ParseNmeaRmc();
    EXPECT_EQ(GpsData.TrackTrue, 200);
    EXPECT_EQ(TrackMagnetic(), std::nullopt);
    SettingsRecord.GpsSettings.VariationMode = 1;  // MANUAL
    EXPECT_EQ(TrackMagnetic(), 206);
}

TEST_F(NmeaDecoderTest, RmcBoundsNumbersFromAFaultyReceiver) {
    Put(RmcSentence, "GPRMC,1,A,1e308,N,-inf,W,1e30,-725.5,,,");
    ParseNmeaRmc();
    EXPECT_EQ(GpsData.GroundSpeed, 65535);
    EXPECT_EQ(GpsData.TrackTrue, 355);  // -725 degrees
    EXPECT_EQ(GpsData.Longitude, 0.0);  // no NMEA angles: no position taken
    Put(RmcSentence, "GPRMC,1,A,,,,,-5,nan,,,");
    ParseNmeaRmc();
    EXPECT_EQ(GpsData.GroundSpeed, 0);
    EXPECT_EQ(GpsData.TrackTrue, 0);
}

TEST_F(NmeaDecoderTest, FullMailboxesAreDecodedInOrderAndHandedBack) {
    // RMC says no fix, GSA a 3D fix: GSA comes after RMC, so the fix holds.
    Put(RmcSentence, "GPRMC,123519,V,4807.038,N,01131.000,E,000.0,000.0,230394,,");
    Put(GsaSentence, "GPGSA,A,3,04,05,,,,,,,,,,,2.5,1.3,2.1");
    Put(GgaSentence, "GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    RmcReady = 1;
    GsaReady = 1;
    DecodeNmeaMailboxes();
    EXPECT_EQ(GpsFixValid, 1);
    EXPECT_EQ(RmcReady.load(), 0);
    EXPECT_EQ(GsaReady.load(), 0);
    EXPECT_EQ(GpsData.AltitudeMetres, 0);  // its flag was not set

    Put(RmcSentence, ExampleRmc);
    Put(GsaSentence, "GPGSA,A,1,,,,,,,,,,,,,,,");
    RmcReady = 1;
    GsaReady = 1;
    DecodeNmeaMailboxes();
    EXPECT_EQ(GpsFixValid, 0);
}
