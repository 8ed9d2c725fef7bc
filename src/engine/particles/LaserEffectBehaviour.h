#pragma once

#include "engine/particles/ParticleEffect.h"
#include "engine/render/effects/LineRenderer.h"

namespace engine {

/// A beam from its node straight ahead to the first solid, with sparks where it lands. Its node also has the
/// `LineRenderer`.
class LaserEffectBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Switches the beam on, as it is at first.
    void EnablePrepare();
    /// Switches the beam off; its particles finish.
    void DisablePrepare();

private:
    /// After whoever aims it.
    void OnLateFrame() override;

    /// The beam can be switched before its first frame, so this runs at first use.
    void FindParts();
    /// Returns the beam's length.
    float Cast();

    Ref<Node> hitEffect;
    float hitOffset = 0;
    bool useLaserRotation = false;
    float maxLength = 20;
    /// How often the line's two patterns repeat in one unit.
    float mainTextureLength = 1;
    float noiseTextureLength = 1;
    LayerMask layers = LayerMask::All();

    Ref<LineRenderer> lineRenderer;
    std::vector<Ref<ParticleEffect>> _effectsParticleSystems;
    std::vector<Ref<ParticleEffect>> _hitsParticleSystems;
    /// A line that content left off has been switched on.
    bool _laserSaver = false;
    /// The beam is switched off.
    bool _updateSaver = false;
};

} // namespace engine
