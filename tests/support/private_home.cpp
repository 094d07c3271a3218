// Linked into every test program: the program runs with a home and configuration, cache, data and
// runtime folders of its own, made afresh in the temporary folder before anything else runs and
// removed at its end. What a program keeps in the user's folders (the folder Qt's file dialogs
// visited last and their history, font and shader caches) then never reaches the user's own, and no
// test starts from what an earlier run left there. The programs that the tests start inherit it.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

class PrivateHome {
public:
    PrivateHome() : owner_(getpid()) {
        const char* temporary = std::getenv("TMPDIR");
        std::string pattern = std::string(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp") +
                              "/vexlor-test-home-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("no home folder for the tests");
            std::abort();
        }
        root_ = pattern;
        Point("HOME", root_);
        Point("XDG_CONFIG_HOME", root_ / ".config");
        Point("XDG_CACHE_HOME", root_ / ".cache");
        Point("XDG_DATA_HOME", root_ / ".local/share");
        Point("XDG_STATE_HOME", root_ / ".local/state");
        // Without one, Qt makes a runtime folder in the temporary folder and leaves it there. It must
        // exist and be the user's alone.
        const fs::path runtime = root_ / ".runtime";
        if (mkdir(runtime.c_str(), 0700) != 0) {
            std::perror("no runtime folder for the tests");
            std::abort();
        }
        Point("XDG_RUNTIME_DIR", runtime);
    }
    // A child forked by a test that ends through exit() leaves the folder to its parent.
    ~PrivateHome() {
        if (getpid() != owner_) return;
        std::error_code error;
        fs::remove_all(root_, error);
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

private:
    static void Point(const char* variable, const fs::path& folder) { setenv(variable, folder.c_str(), 1); }

    pid_t owner_;
    fs::path root_;
};

const PrivateHome home;

}  // namespace
