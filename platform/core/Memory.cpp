#include "platform/core/Memory.h"

#include <cstdlib>  // says whether this is glibc

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace peach {

void keepLargeBlocksApart() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 1024 * 1024;
    // A fixed threshold also fixes the free room that the heap keeps at its top, which would otherwise be given back
    // and asked for again in every frame.
    constexpr int kKeptAtTop = 32 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptAtTop);
#endif
}

void giveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace peach
