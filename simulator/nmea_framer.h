#pragma once
// The serial receiver's NMEA framer: it collects "$", at most 200 body characters, "*", two
// checksum characters, CR and LF; a body whose XOR matches the checksum is echoed, marks GPS data
// present, reloads the GPS watchdog and is handed over to the unit's mailboxes (nmea_hand_over.h).
// Everything else is dropped silently. It runs on the receiver's thread only; what it shares with
// the unit is the mailboxes and the GPS link flags.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "display/nmea_mailbox.h"

class NmeaFramer {
public:
    // Receives each good sentence's body (without "$", "*" and checksum) for the echo window.
    using EchoSink = std::function<void(std::string_view body)>;

    explicit NmeaFramer(EchoSink echo) : echo_(std::move(echo)) {}

    void Feed(const std::uint8_t* bytes, std::size_t count);
    void Feed(std::uint8_t c);

    std::uint8_t State() const { return NmeaState; }

private:
    void CheckAndDeliver();

    EchoSink echo_;
    std::uint8_t NmeaState = 0;  // 0 wait for "$", 1 body, 2 and 3 checksum, 4 CR, 5 LF
    std::uint16_t NmeaLength = 0;
    char NmeaBody[NmeaBodyMax + 1] = {};
    char NmeaChecksumText[3] = {};
};
