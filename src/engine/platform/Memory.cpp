#include "engine/platform/Memory.h"

#include <malloc.h>

namespace engine {

void KeepFreedMemory() {
    constexpr int MiB = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 256 * MiB);
    mallopt(M_MMAP_THRESHOLD, 32 * MiB);
}

void ReturnFreedMemory() {
    malloc_trim(0);
}

} // namespace engine
