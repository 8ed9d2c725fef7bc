#pragma once

#include "game/Prelude.h"
#include "game/core/save/StoredDictionary.h"
#include "game/core/save/StoredList.h"
#include "game/core/save/StoredValue.h"
#include "game/player/skins/PlayerSkinType.h"
#include "game/player/spells/SpellProjectileType.h"
#include "game/progression/faculties/FacultyType.h"
#include "game/progression/levels/LevelUpPerks.h"

namespace game {

/// A wand upgrade under way.
struct UpgradeData {
    /// When it was saved: a timestamp.
    std::int64_t TimeSpan = 0;
    int TimeLeft = 0;

    void Describe(Fields& fields);
    bool operator==(const UpgradeData&) const = default;
};

/// Who the wizard is and what they have learnt.
struct PlayerData {
    StoredValue<int> Level{1};
    /// Gained toward the next level.
    StoredValue<int> Experience;
    StoredValue<int> WandLevel{1};
    StoredValue<std::string> Name{"Player"};
    StoredValue<bool> StartSkinIsSelected;
    StoredValue<FacultyType> SelectedFaculty{FacultyType::Dragon};
    StoredValue<PlayerSkinType> CurrentSkinType{PlayerSkinType::Boy};
    /// The summed bonus of each perk; a perk has no entry until it is first gained.
    StoredDictionary<LevelUpPerks, float> LevelUpData;
    StoredList<PlayerSkinType> OpenedSkins{{PlayerSkinType::Boy, PlayerSkinType::Girl}};
    StoredList<SpellProjectileType> SavedSpell{{SpellProjectileType::Fire}};
    game::UpgradeData UpgradeData;

    /// 0 for a perk that was never gained.
    float PerkSum(LevelUpPerks perk) const;
    void AddToPerkSum(LevelUpPerks perk, float amount);

    void Describe(Fields& fields);
};

} // namespace game
