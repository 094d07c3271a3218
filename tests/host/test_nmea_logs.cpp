// NMEA logs recorded from real receivers (tests/data/nmea), line by line through the framer and the
// decoders as the receiver and the run loop pass them on.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "display/derived_settings.h"
#include "display/nmea.h"
#include "display/nmea_mailbox.h"
#include "display/settings.h"
#include "display/unit_state.h"
#include "simulator/nmea_framer.h"

#include <gtest/gtest.h>

namespace {

const std::filesystem::path LogFolder = std::filesystem::path(VEXLOR_SOURCE_DIR) / "tests/data/nmea";

// Whether a log line is a GP RMC, GGA, GSA or GSV sentence that the receiver passes on: a body of
// at most 200 characters whose XOR matches the two hexadecimal digits after "*".
bool IsDecodableSentence(const std::string& line) {
    static const char* const addresses[] = {"$GPRMC", "$GPGGA", "$GPGSA", "$GPGSV"};
    bool known = false;
    for (const char* address : addresses) known = known || line.rfind(address, 0) == 0;
    const std::size_t star = line.find('*');
    if (!known || star == std::string::npos || star + 3 != line.size() || star - 1 > NmeaBodyMax) return false;
    unsigned sum = 0;
    for (std::size_t i = 1; i < star; ++i) sum ^= static_cast<unsigned char>(line[i]);
    return std::stoul(line.substr(star + 1), nullptr, 16) == sum;
}

class NmeaLogTest : public ::testing::Test {
protected:
    void SetUp() override { LoadFactoryDefaults(); }

    // Feeds the log's lines (ended by CR LF whatever the file has) one at a time, decoding the full
    // mailboxes after each; stops after the first line for which `stop` holds. Returns how many
    // sentences reached a mailbox.
    int Replay(const std::string& name, const std::function<bool(const std::string&)>& stop = nullptr) {
        std::ifstream log(LogFolder / name, std::ios::binary);
        EXPECT_TRUE(log) << name;
        int delivered = 0;
        for (std::string line; std::getline(log, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.rfind('#', 0) == 0) continue;
            const std::string bytes = line + "\r\n";
            framer.Feed(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            for (const auto* ready : {&RmcReady, &GgaReady, &GsaReady, &GsvReady}) delivered += ready->load();
            DecodeNmeaMailboxes();
            if (stop && stop(line)) break;
        }
        return delivered;
    }

    NmeaFramer framer{nullptr};
};

}  // namespace

TEST_F(NmeaLogTest, EveryGpSentenceOfEveryLogReachesItsDecoder) {
    int logs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(LogFolder)) {
        if (entry.path().extension() != ".log") continue;
        ++logs;
        int expected = 0;
        std::ifstream log(entry.path(), std::ios::binary);
        for (std::string line; std::getline(log, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            expected += IsDecodableSentence(line) ? 1 : 0;
        }
        EXPECT_EQ(Replay(entry.path().filename().string()), expected) << entry.path().filename();
    }
    EXPECT_GE(logs, 10);
}

TEST_F(NmeaLogTest, PositionsAltitudeAndSatellitesAsTheLogsSayThem) {
    // $GPRMC,125106,V,3854.5087,N,07726.4523,W,... then GGA with 10 satellites at 268.8 m and
    // GSV 3,1 with PRN 3 at 41°, 050°, 46 dB-Hz.
    Replay("GPSmap-76S.log", [](const std::string& line) { return line.rfind("$GPGSV,3,1,", 0) == 0; });
    EXPECT_NEAR(GpsData.Latitude, 38.908478, 1e-6);
    EXPECT_NEAR(GpsData.Longitude, -77.440872, 1e-6);
    EXPECT_EQ(GpsData.SatellitesUsed, 10);
    EXPECT_EQ(GpsData.AltitudeMetres, 268);
    EXPECT_EQ(GpsData.AltitudeFeet, 881);
    EXPECT_EQ(GpsData.FixMode, 3);
    EXPECT_EQ(GpsData.UsedPrn[0], 3);
    EXPECT_EQ(GpsData.UsedPrn[9], 28);
    EXPECT_DOUBLE_EQ(GpsData.Hdop, 2.0);
    EXPECT_EQ(GpsData.SatellitesInView, 10);
    const SatelliteSlot& first = GpsData.Satellites[0];
    EXPECT_EQ(first.Prn, 3);
    EXPECT_EQ(first.Elevation, 41);
    EXPECT_EQ(first.Azimuth, 50);
    EXPECT_EQ(first.Snr, 46);

    // $GPRMC,202640.000,A,4404.1306,N,12118.8515,W,0.03,225.97,130415,,,D
    Replay("mt3339.log", [](const std::string& line) { return line.rfind("$GPRMC", 0) == 0; });
    EXPECT_NEAR(GpsData.Latitude, 44.068843, 1e-6);
    EXPECT_NEAR(GpsData.Longitude, -121.314192, 1e-6);
    EXPECT_EQ(GpsFixValid, 1);
    EXPECT_EQ(GpsData.TrackTrue, 225);
    EXPECT_EQ(GpsData.GroundSpeed, 0);

    // $GPRMC,223251.00,A,3757.92653,N,12231.94543,W,0.068,338.51,210416,0.00,E,A,V
    Replay("navika-100-fix.log", [](const std::string& line) { return line.rfind("$GPRMC", 0) == 0; });
    EXPECT_NEAR(GpsData.Latitude, 37.965442, 1e-6);
    EXPECT_NEAR(GpsData.Longitude, -122.532424, 1e-6);
    EXPECT_EQ(GpsData.TrackTrue, 338);
}
