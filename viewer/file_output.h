#pragma once
// Files the viewer writes (settings, KML, bitmap) are written whole into a temporary file that then
// replaces the target, so a failed write never leaves a half-written file behind.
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
