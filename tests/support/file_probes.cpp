#include "tests/support/file_probes.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <future>
#include <string>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

namespace {

std::function<void(int)> FsyncObserverCall;
std::atomic<const testsupport::SyncFailure*> LiveSyncFailure{nullptr};

constexpr uid_t NobodyId = 65534;

// The sync of `descriptor` by the system call `call`, or the failure a SyncFailure asks for.
int SyncOrFail(long call, int descriptor) {
    const testsupport::SyncFailure* failure = LiveSyncFailure.load();
    if (const int error = failure != nullptr ? failure->ErrorFor(descriptor) : 0) {
        errno = error;
        return -1;
    }
    return static_cast<int>(syscall(call, descriptor));
}

}  // namespace

// Stand in for the C library's fsync and fdatasync in the test programs (Qt's too), so that a test
// can watch them or make them fail.
extern "C" int fsync(int descriptor) {
    if (FsyncObserverCall) FsyncObserverCall(descriptor);
    return SyncOrFail(SYS_fsync, descriptor);
}

extern "C" int fdatasync(int descriptor) { return SyncOrFail(SYS_fdatasync, descriptor); }

namespace testsupport {

namespace fs = std::filesystem;

bool ReturnsBesideAFifo(const fs::path& path, const std::function<void()>& use) {
    std::error_code error;
    fs::remove(path, error);
    if (mkfifo(path.c_str(), 0600) != 0) {
        ADD_FAILURE() << "no FIFO at " << path;
        return false;
    }
    std::promise<void> returned;
    bool released = false;
    std::thread watchdog([&path, &released, done = returned.get_future()] {
        if (done.wait_for(std::chrono::minutes(1)) == std::future_status::ready) return;
        released = true;
        // A reader that stays ends a writer's wait for one and takes what it writes, so that it
        // neither waits on a full FIFO nor writes to one without a reader. A writer that comes and
        // goes ends a reader's wait for one, and its reads then find the end.
        const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
        do {
            const int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) close(writer);
            char taken[4096];
            while (reader >= 0 && read(reader, taken, sizeof taken) > 0) {
            }
        } while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready);
        if (reader >= 0) close(reader);
    });
    use();
    returned.set_value();
    watchdog.join();
    return !released;
}

FsyncObserver::FsyncObserver(std::function<void(int)> observe) { FsyncObserverCall = std::move(observe); }

FsyncObserver::~FsyncObserver() { FsyncObserverCall = nullptr; }

FsyncRecorder::FsyncRecorder()
    : observer_([this](int descriptor) {
          struct stat status {};
          fstat(descriptor, &status);
          std::error_code error;
          const fs::path path = fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
          const auto permissions = static_cast<mode_t>(status.st_mode & 07777);
          flushes_.push_back({path, S_ISDIR(status.st_mode), permissions, status.st_size});
      }) {}

FileSizeLimit::FileSizeLimit(rlim_t bytes) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limited = previous_;
    limited.rlim_cur = std::min(bytes, previous_.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limited);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
}

// The descriptors name their files as the system resolves them.
SyncFailure::SyncFailure(const fs::path& folder, int error, std::uintmax_t room)
    : folder_(fs::weakly_canonical(folder)), error_(error), room_(room) {
    LiveSyncFailure = this;
}

SyncFailure::~SyncFailure() { LiveSyncFailure = nullptr; }

int SyncFailure::ErrorFor(int descriptor) const {
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return 0;
    if (static_cast<std::uintmax_t>(status.st_size) <= room_) return 0;
    // A file made without a name yet, as a save file's is, is named "#inode (deleted)" in its folder.
    std::error_code error;
    const fs::path path = fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
    return !error && path.parent_path() == folder_ ? error_ : 0;
}

int RunAsOrdinaryUser(const std::function<int()>& work) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(NobodyId) != 0 || setuid(NobodyId) != 0))
            _exit(126);
        _exit(work());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 125) return -1;
    return WEXITSTATUS(status);
}

}  // namespace testsupport
