#include "viewer/whole_pdf.h"

#include <algorithm>

#include <QByteArrayView>

namespace vistrel {

bool IsWholePdf(const QByteArray& pdf) {
    // The engine ends with "startxref\n<offset> \n%%EOF\n".
    constexpr QByteArrayView kEnd = "%%EOF\n";
    constexpr QByteArrayView kStartXref = "startxref";
    constexpr QByteArrayView kXref = "xref";
    const QByteArrayView bytes(pdf);
    if (!bytes.endsWith(kEnd)) return false;
    const qsizetype startxref = bytes.lastIndexOf(kStartXref);
    if (startxref < 0) return false;
    const qsizetype number_from = startxref + kStartXref.size();
    const QByteArrayView number = bytes.sliced(number_from, bytes.size() - kEnd.size() - number_from).trimmed();
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    if (number.isEmpty() || !std::all_of(number.begin(), number.end(), is_digit)) return false;
    bool read = false;
    const qlonglong offset = number.toLongLong(&read);
    // Compared without adding to the offset, which may be as large as the type holds.
    return read && offset <= startxref - kXref.size() && bytes.sliced(offset, kXref.size()) == kXref;
}

}  // namespace vistrel
