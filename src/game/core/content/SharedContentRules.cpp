/*
 * Checks the content that belongs to no single scene and hands each fault to the caller's report,
 * so one run can list many of them. CheckShared runs the checks in turn. The spells controller,
 * the camera rig and the resource catalogue are built from their templates and compared with the
 * game's enums or a fixed count, while the level table and the challenge missions are read as
 * assets. The checks share nothing but the report and the global content library.
 */
#include <set>

#include <fmt/format.h>

#include "engine/base/Names.h"
#include "engine/scene/NodeBuilder.h"
#include "game/core/application/AssetKeys.h"
#include "game/core/content/ContentRules.h"
#include "game/core/pools/GameResourceModelsPool.h"
#include "game/player/camera/CameraController.h"
#include "game/player/spells/SpellsController.h"
#include "game/progression/challenge/ScriptableChallengeBarMissionModel.h"
#include "game/progression/levels/LevelUpData.h"

namespace game::ContentRules {

namespace {

// The catalogue must match this number exactly, so adding or removing a resource means changing it
// here too.
constexpr std::size_t CatalogueSize = 23;
constexpr std::size_t LeastLevels = 100;
constexpr std::string_view LevelTable = "WizardLevels";

/// A template that the game copies while it runs, with the first of this component in it.
template <class T>
std::pair<std::unique_ptr<Node>, T*> BuildTemplate(std::string_view name) {
    const DataValue node = Global<ContentLibrary>().ExpandNode(DataValue::Map().Set("template", name));
    // The built node owns the component, so both are handed back: the raw pointer holds only while
    // the caller keeps the node, and it is null when the template has no such component.
    std::unique_ptr<Node> built = NodeBuilder::Build({&node, 1});
    T* component = built->GetComponentInChildren<T>(Search::IncludeInactive);
    return {std::move(built), component};
}

/// The names of the enumerators of `E` that no entry is for.
template <class E, class List, class TypeOf>
std::vector<std::string_view> Uncovered(const List& entries, TypeOf typeOf) {
    std::vector<std::string_view> missing;
    for (std::size_t value = 0; value < EnumNames<E>().size(); ++value) {
        // An entry stands for the enumerator whose index equals its value, so the values of E must
        // run from zero in the order of EnumNames. With three enumerators and entries for 0, 2 and
        // 2, only the name of 1 is returned; the double passes.
        const auto has = [&](const auto& entry) { return static_cast<std::size_t>(typeOf(entry)) == value; };
        if (std::ranges::none_of(entries, has)) missing.push_back(EnumNames<E>()[value]);
    }
    return missing;
}

void CheckSpells(const Report& report) {
    const auto [built, spells] = BuildTemplate<SpellsController>(AssetKeys::TemplateKeys::SpellsController);
    // Without the component there is no place to point to, so the fault carries an empty one and
    // the pools are not looked at.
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
    // Rows count from zero and levels from one, so row 0 is reported as level 1.
    for (std::size_t row = 0; row < table->levelInfos.size(); ++row) {
        const std::size_t perks = table->levelInfos[row].perks.size();
        if (perks < 2 || perks > 3)
            report(ContentError(place, fmt::format("level {} offers {} perks, not two or three", row + 1, perks)));
    }
}

/// The bar takes its missions in the order of their numbers, and finds the next one by its number.
void CheckChallengeMissions(const Report& report) {
    ContentLibrary& library = Global<ContentLibrary>();
    std::map<int, std::string_view> numbered;
    for (const std::string_view name : library.Names(ScriptableChallengeBarMissionModel::Folder)) {
        const SourcePlace place = library.Find(ScriptableChallengeBarMissionModel::Folder, name).Place();
        int number = 0;
        try {
            number = Asset<ScriptableChallengeBarMissionModel>::Load(name)->SequenceNumber();
        } catch (const ContentError&) {
            continue; // Reported where the mission itself is checked.
        }
        // The first mission to claim a number keeps it; a later one with the same number is
        // reported at its own place, and the message names the earlier.
        if (const auto [other, added] = numbered.emplace(number, name); !added)
            report(ContentError(place, fmt::format("{} has the sequenceNumber {} of {}", name, number, other->second)));
    }
    // The numbers must start at 1: a lowest number of 2 is reported as a skip from 0 to 2. A
    // mission that failed to load is not in the map, so its number can show up here as a gap.
    int expected = 1;
    for (const auto& [number, name] : numbered) {
        if (number != expected) {
            const SourcePlace place = library.Find(ScriptableChallengeBarMissionModel::Folder, name).Place();
            report(ContentError(place, fmt::format("the missions skip from {} to {}", expected - 1, number)));
        }
        // Going on from the number found, not the one expected, reports each gap once: for 1, 2,
        // 5, 6 the skip from 2 to 5 is a fault, and 6 is then what is expected.
        expected = number + 1;
    }
}

} // namespace

void CheckShared(const Report& report) {
    CheckSpells(report);
    CheckCamera(report);
    CheckLevelTable(report);
    CheckChallengeMissions(report);
    const auto [built, pool] =
        BuildTemplate<GameResourceModelsPool>(AssetKeys::TemplateKeys::GameResourceModelsPoolKey);
    // This check comes last because it leaves the function when the catalogue is absent; a check
    // placed after it would then be skipped.
    if (!pool) return report(ContentError({}, "there is no catalogue of resources"));
    std::set<game::GameResourceType> kinds;
    for (const auto& model : pool->ScriptableGameResourceModels()) kinds.insert(model->GameResourceType());
    // Both counts must fit, so that a double cannot hide a gap: 23 entries of 22 kinds fail by the
    // kinds, and 24 entries of 23 kinds fail by the entries.
    if (kinds.size() != CatalogueSize || pool->ScriptableGameResourceModels().size() != CatalogueSize) {
        report(ContentError(pool->Place(), fmt::format("the catalogue holds {} kinds of resource, not {}", kinds.size(),
                                                       CatalogueSize)));
    }
}

} // namespace game::ContentRules
