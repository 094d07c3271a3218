#pragma once
// Shared by the window tests: On with both start screens ended by a click, so the unit runs the
// run-time screen, and Off.
#include <QTest>

#include <gtest/gtest.h>

#include "simulator/Pcmain.h"

namespace testsupport {

inline void RunUnit(TfrmMain& window) {
    QTest::mouseClick(window.Button1, Qt::LeftButton);
    for (RunState screen : {RunState::StartScreen1, RunState::StartScreen2}) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.RunLoop().State() == screen; }));
        QTest::mouseClick(window.Image2, Qt::LeftButton);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.RunLoop().State() == RunState::Running; }));
}

inline void StopUnit(TfrmMain& window) {
    QTest::mouseClick(window.Button2, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.RunLoop().State() == RunState::Off; }));
}

}  // namespace testsupport
