/*
 * Checks a built scene against the rules its content must keep and reports breaches with their
 * place in the content. CheckScene is the way in: it puts the report, the scene's definition and
 * the scene into a Context that the checks share, runs the general checks, and goes on to the
 * stricter ones only for a level. The checks read the scene without changing it. Fault uses
 * Written to lead from a built component back to the file, and both the places to appear and the
 * glides are tested against the areas that ForbiddenAreas gathers.
 */
#include "game/core/content/ContentRules.h"

#include <set>

#include <fmt/format.h>

#include "engine/base/Names.h"
#include "engine/content/NamedItems.h"
#include "engine/graph/GraphOwner.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/NodeBuilder.h"
#include "game/ads/AdController.h"
#include "game/ads/pedestals/AdResourcePedestalBehaviour.h"
#include "game/core/application/AssetKeys.h"
#include "game/core/application/StartupInstaller.h"
#include "game/core/content/Renewal.h"
#include "game/core/content/SceneRules.h"
#include "game/core/foundation/MenuUI.h"
#include "game/core/helpers/IdProperty.h"
#include "game/core/level/GameInstaller.h"
#include "game/core/level/LevelType.h"
#include "game/core/loading/LoadingScreenBehaviour.h"
#include "game/core/pools/GameResourceModelsPool.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/camera/CameraController.h"
#include "game/player/spells/SpellsController.h"
#include "game/progression/challenge/ScriptableChallengeBarMissionModel.h"
#include "game/progression/faculties/ChangeFacultyPopUp.h"
#include "game/progression/faculties/FacultyChangeBehaviour.h"
#include "game/progression/faculties/FacultyChooseUI.h"
#include "game/progression/faculties/FinalQuiz.h"
#include "game/progression/levels/LevelUpData.h"
#include "game/progression/levels/LevelUpPerkPartUI.h"
#include "game/progression/levels/LevelUpUI.h"
#include "game/progression/mounts/MountStandBroomBehaviour.h"
#include "game/progression/wardrobe/FakeSkinView.h"
#include "game/progression/wardrobe/SnappingScrollRect.h"
#include "game/progression/wardrobe/WardrobeBehaviour.h"
#include "game/progression/wardrobe/WardrobePopUp.h"
#include "game/services/CrashReportingInitializer.h"
#include "game/services/review/RateGamePopupHelper.h"
#include "game/story/bubbles/BubbleText.h"
#include "game/story/carts/CartTeleporter.h"
#include "game/story/carts/PlayerTeleport.h"
#include "game/story/cinematics/CinematicController.h"
#include "game/story/dialogue/DialogueUGUI.h"
#include "game/story/environment/FogBehaviour.h"
#include "game/story/quests/BaseQuest.h"
#include "game/story/quests/DialogueToNextLevel.h"
#include "game/story/quests/QuestsController.h"
#include "game/world/entities/HubLevelLoader.h"
#include "game/world/entities/LevelLoaderBehaviour.h"
#include "game/world/exchanger/ResourceBehaviour.h"
#include "game/world/openers/TileOpenerBehaviour.h"
#include "game/world/sources/BeanChestHitAnimation.h"
#include "game/world/sources/BookshelfHitAnimation.h"
#include "game/world/sources/CrystalHitAnimation.h"
#include "game/world/sources/GameResourceSourceBehaviour.h"
#include "game/world/tiles/TileBehaviour.h"
#include "game/world/upgrader/WandUpgrade.h"
#include "game/world/zones/InvisiblePlayerTriggerZone.h"
#include "game/world/zones/VisiblePlayerTriggerZone.h"

namespace game::ContentRules {

/// The definition in the scene's file of the node, or of the nearest of its parents that the file names.
const DataValue* Written(const Context& context, const Node& node) {
    // Holds the node and its parents, deepest first, up to the top level of the scene. For the
    // scene node itself the chain stays empty, and there is no definition to return.
    std::vector<const Node*> chain;
    for (const Node* at = &node; at && at != &context.scene; at = at->Parent()) chain.push_back(at);
    if (chain.empty() || !context.definition.IsList()) return nullptr;
    const auto& top = context.scene.Children();
    // Top-level nodes are matched by position, not by name, so the scene's children must stand in
    // the order of the file's items. A node behind the last written item has no definition.
    const auto index = std::ranges::find(top, chain.back()) - top.begin();
    if (index >= std::ssize(context.definition.Items())) return nullptr;
    const DataValue* written = &context.definition.Items()[index];
    // Below the top level nodes are matched by name, and a child without a name goes by its
    // template's. The descent ends at the first node that the file does not mention: for A/B/C,
    // where C comes out of B's template, the result is the definition of B.
    for (auto at = chain.rbegin() + 1; at != chain.rend(); ++at) {
        const DataValue& children = (*written)["children"];
        if (!children.IsList()) break;
        const auto named = std::ranges::find_if(children.Items(), [&](const DataValue& child) {
            return child["name"].Text() == (*at)->Name() ||
                   (child["name"].IsNull() && child["template"].Text() == (*at)->Name());
        });
        if (named == children.Items().end()) break;
        written = &*named;
    }
    return written;
}

void Fault(const Context& context, const Component* at, std::string_view reason) {
    // With no component, or none that can be traced to the file, the fault is placed at the
    // scene's definition as a whole.
    const DataValue* written = at ? Written(context, at->GetNode()) : nullptr;
    context.report(ContentError(written ? written->Place() : context.definition.Place(), reason));
}

void Fault(const Context& context, const Component& at, std::string_view reason) {
    Fault(context, &at, reason);
}

namespace {

constexpr std::size_t FacultyCount = 4;
/// The spacing of the points along a glide that are looked at.
constexpr float GlideStep = 0.25f;
/// Where a gliding player's body is, over the point that they glide along.
constexpr std::array BodyHeights{0.1f, 1.0f, 1.9f};
/// How far a floor may stand above a point and still carry it.
constexpr float GroundTolerance = 0.05f;
// Two decoys and nine skins. Counted from 0, child 5 of 11 has five children on either side, which
// makes it the middle one.
constexpr std::size_t WardrobeChildren = 11;
constexpr int CentreChild = 5;

/// A level is named after one, or is made like one.
bool IsLevel(std::string_view name, const Node& scene) {
    if (!All<TileBehaviour>(scene).empty() || !All<GameInstaller>(scene).empty()) return true;
    // The cast relies on the enumerators running from 0 without gaps. A level without a scene key
    // gives an empty optional, which equals no name.
    for (std::size_t level = 0; level < EnumNames<LevelType>().size(); ++level) {
        if (AssetKeys::SceneKeys::LevelTypeToAssetKey(static_cast<LevelType>(level)) == name) return true;
    }
    return false;
}

void CheckIds(const Node& scene, const Context& context) {
    std::map<int, std::string> owners;
    for (const Ref<IdProperty>& id : All<IdProperty>(scene)) {
        // A taken id leaves the first owner in the map, so three nodes with the id 7 give two
        // faults, and both name the first node as the holder.
        const auto [owner, isNew] = owners.emplace(id->Id(), id->GetNode().Path());
        if (!isNew)
            Fault(context, *id,
                  fmt::format("the id {} of '{}' is taken by '{}'", id->Id(), id->GetNode().Path(), owner->second));
    }
}

/// The story hides the wand while the player's hands are busy; that must hide nothing but its look.
void CheckWand(const Node& scene, const Context& context) {
    for (const Ref<PlayerBehaviour>& player : All<PlayerBehaviour>(scene)) {
        // Walks the wand and the nodes below it with a stack of its own. Mesh renderers and
        // particle effects, or types derived from them, may stay; another component gives a fault
        // of its own.
        std::vector<const Node*> open{&player->Wand()};
        while (!open.empty()) {
            const Node* node = open.back();
            open.pop_back();
            for (const auto& owned : node->Components()) {
                const Component& component = *owned;
                if (dynamic_cast<const MeshRenderer*>(&component) || dynamic_cast<const ParticleEffect*>(&component))
                    continue;
                Fault(context, *player,
                      fmt::format("the wand '{}' must be the visual only, but holds a {}", player->Wand().Path(),
                                  TypeName(typeid(component))));
            }
            for (const Node* child : node->Children()) open.push_back(child);
        }
    }
}

// Asks for a tile with the id 0 that is open from the start. A tile without an IdProperty does not
// count as tile 0, and a level without tiles passes.
void CheckStart(const Node& scene, const Context& context) {
    bool hasStart = false;
    for (const Ref<TileBehaviour>& tile : All<TileBehaviour>(scene)) {
        const IdProperty* id = tile->GetNode().GetComponent<IdProperty>();
        const bool isFirst = id && id->Id() == 0;
        hasStart |= isFirst;
        if (isFirst && !tile->OpenOnStart())
            Fault(context, *tile,
                  fmt::format("tile 0 '{}' is not the start: it lacks openOnStart", tile->GetNode().Path()));
    }
    if (!hasStart && !All<TileBehaviour>(scene).empty()) {
        // No single tile is to blame here, so the first one lends its place in the file.
        Fault(context, *All<TileBehaviour>(scene).front(), "the level has no tile 0");
    }
}

void CheckPlayerAndHud(const Node& scene, std::string_view name, const Context& context) {
    const auto players = All<PlayerBehaviour>(scene);
    const auto huds = All<MenuUI>(scene);
    // With too many, the second one is blamed, as the first could stay. With none there is nothing
    // to point at, and the fault falls to the scene's file.
    const auto fault = [&](std::string_view what, std::size_t count, const Component* at) {
        const std::string reason = fmt::format("'{}' holds {} {}, not one", name, count, what);
        if (at) return Fault(context, *at, reason);
        Fault(context, nullptr, reason);
    };
    // The shared templates, not a copy written out in the level.
    const auto fromTemplate = [&](const Component& at, std::string_view what) {
        // Goes by what the file says, because the built node alone does not show whether it was
        // written out here or taken from a template.
        const DataValue* written = Written(context, at.GetNode());
        if (written && (*written)["template"].IsNull())
            Fault(context, at, fmt::format("{} of '{}' must come from the shared template", what, name));
    };
    // The origin is looked at only when there is exactly one; a wrong count is reported by the
    // lines below instead.
    if (players.size() == 1) fromTemplate(*players.front(), "the player");
    if (huds.size() == 1) fromTemplate(*huds.front(), "the HUD");
    if (players.size() != 1) fault("players", players.size(), players.size() > 1 ? players[1].Get() : nullptr);
    if (huds.size() != 1) fault("HUDs", huds.size(), huds.size() > 1 ? huds[1].Get() : nullptr);
}

/// A place where nobody may appear: seen from above, since a point to stand on lies above the ground.
struct Area {
    // Borrowed from the scene, so an Area must not be kept longer than the scene.
    const Collider* collider;
    std::string what;

    // Height plays no part: a sphere of radius 2 around (0, 5, 0) covers (1, 0, 1), as the flat
    // offset is about 1.41 long. For other shapes the test runs along the world axes, and offset.y
    // holds the world's z, hence the extent in z. A point exactly on the edge is not covered.
    bool Covers(Vec3 point) const {
        const Bounds bounds = collider->WorldBounds();
        const Vec2 offset(point.x - bounds.center.x, point.z - bounds.center.z);
        if (dynamic_cast<const SphereCollider*>(collider)) return glm::length(offset) < bounds.extents.x;
        return std::abs(offset.x) < bounds.extents.x && std::abs(offset.y) < bounds.extents.z;
    }

    /// In space, for a point that need not stand on the ground.
    bool Contains(Vec3 point) const {
        // Here height counts: the sphere of radius 2 around (0, 5, 0) does not contain (1, 0, 1),
        // as the offset (1, -5, 1) is about 5.2 long.
        const Bounds bounds = collider->WorldBounds();
        const Vec3 offset = point - bounds.center;
        if (dynamic_cast<const SphereCollider*>(collider)) return glm::length(offset) < bounds.extents.x;
        return glm::all(glm::lessThan(glm::abs(offset), bounds.extents));
    }
};

// Inactive colliders are taken in, so a zone that is switched on later counts as well; solid ones
// are passed over. The triggers found for one node share a label, and the checks use that label to
// report an area once.
void AddTriggers(const Node& node, std::string_view what, std::vector<Area>& areas) {
    for (const Ref<Collider>& collider : node.GetComponentsInChildren<Collider>(Search::IncludeInactive)) {
        if (collider->IsTrigger()) areas.push_back({collider.Get(), fmt::format("{} '{}'", what, node.Path())});
    }
}

// Gathers the areas that both CheckPlacesToAppear and CheckGlides test against. An invisible zone
// gives the one collider on its own node, trigger or not; the other kinds give the triggers that
// AddTriggers finds.
std::vector<Area> ForbiddenAreas(const Node& scene) {
    std::vector<Area> areas;
    for (const auto& zone : All<InvisiblePlayerTriggerZone>(scene)) {
        if (zone->GetNode().GetComponent<Collider>())
            areas.push_back(
                {zone->GetNode().GetComponent<Collider>(), fmt::format("story zone '{}'", zone->GetNode().Path())});
    }
    for (const auto& quiz : All<FinalQuiz>(scene)) AddTriggers(quiz->GetNode(), "story zone", areas);
    for (const auto& hall : All<MainHallEnterTrigger>(scene)) AddTriggers(hall->GetNode(), "story zone", areas);
    for (const auto& exit : All<DialogueToNextLevel>(scene)) AddTriggers(exit->GetNode(), "exit", areas);
    for (const auto& exit : All<LevelLoaderBehaviour>(scene)) AddTriggers(exit->GetNode(), "exit", areas);
    for (const auto& portal : All<HubLevelLoader>(scene)) AddTriggers(portal->GetNode(), "exit", areas);
    for (const auto& station : All<ResourceBehaviour>(scene)) AddTriggers(station->GetNode(), "station", areas);
    for (const auto& station : All<WandUpgrade>(scene)) AddTriggers(station->GetNode(), "station", areas);
    for (const auto& station : All<WardrobeBehaviour>(scene)) AddTriggers(station->GetNode(), "station", areas);
    for (const auto& station : All<FacultyChangeBehaviour>(scene)) AddTriggers(station->GetNode(), "station", areas);
    for (const auto& station : All<MountStandBroomBehaviour>(scene)) AddTriggers(station->GetNode(), "station", areas);
    return areas;
}

void CheckPlacesToAppear(const Node& scene, const Context& context) {
    const std::vector<Area> areas = ForbiddenAreas(scene);
    const auto check = [&](const Component& at, Vec3 point, std::string_view what) {
        // Starts afresh for each point: several triggers with one label give one fault for a
        // point, while a second point in the same area is still reported.
        std::set<std::string> reported;
        for (const Area& area : areas) {
            if (area.Covers(point) && reported.insert(area.what).second)
                Fault(context, at, fmt::format("{} lies in the {}", what, area.what));
        }
    };
    for (const Ref<PlayerBehaviour>& player : All<PlayerBehaviour>(scene))
        check(*player, player->GetNode().Position(), "the player's start");
    for (const Ref<TileBehaviour>& tile : All<TileBehaviour>(scene))
        check(*tile, tile->SpawnPosition(), fmt::format("the respawn point of '{}'", tile->GetNode().Path()));
}

void CheckPedestals(const Node& scene, const Context& context) {
    const auto pedestals = All<AdResourcePedestalBehaviour>(scene);
    for (std::size_t i = 0; i < pedestals.size(); ++i) {
        const Collider* zone = pedestals[i]->GetNode().GetComponent<SphereCollider>();
        if (!zone) continue;
        // Looks only at the pedestals before this one, so a pair is compared once and the later of
        // the two is blamed.
        for (std::size_t j = 0; j < i; ++j) {
            const Collider* other = pedestals[j]->GetNode().GetComponent<SphereCollider>();
            if (!other) continue;
            const Bounds a = zone->WorldBounds();
            const Bounds b = other->WorldBounds();
            // Compares circles seen from above. Radii of 2 and 3 overlap when the centres are 4.5
            // apart; at exactly 5 the circles only touch, which is allowed.
            if (glm::length(Vec2(a.center.x - b.center.x, a.center.z - b.center.z)) < a.extents.x + b.extents.x)
                Fault(context, *pedestals[i],
                      fmt::format("the zone of pedestal '{}' overlaps that of '{}'", pedestals[i]->GetNode().Path(),
                                  pedestals[j]->GetNode().Path()));
        }
    }
}

/// The opener itself refuses, as it is read, a list that names a kind twice.
void CheckOpeners(const Node& scene, const Context& context) {
    for (const Ref<TileOpenerBehaviour>& opener : All<TileOpenerBehaviour>(scene)) {
        const std::string path = opener->GetNode().Path();
        // The cast gives null for a zone of another kind, so a wrong kind and a zone that is not
        // endless end in the same fault.
        const auto* zone = dynamic_cast<const VisiblePlayerTriggerZone*>(&opener->Zone());
        if (!zone || !zone->IsEndless())
            Fault(context, *opener, fmt::format("the opener '{}' needs a visible, endless zone", path));
    }
}

void CheckSources(const Node& scene, const Context& context) {
    for (const auto& source : All<GameResourceSourceBehaviour>(scene)) {
        const Node& node = source->GetNode();
        // Stays empty for a source with none of these three animations, which then passes.
        // Otherwise the parts must match the health exactly: a shelf with 5 books and a health of
        // 4 is a fault, and so is one with 3.
        std::optional<int> parts;
        if (const auto* shelf = node.GetComponent<BookshelfHitAnimation>()) parts = shelf->BookCount();
        if (const auto* chest = node.GetComponent<BeanChestHitAnimation>()) parts = chest->BeanCount();
        if (const auto* crystal = node.GetComponent<CrystalHitAnimation>()) parts = crystal->MeshCount();
        if (parts && *parts != source->Health())
            Fault(context, *source,
                  fmt::format("the source '{}' has {} parts to lose for a health of {}", node.Path(), *parts,
                              source->Health()));
    }
}

/// A stretch that the player glides along, out of their own control.
struct Glide {
    // Borrowed from the scene. It takes the blame for the glide, and areas under its node are left
    // out of the test.
    const Component* by;
    Vec3 from;
    Vec3 to;
};

/// Where the seat of a cart is when its cart stands at the end of the rails, as at a teleport.
Vec3 SeatAtEnd(const CartTeleporter& cart) {
    // The seat is shifted by the way that the cart still has to go: with the seat at x = 1, the
    // cart at 0 and the end of the rails at 10, the result is 11. If either transform is missing,
    // the seat counts where it stands now.
    const CartMoveAnimation& animation = cart.MoveAnimation();
    const Vec3 seat = cart.SitTransform().Position();
    if (!animation._cart || !animation._cartMovePosition) return seat;
    return seat + animation._cartMovePosition->Position() - animation._cart->Position();
}

// Takes each ride as a straight line. A cart without a target gives no glide, while two carts that
// target each other give one in each direction.
std::vector<Glide> Glides(const Node& scene) {
    std::vector<Glide> glides;
    for (const auto& cart : All<CartTeleporter>(scene)) {
        if (const CartTeleporter* target = cart->TargetTeleporter())
            glides.push_back({cart.Get(), SeatAtEnd(*cart), SeatAtEnd(*target)});
    }
    for (const auto& teleport : All<PlayerTeleport>(scene))
        glides.push_back({teleport.Get(), teleport->GetNode().Position(), teleport->Target().Position()});
    for (const auto& lift : All<FloatingIsland>(scene))
        glides.push_back({lift.Get(), lift->GetNode().Position(), lift->Target().Position()});
    return glides;
}

void CheckGlides(const Node& scene, const Context& context) {
    const std::vector<Area> areas = ForbiddenAreas(scene);
    for (const Glide& glide : Glides(scene)) {
        const float length = glm::length(glide.to - glide.from);
        // Rounding up keeps the samples no further apart than GlideStep: a length of 1.1 gives
        // 4.4, so 5 steps of 0.22 and 6 points with both ends. The minimum of one step avoids a
        // division by zero when the ends coincide.
        const int steps = std::max(1, static_cast<int>(std::ceil(length / GlideStep)));
        std::set<std::string> reported;
        for (const Area& area : areas) {
            // What starts the glide may sit in its own zone.
            if (area.collider->GetNode().IsUnder(glide.by->GetNode())) continue;
            for (int step = 0; step <= steps; ++step) {
                const Vec3 at = glm::mix(glide.from, glide.to, static_cast<float>(step) / static_cast<float>(steps));
                // The glide runs along the player's feet, so each sample is tested at several
                // heights of the body. A zone that hangs above the path is met this way too.
                const bool touches = std::ranges::any_of(
                    BodyHeights, [&](float height) { return area.Contains(at + Vec3(0, height, 0)); });
                // The order of the two tests matters: the label goes into the set only when a
                // sample touches, so the first touch is reported and later ones are not.
                if (!touches || !reported.insert(area.what).second) continue;
                Fault(context, *glide.by,
                      fmt::format("the glide of '{}' passes through the {}", glide.by->GetNode().Path(), area.what));
            }
        }
    }
}

/// Something solid to stand on below the point, as the player's own ray would find it.
bool OverGround(const Node& scene, Vec3 point) {
    for (const Ref<Collider>& collider : All<Collider>(scene)) {
        // The mask and the search depth are those of PlayerTeleport, so a change there carries
        // over to this rule.
        if (collider->IsTrigger() || !PlayerTeleport::GroundMask.Contains(collider->GetNode().GetLayer())) continue;
        const Bounds bounds = collider->WorldBounds();
        const Vec3 low = bounds.center - bounds.extents;
        const Vec3 high = bounds.center + bounds.extents;
        // The collider's bounds must hold the point in x and z, and their top must lie within
        // reach: at most GroundTolerance above the point and at most GroundSearch below it. For a
        // point at height 1, a top at 1.04 carries it and one at 1.1 does not.
        if (point.x >= low.x && point.x <= high.x && point.z >= low.z && point.z <= high.z &&
            high.y <= point.y + GroundTolerance && high.y >= point.y - PlayerTeleport::GroundSearch)
            return true;
    }
    return false;
}

// Looks at the spots where the player is set down: the start, the respawn points, and the far ends
// of teleports and lifts.
void CheckGround(const Node& scene, const Context& context) {
    const auto check = [&](const Component& at, Vec3 point, std::string_view what) {
        if (!OverGround(scene, point)) Fault(context, at, fmt::format("{} stands over no ground", what));
    };
    for (const Ref<PlayerBehaviour>& player : All<PlayerBehaviour>(scene))
        check(*player, player->GetNode().Position(), "the player's start");
    for (const Ref<TileBehaviour>& tile : All<TileBehaviour>(scene))
        check(*tile, tile->SpawnPosition(), fmt::format("the respawn point of '{}'", tile->GetNode().Path()));
    for (const auto& teleport : All<PlayerTeleport>(scene))
        check(*teleport, teleport->Target().Position(),
              fmt::format("the target of the teleport '{}'", teleport->GetNode().Path()));
    for (const auto& lift : All<FloatingIsland>(scene))
        check(*lift, lift->Target().Position(), fmt::format("the top of the lift '{}'", lift->GetNode().Path()));
}

/// Story steps hide the HUD root; what must stay in sight while they run lies outside it.
void CheckHudRoot(const Node& scene, const Context& context) {
    std::vector<const Node*> roots;
    for (const auto& hud : All<MenuUI>(scene)) roots.push_back(&hud->UIHolder());
    // The type cannot be deduced from the arguments, so the calls below have to name operator()
    // with its template argument.
    const auto check = [&]<class T>(std::string_view what) {
        for (const auto& found : All<T>(scene)) {
            for (const Node* root : roots) {
                // The root itself is tested apart from what lies under it, since a component on
                // the root's own node would vanish with it as well.
                if (&found->GetNode() == root || found->GetNode().IsUnder(*root))
                    Fault(
                        context, *found,
                        fmt::format("{} '{}' lies in the HUD root '{}'", what, found->GetNode().Path(), root->Path()));
            }
        }
    };
    check.operator()<DialogueUGUI>("the dialogue box");
    check.operator()<FacultyChooseUI>("the faculty chooser");
    check.operator()<LevelUpUI>("the perk screen");
    check.operator()<QuestsController>("the quest panel");
    check.operator()<BubbleText>("the speech bubble");
}

/// A closed tile switches its things off on its first frame; they must have had theirs by then.
void CheckTileThings(const Node& scene, const Context& context) {
    // Reports directly instead of through Fault, because the place wanted is that of the written
    // child, and Fault starts from a built component.
    const auto fault = [&](SourcePlace place, std::string_view thing, const Node& tile) {
        context.report(
            ContentError(place, fmt::format("'{}' on the tile '{}' must be authored active", thing, tile.Path())));
    };
    for (const Ref<TileBehaviour>& tile : All<TileBehaviour>(scene)) {
        if (tile->OpenOnStart()) continue;
        const DataValue* written = Written(context, tile->GetNode());
        std::vector<const DataValue*> open;
        // Walks the definitions in the file, not the built nodes, so that each fault can point at
        // the very entry. The tile's own flag is not looked at, only those of the things below it.
        if (written) open.push_back(written);
        while (!open.empty()) {
            const DataValue& node = *open.back();
            open.pop_back();
            if (!node["children"].IsList()) continue;
            for (const DataValue& child : node["children"].Items()) {
                if (child["active"].AsBool() == false)
                    fault(child.Place(), child["name"].IsText() ? child["name"].Text() : child["template"].Text(),
                          tile->GetNode());
                open.push_back(&child);
            }
        }
    }
}

void CheckPerkLayouts(const Node& scene, const Context& context) {
    for (const auto& screen : All<LevelUpUI>(scene)) {
        for (const LevelUpUI::Cards* cards : screen->Layouts()) {
            // A card that is not rewarded counts as free, and one is enough. For an empty list
            // none_of is true, so a layout with 0 cards is reported too.
            if (std::ranges::none_of(*cards, [](const auto& card) { return !card->IsRewarded(); }))
                Fault(context, *screen,
                      fmt::format("a layout of '{}' with {} cards has no free card", screen->GetNode().Path(),
                                  cards->size()));
        }
    }
}

/// The wardrobe's carousel: a decoy, a cell for each skin, a decoy; with the cells all one width and the padding even,
/// its middle child is the one in the middle when the row rests at item index 0.
void CheckWardrobe(const WardrobeBehaviour& wardrobe, const Context& context) {
    const DataValue& definition = wardrobe.PopUpTemplate().Definition();
    // The pop-up is built here only to be examined. This pointer owns its nodes, so it must stay
    // alive while popUp, row and the decoys are in use.
    const std::unique_ptr<Node> built = NodeBuilder::Build({&definition, 1});
    const auto* popUp = built->GetComponentInChildren<WardrobePopUp>(Search::IncludeInactive);
    if (!popUp) return;
    const auto fault = [&](std::string_view reason) {
        context.report(ContentError(definition.Place(), fmt::format("the wardrobe's carousel {}", reason)));
    };
    const LinearLayout& row = popUp->Carousel().ContentLayout();
    // The children of the row as it was built from the template. The cells for the skins are not
    // counted among them; their number comes from SkinCount.
    const std::vector<Node*>& decoys = row.GetNode().Children();
    const bool framed = decoys.size() == 2 && std::ranges::all_of(decoys, [](const Node* decoy) {
                            return decoy->GetComponent<FakeSkinView>() != nullptr;
                        });
    if (!framed) fault("must hold a decoy at each end and nothing else as written");
    // With both decoys in place this asks for nine skins, as 9 + 2 = 11. It runs before the return
    // below, so a badly framed row can get both faults.
    if (popUp->SkinCount() + decoys.size() != WardrobeChildren)
        fault(fmt::format("has {} children, not {}", popUp->SkinCount() + decoys.size(), WardrobeChildren));
    // The rest reads the first decoy, which an empty row does not have.
    if (!framed) return;
    const std::unique_ptr<Node> cell = NodeBuilder::Build({&popUp->SkinViewTemplate().Definition(), 1});
    const auto* view = cell->GetComponentInChildren<WardrobeSkinView>(Search::IncludeInactive);
    const auto* cellRect = view ? view->GetNode().GetComponent<RectTransform>() : nullptr;
    const auto* decoyRect = decoys.front()->GetComponent<RectTransform>();
    const auto* rowRect = row.GetNode().GetComponent<RectTransform>();
    // The missing parts are tested first, so that no null is read; a row that lacks one counts as
    // uneven. Widths and padding are compared exactly, so they must be authored with equal
    // numbers.
    const bool even = cellRect && decoyRect && rowRect && cellRect->Size().x == decoyRect->Size().x &&
                      row.Padding().left == row.Padding().right && rowRect->Pivot().x == 0.5f;
    if (!even) fault(fmt::format("must centre child {} at rest: one width of cell, even padding", CentreChild));
}

/// What the graph of a cinematic may still leave undone on a way through it.
struct GraphWay {
    // A way starts with the player in control, the HUD in sight and the portal not yet set. The
    // struct is passed by value, so each branch of the graph carries on with its own copy.
    bool controlOff = false;
    bool hudHidden = false;
    bool portalSet = false;
};

void CheckGraph(const Context& context, const Component& owner, const DataValue& written, bool isHub) {
    // Keeps the expanded graph alive for the whole call, as the states and the targets of the walk
    // refer into it.
    const DataValue definition = Global<ContentLibrary>().Expand(StateGraph::Folder, written["graph"]);
    const DataValue& states = definition["states"];
    // Without states there is nothing to walk, and the call at the end needs a first one.
    if (!states.IsMap() || states.Items().empty()) return;
    std::set<std::string> reported;
    // Different ways can reach the same end with the same things undone; that gives one fault, not
    // one for each way.
    const auto fault = [&](const std::string& reason) {
        if (reported.insert(reason).second) context.report(ContentError(definition.Place(), reason));
    };
    // Every way from the first state to where the graph ends, or may wait for good; a loop is followed once.
    std::vector<std::string> path;
    // Goes depth first, and path holds the states between the start and the current one. The type
    // is spelled out because the lambda calls itself.
    const Callback<void(const DataValue&, GraphWay)> walk = [&](const DataValue& state, GraphWay way) {
        const std::string& name = state.Key();
        // A state that is already on the way closes a loop, so it is neither followed nor judged a
        // second time.
        if (std::ranges::find(path, name) != path.end()) return;
        path.push_back(name);
        for (const DataValue& step : OneOrMany(state["do"])) {
            // A step is either the bare name of a call or a map whose first key is that name.
            // Anything else gives an empty name, which matches none of the calls below.
            const std::string call = step.IsText() ? step.Text() : step.IsMap() ? step.Items().front().Key() : "";
            // Freeing and freezing the player shows and hides the HUD as well.
            if (call == "PlayerMovementOff") way.controlOff = way.hudHidden = true;
            // The steps apply in their written order and the last one wins: after
            // PlayerMovementOff and then ShowUI the control is still off but the HUD is back, so
            // an end reached there is reported with "control off" alone.
            if (call == "PlayerMovementOn") way.controlOff = way.hudHidden = false;
            if (call == "HideUI") way.hudHidden = true;
            if (call == "ShowUI") way.hudHidden = false;
            if (call == "SetQuestLevel") way.portalSet = true;
        }
        const std::vector<DataValue> next = OneOrMany(state["next"]);
        // For an empty list all_of is true, so a state with nowhere to go counts as an end. If
        // each way on has a condition, none may ever come true, and the graph can rest here too. A
        // single way without a condition rules that out.
        const bool mayStop = std::ranges::all_of(next, [](const DataValue& to) { return to["when"].IsMap(); });
        if (mayStop) {
            std::vector<std::string_view> undone;
            if (way.controlOff) undone.emplace_back("control off");
            if (way.hudHidden) undone.emplace_back("the HUD hidden");
            // Asked only when the caller found a portal on the owner; then each way to an end has
            // to pass a SetQuestLevel step.
            if (isHub && !way.portalSet) undone.emplace_back("the portal unset");
            if (!undone.empty())
                fault(fmt::format("the graph of '{}' ends in '{}' with {}", owner.GetNode().Path(), name,
                                  fmt::join(undone, ", ")));
        }
        for (const DataValue& to : next) {
            // A target that names no state in the map is passed over here.
            const DataValue& target = states[to["to"].Text()];
            if (target.IsMap()) walk(target, way);
        }
        // Taken off again, so that another way may pass through the same state. Where two branches
        // meet, the state is thus judged once for each, with what that branch left undone.
        path.pop_back();
    };
    // The graph begins at the state written first, so the order of the states in the file matters.
    walk(states.Items().front(), {});
}

void CheckGraphs(const Node& scene, const Context& context) {
    for (const auto& owner : All<GraphOwner>(scene)) {
        const DataValue* written = Written(context, owner->GetNode());
        // Written may have stopped at a parent, or the graph may not be written on this node;
        // without a GraphOwner map there is nothing to check here.
        if (!written || !(*written)["GraphOwner"].IsMap()) continue;
        const auto* cinematic = owner->GetNode().GetComponent<CinematicController>();
        // A portal on the cinematic is what makes the graph answer for setting it; an owner
        // without a cinematic is checked for control and HUD only.
        CheckGraph(context, *owner, (*written)["GraphOwner"], cinematic && cinematic->Portal());
    }
}

/// Whatever a way costs, a key aside, can be had again on the tiles that can be open before it is paid.
void CheckRenewal(const Node& scene, const Context& context) {
    // A pair joins an opener with one kind of cost, so an opener can be named again for another
    // kind.
    for (const auto& [opener, kind] : UnrenewableCosts(scene)) {
        Fault(context, *opener,
              fmt::format("the opener '{}' asks for {}, which cannot be had again before it opens",
                          opener->GetNode().Path(), EnumName(kind)));
    }
}

/// Lists by faculty run Dragon, Owl, Bear, Lizard. The hall and the skins refuse other lists as they are read.
void CheckFaculties(const Node& scene, const Context& context) {
    // Both lists are held to the same length, because an entry stands for a faculty by its
    // position.
    const auto check = [&](const Component& at, std::string_view what, std::size_t count) {
        if (count != FacultyCount)
            Fault(context, at, fmt::format("'{}' has {} {}, not {}", at.GetNode().Path(), count, what, FacultyCount));
    };
    for (const auto& chooser : All<FacultyChooseUI>(scene))
        check(*chooser, "faculties to choose", chooser->ButtonCount());
    for (const auto& popUp : All<ChangeFacultyPopUp>(scene)) check(*popUp, "faculty views", popUp->ViewCount());
}

void CheckStartup(const Node& scene, const Context& context) {
    const auto mustSurvive = [&]<class T>(std::string_view what) {
        const auto found = All<T>(scene);
        if (found.empty()) return Fault(context, nullptr, fmt::format("the start-up scene lacks {}", what));
        // The mark is read from the topmost parent, not from the node that holds the component. A
        // mark lower down does not satisfy the rule.
        const Node* top = &found.front()->GetNode();
        while (top->Parent()) top = top->Parent();
        if (!top->Survives()) Fault(context, *found.front(), fmt::format("{} must be marked to survive", what));
    };
    mustSurvive.operator()<LoadingScreenBehaviour>("the loading screen");
    mustSurvive.operator()<AdController>("the ad controller");
    mustSurvive.operator()<RateGamePopupHelper>("the review helper");
    mustSurvive.operator()<CrashReportingInitializer>("the crash-reporting initialiser");
}

} // namespace

void CheckScene(std::string_view name, const Node& scene, const Report& report) {
    // The definition is looked up by the scene's name, so the name must be the one under which the
    // content library knows this scene; Written relies on the two belonging together.
    const Context context{report, Global<ContentLibrary>().Find(Scene::Folder, name), scene};
    // The presence of the installer marks the start-up scene; other scenes are not asked for the
    // things that must survive.
    if (!All<StartupInstaller>(scene).empty()) CheckStartup(scene, context);
    CheckIds(scene, context);
    CheckPedestals(scene, context);
    CheckOpeners(scene, context);
    CheckStoryZones(scene, context);
    CheckSources(scene, context);
    CheckFaculties(scene, context);
    CheckStoryEvents(scene, context);
    CheckIntroEnemies(scene, context);
    CheckCarts(scene, context);
    CheckHudRoot(scene, context);
    CheckPerkLayouts(scene, context);
    CheckGraphs(scene, context);
    for (const auto& wardrobe : All<WardrobeBehaviour>(scene)) CheckWardrobe(*wardrobe, context);
    // The rules below presuppose a level. CheckPlayerAndHud, for one, would fault a scene that is
    // only a menu for having no player. A new rule for scenes of every kind belongs above this
    // line.
    if (!IsLevel(name, scene)) return;
    CheckStart(scene, context);
    CheckPlayerAndHud(scene, name, context);
    CheckWand(scene, context);
    CheckPlacesToAppear(scene, context);
    CheckGlides(scene, context);
    CheckGround(scene, context);
    CheckTileThings(scene, context);
    CheckRenewal(scene, context);
}

} // namespace game::ContentRules
