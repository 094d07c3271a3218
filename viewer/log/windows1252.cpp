/*
 * Converts each byte on its own: bytes 0x80 to 0x9F take their code point from a 32-entry table,
 * every other byte is its own code point, and each code point is appended as one to three UTF-8
 * bytes.
 */
#include "viewer/log/windows1252.h"

#include <array>
#include <cstdint>

namespace vistrel {
namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Two bytes cover code points below 0x800, e.g. 0xE9 becomes 0xC3 0xA9; every char16_t above that
// takes three.
void AppendUtf8(std::string& out, char16_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view text) {
    std::string out;
    // The output is at least one byte per input byte, so pure ASCII text never reallocates.
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool high_control = byte >= 0x80 && byte <= 0x9F;
        AppendUtf8(out, high_control ? kHighControls[byte - 0x80] : static_cast<char16_t>(byte));
    }
    return out;
}

}  // namespace vistrel
