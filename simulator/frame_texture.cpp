/*
 * Keeps one 512 x 512 RGBA texture whose top-left 480 x 272 texels hold the frame, and draws that
 * region as one quad with fixed-function OpenGL 1.1. Create stores the function table and
 * allocates the texture. It must have succeeded before Upload or Draw, which use the stored table
 * directly. Upload replaces only the frame's region. Draw clears the surface, sets a projection of
 * one unit per pixel and draws the region with alpha testing. Destroy deletes the texture and
 * leaves IsCreated false.
 */
#include "simulator/frame_texture.h"

#include <QOpenGLFunctions_1_1>

#include "display/draw.h"

namespace {
// OpenGL 1.1 wants power-of-two textures; the frame occupies the top-left 480 x 272 of 512 x 512.
constexpr GLsizei TextureSize = 512;
}  // namespace

bool FrameTexture::Create(QOpenGLFunctions_1_1* gl) {
    if (gl == nullptr) return false;
    gl_ = gl;
    gl_->glClearColor(0, 0, 0, 1);  // opaque: the panel must not let the bezel show through
    gl_->glGenTextures(1, &texture_);
    gl_->glBindTexture(GL_TEXTURE_2D, texture_);
    gl_->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl_->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl_->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    gl_->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    // A null data pointer allocates storage without filling it; only the frame's region is later
    // written by Upload, and Draw's texture coordinates never reach beyond it.
    gl_->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, TextureSize, TextureSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // A texture name of 0 means no texture was made, so IsCreated stays false.
    return texture_ != 0;
}

void FrameTexture::Destroy() {
    if (gl_ != nullptr && texture_ != 0) gl_->glDeleteTextures(1, &texture_);
    texture_ = 0;
}

void FrameTexture::Upload(const std::uint32_t* texels) {
    gl_->glBindTexture(GL_TEXTURE_2D, texture_);
    // A row of 480 four-byte texels is 1920 bytes, a multiple of 4, so rows are read with no
    // padding between them.
    gl_->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl_->glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, ScreenWidth, ScreenHeight, GL_RGBA, GL_UNSIGNED_BYTE, texels);
}

void FrameTexture::Draw(int viewportWidth, int viewportHeight, int width, int height) {
    gl_->glViewport(0, 0, viewportWidth, viewportHeight);
    gl_->glMatrixMode(GL_PROJECTION);
    gl_->glLoadIdentity();
    gl_->glOrtho(0, width, height, 0, -1, 1);  // y grows downwards, frame row 0 at the top
    gl_->glMatrixMode(GL_MODELVIEW);
    gl_->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl_->glLoadIdentity();
    gl_->glBindTexture(GL_TEXTURE_2D, texture_);
    gl_->glEnable(GL_TEXTURE_2D);
    // With GL_REPLACE a fragment takes the texel's alpha, so texels of alpha 0 fail the test and
    // leave the cleared black showing.
    gl_->glEnable(GL_ALPHA_TEST);
    gl_->glAlphaFunc(GL_GREATER, 0.5f);
    gl_->glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    // s = 480 / 512 = 0.9375 and t = 272 / 512 = 0.53125, so the quad samples only the uploaded
    // region.
    const GLfloat s = static_cast<GLfloat>(ScreenWidth) / TextureSize;
    const GLfloat t = static_cast<GLfloat>(ScreenHeight) / TextureSize;
    gl_->glBegin(GL_QUADS);
    gl_->glTexCoord2f(0, 0);
    // Vertices are in frame pixels; when `width` or `height` exceeds the frame's size, the rest of
    // the surface stays cleared.
    gl_->glVertex2i(0, 0);
    gl_->glTexCoord2f(s, 0);
    gl_->glVertex2i(ScreenWidth, 0);
    gl_->glTexCoord2f(s, t);
    gl_->glVertex2i(ScreenWidth, ScreenHeight);
    gl_->glTexCoord2f(0, t);
    gl_->glVertex2i(0, ScreenHeight);
    gl_->glEnd();
    gl_->glDisable(GL_ALPHA_TEST);
    gl_->glDisable(GL_TEXTURE_2D);
    gl_->glFlush();
}
