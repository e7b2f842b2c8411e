// Replaces the global allocation functions with ones that count. The array forms call these; the nothrow form
// is replaced too, since a sanitizer's own would hand our delete memory that free may not take.
#include "bench/Bench.h"

namespace {
thread_local size_t allocations = 0;
}

void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

size_t bench::countAllocations(const std::function<void()>& work) {
    const size_t before = allocations;
    work();
    return allocations - before;
}
