#pragma once
// The frame as an OpenGL 1.1 texture: uploaded from RGBA texels, drawn as one quad with nearest
// filtering in a projection of one unit per pixel, y growing downwards. Texels of alpha 0 (colour
// 0) are not drawn, so whatever the surface was cleared to shows there.
#include <cstdint>

class QOpenGLFunctions_1_1;

class FrameTexture {
public:
    // Needs a current context; false when its OpenGL 1.1 functions are not there.
    bool Create(QOpenGLFunctions_1_1* gl);
    void Destroy();
    bool IsCreated() const { return texture_ != 0; }

    void Upload(const std::uint32_t* texels);
    // Clears the surface (viewport in device pixels) to opaque black and draws the frame's 480 x 272
    // pixels at its top left, in a projection of one unit per pixel of a `width` x `height` surface.
    void Draw(int viewportWidth, int viewportHeight, int width, int height);

private:
    QOpenGLFunctions_1_1* gl_ = nullptr;
    unsigned texture_ = 0;
};
