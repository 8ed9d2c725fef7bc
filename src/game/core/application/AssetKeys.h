/*
 * Holds the scene and template names as compile-time constants, and maps a level to its scene.
 * `GameState` looks up the scene here before it loads a level, and then checks that the scene
 * exists.
 */
#pragma once

#include "game/Prelude.h"
#include "game/core/level/LevelType.h"

namespace game {

/// The names by which code asks for scenes and templates.
namespace AssetKeys {

namespace SceneKeys {
// The boot and start-up scenes have keys but no level, so `LevelTypeToAssetKey` never returns
// them.
inline constexpr std::string_view BootSceneKey = "Boot_Scene";
inline constexpr std::string_view StartupSceneKey = "Startup_Scene";
inline constexpr std::string_view TestSceneKey = "Test_Scene";
inline constexpr std::string_view IntroSceneKey = "Intro_Scene";
inline constexpr std::string_view TrainStationKey = "TrainStation_Scene";
inline constexpr std::string_view MagicChamberKey = "MagicChamber_Scene";
inline constexpr std::string_view CastleSceneKey = "Castle_Scene";
inline constexpr std::string_view DarkForestSceneKey = "DarkForest_Scene";
inline constexpr std::string_view TowerSceneKey = "Tower_Scene";
inline constexpr std::string_view SewerSceneKey = "Sewer_Scene";
inline constexpr std::string_view BankSceneKey = "Bank_Scene";
inline constexpr std::string_view VillageSceneKey = "Village_Scene";
inline constexpr std::string_view HubSceneKey = "Hub_Scene";

/// Nothing for a number that is no level.
constexpr std::optional<std::string_view> LevelTypeToAssetKey(LevelType level) {
    // A new level needs a case here. Without one it falls through to the empty result, and
    // `GameState::Enter` returns without loading or logging anything.
    switch (level) {
        case LevelType::Test: return TestSceneKey;
        case LevelType::TrainStation: return TrainStationKey;
        case LevelType::MagicChamber: return MagicChamberKey;
        case LevelType::Castle: return CastleSceneKey;
        case LevelType::DarkForest: return DarkForestSceneKey;
        case LevelType::Tower: return TowerSceneKey;
        case LevelType::Sewer: return SewerSceneKey;
        case LevelType::Bank: return BankSceneKey;
        case LevelType::Village: return VillageSceneKey;
        case LevelType::Intro: return IntroSceneKey;
        case LevelType::Hub: return HubSceneKey;
    }
    // Reached when a number cast to `LevelType` matches no case.
    return std::nullopt;
}
} // namespace SceneKeys

namespace TemplateKeys {
// `LoadTemplateAsync` takes a `std::string`, to which a `string_view` converts only explicitly, so
// callers must write the conversion out.
inline constexpr std::string_view GameResourceModelsPoolKey = "GameResourceModelsPool";
inline constexpr std::string_view CameraControllerKey = "CameraController";
inline constexpr std::string_view SpellsController = "SpellsController";
} // namespace TemplateKeys

} // namespace AssetKeys

} // namespace game
