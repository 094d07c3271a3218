// Replaces the program's operator new and delete with ones that count the bytes held.
#include "tests/log_memory/allocation_counter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> heldBytes{0};
std::atomic<std::size_t> peakBytes{0};

void* Allocate(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    // The usable size, which delete can tell again without being told the size.
    const std::size_t held = heldBytes += malloc_usable_size(block);
    std::size_t peak = peakBytes.load();
    while (held > peak && !peakBytes.compare_exchange_weak(peak, held)) {
    }
    return block;
}

void Release(void* block) noexcept {
    if (block == nullptr) return;
    heldBytes -= malloc_usable_size(block);
    std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }

namespace vistrel::testing {

std::size_t PeakBytesDuring(const std::function<void()>& work) {
    const std::size_t before = heldBytes.load();
    peakBytes = before;
    work();
    return peakBytes.load() - before;
}

}  // namespace vistrel::testing
