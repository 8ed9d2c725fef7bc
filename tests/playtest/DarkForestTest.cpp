#include "support/PlayTest.h"

namespace game {
namespace {

using DarkForest = PlayTest;

TEST_F(DarkForest, TheBotTakesTheTorchBurnsTheVinesBeatsTheTrollAndGoesHome) {
    PrepareTraveller(2, 300, 1);
    const LevelRun run = PlayToTheHub(LevelType::DarkForest);
    ExpectCleared(run, LevelType::DarkForest);

    // The torch by the camp's fire, the vines before the nest and in the bog, and the troll.
    const LevelData* forest = Save().LevelsData.TryGetValue(LevelType::DarkForest);
    ASSERT_TRUE(forest);
    for (const int id : {501, 502, 503, 310}) EXPECT_TRUE(forest->SingleUseEntity.Contains(id)) << id;
}

} // namespace
} // namespace game
