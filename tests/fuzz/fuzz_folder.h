#pragma once
// A folder of the fuzz target's own in the temporary folder (TMPDIR), made at the first call and
// removed when the target ends: a target writes nowhere else, so no two runs share a file and a run
// leaves nothing behind. (A target that stops at a finding ends without it; the smoke run clears its
// temporary folder.)
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

inline const std::filesystem::path& FolderOfOwn() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexlor-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) __builtin_trap();
        return std::filesystem::path(pattern);
    }();
    // Registered once the folder is made, so it runs before the path is destroyed.
    static const bool removedAtExit = (std::atexit([] {
                                           std::error_code error;
                                           std::filesystem::remove_all(folder, error);
                                       }),
                                       true);
    (void)removedAtExit;
    return folder;
}
