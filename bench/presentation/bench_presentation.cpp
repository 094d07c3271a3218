// Presenting one frame through OpenGL: conversion through the palette, texture upload and drawing,
// waited for with glFinish. Needs an X server (xvfb-run with Mesa gives software OpenGL).
#include <benchmark/benchmark.h>

#include <vector>

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_1_1>
#include <QOpenGLVersionFunctionsFactory>

#include "display/draw.h"
#include "simulator/frame_image.h"
#include "simulator/frame_texture.h"
#include "simulator/run_loop.h"

namespace {

// The context is made current on an offscreen surface, and drawing goes into a bound 480 by 273
// framebuffer object, so no window is needed. Any set-up failure skips the run with an error.
void BM_PresentFrame(benchmark::State& state) {
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.create();
    if (!context.create() || !context.makeCurrent(&surface)) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    auto* gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_1_1>(&context);
    QOpenGLFramebufferObject target(480, 273);
    target.bind();
    FrameTexture texture;
    if (!texture.Create(gl)) {
        state.SkipWithError("no OpenGL 1.1 functions");
        return;
    }

    static std::uint8_t frame[FrameBufferSize];
    FrameBuffer = frame;
    InitTrigTables();
    DrawStartScreen2();
    std::vector<std::uint32_t> texels(FrameBufferSize);
    // glFinish waits until the GPU has finished, so each iteration's time includes the upload and
    // the drawing as well as their submission.
    for (auto _ : state) {
        ConvertFrameToRgba(FrameBuffer, texels.data());
        texture.Upload(texels.data());
        texture.Draw(480, 273, 480, 273);
        gl->glFinish();
    }
    // The renderer name in the label shows whether the run used software OpenGL.
    state.SetLabel(reinterpret_cast<const char*>(gl->glGetString(GL_RENDERER)));
    // The texture is destroyed while the context is still current. The context is destroyed only
    // when the function returns.
    texture.Destroy();
}
BENCHMARK(BM_PresentFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

// A QGuiApplication must exist before any Qt surface or context is created, so main builds one
// before running the benchmarks.
int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
