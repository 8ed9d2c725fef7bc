#pragma once

#include "engine/particles/ParticleEffect.h"
#include "game/Prelude.h"

namespace game {

class MountStandButton;
class MountStandPopUp;

/// A broom on a pedestal. There is no mount to ride, so it starts as scenery and makes no offer by itself.
class MountStandBroomBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init() {}
    /// Makes the button and the pop-up, after which the zone offers the broom.
    void OpenOffer();
    void StartAnimations();

private:
    void OnFirstFrame() override { Init(); }
    void OnTriggerStayed(Collider& other) override;
    void OnTriggerExited(Collider& other) override;
    void OnDestroyed() override;
    void Vanish();
    void Spin();

    Ref<ParticleEffect> smokeParticle;
    Ref<Node> containerTransform;
    Ref<Node> broomTransform;
    Ref<Node> buttonTarget;
    Asset<Template> mountStandButtonTemplate;
    Asset<Template> mountStandPopUpTemplate;

    Ref<MountStandButton> _mountStandButton;
    Ref<MountStandPopUp> _mountStandPopUp;
};

} // namespace game
