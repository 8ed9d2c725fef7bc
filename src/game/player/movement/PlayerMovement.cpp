/*
 * Directions sent in during a frame are summed up, and the frame step turns the sum into a
 * velocity for the mover and a heading for the figure. The velocity and speed stay readable
 * afterwards, and the animator builds its walk from them. Construct has to come before Init, which
 * reads the level and the save to place the player.
 */
#include "game/player/movement/PlayerMovement.h"

#include "engine/physics/Physics.h"
#include "game/core/level/IGameFactory.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/player/camera/CameraController.h"
#include "game/world/tiles/TilesController.h"

namespace game {

namespace {
constexpr float FloorRayLength = 10;
constexpr float SpawnLift = 0.2f;
// Rotations closer than about 0.16 degrees count as equal, which ends the turn.
constexpr float SameRotation = 0.999999f;
} // namespace

void PlayerMovement::Describe(Fields& fields) {
    fields.Optional("_forwardMoveSpeed", _forwardMoveSpeed);
    fields.Optional("_backwardMoveSpeed", _backwardMoveSpeed);
    fields.Optional("_rotateSpeed", _rotateSpeed);
    fields.Required("_rotationMesh", _rotationMesh);
    fields.Optional("_moveThreshold", _moveThreshold);
    fields.Optional("_minMagnitude", _minMagnitude);
    fields.Optional("_gravity", _gravity);
    fields.Optional("_fixedY", _fixedY);
    fields.Required("floorLayerMask", floorLayerMask);
    fields.Check(_forwardMoveSpeed > 0 && _backwardMoveSpeed > 0, "speeds must be above 0");

    _mover = GetComponent<CharacterMover>();
    fields.Check(static_cast<bool>(_mover), "the player needs a CharacterMover on its node");
}

void PlayerMovement::Construct(ISaveLoadService& saveLoadService, IGameFactory& gameFactory) {
    _saveLoadService = &saveLoadService;
    _gameFactory = &gameFactory;
}

void PlayerMovement::Init() {
    // The animator divides by this speed, so it must be above 0 even before the first step.
    _lastFrameSpeed = _forwardMoveSpeed;
    // Placed first, or the camera would jump to where the scene left the player and then sweep across the level.
    TeleportToLastSavedTile();
    _gameFactory->GameController().CameraController().SetTarget(GetNode(), PointOfView::PlayerDefault, true);
    // Listeners that subscribed after the component was enabled would otherwise miss it.
    if (IsEnabled()) BecameEnabled.Raise(*this);

    // Read before the root is straightened and put back after, so the figure keeps its facing even
    // if it turns along with the root.
    const Quat facing = _rotationMesh->Rotation();
    GetNode().SetRotation({});
    SetRotation(facing);
}

void PlayerMovement::SetMoveDirection(Vec3 direction) {
    if (IsEnabled()) _moveDirection += direction;
}

void PlayerMovement::ResetMoveDirection() {
    // The velocity goes too, or a disabled player would still report the last step.
    _moveDirection = _moveDelta = Vec3(0);
}

void PlayerMovement::SetCombatRotation(Vec3 position) {
    _combatRotation = LookRotation(Flattened(position - GetNode().Position()));
}

void PlayerMovement::SetRotation(Quat rotation) {
    _rotationMesh->SetRotation(rotation);
    _targetRotation = rotation;
}

Vec3 PlayerMovement::GetSpawnPosition() const {
    const LevelData* level = _gameFactory->CurrentLevelData();
    const TileBehaviour* tile =
        level ? _gameFactory->GameController().TilesController().TryGetTileByIndex(level->LastVisitedTileId.Value())
              : nullptr;
    // A new record names tile 0, which need not be the one that a level starts on.
    if (!tile || !tile->IsOpened()) return GetNode().Position();
    const auto floor = Physics::CastRay(tile->SpawnPosition(), axis::Down, FloorRayLength, floorLayerMask);
    return floor ? floor->point + axis::Up * SpawnLift : GetNode().Position();
}

void PlayerMovement::OnDisabled() {
    ResetMoveDirection();
    BecameDisabled.Raise(*this);
}

void PlayerMovement::OnFrame() {
    // Taking the input also clears it, so a direction lasts for one frame and has to be sent again
    // to keep walking.
    const Vec3 input = std::exchange(_moveDirection, Vec3(0));
    const bool moves = Length(input) > _moveThreshold;
    _moveDelta = {};
    if (moves) Walk(input);
    // In combat the figure turns even while standing still.
    if (moves || _inCombat) Turn();
}

void PlayerMovement::Walk(Vec3 input) {
    const Vec3 direction = Normalized(input);
    _targetRotation = LookRotation(direction);

    // Maps the dot product from -1..1 to 0..1. With the default speeds, walking the way the figure
    // faces gives 6, sideways 5 and backward 4, before the perk.
    const float forwardness = (Dot(direction, _rotationMesh->Forward()) + 1) / 2;
    const float perk = 1 + _saveLoadService->Data().PlayerData.PerkSum(LevelUpPerks::MovementSpeed);
    _lastFrameSpeed = perk * Lerp(_backwardMoveSpeed, _forwardMoveSpeed, forwardness);

    // By default an input of length 1 gives full speed and one of 0.5 gives 0.575 of it. Longer
    // inputs are not capped.
    _moveDelta = direction * LerpUnclamped(_minMagnitude, 1.0f, Length(input)) * _lastFrameSpeed;
    _moveDelta.y = _fixedY ? 0 : _moveDelta.y + _gravity;
    _mover->Move(_moveDelta * Time::Delta());
}

void PlayerMovement::Turn() {
    const Quat current = _rotationMesh->Rotation();
    const Quat goal = _inCombat ? _combatRotation : _targetRotation;
    // Each frame covers a share of the turn that is left, so the figure slows down as it nears the
    // goal.
    if (Dot(current, goal) <= SameRotation)
        _rotationMesh->SetRotation(Nlerp(current, goal, _rotateSpeed * Time::Delta()));
}

REGISTER_COMPONENT(PlayerMovement);

} // namespace game
