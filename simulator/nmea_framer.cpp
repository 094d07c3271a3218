#include "simulator/nmea_framer.h"

#include <mutex>

#include "display/nmea.h"
#include "display/unit_state.h"
#include "simulator/nmea_hand_over.h"

namespace {

enum : std::uint8_t { WaitStart, Body, Checksum1, Checksum2, CarriageReturn, LineFeed };

}  // namespace

void NmeaFramer::Feed(const std::uint8_t* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) Feed(bytes[i]);
}

void NmeaFramer::Feed(std::uint8_t c) {
    switch (NmeaState) {
        case WaitStart:
            if (c == '$') {
                NmeaLength = 0;
                NmeaState = Body;
            }
            return;
        case Body:
            if (c == '*') {
                NmeaState = Checksum1;
            } else if (NmeaLength < NmeaBodyMax) {
                NmeaBody[NmeaLength++] = static_cast<char>(c);  // a "$" here does not restart framing
            } else {
                NmeaState = WaitStart;  // over-long
            }
            return;
        case Checksum1:
            NmeaChecksumText[0] = static_cast<char>(c);
            NmeaState = Checksum2;
            return;
        case Checksum2:
            NmeaChecksumText[1] = static_cast<char>(c);
            NmeaState = CarriageReturn;
            return;
        case CarriageReturn:
            NmeaState = c == '\r' ? LineFeed : WaitStart;
            return;
        case LineFeed:
            NmeaState = WaitStart;
            if (c == '\n') CheckAndDeliver();
            return;
        default:
            NmeaState = WaitStart;
            return;
    }
}

void NmeaFramer::CheckAndDeliver() {
    // A good sentence has a body, and its checksum is two hexadecimal digits: "$*" followed by
    // two other characters would otherwise pass as an empty body whose XOR matches a checksum of 0.
    if (NmeaLength == 0 || HexDigitValue(NmeaChecksumText[0]) < 0 || HexDigitValue(NmeaChecksumText[1]) < 0) return;
    std::uint8_t sum = 0;
    for (std::uint16_t i = 0; i < NmeaLength; ++i) sum ^= static_cast<std::uint8_t>(NmeaBody[i]);
    NmeaChecksumText[2] = '\0';
    if (ParseHexNumber(NmeaChecksumText) != sum) return;

    NmeaBody[NmeaLength] = '\0';
    if (echo_) echo_(std::string_view(NmeaBody, NmeaLength));
    {
        // The tick counts this watchdog down on the main thread.
        const std::lock_guard<std::mutex> lock(GpsLinkLock);
        GpsDataPresent = 1;
        GpsWatchdog = 3;
    }

    HandOverNmeaSentence(std::string_view(NmeaBody, NmeaLength));
}
