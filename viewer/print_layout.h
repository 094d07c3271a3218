#pragma once
// Where the chart goes on a printed page: the page less a 5 % margin on each side.

namespace vistrel {

struct PageRectangle {
    int left, top, right, bottom;
};

// `pageWidth` and `pageHeight` in printer pixels.
constexpr PageRectangle PrintRectangle(int pageWidth, int pageHeight) {
    const int margin_x = pageWidth * 5 / 100;
    const int margin_y = pageHeight * 5 / 100;
    return {margin_x, margin_y, pageWidth - margin_x, pageHeight - margin_y};
}

}  // namespace vistrel
