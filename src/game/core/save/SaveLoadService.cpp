#include "game/core/save/SaveLoadService.h"

#include "engine/app/Lifecycle.h"
#include "engine/content/Json.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "game/core/save/SaveRepair.h"

namespace game {

namespace {

/// The save of the versions before the first numbered one is not carried over.
void Migrate() {
    constexpr int NoVersion = -1;
    Preferences& preferences = Global<Preferences>();
    if (preferences.GetInt(SaveLoadService::VersionKey, NoVersion) != NoVersion) return;

    preferences.DeleteKey(SaveLoadService::LegacyDataKey);
    preferences.SetInt(SaveLoadService::VersionKey, SaveLoadService::Version);
    preferences.Flush();
}

template <class Record>
void LoadRecord(std::string_view key, Record& record) {
    const Preferences& preferences = Global<Preferences>();
    const std::string text = preferences.GetString(key);
    if (text.empty() || FromJson(text, record)) return;

    // The first save would overwrite the only copy of whatever can still be rescued by hand.
    const std::filesystem::path copy = Global<DataFolder>().KeepAside(key, text);
    const bool restored = FromJson(preferences.GetBackupString(key), record);
    Log::Warning("The saved {} cannot be read ({}); going on from {}", key,
                 copy.empty() ? "no copy could be kept" : "kept as " + copy.string(),
                 restored ? "the backup" : "the defaults");
}

} // namespace

void SaveLoadService::Initialize() {
    Migrate();
    Load();

    Lifecycle& lifecycle = Global<Lifecycle>();
    lifecycle.OnQuitting.Subscribe(*this, &SaveLoadService::ApplicationOnQuitting);
    // This follows every pause and quit handler, so that what they record is saved too.
    lifecycle.OnPersist.Subscribe(*this, &SaveLoadService::Write);
    _gameTimer.OnTimeIsOver.Subscribe(*this, &SaveLoadService::Save);
    Save();
}

void SaveLoadService::Load() {
    LoadRecord(SaveDataKey, _data);
    LoadRecord(RewardDataKey, _rewardData);
    RepairSave(_data, _rewardData);
}

void SaveLoadService::Save() {
    Write();
    _gameTimer.StartTimer(SaveIntervalSeconds);
}

void SaveLoadService::Write() {
    Preferences& preferences = Global<Preferences>();
    _text.clear();
    AppendJson(_rewardData, _text);
    preferences.SetString(RewardDataKey, _text);
    _text.clear();
    AppendJson(_data, _text);
    preferences.SetString(SaveDataKey, _text);
}

void SaveLoadService::ApplicationOnQuitting() {
    _gameTimer.Dispose();
}

} // namespace game
