#pragma once

#include "game/core/level/IGameFactory.h"
#include "game/core/save/ISaveLoadService.h"
#include "support/EngineTest.h"

namespace game {

/// The real game on the virtual clock:
///
///     preparedSave.PlayerData.WandLevel.SetValue(2);
///     Boot(R"(
///         - {name: Gate, template: Drawbridge}
///     )");
///     Find<Drawbridge>("Gate") ...
///     Reboot();
class GameTest : public EngineTest {
protected:
    /// Starts the game from `preparedSave` in this level, and runs until the level is ready.
    void Boot(LevelType level = LevelType::Test);
    /// The same in a level that is made of these nodes.
    void Boot(const std::string& nodes, LevelType level = LevelType::Test);

    /// Starts the game from whatever the preferences hold. No frame runs.
    void Launch();
    /// Quits, starts the game again from its files, and runs until the saved level is ready.
    void Reboot();
    /// Changes level as a portal would, and runs until the new one is ready.
    void EnterLevel(LevelType level);
    /// Runs until a level is built and the loading screen is gone. Throws when that does not happen.
    void WaitUntilReady();

    /// Adds definitions to a content folder, for this run and every later one of the test.
    void Define(std::string_view folder, const std::string& yaml);
    /// Takes a definition out of a content folder, for this run and every later one of the test.
    void Forget(std::string_view folder, std::string_view name);
    /// Replaces a level's scene with this YAML list of nodes, plus what every level needs.
    void DefineLevel(LevelType level, const std::string& nodes);

    /// A service of the level or of the project.
    template <class T>
    static T& Get() {
        return Scene::CurrentContainer().Get<T>();
    }

    /// The live save.
    static SaveLoadData& Save() { return Get<ISaveLoadService>().Data(); }
    /// The save as it was last written into the preferences.
    static SaveLoadData WrittenSave();

    /// What `Boot` starts from.
    SaveLoadData preparedSave;
    RewardData preparedRewards;

private:
    std::vector<std::pair<std::string, std::string>> definitions;
    std::vector<std::pair<std::string, std::string>> forgotten;
};

} // namespace game
