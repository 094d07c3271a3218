#pragma once
// The OpenGL drawing surface that shows the unit's FrameBuffer: a native window of its own set into
// the main window, so that each frame is drawn and its buffers swapped at once, without repainting
// the rest of the window.
#include <cstdint>
#include <memory>
#include <vector>

#include <QWindow>

#include "simulator/frame_texture.h"

class QOpenGLContext;

class FramePanel : public QWindow {
    Q_OBJECT
public:
    FramePanel();
    ~FramePanel() override;

    // Converts the current FrameBuffer, draws it and swaps the buffers.
    void PresentFrame();

signals:
    // OpenGL set-up failures, reported once each.
    void SetupFailed(const QString& message);

protected:
    // Repaints show the last frame presented.
    void exposeEvent(QExposeEvent* event) override;

private:
    bool MakeCurrent();
    void Draw();

    std::unique_ptr<QOpenGLContext> context_;
    std::vector<std::uint32_t> texels_;
    FrameTexture texture_;
    bool failed_ = false;
};
