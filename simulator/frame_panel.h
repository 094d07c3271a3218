#pragma once
// The OpenGL drawing surface that shows the unit's FrameBuffer.
#include <cstdint>
#include <vector>

#include <QOpenGLWidget>

#include "simulator/frame_texture.h"

class FramePanel : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit FramePanel(QWidget* parent);
    ~FramePanel() override;

    // Takes the current FrameBuffer as the frame to show and schedules a repaint; a repaint without
    // a new frame shows the last one taken.
    void PresentFrame();

signals:
    // OpenGL set-up failures, reported once each.
    void SetupFailed(const QString& message);

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    std::vector<std::uint32_t> texels_;
    FrameTexture texture_;
    bool textureStale_ = true;
};
