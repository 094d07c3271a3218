#pragma once
// Files the viewer writes (settings, KML, bitmap, a print to a file) are written whole into a
// temporary file that then replaces the target, so a failed write never leaves a half-written file
// behind. Only a regular file is replaced, or a name that does not exist yet is created; through a
// symbolic link the file it names is, and the link stays. Links are followed as the system follows
// them. Anything else in its place, behind links or not (a device, a FIFO, a folder, a socket, a
// loop of links), is left as it is, and the write is NotOpened.
#include <functional>
#include <optional>

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace vistrel {

enum class WriteResult { Written, NotOpened, NotWritten };

// The file a write to `path` replaces or creates: the one the system opens under that name, as a
// name without links or "..". Nothing when it is no regular file or free name, or when a folder on
// the way cannot be reached.
std::optional<QString> FileToReplace(const QString& path);

WriteResult WriteFileAtomically(const QString& path, const QByteArray& bytes);
// `write` fills the temporary file and says whether it succeeded.
WriteResult WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write);

}  // namespace vistrel
