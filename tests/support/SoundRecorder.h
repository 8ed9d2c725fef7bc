#pragma once

#include "engine/Engine.h"
#include "engine/audio/Sound.h"

namespace engine {

class SoundDevice;

/// A stretch of mono sound.
struct Recording {
    float Peak() const;
    /// The root mean square.
    float Loudness() const;
    /// The frequency of a plain tone, by its zero crossings.
    float Pitch() const;

    std::vector<float> samples;
};

/// Takes the place of the speakers in the running application, and records the mix frame by frame.
///
///     SoundRecorder recorder;
///     RunFor(0.5);
///     EXPECT_GT(recorder.Take().Peak(), 0.05f);
///     EXPECT_EQ(recorder.PlayCount("UiClick"), 1);
class SoundRecorder final : public TaskOwner {
public:
    SoundRecorder();

    /// What has been heard since the last call.
    Recording Take() { return std::exchange(recording, {}); }
    /// How often the sound of this name has been started, heard or not.
    int PlayCount(std::string_view name) const;

private:
    Task<> Record(SoundDevice* device);

    Recording recording;
    std::vector<Asset<Sound>> played;
};

} // namespace engine
