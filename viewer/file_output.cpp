#include "viewer/file_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include <QFile>
#include <QSaveFile>

namespace vistrel {
namespace {

namespace fs = std::filesystem;

// The name the system opens for `path`: each folder on the way resolved by the system, and a link
// in the last place followed from the folder reached, so that ".." after a linked folder climbs from
// where that link leads. A chain longer than the system follows (a loop) ends on a link. Nothing
// when a folder on the way cannot be reached.
std::optional<fs::path> NameBehindLinks(fs::path path) {
    constexpr int kMostLinkHops = 40;
    for (int hop = 0;; ++hop) {
        std::error_code error;
        const fs::path folder = fs::canonical(path.has_parent_path() ? path.parent_path() : ".", error);
        if (error) return std::nullopt;
        path = folder / path.filename();
        if (hop == kMostLinkHops || !fs::is_symlink(fs::symlink_status(path, error))) return path;
        const fs::path target = fs::read_symlink(path, error);
        if (error) return std::nullopt;
        path = folder / target;  // an absolute target stands alone
    }
}

// Whether `name` (no link followed) is a regular file, or nothing yet.
bool IsRegularOrFree(const fs::path& name) {
    struct stat info{};
    if (lstat(name.c_str(), &info) == 0) return S_ISREG(info.st_mode);
    return errno == ENOENT;
}

// Whether the new file's bytes reached the disk. The save file's commit syncs it too but ignores a
// failure (an I/O error, a network file system over its quota) and puts the file in the old one's
// place all the same, so the sync that counts is this one. A file system that cannot sync at all
// says EINVAL: there the bytes are as far as they can get.
bool ReachedTheDisk(const QSaveFile& file) {
    return fsync(file.handle()) == 0 || errno == EINVAL;
}

}  // namespace

std::optional<QString> FileToReplace(const QString& path) {
    const std::optional<fs::path> name = NameBehindLinks(QFile::encodeName(path).toStdString());
    if (!name || !IsRegularOrFree(*name)) return std::nullopt;
    return QFile::decodeName(QByteArray::fromStdString(name->native()));
}

WriteResult WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write) {
    // The save file would rename its temporary over whatever the name gives, a device too, and it
    // follows a link by its text.
    const std::optional<QString> target = FileToReplace(path);
    if (!target) return WriteResult::NotOpened;
    QSaveFile file(*target);
    if (!file.open(QIODevice::WriteOnly)) return WriteResult::NotOpened;
    // The save file holds the last bytes in a buffer of its own, and its commit does not tell when
    // they fail to reach the disk (a full disk, a file size limit): they are flushed and synced
    // first, and a failure drops the temporary file.
    if (!write(file) || !file.flush() || !ReachedTheDisk(file)) return WriteResult::NotWritten;
    return file.commit() ? WriteResult::Written : WriteResult::NotWritten;
}

WriteResult WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    return WriteFileAtomically(path, [&bytes](QIODevice& file) {
        return file.write(bytes) == bytes.size();
    });
}

}  // namespace vistrel
