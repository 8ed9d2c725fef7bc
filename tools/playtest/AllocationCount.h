#pragma once

#include <cstdint>

namespace playtest {

/// How often the calling thread has asked for heap memory, libraries included. Always 0 under the sanitizers, which
/// keep the allocator for themselves.
std::uint64_t AllocationCount();

} // namespace playtest
