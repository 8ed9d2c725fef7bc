#pragma once

#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace engine {

/// A recipe's mono samples at `SoundDevice::SampleRate`, peaking at 1. The same every time, and safe on any thread.
std::vector<float> Synthesize(const SoundRecipe& recipe);

} // namespace engine
