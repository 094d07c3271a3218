#pragma once
// Shared by the window tests: waiting for what the window does, On with both start screens ended by
// a click, so the unit runs the run-time screen, and Off.
#include <QTest>

#include <gtest/gtest.h>

#include "simulator/Pcmain.h"

namespace testsupport {

// How long a window test waits for what the window does next: long enough for a loaded machine, so
// that only a hang runs into it.
constexpr int HangDeadline = 60'000;  // ms

// Handles the window's events until `done` holds; false when the deadline passed first.
template <typename Condition>
bool WaitFor(Condition done) {
    return QTest::qWaitFor(done, HangDeadline);
}

inline void RunUnit(TfrmMain& window) {
    QTest::mouseClick(window.Button1, Qt::LeftButton);
    for (RunState screen : {RunState::StartScreen1, RunState::StartScreen2}) {
        ASSERT_TRUE(WaitFor([&] { return window.RunLoop().State() == screen; }));
        QTest::mouseClick(window.Image2, Qt::LeftButton);
    }
    ASSERT_TRUE(WaitFor([&] { return window.RunLoop().State() == RunState::Running; }));
}

inline void StopUnit(TfrmMain& window) {
    QTest::mouseClick(window.Button2, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return window.RunLoop().State() == RunState::Off; }));
}

}  // namespace testsupport
