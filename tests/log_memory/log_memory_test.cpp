// The memory a log load holds while worker threads scan its pieces, counted through operator new.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/log_memory/allocation_counter.h"
#include "tests/viewer/log_fixture.h"
#include "viewer/log/engine_log.h"

namespace vistrel {
namespace {

using testing::DataRow;
using testing::LogText;

std::string Repeated(std::string_view line, std::size_t times) {
    std::string text;
    text.reserve(line.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += line;
    return text;
}

// Lines that chart nothing cost the pieces in flight nothing each: blank lines, repeated headers and
// the lines they surely swallow are counted, and a piece is not scanned past a line that ends the
// reading. Scanned on several threads, such a log takes less than a byte a line more than read on
// one thread, which holds no piece's rows.
TEST(LogLoadMemory, LinesThatChartNothingHoldNoMemoryEach) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"blank lines between two rows",
         LogText({DataRow("10:00:00", 1)}) + std::string(3u << 20, '\n') + DataRow("10:00:01", 2) + "\r\n"},
        {"blank lines with Windows line ends",
         LogText({DataRow("10:00:00", 1)}) + Repeated("\r\n", 3u << 19) + DataRow("10:00:01", 2) + "\r\n"},
        {"a first row followed by lines without a time of day",
         LogText({DataRow("10:00:00", 1)}) + Repeated("x\n", 3u << 19)},
        {"a first row followed by repeated headers",
         LogText({DataRow("10:00:00", 1)}) + Repeated("Model\n", 1u << 19)},
        {"repeated headers that each swallow four lines without a time of day",
         LogText({DataRow("10:00:00", 1)}) + Repeated("Model\nx\nx\nx\nx\n", 1u << 18)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto lines = static_cast<std::size_t>(std::count(c.text.begin(), c.text.end(), '\n'));
        const auto peakOn = [&](unsigned threads) {
            ParseOptions options;
            options.threads = threads;
            return testing::PeakBytesDuring([&] { ParseEngineLog(c.text, {}, options); });
        };
        const std::size_t oneThread = peakOn(1);
        EXPECT_LT(peakOn(8), oneThread + lines);
    }
}

}  // namespace
}  // namespace vistrel
