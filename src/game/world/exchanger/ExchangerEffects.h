#pragma once

#include "engine/audio/SoundEmitter.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/MeshRenderer.h"
#include "game/Prelude.h"
#include "game/core/foundation/ImprovedBehaviour.h"

namespace game {

/// An exchanger at work: its pots rattle and steam, and the brew moves through the pipe.
class ExchangerEffects final : public ImprovedBehaviour {
public:
    void Describe(Fields& fields) override;

    void Play();
    void Stop();
    bool IsPlaying() const { return isPlaying; }

private:
    Ref<MeshRenderer> blendShape;
    float blendShapeDuration = 1;
    Ref<Node> mainPot;
    Ref<Node> endPot;
    std::vector<Ref<ParticleEffect>> particles;
    Ref<SoundEmitter> sound;

    Vec3 mainPotPosition;
    Vec3 endPotPosition;
    bool isPlaying = false;
};

} // namespace game
