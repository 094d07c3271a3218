#include "tests/support/file_probes.h"

#include <grp.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

namespace {

std::function<void(int)> FsyncObserverCall;

constexpr uid_t NobodyId = 65534;

}  // namespace

// Stands in for the C library's fsync in the test programs, so that a test can watch it.
extern "C" int fsync(int descriptor) {
    if (FsyncObserverCall) FsyncObserverCall(descriptor);
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

namespace testsupport {

FsyncObserver::FsyncObserver(std::function<void(int)> observe) { FsyncObserverCall = std::move(observe); }

FsyncObserver::~FsyncObserver() { FsyncObserverCall = nullptr; }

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
