#pragma once
// The OpenGL drawing surface that shows the unit's FrameBuffer: a 2-D orthographic projection with
// y growing downwards, one unit per pixel, the frame uploaded as a texture with nearest filtering
// and drawn as one quad; pixels of colour 0 are not drawn (alpha test), so the black clear colour
// shows there.
#include <cstdint>
#include <vector>

#include <QOpenGLWidget>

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
    unsigned texture_ = 0;
    bool textureStale_ = true;
};
