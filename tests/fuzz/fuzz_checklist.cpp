// Arbitrary bytes as a checklist file: the reader must keep at most 30 lines of at most 60
// characters, each terminated, exactly as a plain reading of the text gives them and with nothing of
// an earlier checklist left, and the info page must draw any such checklist with any line selected.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "display/draw.h"
#include "display/menus/info_browser.h"
#include "display/screens/runtime_screen.h"
#include "tests/fuzz/fuzz_unit.h"

namespace {

// The lines as a plain reading gives them: split at line feeds, carriage returns and line feeds, and
// carriage returns alone, cut to 60 characters, 30 at most; the text after the last line end is a
// line unless it is empty.
struct ExpectedLines {
    char lines[ChecklistMaxLines][ChecklistLineLength + 1] = {};
    std::size_t count = 0;
};

ExpectedLines ReadPlainly(const std::uint8_t* data, std::size_t size) {
    ExpectedLines expected;
    std::size_t start = 0;
    for (std::size_t end = 0; end <= size && expected.count < ChecklistMaxLines; ++end) {
        const bool lineEnd = end < size && (data[end] == '\n' || data[end] == '\r');
        if (end < size && !lineEnd) continue;
        if (end == size && start == size) break;  // nothing after the last line end
        const std::size_t length = std::min<std::size_t>(end - start, ChecklistLineLength);
        std::memcpy(expected.lines[expected.count++], data + start, length);
        if (lineEnd && data[end] == '\r' && end + 1 < size && data[end + 1] == '\n') ++end;  // one line end
        start = end + 1;
    }
    return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    UseFrameOfOwn();
    std::memset(ChecklistLines, 0x5A, sizeof ChecklistLines);  // what an earlier checklist left
    StoreChecklistText(data, size);

    // Line by line as a plain reading gives them, every line terminated, nothing after the last.
    const ExpectedLines expected = ReadPlainly(data, size);
    if (ChecklistLineCount != expected.count) __builtin_trap();
    if (std::memcmp(ChecklistLines, expected.lines, sizeof ChecklistLines) != 0) __builtin_trap();

    ChecklistSelectedLine = size > 0 ? data[0] : 0;
    DrawInfoText();
    return 0;
}
