#include "support/PlayTest.h"

namespace game {
namespace {

using DarkForest = PlayTest;

TEST_F(DarkForest, TheBotTakesTheTorchBurnsTheVinesBeatsTheTrollAndGoesHome) {
    PrepareTraveller(2, 200, 1);
    const LevelRun run = PlayToTheHub(LevelType::DarkForest);
    ASSERT_TRUE(run.reachedHub);
    EXPECT_EQ(run.openedWhenLeaving, run.tiles);
    EXPECT_FALSE(run.hasDied);
    EXPECT_EQ(Save().QuestsData.LastCompleteLevel.Value(), LevelType::DarkForest);

    // The torch by the camp's fire, the vines before the nest and in the bog, and the troll.
    const LevelData* forest = Save().LevelsData.TryGetValue(LevelType::DarkForest);
    ASSERT_TRUE(forest);
    for (const int id : {501, 502, 503, 310}) EXPECT_TRUE(forest->SingleUseEntity.Contains(id)) << id;
}

} // namespace
} // namespace game
