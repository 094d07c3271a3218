#pragma once
// Whether a PDF that Qt's engine printed reached its file whole. The engine ignores its write
// errors, but it numbers the offsets of its objects and of its cross-reference table from the bytes
// it meant to write: a page cut short, or with bytes missing on the way, does not end in "%%EOF"
// after a "startxref" that gives where the "xref" table stands in the bytes as they are.
#include <QByteArray>

namespace vistrel {

bool IsWholePdf(const QByteArray& pdf);

}  // namespace vistrel
