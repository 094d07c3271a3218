#include "viewer/file_output.h"

#include <QSaveFile>

namespace vistrel {

WriteResult WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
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
