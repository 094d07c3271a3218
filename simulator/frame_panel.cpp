#include "simulator/frame_panel.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_1_1>
#include <QOpenGLVersionFunctionsFactory>

#include "display/draw.h"
#include "simulator/frame_image.h"

namespace {
QOpenGLFunctions_1_1* Gl() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context != nullptr ? QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_1_1>(context) : nullptr;
}
}  // namespace

FramePanel::FramePanel(QWidget* parent) : QOpenGLWidget(parent), texels_(FrameBufferSize, 0) {}

FramePanel::~FramePanel() {
    makeCurrent();
    if (QOpenGLFunctions_1_1* gl = Gl(); gl != nullptr && texture_ != 0) gl->glDeleteTextures(1, &texture_);
    doneCurrent();
}

void FramePanel::PresentFrame() {
    ConvertFrameToRgba(FrameBuffer, texels_.data());
    textureStale_ = true;
    update();
}

void FramePanel::initializeGL() {
    if (context() == nullptr || !context()->isValid()) {
        emit SetupFailed(QStringLiteral("Creating Rendering Context failed."));
        return;
    }
    QOpenGLFunctions_1_1* gl = Gl();
    if (QOpenGLContext::currentContext() != context() || gl == nullptr) {
        emit SetupFailed(QStringLiteral("MakeCurrent of rendering context failed."));
        return;
    }
    gl->glClearColor(0, 0, 0, 1);  // opaque: the panel must not let the bezel show through
    gl->glGenTextures(1, &texture_);
    gl->glBindTexture(GL_TEXTURE_2D, texture_);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    // OpenGL 1.1 wants power-of-two textures; the frame occupies the top-left 480 x 272 of 512 x 512.
    gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 512, 512, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    textureStale_ = true;
}

void FramePanel::resizeGL(int w, int h) {
    QOpenGLFunctions_1_1* gl = Gl();
    if (gl == nullptr) return;
    const qreal ratio = devicePixelRatio();
    gl->glViewport(0, 0, static_cast<GLsizei>(w * ratio), static_cast<GLsizei>(h * ratio));
    gl->glMatrixMode(GL_PROJECTION);
    gl->glLoadIdentity();
    gl->glOrtho(0, w, h, 0, -1, 1);  // y grows downwards, frame row 0 at the top
    gl->glMatrixMode(GL_MODELVIEW);
}

void FramePanel::paintGL() {
    QOpenGLFunctions_1_1* gl = Gl();
    if (gl == nullptr || texture_ == 0) return;
    gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl->glLoadIdentity();
    gl->glBindTexture(GL_TEXTURE_2D, texture_);
    if (textureStale_) {
        gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        gl->glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, ScreenWidth, ScreenHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                            texels_.data());
        textureStale_ = false;
    }
    gl->glEnable(GL_TEXTURE_2D);
    gl->glEnable(GL_ALPHA_TEST);
    gl->glAlphaFunc(GL_GREATER, 0.5f);
    gl->glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    const GLfloat s = ScreenWidth / 512.0f, t = ScreenHeight / 512.0f;
    gl->glBegin(GL_QUADS);
    gl->glTexCoord2f(0, 0);
    gl->glVertex2i(0, 0);
    gl->glTexCoord2f(s, 0);
    gl->glVertex2i(ScreenWidth, 0);
    gl->glTexCoord2f(s, t);
    gl->glVertex2i(ScreenWidth, ScreenHeight);
    gl->glTexCoord2f(0, t);
    gl->glVertex2i(0, ScreenHeight);
    gl->glEnd();
    gl->glDisable(GL_ALPHA_TEST);
    gl->glDisable(GL_TEXTURE_2D);
    gl->glFlush();
}
