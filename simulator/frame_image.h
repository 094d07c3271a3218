#pragma once
// Turns the unit's palette-index frame into the RGBA texels the drawing panel uploads.
#include <cstdint>

#include "display/draw.h"

// Bytes R, G, B, A in memory order. Colour 0 (black) gets alpha 0: the panel does not draw those
// pixels, so its black clear colour shows through.
void ConvertFrameToRgba(const std::uint8_t* frame, std::uint32_t* rgba);
