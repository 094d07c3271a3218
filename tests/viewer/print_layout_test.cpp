// Where the chart goes on the printed page.
#include <gtest/gtest.h>

#include "viewer/print_layout.h"

namespace vistrel {
namespace {

// Each case expects a margin of one twentieth of each side, rounded down and taken off both ends:
// 4800 gives 240 and 4560, while at 19 by 39 the margins 0.95 and 1.95 become 0 and 1.
TEST(PrintRectangle, LeavesAFivePercentMarginOnEachSide) {
    const struct {
        int width, height;
        PageRectangle expected;
    } cases[] = {
        {4800, 6600, {240, 330, 4560, 6270}},
        {4960, 7016, {248, 350, 4712, 6666}},  // A4 at 600 dpi
        {19, 39, {0, 1, 19, 38}},
        {0, 0, {0, 0, 0, 0}},
    };
    // The zero-sized case expects an all-zero rectangle.
    for (const auto& c : cases) {
        const PageRectangle r = PrintRectangle(c.width, c.height);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.bottom, c.expected.bottom);
    }
}

}  // namespace
}  // namespace vistrel
