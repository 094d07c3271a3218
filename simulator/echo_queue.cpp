/*
 * One mutex guards a bounded deque. Push evicts the oldest line when the deque is full, and Take
 * moves everything out and resets the drop count.
 */
#include "simulator/echo_queue.h"

void EchoQueue::Push(std::string_view line) {
    const std::lock_guard<std::mutex> lock(lock_);
    ++pushed_;
    // With capacity 3, a fourth push drops the first line and counts it.
    if (lines_.size() == capacity_) {
        lines_.pop_front();
        ++dropped_;
    }
    lines_.emplace_back(line);
}

EchoQueue::Batch EchoQueue::Take() {
    Batch batch;
    const std::lock_guard<std::mutex> lock(lock_);
    batch.lines.assign(std::make_move_iterator(lines_.begin()), std::make_move_iterator(lines_.end()));
    batch.dropped = dropped_;
    lines_.clear();
    dropped_ = 0;
    return batch;
}

std::uint64_t EchoQueue::Pushed() {
    const std::lock_guard<std::mutex> lock(lock_);
    return pushed_;
}
