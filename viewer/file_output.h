#pragma once
// Files the viewer writes (settings, KML, bitmap) are written whole into a temporary file that then
// replaces the target, so a failed write never leaves a half-written file behind. Only a regular
// file is replaced, or a name that does not exist yet is created; through a symbolic link the file
// it names is, and the link stays. Anything else in its place, behind links or not (a device, a
// FIFO, a folder, a socket, a loop of links), is left as it is, and the write is NotOpened.
#include <functional>

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace vistrel {

enum class WriteResult { Written, NotOpened, NotWritten };

WriteResult WriteFileAtomically(const QString& path, const QByteArray& bytes);
// `write` fills the temporary file and says whether it succeeded.
WriteResult WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write);

}  // namespace vistrel
