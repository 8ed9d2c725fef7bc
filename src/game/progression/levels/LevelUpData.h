#pragma once

#include "game/progression/levels/LevelUpPerks.h"

namespace game {

/// One level of the wizard.
struct LevelInfo {
    /// The experience that it takes to leave this level.
    int expToUnlock = 0;
    /// Offered on arriving at this level.
    std::vector<LevelUpPerks> perks;

    void Describe(Fields& fields);
};

/// What one choice of a perk adds to its sum.
struct PerkData {
    LevelUpPerks perk{};
    float multiPerLevel = 0;

    void Describe(Fields& fields);
};

/// The table of the wizard's levels, with the worth of each perk and the rank titles.
class LevelUpData {
public:
    static constexpr std::string_view Folder = "progression";

    void Describe(Fields& fields);

    int LastLevel() const { return static_cast<int>(levelInfos.size()); }
    /// Levels count from 1. One beyond the table reads its last row.
    const LevelInfo& GetLevelInfo(int levelAchieved) const;
    float GetMulti(LevelUpPerks perk) const;
    /// The last title serves every level that has none of its own.
    static std::string_view WizardName(int level);

    /// An aid for designers: gives levels 68 to 100 their standard offers.
    void FillPerks();

    std::vector<LevelInfo> levelInfos;
    std::vector<PerkData> perkInfos;
};

} // namespace game
