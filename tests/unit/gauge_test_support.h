#pragma once
// Shared by the gauge tests: factory settings and live links over the program's start state before
// each test, and pixel helpers for the coloured boxes that gauges draw.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <ostream>

#include "display/derived_settings.h"
#include "display/draw.h"
#include "display/gauges/magneto_check.h"
#include "display/inputs.h"
#include "display/settings.h"
#include "display/unit_state.h"
#include "tests/support/unit_test_support.h"

namespace testsupport {
inline bool operator==(const Rect& a, const Rect& b) {
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.x0 << ", " << r.y0 << ")..(" << r.x1 << ", " << r.y1 << ")";
}
}  // namespace testsupport

namespace gaugetest {

using testsupport::Rect;

class GaugeTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        LoadFactoryDefaults();
        SensorLinkOk = 1;
        EcuLinkOk = 1;
    }
};

// The smallest rectangle holding every pixel of the colour inside the area; nothing when none is.
inline std::optional<Rect> Bounds(std::uint8_t colour, Rect area = testsupport::WholeScreen) {
    std::optional<Rect> box;
    for (unsigned y = area.y0; y <= area.y1 && y < ScreenHeight; ++y)
        for (unsigned x = area.x0; x <= area.x1 && x < ScreenWidth; ++x) {
            if (FrameBuffer[x + ScreenWidth * y] != colour) continue;
            const auto px = static_cast<std::uint16_t>(x);
            const auto py = static_cast<std::uint16_t>(y);
            if (!box) {
                box = Rect{px, py, px, py};
                continue;
            }
            box->x0 = std::min(box->x0, px);
            box->y0 = std::min(box->y0, py);
            box->x1 = std::max(box->x1, px);
            box->y1 = std::max(box->y1, py);
        }
    return box;
}

inline int CountDrawn(Rect area = testsupport::WholeScreen) {
    const int pixels = (area.x1 - area.x0 + 1) * (area.y1 - area.y0 + 1);
    return pixels - testsupport::CountPixels(0, area);
}

// The point at `radius` on `degrees` around (cx, cy) as the dials place it, computed here from the
// library's sine and cosine; mirrored reflects it about the centre's column.
struct Point {
    std::uint16_t x, y;
};
inline Point OnDial(int cx, int cy, int degrees, int radius, bool mirrored = false) {
    const double a = degrees * M_PI / 180;
    const int dx = static_cast<int>(std::cos(a) * radius);
    const int dy = static_cast<int>(std::sin(a) * radius);
    return {static_cast<std::uint16_t>(mirrored ? cx - dx : cx + dx), static_cast<std::uint16_t>(cy + dy)};
}

}  // namespace gaugetest
