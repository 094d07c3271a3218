#include "simulator/nmea_hand_over.h"

#include <cstring>

NmeaWaitingLine NmeaWaiting[NmeaMailboxCount];
std::atomic<std::uint8_t> NmeaSentencesWait{0};
std::mutex NmeaHandOverLock;

namespace {

struct MailboxRoute {
    const char* address;
    char* mailbox;
    std::atomic<std::uint8_t>* ready;
};

// In the order the run loop decodes them.
const MailboxRoute Routes[NmeaMailboxCount] = {
    {"GPRMC", RmcSentence, &RmcReady},
    {"GPGGA", GgaSentence, &GgaReady},
    {"GPGSA", GsaSentence, &GsaReady},
    {"GPGSV", GsvSentence, &GsvReady},
};

// Only while the mailbox's ready flag is 0, under NmeaHandOverLock: the run loop's decoder reads a
// mailbox while its flag is 1 without the lock, and this store of 1 publishes the body to it.
void FillMailbox(const MailboxRoute& route, std::string_view body) {
    std::memcpy(route.mailbox, body.data(), body.size());
    route.mailbox[body.size()] = '\0';
    route.ready->store(1, std::memory_order_release);
}

void Enqueue(NmeaWaitingLine& line, std::string_view body) {
    if (line.count >= NmeaWaitingMax) {  // the oldest gives way
        line.first = static_cast<std::uint8_t>((line.first + 1) % NmeaWaitingMax);
        line.count = NmeaWaitingMax - 1;
    }
    char* slot = line.bodies[(line.first + line.count) % NmeaWaitingMax];
    std::memcpy(slot, body.data(), body.size());
    slot[body.size()] = '\0';
    ++line.count;
}

}  // namespace

void HandOverNmeaSentence(std::string_view body) {
    if (body.size() > NmeaBodyMax) return;
    for (std::size_t type = 0; type < NmeaMailboxCount; ++type) {
        const MailboxRoute& route = Routes[type];
        if (body.substr(0, 5) != route.address) continue;
        NmeaWaitingLine& line = NmeaWaiting[type];
        const std::lock_guard<std::mutex> lock(NmeaHandOverLock);
        // A sentence goes straight in only when none of its type is waiting, so the order holds.
        if (line.count == 0 && route.ready->load(std::memory_order_acquire) == 0)
            FillMailbox(route, body);
        else if (NmeaSentencesWait.load(std::memory_order_acquire) != 0)
            Enqueue(line, body);
        // Otherwise the unit is not decoding: the full mailbox keeps its sentence and this one is dropped.
        return;
    }
}

void RefillNmeaMailboxes() {
    const std::lock_guard<std::mutex> lock(NmeaHandOverLock);
    for (std::size_t type = 0; type < NmeaMailboxCount; ++type) {
        NmeaWaitingLine& line = NmeaWaiting[type];
        const MailboxRoute& route = Routes[type];
        if (line.count == 0 || route.ready->load(std::memory_order_acquire) != 0) continue;
        const char* oldest = line.bodies[line.first % NmeaWaitingMax];
        FillMailbox(route, std::string_view(oldest, strnlen(oldest, NmeaBodyMax)));
        line.first = static_cast<std::uint8_t>((line.first + 1) % NmeaWaitingMax);
        --line.count;
    }
}
