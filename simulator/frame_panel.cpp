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
    texture_.Destroy();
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
    if (QOpenGLContext::currentContext() != context() || !texture_.Create(Gl())) {
        emit SetupFailed(QStringLiteral("MakeCurrent of rendering context failed."));
        return;
    }
    textureStale_ = true;
}

void FramePanel::resizeGL(int w, int h) {
    QOpenGLFunctions_1_1* gl = Gl();
    if (gl == nullptr) return;
    gl->glMatrixMode(GL_PROJECTION);
    gl->glLoadIdentity();
    gl->glOrtho(0, w, h, 0, -1, 1);  // y grows downwards, frame row 0 at the top
    gl->glMatrixMode(GL_MODELVIEW);
}

void FramePanel::paintGL() {
    if (!texture_.IsCreated()) return;
    if (textureStale_) {
        texture_.Upload(texels_.data());
        textureStale_ = false;
    }
    texture_.Draw();
}
