#include "game/core/content/ContentRules.h"

#include <set>

#include <fmt/format.h>

#include "engine/physics/SphereCollider.h"
#include "engine/scene/NodeBuilder.h"
#include "game/ads/AdController.h"
#include "game/ads/pedestals/AdResourcePedestalBehaviour.h"
#include "game/core/application/AssetKeys.h"
#include "game/core/application/StartupInstaller.h"
#include "game/core/foundation/MenuUI.h"
#include "game/core/helpers/IdProperty.h"
#include "game/core/level/GameInstaller.h"
#include "game/core/level/LevelType.h"
#include "game/core/loading/LoadingScreenBehaviour.h"
#include "game/core/pools/GameResourceModelsPool.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/camera/CameraController.h"
#include "game/player/spells/SpellsController.h"
#include "game/progression/faculties/ChangeFacultyPopUp.h"
#include "game/progression/faculties/FacultyChooseUI.h"
#include "game/progression/faculties/FinalQuiz.h"
#include "game/progression/levels/LevelUpData.h"
#include "game/services/CrashReportingInitializer.h"
#include "game/services/review/RateGamePopupHelper.h"
#include "game/story/quests/BaseQuest.h"
#include "game/story/quests/DialogueToNextLevel.h"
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

namespace {

constexpr std::size_t CatalogueSize = 23;
constexpr std::size_t FacultyCount = 4;
constexpr std::size_t LeastLevels = 100;
constexpr std::string_view LevelTable = "WizardLevels";

/// What is being checked, and where its faults are reported.
struct Context {
    const Report& report;
    /// The scene as written, whose lines name the places of faults.
    const DataValue& definition;
    const Node& scene;
};

/// The definition in the scene's file of the node, or of the nearest of its parents that the file names.
const DataValue* Written(const Context& context, const Node& node) {
    std::vector<const Node*> chain;
    for (const Node* at = &node; at && at != &context.scene; at = at->Parent()) chain.push_back(at);
    if (chain.empty() || !context.definition.IsList()) return nullptr;
    const auto& top = context.scene.Children();
    const auto index = std::ranges::find(top, chain.back()) - top.begin();
    if (index >= std::ssize(context.definition.Items())) return nullptr;
    const DataValue* written = &context.definition.Items()[index];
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
    const DataValue* written = at ? Written(context, at->GetNode()) : nullptr;
    context.report(ContentError(written ? written->Place() : context.definition.Place(), reason));
}

void Fault(const Context& context, const Component& at, std::string_view reason) {
    Fault(context, &at, reason);
}

template <class T>
std::vector<Ref<T>> All(const Node& scene) {
    return scene.GetComponentsInChildren<T>(Search::IncludeInactive);
}

/// A level is named after one, or is made like one.
bool IsLevel(std::string_view name, const Node& scene) {
    if (!All<TileBehaviour>(scene).empty() || !All<GameInstaller>(scene).empty()) return true;
    for (std::size_t level = 0; level < EnumNames<LevelType>().size(); ++level) {
        if (AssetKeys::SceneKeys::LevelTypeToAssetKey(static_cast<LevelType>(level)) == name) return true;
    }
    return false;
}

void CheckIds(const Node& scene, const Context& context) {
    std::map<int, std::string> owners;
    for (const Ref<IdProperty>& id : All<IdProperty>(scene)) {
        const auto [owner, isNew] = owners.emplace(id->Id(), id->GetNode().Path());
        if (!isNew)
            Fault(context, *id,
                  fmt::format("the id {} of '{}' is taken by '{}'", id->Id(), id->GetNode().Path(), owner->second));
    }
}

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
        Fault(context, *All<TileBehaviour>(scene).front(), "the level has no tile 0");
    }
}

void CheckPlayerAndHud(const Node& scene, std::string_view name, const Context& context) {
    const auto players = All<PlayerBehaviour>(scene);
    const auto huds = All<MenuUI>(scene);
    const auto fault = [&](std::string_view what, std::size_t count, const Component* at) {
        const std::string reason = fmt::format("'{}' holds {} {}, not one", name, count, what);
        if (at) return Fault(context, *at, reason);
        Fault(context, nullptr, reason);
    };
    if (players.size() != 1) fault("players", players.size(), players.size() > 1 ? players[1].Get() : nullptr);
    if (huds.size() != 1) fault("HUDs", huds.size(), huds.size() > 1 ? huds[1].Get() : nullptr);
}

/// A place where nobody may appear: seen from above, since a point to stand on lies above the ground.
struct Area {
    const Collider* collider;
    std::string what;

    bool Covers(Vec3 point) const {
        const Bounds bounds = collider->WorldBounds();
        const Vec2 offset(point.x - bounds.center.x, point.z - bounds.center.z);
        if (dynamic_cast<const SphereCollider*>(collider)) return glm::length(offset) < bounds.extents.x;
        return std::abs(offset.x) < bounds.extents.x && std::abs(offset.y) < bounds.extents.z;
    }
};

void AddTriggers(const Node& node, std::string_view what, std::vector<Area>& areas) {
    for (const Ref<Collider>& collider : node.GetComponentsInChildren<Collider>(Search::IncludeInactive)) {
        if (collider->IsTrigger()) areas.push_back({collider.Get(), fmt::format("{} '{}'", what, node.Path())});
    }
}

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
    return areas;
}

void CheckPlacesToAppear(const Node& scene, const Context& context) {
    const std::vector<Area> areas = ForbiddenAreas(scene);
    const auto check = [&](const Component& at, Vec3 point, std::string_view what) {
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
        for (std::size_t j = 0; j < i; ++j) {
            const Collider* other = pedestals[j]->GetNode().GetComponent<SphereCollider>();
            if (!other) continue;
            const Bounds a = zone->WorldBounds();
            const Bounds b = other->WorldBounds();
            if (glm::length(Vec2(a.center.x - b.center.x, a.center.z - b.center.z)) < a.extents.x + b.extents.x)
                Fault(context, *pedestals[i],
                      fmt::format("the zone of pedestal '{}' overlaps that of '{}'", pedestals[i]->GetNode().Path(),
                                  pedestals[j]->GetNode().Path()));
        }
    }
}

void CheckOpeners(const Node& scene, const Context& context) {
    for (const Ref<TileOpenerBehaviour>& opener : All<TileOpenerBehaviour>(scene)) {
        const std::string path = opener->GetNode().Path();
        const auto* zone = dynamic_cast<const VisiblePlayerTriggerZone*>(&opener->Zone());
        if (!zone || !zone->IsEndless())
            Fault(context, *opener, fmt::format("the opener '{}' needs a visible, endless zone", path));
    }
}

/// Story events that happen once wait for the player in zones that nobody sees.
void CheckStoryZones(const Node& scene, const Context& context) {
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
    for (const auto& opener : All<TileOpenerBehaviour>(scene)) openerZones.insert(&opener->Zone());
    for (const auto& zone : All<VisiblePlayerTriggerZone>(scene)) {
        if (zone->IsEndless() || openerZones.contains(zone.Get()) ||
            zone->GetNode().GetComponentInParents<LevelLoaderBehaviour>())
            continue;
        Fault(context, *zone, fmt::format("the one-time zone '{}' must be invisible", zone->GetNode().Path()));
    }
}

void CheckSources(const Node& scene, const Context& context) {
    for (const auto& source : All<GameResourceSourceBehaviour>(scene)) {
        const Node& node = source->GetNode();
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

/// Lists by faculty run Dragon, Owl, Bear, Lizard. The hall and the skins refuse other lists as they are read.
void CheckFaculties(const Node& scene, const Context& context) {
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
    const Context context{report, Global<ContentLibrary>().Find(Scene::Folder, name), scene};
    if (!All<StartupInstaller>(scene).empty()) CheckStartup(scene, context);
    CheckIds(scene, context);
    CheckPedestals(scene, context);
    CheckOpeners(scene, context);
    CheckStoryZones(scene, context);
    CheckSources(scene, context);
    CheckFaculties(scene, context);
    if (!IsLevel(name, scene)) return;
    CheckStart(scene, context);
    CheckPlayerAndHud(scene, name, context);
    CheckPlacesToAppear(scene, context);
}

namespace {

/// A template that the game copies while it runs, with the first of this component in it.
template <class T>
std::pair<std::unique_ptr<Node>, T*> BuildTemplate(std::string_view name) {
    const DataValue node = Global<ContentLibrary>().ExpandNode(DataValue::Map().Set("template", name));
    std::unique_ptr<Node> built = NodeBuilder::Build({&node, 1});
    T* component = built->GetComponentInChildren<T>(Search::IncludeInactive);
    return {std::move(built), component};
}

/// The names of the enumerators of `E` that no entry is for.
template <class E, class List, class TypeOf>
std::vector<std::string_view> Uncovered(const List& entries, TypeOf typeOf) {
    std::vector<std::string_view> missing;
    for (std::size_t value = 0; value < EnumNames<E>().size(); ++value) {
        const auto has = [&](const auto& entry) { return static_cast<std::size_t>(typeOf(entry)) == value; };
        if (std::ranges::none_of(entries, has)) missing.push_back(EnumNames<E>()[value]);
    }
    return missing;
}

void CheckSpells(const Report& report) {
    const auto [built, spells] = BuildTemplate<SpellsController>(AssetKeys::TemplateKeys::SpellsController);
    if (!spells) return report(ContentError({}, "there is no spells controller"));
    const auto check = [&report, at = spells->Place()](std::string_view what,
                                                       const std::vector<std::string_view>& missing) {
        if (!missing.empty())
            report(ContentError(at, fmt::format("the {} pools lack {}", what, fmt::join(missing, ", "))));
    };
    const auto type = [](const auto& pool) { return pool.Type(); };
    check("spell", Uncovered<SpellProjectileType>(spells->SpellPools(), type));
    check("spawn", Uncovered<SpellSpawnType>(spells->SpawnPools(), type));
    check("hit", Uncovered<SpellHitType>(spells->HitPools(), type));
}

void CheckCamera(const Report& report) {
    const auto [built, camera] = BuildTemplate<CameraController>(AssetKeys::TemplateKeys::CameraControllerKey);
    if (!camera) return report(ContentError({}, "there is no camera rig"));
    const auto missing =
        Uncovered<PointOfView>(camera->CameraPoints(), [](const CameraPoint& point) { return point.pointOfView; });
    if (!missing.empty())
        report(ContentError(camera->Place(), fmt::format("the camera rig lacks {}", fmt::join(missing, ", "))));
}

void CheckLevelTable(const Report& report) {
    const Asset<LevelUpData> table = Asset<LevelUpData>::Load(LevelTable);
    const SourcePlace place = Global<ContentLibrary>().Find(LevelUpData::Folder, LevelTable).Place();
    if (table->levelInfos.size() < LeastLevels)
        report(ContentError(
            place, fmt::format("the level table has {} rows, not {} or more", table->levelInfos.size(), LeastLevels)));
    for (std::size_t row = 0; row < table->levelInfos.size(); ++row) {
        const std::size_t perks = table->levelInfos[row].perks.size();
        if (perks < 2 || perks > 3)
            report(ContentError(place, fmt::format("level {} offers {} perks, not two or three", row + 1, perks)));
    }
}

} // namespace

void CheckShared(const Report& report) {
    CheckSpells(report);
    CheckCamera(report);
    CheckLevelTable(report);
    const auto [built, pool] =
        BuildTemplate<GameResourceModelsPool>(AssetKeys::TemplateKeys::GameResourceModelsPoolKey);
    if (!pool) return report(ContentError({}, "there is no catalogue of resources"));
    std::set<game::GameResourceType> kinds;
    for (const auto& model : pool->ScriptableGameResourceModels()) kinds.insert(model->GameResourceType());
    if (kinds.size() != CatalogueSize || pool->ScriptableGameResourceModels().size() != CatalogueSize) {
        report(ContentError(pool->Place(), fmt::format("the catalogue holds {} kinds of resource, not {}", kinds.size(),
                                                       CatalogueSize)));
    }
}

} // namespace game::ContentRules
