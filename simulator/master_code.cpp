#include "simulator/master_code.h"

#include <cstdio>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "display/card.h"

namespace {

constexpr int CodeDigits = 4;
// Four digits with a line break and some spaces around them; a larger file is not a code.
constexpr std::size_t LargestCodeFile = 64;

}  // namespace

QString HobbsMasterCodePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("hobbs-master-code"));
}

std::optional<std::uint16_t> ReadHobbsMasterCode(const QString& path) {
    // Configuration files are often links to where the user keeps them: the code may lie behind one.
    std::FILE* file = OpenRegularFile(QFile::encodeName(path).constData(), Links::Follow);
    if (file == nullptr) return std::nullopt;
    char bytes[LargestCodeFile + 1];
    const std::size_t got = std::fread(bytes, 1, sizeof bytes, file);
    std::fclose(file);
    if (got > LargestCodeFile) return std::nullopt;
    const QByteArray content(bytes, static_cast<qsizetype>(got));
    const QByteArray code = content.trimmed();
    if (code.size() != CodeDigits) return std::nullopt;
    std::uint16_t value = 0;
    for (const char c : code) {
        if (c < '0' || c > '9') return std::nullopt;
        value = static_cast<std::uint16_t>(value * 10 + (c - '0'));
    }
    return value;
}
