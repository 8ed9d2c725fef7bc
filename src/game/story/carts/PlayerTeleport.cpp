/*
 * Sends the player once, on entering the trigger, to a point on the ground below a target.
 * OnTriggerEntered spends the jump, plays the effects, moves the player's return tile to the far
 * side and starts the glide; it can also open a tile. TargetPoint supplies the one point used for
 * both the tile lookup and the glide.
 */
#include "game/story/carts/PlayerTeleport.h"

#include "engine/physics/Physics.h"
#include "game/core/level/IGameFactory.h"
#include "game/player/PlayerBehaviour.h"
#include "game/world/tiles/TileBehaviour.h"
#include "game/world/tiles/TilesController.h"

namespace game {

void PlayerTeleport::Describe(Fields& fields) {
    fields.Required("_targetPosition", _targetPosition);
    fields.Optional("_moveTime", _moveTime);
    fields.Optional("_poofParticles", _poofParticles);
    fields.Optional("openTile", openTile);
    fields.Optional("tileBehaviour", tileBehaviour);
    fields.Check(!openTile || tileBehaviour, "a teleport that opens a tile needs its tileBehaviour");
    fields.Check(GetComponent<Collider>(), "a teleport needs a trigger collider on its node");
}

void PlayerTeleport::OnFirstFrame() {
    RequireComponent<Collider>().SetTrigger(true);
}

// The ray goes down 10 units from the target. With the target at height 5 and ground at 0 the
// result is 0.2, just above the ground; with ground 12 units below, nothing is hit and the target
// itself is returned.
Vec3 PlayerTeleport::TargetPoint() const {
    const Vec3 target = _targetPosition->Position();
    const std::optional<RayHit> ground = Physics::CastRay(target, axis::Down, GroundSearch, GroundMask);
    return ground ? ground->point + axis::Up * GroundLift : target;
}

void PlayerTeleport::OnTriggerEntered(Collider& other) {
    // The level check comes before any use of GameController() below. Other colliders leave the
    // jump unspent.
    if (_teleported || !_gameFactory->IsLevelBuilt() || !other.GetComponent<PlayerBehaviour>()) return;
    // Set before anything moves, so that entering the trigger again cannot start a second glide.
    _teleported = true;
    for (const Ref<ParticleEffect>& poof : _poofParticles) poof->Play(Children::Included);

    PlayerBehaviour& player = _gameFactory->GameController().PlayerBehaviour();
    const Vec3 point = TargetPoint();
    // Whoever dies over there comes back there, and not behind a jump that is spent: on the tile where the glide
    // ends, or over nothing on the tile that the jump opens.
    TileBehaviour* farSide = _gameFactory->GameController().TilesController().GetTileByPoint(point);
    if (!farSide && openTile) farSide = tileBehaviour.Get();
    if (farSide) player.SetLastVisitedTile(*farSide);
    player.TeleportSlowlyTo(point, _moveTime, false);
    if (openTile) tileBehaviour->Open(true);
}

REGISTER_COMPONENT(PlayerTeleport);

} // namespace game
