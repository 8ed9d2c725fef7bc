#include "engine/platform/Memory.h"

#include <malloc.h>

namespace engine {

void KeepFreedMemory() {
    constexpr int MiB = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 256 * MiB);
    // Blocks this large are pictures and depths that live as long as a quality level or a level: each in its own
    // mapping, they go back to the system when freed, where inside the heap they would leave holes that a later one
    // of another size does not fit. The software driver's buffers of a frame reach a few megabytes: mapped afresh each
    // frame, they made the castle's drawing two thirds slower (15 ms against 26 at the default quality).
    mallopt(M_MMAP_THRESHOLD, 4 * MiB);
}

void ReturnFreedMemory() {
    malloc_trim(0);
}

} // namespace engine
