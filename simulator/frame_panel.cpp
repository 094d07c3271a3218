/*
 * Keeps the last converted frame in texels_, so that both PresentFrame and an expose repaint can
 * draw it. Each of them first makes the GL context current, creating the context and the texture
 * on first use, and draws only if that succeeds. A set-up failure sets failed_, and after that
 * nothing is drawn again.
 */
#include "simulator/frame_panel.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_1_1>
#include <QOpenGLVersionFunctionsFactory>

#include "display/draw.h"
#include "simulator/frame_image.h"

FramePanel::FramePanel() : texels_(FrameBufferSize, 0) {
    setSurfaceType(QSurface::OpenGLSurface);
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);  // no waiting for the display's refresh
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setDepthBufferSize(24);
    setFormat(format);
}

FramePanel::~FramePanel() {
    // The texture is destroyed only when the context can be made current, because its GL calls
    // need one.
    if (context_ != nullptr && context_->makeCurrent(this)) {
        texture_.Destroy();
        context_->doneCurrent();
    }
}

// Creates the context and the texture on first use; reports each failure once and gives up.
bool FramePanel::MakeCurrent() {
    // A window that isn't exposed skips drawing without setting failed_, so a later expose tries
    // again.
    if (failed_ || !isExposed()) return false;
    if (context_ == nullptr) {
        context_ = std::make_unique<QOpenGLContext>();
        context_->setFormat(requestedFormat());
        if (!context_->create()) {
            failed_ = true;
            emit SetupFailed(QStringLiteral("Creating Rendering Context failed."));
            return false;
        }
    }
    if (!context_->makeCurrent(this)) {
        failed_ = true;
        emit SetupFailed(QStringLiteral("MakeCurrent of rendering context failed."));
        return false;
    }
    if (!texture_.IsCreated()) {
        auto* gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_1_1>(context_.get());
        if (!texture_.Create(gl)) {
            failed_ = true;
            emit SetupFailed(QStringLiteral("MakeCurrent of rendering context failed."));
            return false;
        }
    }
    return true;
}

void FramePanel::Draw() {
    const qreal ratio = devicePixelRatio();
    texture_.Upload(texels_.data());
    // Passes both the device-pixel size and the logical size: at ratio 2, a 400x300 panel gives
    // 800x600.
    texture_.Draw(static_cast<int>(width() * ratio), static_cast<int>(height() * ratio), width(), height());
    context_->swapBuffers(this);
}

void FramePanel::PresentFrame() {
    // The frame is converted even when drawing fails, so the next expose shows it.
    ConvertFrameToRgba(FrameBuffer, texels_.data());
    if (MakeCurrent()) Draw();
}

void FramePanel::exposeEvent(QExposeEvent*) {
    if (MakeCurrent()) Draw();
}
