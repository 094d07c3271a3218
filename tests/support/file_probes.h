#pragma once
// Probes of what a program does to the file system that its results do not show: what it flushes to
// the disk, and what it may do as an ordinary user when the tests run as root.
#include <functional>

namespace testsupport {

// While it lives, every fsync of the test program calls `observe` with the descriptor before it
// flushes.
class FsyncObserver {
public:
    explicit FsyncObserver(std::function<void(int descriptor)> observe);
    ~FsyncObserver();
    FsyncObserver(const FsyncObserver&) = delete;
    FsyncObserver& operator=(const FsyncObserver&) = delete;
};

// Runs `work` in a child process as an ordinary user ("nobody" when the tests run as root, else the
// user itself) and returns its result, 0 to 125; −1 when the child could not be run so.
int RunAsOrdinaryUser(const std::function<int()>& work);

}  // namespace testsupport
