#pragma once
// Probes of what a program does to the file system that its results do not show: whether it waits
// on a FIFO, what it flushes to the disk, and what it may do as an ordinary user when the tests run
// as root; and faults of the disk under its writes.
#include <sys/resource.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace testsupport {

// Puts a FIFO that nobody else opens at `path`, in place of any file there, and runs `use` on the
// calling thread (a window's reads and writes must run on its own): true when `use` returns within a
// minute, which only a program that waits on the FIFO takes, however busy the machine. A `use` still
// waiting then is released, so that a program that waits fails its test instead of stopping the run:
// a reader by writers that come and go, a writer by a reader that takes all it writes.
bool ReturnsBesideAFifo(const std::filesystem::path& path, const std::function<void()>& use);

// While it lives, every fsync of the test program calls `observe` with the descriptor before it
// flushes.
class FsyncObserver {
public:
    explicit FsyncObserver(std::function<void(int descriptor)> observe);
    ~FsyncObserver();
    FsyncObserver(const FsyncObserver&) = delete;
    FsyncObserver& operator=(const FsyncObserver&) = delete;
};

// While it lives, records what each fsync of the test program flushes, as it is just before the
// flush: the path the descriptor names, whether it is a folder, its permission bits and its size.
class FsyncRecorder {
public:
    struct Flush {
        std::filesystem::path path;
        bool folder;
        mode_t permissions;
        off_t size;
    };

    FsyncRecorder();
    const std::vector<Flush>& Flushes() const { return flushes_; }

private:
    std::vector<Flush> flushes_;
    FsyncObserver observer_;
};

// While it lives, writes past `bytes` of a file fail with EFBIG instead of raising SIGXFSZ: a disk
// or card that fills up in the middle of a write.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int);
};

// While it lives, every fsync and fdatasync of the test program that would carry a file in `folder`
// of more than `room` bytes to the disk fails with `error` and flushes nothing: a failing disk (EIO),
// a network file system whose quota the file passes (EDQUOT), or a file system that cannot sync at
// all (EINVAL). Any other sync goes to the system: one of another file, or of a file not yet past
// `room`, says nothing of the write's last bytes, so a writer that syncs another descriptor, or syncs
// before all its bytes reach the file, is not told of the failure.
class SyncFailure {
public:
    SyncFailure(const std::filesystem::path& folder, int error, std::uintmax_t room = 0);
    ~SyncFailure();
    SyncFailure(const SyncFailure&) = delete;
    SyncFailure& operator=(const SyncFailure&) = delete;

    // What the sync of `descriptor` fails with; 0 when it goes to the system.
    int ErrorFor(int descriptor) const;

private:
    std::filesystem::path folder_;
    int error_;
    std::uintmax_t room_;
};

// Runs `work` in a child process as an ordinary user ("nobody" when the tests run as root, else the
// user itself) and returns its result, 0 to 125; −1 when the child could not be run so.
int RunAsOrdinaryUser(const std::function<int()>& work);

}  // namespace testsupport
