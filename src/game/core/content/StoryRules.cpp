/*
 * Checks one built scene against the rules of the story: which zones may be seen, where the zones
 * of the stair lie, how the carts are timed and which spawners own the story's enemies. Each check
 * finds its components with All, inactive ones included, and reads their settings without running
 * them. Faults go through Fault, which needs a component whose line in the scene's file can be
 * named, so each check picks the one whose data has to change. The checks keep no state and can
 * run in any order.
 */
#include <set>

#include <fmt/format.h>

#include "game/core/content/SceneRules.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/enemies/BaseEnemy.h"
#include "game/player/enemies/EnemySpawner.h"
#include "game/progression/faculties/FinalQuiz.h"
#include "game/story/boss/BossFightBehaviour.h"
#include "game/story/boss/VovazavovBossBehaviour.h"
#include "game/story/carts/CartTeleporter.h"
#include "game/story/environment/FogBehaviour.h"
#include "game/story/intro/DuelEventBehaviour.h"
#include "game/story/intro/VidovodDeathEventController.h"
#include "game/story/stair/RepairStairEventController.h"
#include "game/story/stair/StairBehaviour.h"
#include "game/world/entities/HubLevelLoader.h"
#include "game/world/entities/LevelLoaderBehaviour.h"
#include "game/world/openers/TileOpenerBehaviour.h"
#include "game/world/zones/InvisiblePlayerTriggerZone.h"
#include "game/world/zones/VisiblePlayerTriggerZone.h"

namespace game::ContentRules {

namespace {

/// The dream's stair, as its template lays it out.
constexpr float StairHalfLength = 2.2f;
// Measured to each side of the stair's middle line, so a zone may lie up to 2.5 to the left or
// right of it.
constexpr float StairHalfWidth = 2.5f;
/// How far before the stair a zone may still be at its foot.
constexpr float StairFootReach = 8;

/// The zone of a story event, which must go unseen and fire once.
void CheckEventZone(const Context& context, const Component& event, const PlayerTriggerZone& zone) {
    // The object's real class decides, not the declared type of the reference, so classes derived
    // from the invisible zone pass as well.
    if (!dynamic_cast<const InvisiblePlayerTriggerZone*>(&zone))
        Fault(context, event,
              fmt::format("the story event '{}' waits in '{}', which must be an invisible zone", event.GetNode().Path(),
                          zone.GetNode().Path()));
}

/// The spawner that owns an enemy of the story.
void CheckStoryEnemy(const Context& context, const Component& event, const Node& enemy) {
    // The spawner is looked for among the parents, so a story enemy has to sit beneath its spawner
    // in the scene.
    const EnemySpawner* spawner = enemy.GetComponentInParents<EnemySpawner>();
    if (!spawner) {
        // With no spawner to point to, the fault falls on the event that names the enemy;
        // otherwise it falls on the spawner, whose settings are wrong.
        Fault(context, event, fmt::format("'{}' comes from no spawner", enemy.Path()));
    } else if (spawner->CanRespawn() || spawner->IsBoss()) {
        Fault(context, *spawner,
              fmt::format("the spawner '{}' of the story must neither respawn nor count as a boss",
                          spawner->GetNode().Path()));
    }
}

} // namespace

/// Story events that happen once wait for the player in zones that nobody sees.
void CheckStoryZones(const Node& scene, const Context& context) {
    // Beneath a portal, and beneath the quiz below, no visible zone is allowed at all: these two
    // loops do not ask whether the zone is endless.
    for (const auto& portal : All<HubLevelLoader>(scene)) {
        for (const auto& zone :
             portal->GetNode().GetComponentsInChildren<VisiblePlayerTriggerZone>(Search::IncludeInactive))
            Fault(context, *zone, fmt::format("the one-time zone '{}' must be invisible", zone->GetNode().Path()));
    }
    for (const auto& quiz : All<FinalQuiz>(scene)) {
        for (const auto& zone :
             quiz->GetNode().GetComponentsInChildren<VisiblePlayerTriggerZone>(Search::IncludeInactive))
            Fault(context, *zone, fmt::format("the one-time zone '{}' must be invisible", zone->GetNode().Path()));
    }
    // Every visible zone that fires only once belongs to a level exit, which shows where to step. An opener's zone is
    // checked with the opener.
    std::set<const PlayerTriggerZone*> openerZones;
    // Zones are gathered by address, so an opener's zone is recognised wherever it sits in the
    // scene, even outside the opener's own node.
    for (const auto& opener : All<TileOpenerBehaviour>(scene)) openerZones.insert(&opener->Zone());
    for (const auto& zone : All<VisiblePlayerTriggerZone>(scene)) {
        // One reason is enough to let a visible zone pass: it is endless, an opener uses it, or a
        // level loader stands among its parents.
        if (zone->IsEndless() || openerZones.contains(zone.Get()) ||
            zone->GetNode().GetComponentInParents<LevelLoaderBehaviour>())
            continue;
        Fault(context, *zone, fmt::format("the one-time zone '{}' must be invisible", zone->GetNode().Path()));
    }
}

void CheckStoryEvents(const Node& scene, const Context& context) {
    for (const auto& event : All<FogBehaviour>(scene)) CheckEventZone(context, *event, event->Zone());
    for (const auto& event : All<FloatingIsland>(scene)) CheckEventZone(context, *event, event->Zone());
    for (const auto& event : All<MagicBarrierBehaviour>(scene)) CheckEventZone(context, *event, event->Zone());
    for (const auto& event : All<VidovodDeathEventController>(scene)) CheckEventZone(context, *event, event->Zone());
    for (const auto& event : All<DuelEventBehaviour>(scene)) CheckEventZone(context, *event, event->Zone());
    for (const auto& event : All<RepairStairEventController>(scene)) {
        CheckEventZone(context, *event, event->StartZone());
        CheckEventZone(context, *event, event->RepairZone());
        // The stair lies along its own z from -StairHalfLength; both zones wait before that end, across its width.
        const Node& stair = event->Stair().GetNode();
        // The inverse brings world positions into the stair's own frame, so the limits hold
        // however the level places or turns the stair.
        const Mat4 toStair = glm::inverse(stair.WorldMatrix());
        for (const PlayerTriggerZone* zone : {&event->StartZone(), &event->RepairZone()}) {
            // The fourth component of 1 marks a point, which makes the matrix apply the stair's
            // position as well as its rotation.
            const Vec3 at = toStair * Vec4(zone->GetNode().Position(), 1);
            // The stair ends at z = -2.2, so a zone passes from there down to z = -10.2. At x = 1,
            // z = -5 it is at the foot; at z = -2 it is on the stair, at z = -11 too far off, and
            // at x = 3 beside it. Height is not tested.
            if (at.z >= -StairHalfLength || at.z < -StairHalfLength - StairFootReach || std::abs(at.x) > StairHalfWidth)
                Fault(context, *event,
                      fmt::format("the stair zone '{}' does not lie at the foot of '{}'", zone->GetNode().Path(),
                                  stair.Path()));
        }
    }
}

void CheckCarts(const Node& scene, const Context& context) {
    const auto players = All<PlayerBehaviour>(scene);
    for (const auto& cart : All<CartTeleporter>(scene)) {
        const CartTeleporter* target = cart->TargetTeleporter();
        // A cart without a target teleporter has no arrival to check.
        if (!target) continue;
        // The fault is placed at the destination, since the seat is part of that cart and not of
        // the one that leads to it.
        if (target->CartTrigger())
            Fault(context, *target,
                  fmt::format("the destination cart '{}' must have no seat", target->GetNode().Path()));
        // The first player found turns the cart's move time into the real length of the glide. A
        // scene without a player falls back on the move time as written.
        const float glide = players.empty() ? cart->MoveTime() : players.front()->GlideTime(cart->MoveTime());
        // The delay must be strictly longer: with a glide of 2 s, a delay of 2 s is a fault and
        // 2.1 s passes. The delay belongs to the departing cart, so its line is named, while the
        // text speaks of the cart that arrives.
        if (cart->DelayToOpenTile() <= glide)
            Fault(context, *cart,
                  fmt::format("the cart '{}' rolls in after {} s, before the player's glide of {} s has landed",
                              target->GetNode().Path(), cart->DelayToOpenTile(), glide));
    }
}

void CheckIntroEnemies(const Node& scene, const Context& context) {
    // The enemy is reached through the event that uses it, so only enemies that such an event or a
    // boss fight refers to are held to this rule.
    for (const auto& event : All<VidovodDeathEventController>(scene))
        CheckStoryEnemy(context, *event, event->Demon().GetNode());
    for (const auto& fight : All<BossFightBehaviour>(scene)) CheckStoryEnemy(context, *fight, fight->Boss().GetNode());
}

} // namespace game::ContentRules
