#pragma once
// How the receiver's good sentences reach the unit's one-slot mailboxes. A receiver on USB, or a
// replay through a pseudo-terminal, hands over a whole second's sentences in one read (an RMC, a
// GGA, a GSA and up to four GSV), and the run loop decodes one sentence of a type per frame. So
// while the frame loop runs, a sentence that finds its mailbox still full waits in a line behind
// it, and after decoding, the run loop fills each free mailbox with the oldest sentence waiting for
// it: every sentence reaches its decoder, in the order received, however the bytes came in reads.
// A line holds NmeaWaitingMax sentences; under a flood the oldest waiting one gives way to the
// newest. While the unit is off or shows its start screens nothing is decoded, so no further
// sentence waits: a full mailbox keeps its sentence and later ones of its type are dropped.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string_view>

#include "display/nmea_mailbox.h"

constexpr std::size_t NmeaMailboxCount = 4;  // RMC, GGA, GSA, GSV
constexpr std::size_t NmeaWaitingMax = 64;

// Sentences of one type waiting for their mailbox, oldest first, in a ring.
struct NmeaWaitingLine {
    NmeaMailbox bodies[NmeaWaitingMax];
    std::uint8_t first;
    std::uint8_t count;
};

extern NmeaWaitingLine NmeaWaiting[NmeaMailboxCount];
// 1 while the frame loop decodes the mailboxes; set and cleared by the run loop.
extern std::atomic<std::uint8_t> NmeaSentencesWait;
// Guards the waiting lines and every write of a mailbox, whichever thread makes it.
extern std::mutex NmeaHandOverLock;

// The receiver's thread: a good sentence's body (without "$", "*" and checksum, at most
// NmeaBodyMax characters). GPRMC, GPGGA, GPGSA and GPGSV go to their mailbox; others go nowhere.
void HandOverNmeaSentence(std::string_view body);

// The run loop, after the decoders: each free mailbox takes the oldest sentence waiting for it.
void RefillNmeaMailboxes();
