/*
 * Ties the wizard's record to its save keys and does the arithmetic on perk sums, where a missing
 * entry counts as 0.
 */
#include "game/core/save/PlayerData.h"

namespace game {

void UpgradeData::Describe(Fields& fields) {
    fields.Optional("TimeSpan", TimeSpan);
    fields.Optional("TimeLeft", TimeLeft);
}

float PlayerData::PerkSum(LevelUpPerks perk) const {
    // The lookup gives null for a missing perk, so asking for a sum adds no entry.
    const float* sum = LevelUpData.TryGetValue(perk);
    return sum ? *sum : 0;
}

void PlayerData::AddToPerkSum(LevelUpPerks perk, float amount) {
    // The first gain of 0.5 stores 0 + 0.5, and a further 0.25 stores 0.75. A negative amount
    // lowers the sum, with no floor at 0.
    LevelUpData.SetValue(perk, PerkSum(perk) + amount);
}

void PlayerData::Describe(Fields& fields) {
    fields.Optional("Level", Level);
    fields.Optional("Experience", Experience);
    fields.Optional("WandLevel", WandLevel);
    fields.Optional("Name", Name);
    fields.Optional("StartSkinIsSelected", StartSkinIsSelected);
    fields.Optional("SelectedFaculty", SelectedFaculty);
    fields.Optional("CurrentSkinType", CurrentSkinType);
    fields.Optional("LevelUpData", LevelUpData);
    fields.Optional("OpenedSkins", OpenedSkins);
    fields.Optional("SavedSpell", SavedSpell);
    fields.Optional("UpgradeData", UpgradeData);
}

} // namespace game
