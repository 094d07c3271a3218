// Entry of the headless test programs: every test starts from the program's start state.
#include <gtest/gtest.h>

#include "tests/support/program_start.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::StartEachTestFromTheProgramStart();
    return RUN_ALL_TESTS();
}
