// The serial receiver's NMEA framer: framing, checksum, echo, GPS link flags and the mailboxes.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "display/nmea.h"
#include "display/nmea_mailbox.h"
#include "display/unit_state.h"
#include "simulator/nmea_framer.h"
#include "tests/support/program_start.h"

#include <gtest/gtest.h>

namespace {

// "$" + body + "*" + the body's checksum in two hexadecimal digits + the given line end.
std::string Sentence(const std::string& body, const char* lineEnd = "\r\n", bool upperCase = true) {
    // The checksum is the XOR of the body bytes only, without the "$" or the "*". A XOR of bytes
    // stays below 256, so two hex digits and the terminator always fit the three-byte buffer.
    unsigned sum = 0;
    for (const char c : body) sum ^= static_cast<unsigned char>(c);
    char checksum[3];
    std::snprintf(checksum, sizeof checksum, upperCase ? "%02X" : "%02x", sum);
    return "$" + body + "*" + checksum + lineEnd;
}

const std::string RmcBody = "GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W";
const std::string GgaBody = "GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,";
const std::string GsaBody = "GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1";
const std::string GsvBody = "GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45";

class NmeaFramerTest : public ::testing::Test {
protected:
    void Feed(const std::string& bytes) {
        framer.Feed(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }

    std::vector<std::string> echoes;
    // Each body the framer passes to its callback is recorded, so tests can compare what was
    // echoed with what reached a mailbox.
    NmeaFramer framer{[this](std::string_view body) { echoes.emplace_back(body); }};
};

}  // namespace

// One complete sentence fills RMC's mailbox and sets its flag. It echoes the body without "$",
// checksum or line end, sets the watchdog to 3 and leaves the framer in state 0.
TEST_F(NmeaFramerTest, AGoodRmcSentenceFillsItsMailboxEchoesAndMarksGpsDataPresent) {
    Feed(Sentence(RmcBody));
    EXPECT_EQ(RmcReady.load(), 1);
    EXPECT_STREQ(RmcSentence, RmcBody.c_str());
    EXPECT_EQ(echoes, std::vector<std::string>{RmcBody});
    EXPECT_EQ(GpsDataPresent, 1);
    EXPECT_EQ(GpsWatchdog, 3);
    EXPECT_EQ(framer.State(), 0);
}

TEST_F(NmeaFramerTest, EachSentenceTypeGoesIntoItsOwnMailbox) {
    struct Case {
        const std::string& body;
        const char* mailbox;
        const std::atomic<std::uint8_t>& ready;
    };
    const Case cases[] = {{RmcBody, RmcSentence, RmcReady},
                          {GgaBody, GgaSentence, GgaReady},
                          {GsaBody, GsaSentence, GsaReady},
                          {GsvBody, GsvSentence, GsvReady}};
    for (const Case& c : cases) {
        Feed(Sentence(c.body));
        EXPECT_EQ(c.ready.load(), 1) << c.body;
        EXPECT_STREQ(c.mailbox, c.body.c_str());
    }
    EXPECT_EQ(echoes.size(), 4u);
}

// Every split point from 0 to the full length is tried, each with a fresh framer and reset program
// state, so a flag set during one split cannot pass for the next.
TEST_F(NmeaFramerTest, AStreamSplitAtAnyPositionGivesTheSameSentences) {
    const std::string stream = "noise$GP" + Sentence(RmcBody) + Sentence(GgaBody) + "\r\n" + Sentence(GsvBody);
    for (std::size_t split = 0; split <= stream.size(); ++split) {
        testsupport::ResetToProgramStart();
        echoes.clear();
        NmeaFramer fresh{[this](std::string_view body) { echoes.emplace_back(body); }};
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(stream.data());
        fresh.Feed(bytes, split);
        fresh.Feed(bytes + split, stream.size() - split);
        // "$GP" without an end swallows the RMC sentence's "$" into its body; that body's checksum
        // fails, so only GGA and GSV come through.
        EXPECT_EQ(echoes, (std::vector<std::string>{GgaBody, GsvBody})) << "split at " << split;
        EXPECT_EQ(RmcReady.load(), 0);
        EXPECT_EQ(GgaReady.load(), 1);
        EXPECT_EQ(GsvReady.load(), 1);
    }
}

TEST_F(NmeaFramerTest, ChecksumDigitsOfEitherCaseAreAcceptedAndAWrongOneDropsTheSentence) {
    const std::string lowerCase = Sentence(RmcBody, "\r\n", false);
    // The helper's lower-case digits for the RMC body are "6a", so this guard proves a letter
    // digit is really under test.
    ASSERT_NE(lowerCase.find("*6a"), std::string::npos);
    Feed(lowerCase);
    EXPECT_EQ(RmcReady.load(), 1);

    std::string bad = Sentence(GgaBody);
    bad[bad.size() - 3] = '8';  // 0x47 becomes 0x48
    Feed(bad);
    // A changed digit drops the GGA sentence entirely: it reaches no mailbox and is not echoed, so
    // only the RMC echo remains.
    EXPECT_EQ(GgaReady.load(), 0);
    EXPECT_EQ(echoes.size(), 1u);
}

TEST_F(NmeaFramerTest, ABodyOfTwoHundredCharactersIsAcceptedAndOneMoreDropsIt) {
    // "GPRMC," is 6 characters, so 194 ones bring the body to exactly NmeaBodyMax. One more
    // character is rejected without an echo, and state 0 afterwards shows the framer has
    // recovered.
    const std::string longest = "GPRMC," + std::string(NmeaBodyMax - 6, '1');
    ASSERT_EQ(longest.size(), NmeaBodyMax);
    Feed(Sentence(longest + "1"));
    EXPECT_EQ(echoes.size(), 0u);
    EXPECT_EQ(framer.State(), 0);
    Feed(Sentence(longest));
    EXPECT_EQ(RmcReady.load(), 1);
    EXPECT_EQ(std::strlen(RmcSentence), NmeaBodyMax);
}

TEST_F(NmeaFramerTest, ADollarInsideABodyDoesNotRestartFraming) {
    // The cut-off sentence and the next one become one body, which fails its checksum.
    Feed("$GPGGA,12" + Sentence(RmcBody));
    EXPECT_TRUE(echoes.empty());
    EXPECT_EQ(RmcReady.load(), 0);
    EXPECT_EQ(GgaReady.load(), 0);
    // After the merged body fails, the framer takes a fresh sentence normally.
    Feed(Sentence(RmcBody));
    EXPECT_EQ(RmcReady.load(), 1);
}

TEST_F(NmeaFramerTest, OnlyCarriageReturnThenLineFeedEndsASentence) {
    for (const char* lineEnd : {"\n", "\r", "\n\r", "\r\r\n", " \r\n", "\r \n"}) {
        testsupport::ResetToProgramStart();
        Feed(Sentence(RmcBody, lineEnd));
        EXPECT_EQ(RmcReady.load(), 0) << "line end of " << std::strlen(lineEnd) << " bytes";
        // GpsDataPresent staying 0 shows that a sentence with a wrong line end does not count as
        // GPS data either.
        EXPECT_EQ(GpsDataPresent, 0);
    }
    EXPECT_TRUE(echoes.empty());
}

TEST_F(NmeaFramerTest, ASentenceWhoseMailboxIsFullIsEchoedButDropped) {
    Feed(Sentence(RmcBody));
    const std::string second = "GPRMC,123520,V,4807.038,N,01131.000,E,000.0,000.0,230394,,";
    // Lowered to 1 so that its return to 3 shows the second sentence still re-arms the watchdog
    // although its mailbox is full.
    GpsWatchdog = 1;
    Feed(Sentence(second));
    EXPECT_EQ(echoes, (std::vector<std::string>{RmcBody, second}));
    EXPECT_EQ(GpsWatchdog, 3);
    EXPECT_STREQ(RmcSentence, RmcBody.c_str());

    RmcReady.store(0);  // the run loop decoded it
    // With the flag cleared, the same sentence now replaces the mailbox's contents.
    Feed(Sentence(second));
    EXPECT_STREQ(RmcSentence, second.c_str());
}

TEST_F(NmeaFramerTest, OtherSentencesAndOtherTalkersAreEchoedButReachNoMailbox) {
    const std::string others[] = {"GPVTG,054.7,T,034.4,M,005.5,N,010.2,K", "GNRMC,123519,A,4807.038,N,01131.000,E,,,230394,,",
                                  "GP"};
    for (const std::string& body : others) Feed(Sentence(body));
    // VTG, another talker's RMC and the bare "GP" body all pass the checksum. All three are echoed
    // and mark GPS data present, yet every ready flag stays 0.
    EXPECT_EQ(echoes.size(), 3u);
    EXPECT_EQ(GpsDataPresent, 1);
    for (const auto* ready : {&RmcReady, &GgaReady, &GsaReady, &GsvReady}) EXPECT_EQ(ready->load(), 0);
}

TEST_F(NmeaFramerTest, ASentenceWithoutABodyOrWithoutTwoHexDigitsIsNoSentence) {
    // An empty body, or "GG", XORs to 0, and the checksum reader reads 0 from text without hex
    // digits; "A@" XORs to 1, which a reader stopping at the first non-digit finds in "1z" or " 1".
    for (const char* garbage : {"$*\x01\x02\r\n", "$*zz\r\n", "$*00\r\n", "$GG*zz\r\n", "$A@*1z\r\n", "$A@* 1\r\n"})
        Feed(garbage);
    EXPECT_TRUE(echoes.empty());
    EXPECT_EQ(GpsDataPresent, 0);
    // 'G' is 0x47 and 'P' is 0x50, and their XOR is 0x17, so this minimal body is a sentence and
    // is echoed.
    Feed("$GP*17\r\n");
    EXPECT_EQ(echoes, std::vector<std::string>{"GP"});
}

TEST(ParseHexNumber, ReadsHexDigitsOfEitherCaseAfterBlanks) {
    struct Case {
        const char* text;
        std::uint16_t value;
    };
    // Blanks before the digits are skipped and reading stops at the first non-hex character, so
    // "0x1" reads 0 and "A," reads 0xA. The result keeps 16 bits, so "12345" gives 0x2345.
    const Case cases[] = {{"7F", 0x7F}, {"7f", 0x7F}, {"\t 1a", 0x1A}, {"", 0},       {"G1", 0},
                          {"0x1", 0},   {"A,", 0xA},  {"ffff", 0xFFFF}, {"12345", 0x2345}};
    for (const Case& c : cases) EXPECT_EQ(ParseHexNumber(c.text), c.value) << c.text;
}
