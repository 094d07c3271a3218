#include "viewer/file_output.h"

#include <sys/stat.h>

#include <cerrno>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vistrel {
namespace {

// The name a write replaces: `path`, or the name its chain of symbolic links finally gives. A chain
// longer than the system follows (a loop) ends on a link.
QString NameBehindLinks(QString path) {
    constexpr int kMostLinkHops = 40;
    for (int hop = 0; hop < kMostLinkHops; ++hop) {
        const QFileInfo link(path);
        if (!link.isSymLink()) break;
        path = link.symLinkTarget();
    }
    return path;
}

// Whether `name` (no link followed) is a regular file, or nothing yet.
bool IsRegularOrFree(const QString& name) {
    struct stat info{};
    if (lstat(QFile::encodeName(name).constData(), &info) == 0) return S_ISREG(info.st_mode);
    return errno == ENOENT;
}

}  // namespace

WriteResult WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write) {
    // The save file would rename its temporary over whatever the name gives, a device too.
    const QString target = NameBehindLinks(path);
    if (!IsRegularOrFree(target)) return WriteResult::NotOpened;
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) return WriteResult::NotOpened;
    if (!write(file)) return WriteResult::NotWritten;  // the temporary file is dropped
    return file.commit() ? WriteResult::Written : WriteResult::NotWritten;
}

WriteResult WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    return WriteFileAtomically(path, [&bytes](QIODevice& file) {
        return file.write(bytes) == bytes.size();
    });
}

}  // namespace vistrel
