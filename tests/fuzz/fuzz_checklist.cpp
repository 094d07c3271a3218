// Arbitrary bytes as a checklist file: the reader must keep at most 30 lines of at most 60
// characters, each terminated, exactly as a plain reading of the text gives them and with nothing of
// an earlier checklist left, and the info page must draw any such checklist with any line selected.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "display/draw.h"
#include "display/menus/info_browser.h"
#include "display/screens/runtime_screen.h"
#include "tests/fuzz/fuzz_unit.h"

namespace {

// The lines as a plain reading gives them: split at line feeds, carriage returns removed, cut to 60
// characters, 30 at most; the text after the last line feed is a line unless it holds nothing but
// carriage returns.
struct ExpectedLines {
    char lines[ChecklistMaxLines][ChecklistLineLength + 1] = {};
    std::size_t count = 0;
};

ExpectedLines ReadPlainly(const std::uint8_t* data, std::size_t size) {
    ExpectedLines expected;
    std::size_t start = 0;
    for (std::size_t end = 0; end <= size && expected.count < ChecklistMaxLines; ++end) {
        if (end < size && data[end] != '\n') continue;
        std::size_t length = 0;
        bool text = false;
        for (std::size_t i = start; i < end; ++i) {
            if (data[i] == '\r') continue;
            text = true;
            if (length < ChecklistLineLength) expected.lines[expected.count][length++] = static_cast<char>(data[i]);
        }
        if (end < size || text) ++expected.count;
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
