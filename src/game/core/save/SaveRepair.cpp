#include "game/core/save/SaveRepair.h"

namespace game {

namespace {

template <class Enum>
bool IsKnown(Enum value) {
    return !EnumName(value).empty();
}

template <class Enum>
void ResetIfUnknown(StoredValue<Enum>& stored, const StoredValue<Enum>& fresh) {
    if (!IsKnown(stored.Value())) stored.SetValue(fresh.Value());
}

template <class Enum>
void DropUnknown(StoredList<Enum>& list) {
    std::list<Enum> known(list.begin(), list.end());
    known.remove_if([](Enum value) { return !IsKnown(value); });
    list.UpdateItems(std::move(known));
}

void RaiseTo(StoredValue<int>& stored, int least) {
    stored.SetValue(std::max(stored.Value(), least));
}

float SoundAmount(float amount) {
    return std::isfinite(amount) && amount > 0 ? amount : 0;
}

void RepairAmounts(StoredList<ResourceSaveData>& amounts) {
    std::list<ResourceSaveData> sound;
    for (const auto& [type, amount] : amounts) {
        if (IsKnown(type)) sound.push_back({type, SoundAmount(amount)});
    }
    amounts.UpdateItems(std::move(sound));
}

void RepairPerks(StoredDictionary<LevelUpPerks, float>& sums) {
    for (const LevelUpPerks perk : sums.Keys()) {
        if (IsKnown(perk)) {
            sums.SetValue(perk, SoundAmount(sums.GetValue(perk)));
        } else {
            sums.Remove(perk);
        }
    }
}

void RepairPlayer(PlayerData& player) {
    const PlayerData fresh;
    RaiseTo(player.Level, 1);
    RaiseTo(player.Experience, 0);
    RaiseTo(player.WandLevel, 1);
    ResetIfUnknown(player.SelectedFaculty, fresh.SelectedFaculty);
    // The faculty tables have no row for `None`.
    if (player.SelectedFaculty.Value() == FacultyType::None)
        player.SelectedFaculty.SetValue(fresh.SelectedFaculty.Value());
    ResetIfUnknown(player.CurrentSkinType, fresh.CurrentSkinType);
    RepairPerks(player.LevelUpData);
    DropUnknown(player.OpenedSkins);
    DropUnknown(player.SavedSpell);
}

} // namespace

void RepairSave(SaveLoadData& data, RewardData& rewards) {
    const SaveLoadData fresh;
    ResetIfUnknown(data.GameData.CurrentLevel, fresh.GameData.CurrentLevel);
    RepairPlayer(data.PlayerData);

    RepairAmounts(data.ResourcesData.Resources);
    for (const LevelType level : data.LevelsData.Keys()) {
        for (TileOpenerSaveData& opener : data.LevelsData.GetValue(level).TileOpenersData)
            RepairAmounts(opener.ResourceSaveData);
    }

    ResetIfUnknown(data.QuestsData.LastCompleteLevel, fresh.QuestsData.LastCompleteLevel);
    DropUnknown(data.QuestsData.CinematicOnLevelAreComplete);
    RaiseTo(data.AnalyticsData.TotalPlayTimeInSecond, 0);

    StoredValue<int>& quality = data.SettingsData.QualitySettings;
    quality.SetValue(std::clamp(quality.Value(), 0, SettingsData::QualityLevelCount - 1));

    RaiseTo(data.ChallengeBarData.missionNumber, 1);
    ResetIfUnknown(data.ChallengeBarData.statusType, fresh.ChallengeBarData.statusType);
    RepairPerks(data.ChallengeBarData.temporaryAbility);

    RaiseTo(rewards.RewardTickets, 0);
}

} // namespace game
