#include "engine/platform/Memory.h"

#include <malloc.h>

namespace engine {
namespace {

/// A quarter of a frame at 60 a second: a trim of a few milliseconds still ends well within the frame.
constexpr std::chrono::microseconds quietWork{4000};

struct Trim {
    bool asked = false;
    /// The frame that asked, which is busy with a new window, is not the one to trim in.
    bool frameEnded = false;
};

Trim& trim() {
    static Trim instance;
    return instance;
}

void trimHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#elif defined(M_PURGE)
    mallopt(M_PURGE, 0);
#endif
}

}  // namespace

void giveBackLargeBlocks() {
#ifdef M_MMAP_THRESHOLD
    // Above the largest of the small pictures, whose blocks the heap reuses at once.
    constexpr int largeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
#endif
}

void trimHeapSoon() {
    trim() = {true, false};
}

void trimHeapIfQuiet(std::chrono::steady_clock::duration frameWork) {
    Trim& due = trim();
    if (!due.asked) return;
    if (!std::exchange(due.frameEnded, true) || frameWork > quietWork) return;
    trimHeap();
    due = {};
}

}  // namespace engine
