// The built programs, started as a user starts them. Both ignore SIGXFSZ from their first step: a
// write past the user's file-size limit ("ulimit -f") then fails with EFBIG and the save reports
// it, instead of the signal ending the program in the middle of a save.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

extern char** environ;

namespace {

struct Program {
    const char* name;
    const char* path;
};

// Whether the process ignores `signal`, from the kernel's view of it.
bool SignalIgnored(pid_t process, int signal) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("SigIgn:")) return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1) & 1) != 0;
    }
    return false;
}

// The test's environment with no window on the screen.
std::vector<std::string> ProgramEnvironment() {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (!std::string_view(*variable).starts_with("QT_QPA_PLATFORM=")) environment.emplace_back(*variable);
    }
    environment.emplace_back("QT_QPA_PLATFORM=offscreen");
    return environment;
}

class ProgramStartTest : public ::testing::TestWithParam<Program> {};

TEST_P(ProgramStartTest, IgnoresTheFileSizeSignalFromTheStart) {
    // The program starts with the signal's default action, whatever the test program's is.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    std::vector<std::string> environment = ProgramEnvironment();
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string path = GetParam().path;
    char* argv[] = {path.data(), nullptr};
    pid_t process = 0;
    ASSERT_EQ(posix_spawn(&process, path.c_str(), nullptr, &attributes, argv, envp.data()), 0) << path;
    posix_spawnattr_destroy(&attributes);

    // It sets the signal aside before anything else; a program that never does runs on, or ends.
    bool ignored = false;
    bool ended = false;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!ignored && !ended && std::chrono::steady_clock::now() < giveUp) {
        ignored = SignalIgnored(process, SIGXFSZ);
        int status = 0;
        ended = waitpid(process, &status, WNOHANG) == process;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!ended) {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }
    EXPECT_TRUE(ignored);
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramStartTest,
                         ::testing::Values(Program{"Mimbral", MIMBRAL_PROGRAM}, Program{"Vistrel", VISTREL_PROGRAM}),
                         [](const ::testing::TestParamInfo<Program>& info) { return std::string(info.param.name); });

}  // namespace
