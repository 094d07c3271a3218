#include "display/card.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr char CardFolderName[] = "SDCARD";

// Whether what is open at `descriptor`, reached by `path`, lies on the card once every link is
// resolved: the resolved path must name the very file that was opened (so a link changed since the
// open cannot lead elsewhere) and lie inside the card folder as that resolves now.
bool OpenedOnCard(int descriptor, const char* path) {
    std::error_code error;
    const fs::path card = fs::canonical(CardFolderName, error);
    if (error) return false;
    const fs::path resolved = fs::canonical(path, error);
    if (error) return false;
    struct stat opened {}, named {};
    if (fstat(descriptor, &opened) != 0 || stat(resolved.c_str(), &named) != 0) return false;
    if (opened.st_dev != named.st_dev || opened.st_ino != named.st_ino) return false;
    return std::mismatch(card.begin(), card.end(), resolved.begin(), resolved.end()).first == card.end();
}

// The file a save replaces: `path` itself or, for a symbolic link, the file the link finally names,
// so that the link stays a link and its target gets the new contents. A chain longer than the
// system's own limit (a loop) ends on a link, which is not a file to replace.
fs::path FileBehindLinks(fs::path path) {
    constexpr int MaxLinkHops = 40;
    std::error_code error;
    for (int hop = 0; hop < MaxLinkHops && fs::is_symlink(fs::symlink_status(path, error)); ++hop) {
        const fs::path next = fs::read_symlink(path, error);
        if (error) break;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

// Creates a new file in `folder` under a name nobody uses (".vexlor-<16 hex digits>.tmp"), for the
// owner alone: short whatever the target's name, and the exclusive mode never opens a file that
// already exists.
int CreateTemporaryIn(const fs::path& folder, fs::path& temporary) {
    static std::uint64_t sequence = 0;
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::mt19937_64 names(now ^ ++sequence);
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, ".vexlor-%016llx.tmp", static_cast<unsigned long long>(names()));
        temporary = folder / name;
        const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (file >= 0 || errno != EEXIST) return file;
    }
    return -1;
}

// The process's file mode creation mask. Linux shows it in /proc/self/status; the round trip through
// umask() instead sets another mask for a moment, which files other threads create then would get.
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        constexpr std::string_view Label = "Umask:";
        if (!line.starts_with(Label)) continue;
        const std::size_t digits = line.find_first_not_of(" \t", Label.size());
        unsigned mask = 0;
        if (digits != std::string::npos &&
            std::from_chars(line.data() + digits, line.data() + line.size(), mask, 8).ec == std::errc{})
            return static_cast<mode_t>(mask & 0777);
        break;
    }
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

bool WriteAll(int file, const std::uint8_t* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(file, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;  // a full disk, or EFBIG past a file-size limit
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable. Some file systems cannot flush a folder; the new file is in place
// by then, so this is done as well as the system can.
void FlushFolder(const fs::path& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

}  // namespace

CardPath MakeCardPath(const char* cardName) {
    CardPath path{};
    std::size_t i = 0;
    for (; cardName[i] != '\0'; ++i) {
        if (i + 1 >= CardPathSize) return CardPath{};
        path.text[i] = cardName[i] == '\\' ? '/' : cardName[i];
    }
    path.text[i] = '\0';
    return path;
}

std::FILE* OpenRegularFile(const char* path, Links links) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const int descriptor =
        open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0));
    if (descriptor < 0) return nullptr;
    struct stat info{};
    std::FILE* file = nullptr;
    // What was opened, not what the path names now: it may have been replaced in between.
    if (fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) &&
        (links == Links::Follow || OpenedOnCard(descriptor, path)) &&
        fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) == 0)
        file = fdopen(descriptor, "rb");
    if (file == nullptr) close(descriptor);
    return file;
}

bool ListCardFolder(const char* path,
                    const std::function<void(std::string_view name, bool regularFile)>& visit) {
    const int descriptor = open(path, O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return false;
    DIR* folder = OpenedOnCard(descriptor, path) ? fdopendir(descriptor) : nullptr;
    if (folder == nullptr) {
        close(descriptor);
        return false;
    }
    while (const dirent* entry = readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat info {};
        visit(name, fstatat(dirfd(folder), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode));
    }
    closedir(folder);
    return true;
}

bool ReplaceFileContents(const char* path, const std::uint8_t* bytes, std::size_t size) {
    if (path[0] == '\0') return false;
    const fs::path target = FileBehindLinks(path);
    struct stat old {};
    const bool replacing = lstat(target.c_str(), &old) == 0;
    if (!replacing && errno != ENOENT) return false;
    if (replacing && (!S_ISREG(old.st_mode) || faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0))
        return false;

    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    fs::path temporary;
    const int file = CreateTemporaryIn(folder, temporary);
    if (file < 0) return false;  // nothing created, nothing to remove
    bool saved = WriteAll(file, bytes, size) && fsync(file) == 0;
    // Only now, before the rename, the mode the file keeps: the old file's, or a new file's default.
    const mode_t mode = replacing ? old.st_mode & 07777 : 0666 & ~CurrentUmask();
    saved = saved && fchmod(file, mode) == 0;
    saved = close(file) == 0 && saved;
    saved = saved && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!saved) {
        unlink(temporary.c_str());
        return false;
    }
    FlushFolder(folder);
    return true;
}
