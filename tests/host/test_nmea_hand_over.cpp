// The hand-over of good sentences to the unit's mailboxes while the run loop decodes them: sentences
// that find their mailbox full wait behind it and come out one a frame, oldest first; a full line
// gives way to the newest.
#include <cstdio>
#include <string>
#include <vector>

#include "display/nmea.h"
#include "display/nmea_mailbox.h"
#include "simulator/nmea_framer.h"
#include "tests/support/unit_driver.h"

#include <gtest/gtest.h>

namespace {

// An RMC sentence, framed, whose latitude is `degrees` north: each sentence of a test tells itself apart.
std::string RmcAt(int degrees) {
    char body[96];
    std::snprintf(body, sizeof body, "GPRMC,123519,A,%02d00.000,N,01131.000,E,022.4,084.4,230394,003.1,W", degrees);
    unsigned sum = 0;
    for (const char* c = body; *c != '\0'; ++c) sum ^= static_cast<unsigned char>(*c);
    char sentence[128];
    std::snprintf(sentence, sizeof sentence, "$%s*%02X\r\n", body, sum);
    return sentence;
}

class NmeaHandOverTest : public ::testing::Test {
protected:
    void Feed(const std::string& bytes) {
        framer.Feed(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    // The latitude in whole degrees after each of `frames` frames.
    std::vector<int> LatitudesFrameByFrame(int frames) {
        std::vector<int> latitudes;
        for (int i = 0; i < frames; ++i) {
            unit.Frame();
            latitudes.push_back(static_cast<int>(GpsData.Latitude + 0.5));
        }
        return latitudes;
    }

    testsupport::UnitDriver unit;  // On, past the start screens: frames decode the mailboxes
    NmeaFramer framer{nullptr};
};

}  // namespace

TEST_F(NmeaHandOverTest, AFullLineGivesWayToTheNewestAndTheRestComeOutInOrder) {
    // One read of 74 positions: the first goes straight into the mailbox, and of the other 73 the line
    // keeps the newest 64, as many as a user is told may wait. Counted here, not taken from the code.
    std::string read;
    for (int degrees = 10; degrees < 84; ++degrees) read += RmcAt(degrees);
    Feed(read);

    std::vector<int> expected{10};
    for (int degrees = 20; degrees < 84; ++degrees) expected.push_back(degrees);
    expected.push_back(83);  // nothing more
    EXPECT_EQ(LatitudesFrameByFrame(66), expected);
    EXPECT_EQ(RmcReady.load(), 0);
}

// Between the decoder handing a mailbox back and the run loop refilling it, a new sentence must not
// pass the ones waiting.
TEST_F(NmeaHandOverTest, ASentenceForAnEmptyMailboxStillQueuesBehindTheWaitingOnes) {
    Feed(RmcAt(20) + RmcAt(21) + RmcAt(22));
    ParseNmeaRmc();  // the frame's decoder takes the mailbox ...
    RmcReady.store(0);
    Feed(RmcAt(23));  // ... and this arrives before the refill
    EXPECT_EQ(LatitudesFrameByFrame(4), (std::vector<int>{20, 21, 22, 23}));
}

TEST_F(NmeaHandOverTest, WhatWaitedAtOffComesAfterOnAndWhatCameWhileOffIsDropped) {
    Feed(RmcAt(30) + RmcAt(31));  // 30 in the mailbox, 31 waiting
    unit.Loop().RequestStop();
    unit.Frame();  // the loop stops before its next frame
    ASSERT_EQ(unit.Loop().State(), RunState::Off);
    Feed(RmcAt(32));
    unit.On();
    EXPECT_EQ(LatitudesFrameByFrame(3), (std::vector<int>{30, 31, 31})) << "32 came while off and was dropped";
}
