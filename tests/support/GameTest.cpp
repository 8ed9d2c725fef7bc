/*
 * Brings the real game to a playable level on top of the engine fixture. Boot writes the prepared
 * save and rewards into the preferences as JSON, Launch applies the test's content changes and
 * starts the game, and WaitUntilReady steps frames until a level is ready. Reboot leaves the
 * preferences as the game wrote them, so it continues from the game's own save.
 */
#include "support/GameTest.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/Json.h"
#include "engine/content/Yaml.h"
#include "engine/platform/Preferences.h"
#include "game/Game.h"
#include "game/core/application/ApplicationStateMachine.h"
#include "game/core/application/AssetKeys.h"
#include "game/core/save/SaveLoadService.h"

namespace game {

void GameTest::Boot(LevelType level) {
    preparedSave.GameData.CurrentLevel.SetValue(level);
    Global<Preferences>().SetString(SaveLoadService::SaveDataKey, ToJson(preparedSave));
    Global<Preferences>().SetString(SaveLoadService::RewardDataKey, ToJson(preparedRewards));
    Launch();
    WaitUntilReady();
}

void GameTest::Boot(const std::string& nodes, LevelType level) {
    DefineLevel(level, nodes);
    Boot(level);
}

void GameTest::Launch() {
    // The base version is called on purpose: this class's own Define would append to the list that
    // the loop is walking.
    for (const auto& [folder, yaml] : definitions) EngineTest::Define(folder, yaml);
    // Removals come after all definitions, so a name that was both defined and forgotten is gone
    // after a reboot, whichever came first.
    for (const auto& [folder, name] : forgotten) Global<ContentLibrary>().Forget(folder, name);
    StartGame();
}

void GameTest::Reboot() {
    Restart();
    Launch();
    WaitUntilReady();
}

void GameTest::EnterLevel(LevelType level) {
    Get<ApplicationStateMachine>().Enter<GameState>(level, LoadingScreenType::Default);
    WaitUntilReady();
}

void GameTest::WaitUntilReady() {
    if (!RunUntil(IsLevelReady)) throw std::runtime_error("no level became ready");
}

void GameTest::Define(std::string_view folder, const std::string& yaml) {
    definitions.emplace_back(folder, yaml);
    EngineTest::Define(folder, yaml);
}

void GameTest::Forget(std::string_view folder, std::string_view name) {
    forgotten.emplace_back(folder, name);
    Global<ContentLibrary>().Forget(folder, name);
}

void GameTest::DefineLevel(LevelType level, const std::string& nodes) {
    const DataValue ownNodes = ParseYaml(nodes, "the test's level");
    DataValue scene = DataValue::List().Add(DataValue::Map().Set("template", "LevelCore"));
    // Only the top nodes of the list are searched, so a player nested deeper does not stop a
    // second one from being added.
    const auto isPlayer = [](const DataValue& node) { return node["template"].Text() == "Player"; };
    if (std::ranges::none_of(ownNodes.Items(), isPlayer)) scene.Add(DataValue::Map().Set("template", "Player"));
    for (const DataValue& node : ownNodes.Items()) scene.Add(node);
    // JSON is also valid YAML flow text, so the whole scene fits behind its key on one line.
    Define(Scene::Folder,
           fmt::format("{}: {}", AssetKeys::SceneKeys::LevelTypeToAssetKey(level).value(), WriteJson(scene)));
}

SaveLoadData GameTest::WrittenSave() {
    SaveLoadData save;
    EXPECT_TRUE(FromJson(Global<Preferences>().GetString(SaveLoadService::SaveDataKey), save));
    return save;
}

} // namespace game
