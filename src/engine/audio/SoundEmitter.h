#pragma once

#include "engine/audio/SoundInstance.h"
#include "engine/scene/Component.h"

namespace engine {

/// A sound that comes from a node. A clip plays to its end whatever becomes of the node; a loop fades out when the
/// node is deactivated or destroyed.
class SoundEmitter final : public Component {
public:
    void Describe(Fields& fields) override;

    /// A clip that is still playing rings out beside the new one; a loop that is playing just goes on.
    void Play();
    /// Fades out.
    void Stop() { instance.Stop(); }
    bool IsPlaying() const { return instance.IsPlaying(); }

    // These take effect at the next `Play`.

    float FirstParameter() const { return instance.FirstParameter(); }
    void SetFirstParameter(float value) { instance.SetFirstParameter(value); }
    void SetParameter(std::string_view name, float value) { instance.SetParameter(name, value); }
    void SetLabel(std::string_view name, std::string_view label) { instance.SetLabel(name, label); }

private:
    void OnEnabled() override;

    SoundInstance instance;
    bool autoPlay = false;
};

} // namespace engine
