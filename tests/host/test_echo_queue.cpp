// The echo queue between the serial receiver's thread and the window: bounded, newest lines kept,
// drops counted.
#include <string>
#include <thread>

#include "simulator/echo_queue.h"

#include <gtest/gtest.h>

// Capacity 3 against five pushes: the two oldest, "a" and "b", are overwritten, so the batch holds
// the last three in push order and reports 2 dropped. An empty queue gives an empty batch.
TEST(EchoQueue, KeepsTheNewestLinesInOrderAndCountsTheDroppedOnes) {
    EchoQueue queue(3);
    EXPECT_TRUE(queue.Take().lines.empty());
    for (const char* line : {"a", "b", "c", "d", "e"}) queue.Push(line);
    EchoQueue::Batch batch = queue.Take();
    EXPECT_EQ(batch.lines, (std::vector<std::string>{"c", "d", "e"}));
    EXPECT_EQ(batch.dropped, 2u);

    queue.Push("f");  // a take starts afresh
    batch = queue.Take();
    EXPECT_EQ(batch.lines, std::vector<std::string>{"f"});
    EXPECT_EQ(batch.dropped, 0u);
    // Pushed() counts every push, whether it was taken or dropped: 5 + 1 = 6.
    EXPECT_EQ(queue.Pushed(), 6u);
}

// One thread pushes 200000 rising numbers while this one takes. Numbers rising across batches show
// that order is kept and no line comes twice, and taken plus dropped equal to the total shows that
// none vanished.
TEST(EchoQueue, NoLineIsLostOrCountedTwiceWhileAnotherThreadTakes) {
    constexpr int kLines = 200000;
    EchoQueue queue(500);
    std::thread receiver([&queue] {
        for (int i = 0; i < kLines; ++i) queue.Push(std::to_string(i));
    });
    std::uint64_t taken = 0, dropped = 0;
    int last = -1;
    bool ordered = true;
    auto takeOnce = [&] {
        const EchoQueue::Batch batch = queue.Take();
        EXPECT_LE(batch.lines.size(), 500u);
        taken += batch.lines.size();
        dropped += batch.dropped;
        for (const std::string& line : batch.lines) {
            ordered = ordered && std::stoi(line) > last;
            last = std::stoi(line);
        }
    };
    while (taken + dropped < static_cast<std::uint64_t>(kLines)) takeOnce();
    receiver.join();
    takeOnce();
    EXPECT_EQ(taken + dropped, static_cast<std::uint64_t>(kLines));
    EXPECT_TRUE(ordered);
    EXPECT_EQ(last, kLines - 1);
}
