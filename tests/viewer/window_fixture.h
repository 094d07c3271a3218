/*
 * Gives widget tests a shared Qt setup: one QApplication per test process, created on first need,
 * and synthetic mouse events sent straight to a widget. WindowTest builds a fresh TfrmMain for
 * each test from a QTemporaryDir, so "Settings.bin" is read and written only there. Its helpers
 * write and read that file and other inputs in the same folder. Show displays a window and runs
 * the event loop before the test inspects it.
 */
#pragma once
// A main window of its own for each test, with "Settings.bin" in a temporary folder, under the
// offscreen Qt platform.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "viewer/main_window.h"

namespace vistrel::testing {

// QApplication keeps references to argc and argv for as long as it exists, so they are static.
inline void EnsureApplication() {
    if (QApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "viewer_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

inline void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons held) {
    // The event carries both the widget-local and the global position.
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApplication();
        ASSERT_TRUE(folder_.isValid());
        window_ = NewWindow();
    }

    // The window is given the temporary folder, so its settings file is the one SettingsPath
    // names.
    std::unique_ptr<TfrmMain> NewWindow() { return std::make_unique<TfrmMain>(folder_.path()); }

    QString SettingsPath() const { return folder_.filePath("Settings.bin"); }

    QByteArray SettingsBytes() const {
        QFile file(SettingsPath());
        // A missing or unreadable file yields an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void WriteSettings(const QByteArray& bytes) {
        QFile file(SettingsPath());
        // ASSERT can be used here because the function returns void.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString WriteFile(const QString& name, const std::string& text) {
        const QString path = folder_.filePath(name);
        QFile file(path);
        // EXPECT is used because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return path;
    }

    // Shows the window at its own size and lets it lay out.
    void Show(TfrmMain& window) {
        window.show();
        QApplication::processEvents();
        QApplication::processEvents();
    }

    QTemporaryDir folder_;
    std::unique_ptr<TfrmMain> window_;
};

}  // namespace vistrel::testing
