#include "engine/platform/Memory.h"

#include <malloc.h>

namespace engine {

void giveBackLargeBlocks() {
#ifdef M_MMAP_THRESHOLD
    // Above the largest of the small pictures, whose blocks the heap reuses at once.
    constexpr int largeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
#endif
}

}  // namespace engine
