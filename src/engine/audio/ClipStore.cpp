#include "engine/audio/ClipStore.h"

#include "engine/audio/Synthesizer.h"

namespace engine {

std::optional<SoundDevice::Clip> ClipStore::Find(const Asset<Sound>& sound, const SoundRecipe& recipe) {
    Entry& entry = entries[&recipe];
    if (entry.clip) return entry.clip;

    if (!entry.sound) {
        entry.sound = sound;
        // A recording can wait for the samples, and so comes out the same every time.
        const auto when = device.IsRealTime() ? std::launch::async : std::launch::deferred;
        entry.samples = std::async(when, Synthesize, std::cref(recipe));
    }
    if (entry.samples.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
        entry.clip = device.Upload(entry.samples.get());
    }
    return entry.clip;
}

} // namespace engine
