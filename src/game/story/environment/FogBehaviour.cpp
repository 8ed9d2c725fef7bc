/*
 * Runs four scene pieces: a fog that clears, an island that lifts the player, a wall that rises,
 * and a crystal that bobs. The first three wait for their trigger zone's OnEnter and reach the
 * player through _gameFactory, so Construct has to come before the zone fires. Fog and island do
 * their work in a task guarded by a flag, so entering the zone again does not start it twice. The
 * wall has no such flag and replays its rise on a new entry. The crystal needs no player and runs
 * from being enabled until it is disabled.
 */
#include "game/story/environment/FogBehaviour.h"

#include "engine/render/Material.h"
#include "game/core/level/GameController.h"
#include "game/core/level/IGameFactory.h"
#include "game/player/PlayerBehaviour.h"
#include "game/story/bubbles/ChatBubbleController.h"
#include "game/world/hints/PathHintBehaviour.h"
#include "game/world/tiles/TileBehaviour.h"

namespace game {

namespace {
const MaterialProperty Distance = "_Distance";
const MaterialProperty DistancePower = "_DistancePower";
// Seconds shared by both fog tweens, so that they end together.
constexpr float ClearTime = 4;

ChatBubbleController& Bubble(PlayerBehaviour& player) {
    return player.ChatBubbleController();
}
} // namespace

void FogBehaviour::Describe(Fields& fields) {
    fields.Required("fogParticle", fogParticle);
    fields.Required("blockMoveCollider", blockMoveCollider);
    fields.Required("playerTriggerZone", playerTriggerZone);
}

void FogBehaviour::OnFirstFrame() {
    playerTriggerZone->OnEnter.Subscribe(*this, [this] {
        if (!_isClearing) StartTask(Clear());
    });
}

Task<> FogBehaviour::Clear() {
    _isClearing = true;
    PlayerBehaviour& player = _gameFactory->GameController().PlayerBehaviour();
    player.PlayLevelUpAnimation(false, true, false, false);
    Bubble(player).SayTextFromCinematic("Cleandro!", 0.4f);
    // The collider still bars the way during this pause. It opens before the four-second tween
    // starts, so the player can already pass while the fog is thinning.
    co_await Delay(0.6f);

    blockMoveCollider->SetEnabled(false);
    Material& material = fogParticle->OwnMaterial();
    // Join runs the second tween beside the first: over the same 4 seconds Distance climbs from 0
    // to 35 while DistancePower falls from 4 to 0.2. Both lambdas hold a reference to the
    // material, which must outlive the sequence.
    const Tween sequence =
        tween::Sequence(*this)
            .Append(tween::Value(*this, 0.0f, 35.0f, ClearTime,
                                 [&material](float value) { material.SetFloat(Distance, value); }))
            .Join(tween::Value(*this, 4.0f, 0.2f, ClearTime,
                               [&material](float value) { material.SetFloat(DistancePower, value); }))
            .SetEase(Ease::OutQuad);
    playerTriggerZone->Disable();
    co_await sequence;
    // Switched off after the awaited sequence; any earlier and the fog would vanish at once
    // instead of thinning out.
    fogParticle->GetNode().SetActive(false);
    Bubble(player).SayTextFromCinematic("What happened here?", 0.3f);
}

void FloatingIsland::Describe(Fields& fields) {
    fields.Required("exitCollider", exitCollider);
    fields.Required("playerTriggerZone", playerTriggerZone);
    fields.Required("targetTransform", targetTransform);
    fields.Required("endParticleSystem", endParticleSystem);
    // This and farSideTile may be unset, so Rise tests both before use.
    fields.Optional("pathHintBehaviour", pathHintBehaviour);
    fields.Optional("farSideTile", farSideTile);
}

void FloatingIsland::OnFirstFrame() {
    playerTriggerZone->OnEnter.Subscribe(*this, [this] {
        if (!_isRising) StartTask(Rise());
    });
}

Task<> FloatingIsland::Rise() {
    _isRising = true;
    if (pathHintBehaviour) pathHintBehaviour->HidePath();
    // Runs beside the rest of the task without holding it up. The lift starts after 0.5 seconds,
    // so the zone goes off about 0.1 seconds into the climb.
    After(0.6f, [this] { playerTriggerZone->Disable(); });

    PlayerBehaviour& player = _gameFactory->GameController().PlayerBehaviour();
    // The island goes up once: a death on the way, or above, must not bring the player back below it.
    if (farSideTile) player.SetLastVisitedTile(*farSideTile);
    // As a child of the island the player is carried along by its move. The parent is cleared
    // again at the end of the task, and the one held before is not restored.
    player.GetNode().SetParent(&GetNode());
    player.PlayLevelUpAnimation(false, true, false, false);
    Bubble(player).SayTextFromCinematic("Elevatorio!", 0.4f);

    // Half a second of rest and 3 seconds of travel: the exit collider stays on for about 3.5
    // seconds, until the island has arrived.
    co_await tween::Sequence(*this).AppendInterval(0.5f).Append(tween::Move(GetNode(), targetTransform->Position(), 3));
    endParticleSystem->Play();
    exitCollider->SetEnabled(false);
    player.GetNode().SetParent(nullptr);
}

void MagicBarrierBehaviour::Describe(Fields& fields) {
    fields.Required("wallTransform", wallTransform);
    fields.Required("playerTriggerZone", playerTriggerZone);
    fields.Required("blockCollider", blockCollider);
    fields.Optional("farSideTile", farSideTile);
}

void MagicBarrierBehaviour::OnWake() {
    // Wall and collider both start inactive, so the way is open until Raise.
    wallTransform->SetActive(false);
    blockCollider->SetActive(false);
}

void MagicBarrierBehaviour::OnFirstFrame() {
    playerTriggerZone->OnEnter.Subscribe(*this, &MagicBarrierBehaviour::Raise);
}

void MagicBarrierBehaviour::Raise() {
    if (farSideTile) _gameFactory->GameController().PlayerBehaviour().SetLastVisitedTile(*farSideTile);
    // The collider works at once, while the wall takes 2 seconds to rise: the way back is shut
    // before the wall is fully up.
    blockCollider->SetActive(true);
    wallTransform->SetActive(true);
    Node& wall = *wallTransform;
    // A new entry within those 2 seconds finds the old tween still running; without this the two
    // would both write the wall's height.
    tween::Kill(wall);
    Vec3 start = wall.LocalPosition();
    // Only the height is reset; x and z keep their placed values. The wall climbs from -3 to 0 in
    // local space, and OutBack carries it a little past 0 before it settles.
    start.y = -3;
    wall.SetLocalPosition(start);
    tween::LocalMoveY(wall, 0, 2).SetEase(Ease::OutBack);
}

void FloatingCrystal::Describe(Fields& fields) {
    fields.Optional("duration", duration);
    fields.Optional("maxRandomY", maxRandomY);
    fields.Optional("minRandomY", minRandomY);
    fields.Optional("ease", ease);
}

void FloatingCrystal::OnEnabled() {
    Node& node = GetNode();
    const float y = node.LocalPosition().y;
    // Both offsets are drawn anew at each enabling and then kept for all loops. With y = 2, up =
    // 0.2 and down = 0.1 the crystal swings between 1.9 and 2.2.
    const float up = Random::Range(minRandomY, maxRandomY);
    const float down = Random::Range(minRandomY, maxRandomY);
    _floatingSequence.Kill();
    // The second leg ends at y - down, where the first begins, so the endless loop repeats without
    // a jump. Unscaled time keeps it bobbing when game time is slowed or stopped.
    _floatingSequence = tween::Sequence(*this)
                            .Append(tween::LocalMoveY(node, y + up, duration).From(y - down))
                            .Append(tween::LocalMoveY(node, y - down, duration))
                            .SetEase(ease)
                            .SetLoops(Tween::Forever)
                            .SetUnscaled();
}

void FloatingCrystal::OnDisabled() {
    // The sequence has no end of its own, so it has to be stopped here.
    _floatingSequence.Kill();
}

REGISTER_COMPONENT(FogBehaviour);
REGISTER_COMPONENT(FloatingIsland);
REGISTER_COMPONENT(MagicBarrierBehaviour);
REGISTER_COMPONENT(FloatingCrystal);

} // namespace game
