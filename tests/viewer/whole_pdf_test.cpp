// Whether a PDF that Qt printed reached its file whole.
#include <functional>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "tests/viewer/window_fixture.h"
#include "viewer/whole_pdf.h"

namespace vistrel {
namespace {

// A page of lines and text, as Qt's PDF engine writes it.
QByteArray PrintedPage() {
    // Painting text needs an application object.
    testing::EnsureApplication();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The painter and the writer end with this block. The PDF is finished only then, so the
        // buffer is read after the block.
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        // Two hundred lines make the file larger than 8192 bytes, so that cuts at 4096 bytes and
        // at half fall well inside the content.
        for (int line = 0; line < 200; ++line) painter.drawLine(line * 10, 0, 5000, line * 70);
        painter.drawText(500, 500, QStringLiteral("Volts"));
    }
    return buffer.data();
}

// The page with the number after "startxref" replaced by `number`.
QByteArray WithStartXref(const QByteArray& pdf, const QByteArray& number) {
    // "startxref\n" is 10 bytes long, so `from` is the first digit of the offset. The replacement
    // runs up to the line break before "%%EOF".
    const qsizetype from = pdf.lastIndexOf("startxref\n") + 10;
    return QByteArray(pdf).replace(from, pdf.lastIndexOf("\n%%EOF") - from, number);
}

// The + 1 skips the line break, giving the offset of the "xref" keyword itself, which is what a
// correct startxref holds.
QByteArray XrefOffset(const QByteArray& pdf) { return QByteArray::number(pdf.lastIndexOf("\nxref\n") + 1); }

TEST(WholePdf, OnlyAPageWhoseEveryByteReachedItsFile) {
    const QByteArray page = PrintedPage();
    ASSERT_GT(page.size(), 8192);
    // Found before any case alters the page, for the cuts taken relative to it.
    const qsizetype startxref = page.lastIndexOf("startxref");
    ASSERT_GT(startxref, 0);
    // Only the unaltered page and a page with the same correct offset count as whole. Every cut,
    // every gap and every wrong, signed, missing or overflowing offset must be refused.
    // 9223372036854775807 is the largest signed 64-bit value.
    const struct {
        const char* what;
        std::function<QByteArray(const QByteArray&)> bytes;
        bool whole;
    } cases[] = {
        {"as printed", [](const QByteArray& pdf) { return pdf; }, true},
        {"the offset followed by no space", [](const QByteArray& pdf) { return WithStartXref(pdf, XrefOffset(pdf)); },
         true},
        {"cut after 4096 bytes", [](const QByteArray& pdf) { return pdf.first(4096); }, false},
        {"cut in half", [](const QByteArray& pdf) { return pdf.first(pdf.size() / 2); }, false},
        {"cut in the cross-reference table", [](const QByteArray& pdf) { return pdf.first(pdf.lastIndexOf("trailer") - 7); },
         false},
        {"cut before startxref", [&](const QByteArray& pdf) { return pdf.first(startxref); }, false},
        {"cut in the offset", [&](const QByteArray& pdf) { return pdf.first(startxref + 12); }, false},
        {"cut in %%EOF", [](const QByteArray& pdf) { return pdf.chopped(3); }, false},
        {"cut before the last line break", [](const QByteArray& pdf) { return pdf.chopped(1); }, false},
        {"100 bytes missing in the middle", [](const QByteArray& pdf) { return QByteArray(pdf).remove(pdf.size() / 2, 100); },
         false},
        {"100 bytes missing at the start", [](const QByteArray& pdf) { return pdf.sliced(100); }, false},
        {"no %%EOF", [](const QByteArray& pdf) { return QByteArray(pdf).replace("%%EOF", "%%END"); }, false},
        {"no startxref", [](const QByteArray& pdf) { return QByteArray(pdf).replace("startxref", "start-ref"); }, false},
        {"startxref one byte early",
         [](const QByteArray& pdf) { return WithStartXref(pdf, QByteArray::number(XrefOffset(pdf).toLongLong() - 1)); },
         false},
        {"startxref one byte late",
         [](const QByteArray& pdf) { return WithStartXref(pdf, QByteArray::number(XrefOffset(pdf).toLongLong() + 1)); },
         false},
        {"startxref at the start", [](const QByteArray& pdf) { return WithStartXref(pdf, "0"); }, false},
        {"startxref past the end",
         [](const QByteArray& pdf) { return WithStartXref(pdf, QByteArray::number(pdf.size() + 10)); }, false},
        {"startxref at itself",
         [](const QByteArray& pdf) { return WithStartXref(pdf, QByteArray::number(pdf.lastIndexOf("startxref") + 5)); },
         false},
        {"startxref beyond any number", [](const QByteArray& pdf) { return WithStartXref(pdf, "99999999999999999999999"); },
         false},
        {"startxref with a sign", [](const QByteArray& pdf) { return WithStartXref(pdf, "+" + XrefOffset(pdf)); }, false},
        {"startxref negative", [](const QByteArray& pdf) { return WithStartXref(pdf, "-1"); }, false},
        {"startxref no number", [](const QByteArray& pdf) { return WithStartXref(pdf, "x"); }, false},
        {"startxref without its number", [](const QByteArray& pdf) { return WithStartXref(pdf, ""); }, false},
        {"empty", [](const QByteArray&) { return QByteArray(); }, false},
        {"startxref near the largest number",
         [](const QByteArray& pdf) { return WithStartXref(pdf, "9223372036854775804"); }, false},
        {"startxref the largest number", [](const QByteArray& pdf) { return WithStartXref(pdf, "9223372036854775807"); },
         false},
        {"a few bytes whose startxref is near the largest number",
         [](const QByteArray&) { return QByteArray("abcdxref startxref\n9223372036854775804\n%%EOF\n"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case is built from the same printed page.
        EXPECT_EQ(IsWholePdf(c.bytes(page)), c.whole);
    }
}

}  // namespace
}  // namespace vistrel
