#include "simulator/master_code.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

constexpr int CodeDigits = 4;
// Four digits with a line break and some spaces around them; a larger file is not a code.
constexpr qint64 LargestCodeFile = 64;

}  // namespace

QString HobbsMasterCodePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("hobbs-master-code"));
}

std::optional<std::uint16_t> ReadHobbsMasterCode(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray content = file.read(LargestCodeFile + 1);
    if (content.size() > LargestCodeFile) return std::nullopt;
    const QByteArray code = content.trimmed();
    if (code.size() != CodeDigits) return std::nullopt;
    std::uint16_t value = 0;
    for (const char c : code) {
        if (c < '0' || c > '9') return std::nullopt;
        value = static_cast<std::uint16_t>(value * 10 + (c - '0'));
    }
    return value;
}
