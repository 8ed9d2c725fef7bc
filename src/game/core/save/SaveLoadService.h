#pragma once

#include "game/Prelude.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/core/time/GameTimer.h"

namespace game {

/// Keeps the saved records in the preferences: loads them at start, and writes them every ten seconds, on demand, on
/// the way to the background and at quit.
class SaveLoadService final : public ISaveLoadService, public Object {
public:
    static constexpr int Version = 1;
    static constexpr std::string_view VersionKey = "SaveDataVersion";
    static constexpr std::string_view LegacyDataKey = "Data";
    static constexpr std::string_view SaveDataKey = "SaveData";
    static constexpr std::string_view RewardDataKey = "RewardData";
    static constexpr int SaveIntervalSeconds = 10;

    void Initialize();

    SaveLoadData& Data() override { return _data; }
    game::RewardData& RewardData() override { return _rewardData; }
    void ForceSave() override { Save(); }

private:
    void Load();
    /// Writes, and counts toward the next autosave from now.
    void Save();
    void Write();
    void ApplicationOnQuitting();

    SaveLoadData _data;
    game::RewardData _rewardData;
    GameTimer _gameTimer;
    /// The text of the record being written, kept from save to save.
    std::string _text;
};

} // namespace game
