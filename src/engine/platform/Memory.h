#pragma once

namespace engine {

/// For the start of a program that draws. A software renderer frees its large buffers every frame, and handing them
/// back to the system each time makes frames several times slower.
void KeepFreedMemory();

} // namespace engine
