// The serial receiver's framer and the NMEA decoders over arbitrary bytes: the bytes as they come
// from the port, the bytes as a sentence body with a correct checksum (which random bytes seldom
// have), and the bytes straight in every mailbox; then what the unit computes from the results. The
// unit runs, so sentences that find their mailbox full wait for the next frame.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "display/clock.h"
#include "display/magnetic_model.h"
#include "display/nmea.h"
#include "display/nmea_mailbox.h"
#include "simulator/nmea_framer.h"
#include "simulator/nmea_hand_over.h"

namespace {

std::size_t EchoedBytes = 0;
NmeaFramer Framer([](std::string_view body) { EchoedBytes += body.size(); });

void FeedAsSentence(const std::uint8_t* data, std::size_t size) {
    std::uint8_t sum = 0;
    for (std::size_t i = 0; i < size; ++i) sum ^= data[i];
    char tail[8];
    std::snprintf(tail, sizeof tail, "*%02X\r\n", sum);
    Framer.Feed('$');
    Framer.Feed(data, size);
    Framer.Feed(reinterpret_cast<const std::uint8_t*>(tail), std::strlen(tail));
}

void FillEveryMailbox(const std::uint8_t* data, std::size_t size) {
    const std::size_t length = size < NmeaBodyMax ? size : NmeaBodyMax;
    for (char* mailbox : {RmcSentence, GgaSentence, GsaSentence, GsvSentence}) {
        std::memcpy(mailbox, data, length);
        mailbox[length] = '\0';
    }
    for (auto* ready : {&RmcReady, &GgaReady, &GsaReady, &GsvReady}) ready->store(1);
}

// A frame's GPS step: the full mailboxes decoded, then refilled from what waits.
void DecodeAsAFrameDoes() {
    DecodeNmeaMailboxes();
    RefillNmeaMailboxes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    NmeaSentencesWait.store(1);
    Framer.Feed(data, size);
    DecodeAsAFrameDoes();
    FeedAsSentence(data, size);
    DecodeAsAFrameDoes();
    FillEveryMailbox(data, size);
    DecodeAsAFrameDoes();

    // Whatever position, altitude and date came through must not upset the pages' calculations.
    PcClock = {0, 0, 12, static_cast<std::uint8_t>(size % 32), static_cast<std::uint8_t>(size % 14), 2024};
    ComputeSunTime(1);
    ComputeSunTime(0);
    UpdateMagneticVariation();
    return 0;
}
