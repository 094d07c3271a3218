// The Hobbs master code file of the host: what it must hold to give a code, and where it lies.
#include <optional>
#include <string>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "simulator/master_code.h"
#include "tests/support/file_probes.h"

#include <gtest/gtest.h>

namespace {

// Writes the bytes unchanged to a file in a fresh temporary folder and returns what
// ReadHobbsMasterCode reads from it. The folder goes when dir leaves scope, after the read.
std::optional<std::uint16_t> CodeOf(const QByteArray& content) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hobbs-master-code"));
    QFile file(path);
    // EXPECT and not ASSERT, because this function returns a value and ASSERT needs a void
    // function.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing before the read makes sure every written byte is in the file.
    file.close();
    return ReadHobbsMasterCode(path);
}

}  // namespace

// Exactly four decimal digits make a code, and whitespace around them is allowed. "0042" gives 42.
// A sign, a fifth digit, a second line, a NUL or an oversized file gives none.
TEST(HobbsMasterCodeFile, OnlyFourDigitsMakeACode) {
    struct Case {
        QByteArray content;
        std::optional<std::uint16_t> code;
    };
    const Case cases[] = {
        {"2468", 2468},
        {"0042\n", 42},
        {"  7890 \r\n", 7890},
        {"0000", 0},
        {"", std::nullopt},
        {"\n", std::nullopt},
        {"123", std::nullopt},
        {"12345", std::nullopt},
        {"12 34", std::nullopt},
        {"12a4", std::nullopt},
        {"+123", std::nullopt},
        {"-123", std::nullopt},
        {QByteArray("12\0" "4", 4), std::nullopt},
        {"2468\n2468\n", std::nullopt},
        {"2468" + QByteArray(100, ' '), std::nullopt},  // too large to be a code file
        {QByteArray(1 << 20, '1'), std::nullopt},
    };
    for (const Case& c : cases) {
        // Traces only the first 20 bytes, since one case is a megabyte of digits.
        SCOPED_TRACE(c.content.left(20).toStdString());
        EXPECT_EQ(CodeOf(c.content), c.code);
    }
}

TEST(HobbsMasterCodeFile, AMissingFileOrAFolderGivesNoCode) {
    QTemporaryDir dir;
    EXPECT_EQ(ReadHobbsMasterCode(dir.filePath(QStringLiteral("hobbs-master-code"))), std::nullopt);
    // A folder at the path gives no code, just as a missing file does.
    EXPECT_EQ(ReadHobbsMasterCode(dir.path()), std::nullopt);
}

TEST(HobbsMasterCodeFile, AFifoGivesNoCodeWithoutWaitingForAWriter) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hobbs-master-code"));
    // Starts as a code, so the check below fails unless the read actually ran and gave none.
    std::optional<std::uint16_t> code = 1234;
    EXPECT_TRUE(testsupport::ReturnsBesideAFifo(path.toStdString(), [&] { code = ReadHobbsMasterCode(path); }));
    EXPECT_EQ(code, std::nullopt);
}

TEST(HobbsMasterCodeFile, LiesInTheUsersConfigurationFolderNotOnTheCard) {
    const QString path = HobbsMasterCodePath();
    EXPECT_TRUE(path.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)))
        << path.toStdString();
    EXPECT_TRUE(path.endsWith(QStringLiteral("/hobbs-master-code")));
    EXPECT_FALSE(path.contains(QStringLiteral("SDCARD"), Qt::CaseInsensitive));
}
