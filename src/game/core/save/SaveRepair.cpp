/*
 * Brings loaded records back to values that the game can work with, changing them in place.
 * `RepairSave` walks the sections and leaves the rest to small helpers: an unknown enum value is
 * reset in a single field but dropped from a list, counts are clamped, and bad amounts become 0.
 * `SaveLoadService` runs it once both records are loaded, before its first save writes them back.
 */
#include "game/core/save/SaveRepair.h"

namespace game {

namespace {

template <class Enum>
bool IsKnown(Enum value) {
    // A value is known if `EnumName` has a name for it.
    return !EnumName(value).empty();
}

template <class Enum>
void ResetIfUnknown(StoredValue<Enum>& stored, const StoredValue<Enum>& fresh) {
    if (!IsKnown(stored.Value())) stored.SetValue(fresh.Value());
}

template <class Enum>
void DropUnknown(StoredList<Enum>& list) {
    // The list is filtered as a copy and replaced in one step. If no entry is known it ends up
    // empty; the defaults are not put back.
    std::list<Enum> known(list.begin(), list.end());
    known.remove_if([](Enum value) { return !IsKnown(value); });
    list.UpdateItems(std::move(known));
}

void RepairCount(StoredValue<int>& stored, int least) {
    // Far beyond what play reaches, and with room to go on counting.
    constexpr int Most = 1'000'000'000;
    // With a least of 1, -5 becomes 1 and 2,000,000,000 becomes 1,000,000,000, which leaves over
    // 1.1 billion before an `int` overflows.
    stored.SetValue(std::clamp(stored.Value(), least, Most));
}

float SoundAmount(float amount) {
    // NaN, infinities and negative amounts become 0, while 2.5 stays as it is. One NaN would
    // otherwise spoil every sum it is added to.
    return std::isfinite(amount) && amount > 0 ? amount : 0;
}

void RepairAmounts(StoredList<ResourceSaveData>& amounts) {
    std::list<ResourceSaveData> sound;
    for (const auto& [type, amount] : amounts) {
        // An entry of a known kind stays even when its amount is turned into 0.
        if (IsKnown(type)) sound.push_back({type, SoundAmount(amount)});
    }
    amounts.UpdateItems(std::move(sound));
}

/// Each level adds up the entries of a kind and writes the sum into all of them, so a repeated kind would double from
/// level to level. Its first entry stands.
void DropRepeatedKinds(StoredList<ResourceSaveData>& totals) {
    std::list<ResourceSaveData> firsts;
    for (const ResourceSaveData& total : totals) {
        // Only the entries already kept are searched, so of Book 3 and Book 5 the 3 stays.
        if (std::ranges::count(firsts, total.ResourceType, &ResourceSaveData::ResourceType) == 0)
            firsts.push_back(total);
    }
    totals.UpdateItems(std::move(firsts));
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
    // A newly built record supplies the defaults, so they are stated only in the struct.
    const PlayerData fresh;
    RepairCount(player.Level, 1);
    RepairCount(player.Experience, 0);
    RepairCount(player.WandLevel, 1);
    ResetIfUnknown(player.SelectedFaculty, fresh.SelectedFaculty);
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
    // Amounts are repaired first, so the entry that stands is a sound one: Book NaN followed by
    // Book 5 ends as Book 0.
    DropRepeatedKinds(data.ResourcesData.Resources);
    for (const LevelType level : data.LevelsData.Keys()) {
        for (TileOpenerSaveData& opener : data.LevelsData.GetValue(level).TileOpenersData)
            RepairAmounts(opener.ResourceSaveData);
    }

    ResetIfUnknown(data.QuestsData.LastCompleteLevel, fresh.QuestsData.LastCompleteLevel);
    DropUnknown(data.QuestsData.CinematicOnLevelAreComplete);
    RepairCount(data.AnalyticsData.TotalPlayTimeInSecond, 0);
    RepairCount(data.AnalyticsData.TotalRewardAdWatched, 0);

    StoredValue<int>& quality = data.SettingsData.QualitySettings;
    // With four levels the range is 0 to 3: 7 becomes 3, and -1 becomes 0.
    quality.SetValue(std::clamp(quality.Value(), 0, SettingsData::QualityLevelCount - 1));

    RepairCount(data.ChallengeBarData.missionNumber, 1);
    ResetIfUnknown(data.ChallengeBarData.statusType, fresh.ChallengeBarData.statusType);
    // Lent perk shares get the same treatment as the player's own sums.
    RepairPerks(data.ChallengeBarData.temporaryAbility);

    RepairCount(rewards.RewardTickets, 0);
}

} // namespace game
