// Entry of the window test programs: one QApplication for all tests, each test from the program's
// start state.
#include <QApplication>

#include <gtest/gtest.h>

#include "tests/support/program_start.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    testsupport::StartEachTestFromTheProgramStart();
    return RUN_ALL_TESTS();
}
