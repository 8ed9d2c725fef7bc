#pragma once

#include "engine/particles/ParticleEffect.h"
#include "game/Prelude.h"

namespace game {

class IGameFactory;
class PlayerBehaviour;
class SitOnCart;
class TileBehaviour;

/// A cart's roll away from its station and back, with sparks under the wheels and a flash where it vanishes.
struct CartMoveAnimation {
    void Describe(Fields& fields);

    /// Rolls off to the end of the rails; `OnTeleport` follows 2.5 s after the start.
    void PlayForward(TaskOwner& owner);
    /// Puts the cart at the end of the rails at once, and remembers where it stood.
    void PlaceAtEnd();
    /// Rolls back to where it stood, and raises `OnGetOff` there.
    void PlayBack(TaskOwner& owner);

    Ref<Node> _cart;
    Ref<Node> _cartMovePosition;
    /// The seconds that a roll takes.
    float _forwardMoveSpeed = 1;
    Ref<ParticleEffect> _tpParticles;
    std::vector<Ref<ParticleEffect>> _sparkParticles;
    Event<> OnTeleport;
    Event<> OnGetOff;
    Vec3 _startPosition;

private:
    Task<> Depart();
    void Sparks(bool on) const;
};

/// A cart station. A player who sits in its cart rides off, vanishes, and glides into the paired station's cart, which
/// then rolls in and lets them off; the ride opens a tile on the way. A station without a seat only receives.
class CartTeleporter final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

    SitOnCart* CartTrigger() const { return _cartTrigger.Get(); }
    Node& SitTransform() const { return *_sitTranform; }
    Node& LookTransform() const { return *_lookPos; }
    /// Null for a cart that only receives.
    CartTeleporter* TargetTeleporter() const { return _targetTeleporter.Get(); }
    /// The tile that the ride opens; may be null.
    TileBehaviour* TargetTile() const { return _targetTile.Get(); }
    bool IsTeleported() const { return _teleported; }
    /// The seconds from the teleport until the paired cart rolls in.
    float DelayToOpenTile() const { return _delayToOpenTile; }
    /// The seconds of the player's glide to the paired cart.
    float MoveTime() const { return _moveTime; }
    const CartMoveAnimation& MoveAnimation() const { return _cartMoveAnimation; }

    Event<> TeleportedPlayer;

private:
    void OnFirstFrame() override;
    void Board(PlayerBehaviour& player);
    void Teleport();
    /// At the paired station: takes the rider in, and rolls in after `delay`. `riderParent` is where they go when let
    /// off.
    void Receive(PlayerBehaviour& player, Node* riderParent, float delay, float moveTime);
    Task<> RollIn(float delay);
    void LetOff();

    float _delayToOpenTile = 1;
    Ref<TileBehaviour> _targetTile;
    float _moveTime = 3;
    Ref<SitOnCart> _cartTrigger;
    CartMoveAnimation _cartMoveAnimation;
    Ref<CartTeleporter> _targetTeleporter;
    Ref<Node> _sitTranform;
    Ref<Node> _lookPos;
    bool _teleported = false;
    Ref<PlayerBehaviour> _rider;
    Ref<Node> _riderParent;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
