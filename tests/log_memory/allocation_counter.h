#pragma once
// Counts the bytes this program holds from operator new, so that a test can tell the most memory a
// piece of work held at once. Only the test programs that link allocation_counter.cpp count.
#include <cstddef>
#include <functional>

namespace vistrel::testing {

// The most bytes held at once while `work` ran, beyond those held when it started.
std::size_t PeakBytesDuring(const std::function<void()>& work);

}  // namespace vistrel::testing
