/*
 * Defines the four NMEA mailboxes and their ready flags; every flag starts at 0, so the receiver
 * fills first.
 */
#include "display/nmea_mailbox.h"

NmeaMailbox RmcSentence = {};
NmeaMailbox GgaSentence = {};
NmeaMailbox GsaSentence = {};
NmeaMailbox GsvSentence = {};

std::atomic<std::uint8_t> RmcReady{0};
std::atomic<std::uint8_t> GgaReady{0};
std::atomic<std::uint8_t> GsaReady{0};
std::atomic<std::uint8_t> GsvReady{0};
