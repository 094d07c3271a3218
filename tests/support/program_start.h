#pragma once
// The state the test programs start every test from: each global of the unit and of the host's run
// loop as the program holds it before the first On (what their definitions give them). A test may
// leave any of it behind; the next one starts afresh whatever ran before it, in any order.

namespace testsupport {

// Every global of the unit and of the run loop back to its start value. A reset that misses one is
// caught by ProgramStartTest (tests/unit/test_program_start.cpp).
void ResetToProgramStart();

// Has ResetToProgramStart run before each test of the program, ahead of the test's fixture. Called by
// the test programs' entries after InitGoogleTest.
void StartEachTestFromTheProgramStart();

}  // namespace testsupport
