#pragma once

#include <future>
#include <unordered_map>

#include "engine/audio/Sound.h"
#include "engine/platform/SoundDevice.h"

namespace engine {

/// The clips on a device. Each is synthesised when it is first asked for, on a thread of its own, and then kept.
class ClipStore {
public:
    explicit ClipStore(SoundDevice& device) : device(device) {}

    /// Nothing while it is still being made. The recipe is one of the sound's.
    std::optional<SoundDevice::Clip> Find(const Asset<Sound>& sound, const SoundRecipe& recipe);

private:
    struct Entry {
        /// Keeps the recipe alive.
        Asset<Sound> sound;
        std::future<std::vector<float>> samples;
        std::optional<SoundDevice::Clip> clip;
    };

    SoundDevice& device;
    std::unordered_map<const SoundRecipe*, Entry> entries;
};

} // namespace engine
