#include "game/core/application/AssetKeys.h"
#include "playtest/Level.h"
#include "support/PlayTest.h"

namespace game {
namespace {

using DarkForest = PlayTest;

bool IsIn(LevelType level) {
    return playtest::BuiltLevel() && playtest::BuiltLevel()->CurrentLevel() == level;
}

TEST_F(DarkForest, FromAFreshSaveTheBotTakesTheTorchBurnsTheVinesBeatsTheTrollAndGoesHome) {
    Boot(LevelType::DarkForest);
    bool hasDied = false;
    const auto isHome = [&] {
        hasDied |= IsIn(LevelType::DarkForest) && !Player().IsAlive();
        return IsIn(LevelType::Hub);
    };
    ASSERT_TRUE(MakeDriver().GetBot().PlayUntil(isHome, 900));
    EXPECT_FALSE(hasDied);
    EXPECT_EQ(Save().QuestsData.LastCompleteLevel.Value(), LevelType::DarkForest);

    // The torch by the camp's fire, the vines before the nest and in the bog, and the troll.
    const LevelData* forest = Save().LevelsData.TryGetValue(LevelType::DarkForest);
    ASSERT_TRUE(forest);
    for (const int id : {501, 502, 503, 310}) EXPECT_TRUE(forest->SingleUseEntity.Contains(id)) << id;
}

} // namespace
} // namespace game
