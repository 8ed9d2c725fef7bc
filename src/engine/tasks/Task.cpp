/*
 * Recycles coroutine frames of up to `LargestRecycled` bytes through free lists, one for each size
 * step. The lists have no lock, so frames must be made and freed on one thread.
 */
#include "engine/tasks/Task.h"

#include <array>

namespace engine::detail {

namespace {

constexpr std::size_t SizeStep = 128;
#ifdef WANDISLE_SANITIZE
// Recycling would hide the use of a freed frame from the sanitizer.
constexpr std::size_t LargestRecycled = 0;
#else
constexpr std::size_t LargestRecycled = 4096;
#endif

struct FreeFrame {
    FreeFrame* next;
};

std::array<FreeFrame*, LargestRecycled / SizeStep + 1> freeFrames{};

std::size_t SizeClass(std::size_t size) {
    return (size + SizeStep - 1) / SizeStep;
}

} // namespace

void* Promise::operator new(std::size_t size) {
    if (size > LargestRecycled) return ::operator new(size);
    FreeFrame*& first = freeFrames[SizeClass(size)];
    // Allocates the full class size, so a block fits every later frame of its class: 300 bytes
    // fall in class 3 and get 384.
    return first ? std::exchange(first, first->next) : ::operator new(SizeClass(size) * SizeStep);
}

void Promise::operator delete(void* frame, std::size_t size) {
    if (size > LargestRecycled) return ::operator delete(frame);
    FreeFrame*& first = freeFrames[SizeClass(size)];
    first = ::new (frame) FreeFrame{first};
}

} // namespace engine::detail
