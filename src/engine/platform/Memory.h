#pragma once

namespace engine {

/// For the start of a program that draws. A software renderer frees its large buffers every frame, and handing them
/// back to the system each time makes frames several times slower.
void KeepFreedMemory();

/// Hands back to the system what is free now, as after a change of level: what was kept for the frames of the last one
/// would otherwise stay resident beside what the next one needs.
void ReturnFreedMemory();

} // namespace engine
