/*
 * Carries a player from one cart station to its pair. Boarding takes control away and rolls the
 * cart off; OnTeleport then hands the rider to the paired station through Receive, which puts its
 * own cart at the end of its rails and rolls it in after a delay. OnGetOff finally gives control
 * back there. `_rider` marks which station holds the player, and is emptied at each handover.
 */
#include "game/story/carts/CartTeleporter.h"

#include "game/core/level/IGameFactory.h"
#include "game/player/PlayerBehaviour.h"
#include "game/story/carts/SitOnCart.h"
#include "game/world/tiles/TileBehaviour.h"
#include "game/world/tiles/TilesController.h"

namespace game {

namespace {
/// From boarding to the flash in which the cart vanishes.
constexpr float RideTime = 2.5f;
} // namespace

void CartMoveAnimation::Describe(Fields& fields) {
    fields.Required("_cart", _cart);
    fields.Required("_cartMovePosition", _cartMovePosition);
    fields.Optional("_forwardMoveSpeed", _forwardMoveSpeed);
    fields.Optional("_tpParticles", _tpParticles);
    fields.Optional("_sparkParticles", _sparkParticles);
}

void CartMoveAnimation::Sparks(bool on) const {
    for (const Ref<ParticleEffect>& sparks : _sparkParticles) on ? sparks->Play() : sparks->Stop();
}

// The roll and the departure are timed apart. With the default `_forwardMoveSpeed` of 1 the cart
// arrives after 1 s, and the flash follows 1.5 s later.
void CartMoveAnimation::PlayForward(TaskOwner& owner) {
    Sparks(true);
    tween::Move(*_cart, _cartMovePosition->Position(), _forwardMoveSpeed).SetEase(Ease::InBack);
    owner.StartTask(Depart());
}

Task<> CartMoveAnimation::Depart() {
    co_await Delay(RideTime);
    if (_tpParticles) _tpParticles->Play();
    Sparks(false);
    OnTeleport.Raise();
}

void CartMoveAnimation::PlaceAtEnd() {
    // A roll still in progress would go on moving the cart away from the spot set below.
    tween::Kill(*_cart);
    // Must be read before the cart is moved: PlayBack rolls to this point, and Receive looks up
    // the tile there.
    _startPosition = _cart->Position();
    _cart->SetPosition(_cartMovePosition->Position());
}

// Relies on PlaceAtEnd having stored `_startPosition` beforehand.
void CartMoveAnimation::PlayBack(TaskOwner& owner) {
    Sparks(true);
    tween::Move(*_cart, _startPosition, _forwardMoveSpeed).SetEase(Ease::OutBack).OnComplete(owner, [this] {
        Sparks(false);
        if (_tpParticles) _tpParticles->Play();
        OnGetOff.Raise();
    });
}

void CartTeleporter::Describe(Fields& fields) {
    fields.Optional("_delayToOpenTile", _delayToOpenTile);
    fields.Optional("_targetTile", _targetTile);
    fields.Optional("_moveTime", _moveTime);
    fields.Optional("_cartTrigger", _cartTrigger);
    fields.Required("_cartMoveAnimation", _cartMoveAnimation);
    fields.Optional("_targetTeleporter", _targetTeleporter);
    fields.Required("_sitTranform", _sitTranform);
    fields.Required("_lookPos", _lookPos);
    fields.Check(!_cartTrigger || _targetTeleporter, "a cart with a seat needs its _targetTeleporter");
}

void CartTeleporter::OnFirstFrame() {
    if (_cartTrigger) _cartTrigger->OnSit.Subscribe(*this, &CartTeleporter::Board);
    _cartMoveAnimation.OnTeleport.Subscribe(*this, &CartTeleporter::Teleport);
    _cartMoveAnimation.OnGetOff.Subscribe(*this, &CartTeleporter::LetOff);
}

void CartTeleporter::Board(PlayerBehaviour& player) {
    _rider = player;
    player.SetIsControllEnabled(false);
    Node& rider = player.GetNode();
    // Kept so that LetOff, at the other station, can put the player back under the same parent.
    _riderParent = rider.Parent();
    rider.SetParent(_sitTranform.Get());
    rider.SetLocalPosition({});
    const Vec3 look = Flattened(_lookPos->Position() - rider.Position());
    // A look point straight above or below the rider flattens to nearly zero length and gives no
    // direction, so the rotation is left as it is.
    if (Length(look) > 0.001f) player.SetRotation(LookRotation(look));
    _cartMoveAnimation.PlayForward(*this);
}

void CartTeleporter::Teleport() {
    if (!_rider || !_targetTeleporter) return;
    if (_targetTile) _targetTile->Open(false);
    PlayerBehaviour& player = *_rider;
    // Emptied before the handover, so that from here on only the paired station acts on the
    // player.
    _rider = {};
    // The delay and glide time come from the station being left, not from the one that receives.
    _targetTeleporter->Receive(player, _riderParent.Get(), _delayToOpenTile, _moveTime);
    _teleported = true;
    TeleportedPlayer.Raise();
}

void CartTeleporter::Receive(PlayerBehaviour& player, Node* riderParent, float delay, float moveTime) {
    _rider = player;
    _riderParent = riderParent;
    _cartMoveAnimation.PlaceAtEnd();
    // The player glides off the first cart in the world, and gets into this one when it rolls: a tile that has only
    // begun to open would hide whatever is put on it.
    player.GetNode().SetParent(riderParent);

    // Whoever dies over here comes back here, and not behind a ride that is spent.
    TilesController& tiles = _gameFactory->GameController().TilesController();
    TileBehaviour* farSide = tiles.GetTileByPoint(_cartMoveAnimation._startPosition);
    // Where the cart's resting place has no tile under it, the seat's position is tried instead.
    if (!farSide) farSide = tiles.GetTileByPoint(_sitTranform->Position());
    if (farSide) player.SetLastVisitedTile(*farSide);

    player.TeleportSlowlyTo(_sitTranform->Position(), moveTime, false);
    StartTask(RollIn(delay));
}

Task<> CartTeleporter::RollIn(float delay) {
    co_await Delay(delay);
    // The wait gives the rider or the seat time to disappear, so both are checked again. The cart
    // rolls in even if nobody is aboard.
    if (_rider && _sitTranform->IsLive()) _rider->GetNode().SetParent(_sitTranform.Get());
    _cartMoveAnimation.PlayBack(*this);
}

void CartTeleporter::LetOff() {
    if (!_rider) return;
    PlayerBehaviour& player = *_rider;
    _rider = {};
    // Taken off the seat before turning, so that the player no longer moves with the cart.
    player.GetNode().SetParent(_riderParent.Get());
    const Vec3 look = Flattened(_lookPos->Position() - player.Position());
    if (Length(look) > 0.001f) player.SetRotation(LookRotation(look));
    player.SetIsControllEnabled(true);
}

REGISTER_COMPONENT(CartTeleporter);

} // namespace game
