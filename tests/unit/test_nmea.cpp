// NMEA decoding: the field splitter, number readers and the GGA, GSA and GSV decoders.
#include <cstring>
#include <string>

#include "display/nmea.h"
#include "display/nmea_mailbox.h"
#include "display/unit_state.h"

#include <gtest/gtest.h>

namespace {

void Put(NmeaMailbox& mailbox, const std::string& body) {
    ASSERT_LE(body.size(), NmeaBodyMax);
    std::memset(mailbox, 0, sizeof mailbox);
    std::memcpy(mailbox, body.data(), body.size());
}

class NmeaDecoderTest : public ::testing::Test {
protected:
    void SetUp() override {
        GpsData = {};
        GpsFixValid = 0;
    }
    void TearDown() override { GpsData = {}; }
};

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
