#pragma once

#include "game/Prelude.h"
#include "game/world/resources/ResourceDropProperty.h"

namespace engine {
class Button;
class Canvas;
class Image;
class ParticleEffect;
class Text;
} // namespace engine

namespace game {

class IGameFactory;
class ISaveLoadService;
class RewardResourceButton;

/// A stand with a stack of one resource, which the player can take once, for a ticket or an advertisement.
class AdResourcePedestalBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, IGameFactory& gameFactory);

    /// Set up, and not yet taken.
    bool IsOffered() const { return _isOffered; }

private:
    void OnFirstFrame() override;
    void OnTriggerStayed(Collider& other) override;
    void OnTriggerExited(Collider& other) override;
    void OnDestroyed() override { Leave(); }

    void SetUp();
    void ShowExtraUnits() const;
    void Leave();
    void OnBuy();
    void Empty();

    Ref<Collider> collider;
    Ref<Node> _resurceMesh;
    Ref<RewardResourceButton> _rewardResourceButton;
    Ref<Button> _buyButton;
    Ref<Canvas> _canvas;
    Ref<ParticleEffect> _onBuy;
    Ref<ParticleEffect> _glow;
    ResourceDropProperty _resource;
    Ref<Node> extraResImage;
    Ref<Text> extraResText;
    /// What the button on the screen follows.
    Ref<Image> fakeButton;

    int _id = 0;
    bool _isOffered = false;
    /// The player stands here and has been shown the button.
    bool _opened = false;

    ISaveLoadService* _saveLoadService = nullptr;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
