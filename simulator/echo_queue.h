#pragma once
// Hands the echo of good sentences from the serial receiver's thread to the main thread in
// batches. The receiver may add lines at any rate: the queue keeps only the newest `capacity` of
// them and counts the ones it drops, so neither its memory nor the main thread's work per batch
// grows with the input rate.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class EchoQueue {
public:
    explicit EchoQueue(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

    // Any thread.
    void Push(std::string_view line);

    struct Batch {
        std::vector<std::string> lines;  // the newest lines, oldest first
        std::uint64_t dropped = 0;       // lines dropped since the last batch
    };
    // Takes everything queued since the last call.
    Batch Take();
    // Lines pushed since the queue was made, taken or dropped or not.
    std::uint64_t Pushed();

private:
    const std::size_t capacity_;
    std::mutex lock_;
    std::deque<std::string> lines_;
    std::uint64_t dropped_ = 0;
    std::uint64_t pushed_ = 0;
};
