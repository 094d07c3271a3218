#pragma once
// One-slot mailboxes through which the serial receiver hands NMEA sentence bodies to the unit. The
// receiver writes a mailbox only while its ready flag is 0 and then stores 1 (release); the run loop
// decodes a mailbox only while it reads 1 (acquire) and then stores 0, handing it back.
#include <atomic>
#include <cstddef>
#include <cstdint>

constexpr std::size_t NmeaBodyMax = 200;  // body characters between "$" and "*"

using NmeaMailbox = char[NmeaBodyMax + 1];

extern NmeaMailbox RmcSentence;
extern NmeaMailbox GgaSentence;
extern NmeaMailbox GsaSentence;
extern NmeaMailbox GsvSentence;

extern std::atomic<std::uint8_t> RmcReady;
extern std::atomic<std::uint8_t> GgaReady;
extern std::atomic<std::uint8_t> GsaReady;
extern std::atomic<std::uint8_t> GsvReady;
