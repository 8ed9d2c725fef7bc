#include "support/PlayTest.h"

namespace game {
namespace {

using BankPlaythrough = PlayTest;

TEST_F(BankPlaythrough, TheBotRidesUpThroughTheVaultsAndGoldieSendsItToTheHub) {
    // Both carts must be ridden, and the vaults' door takes soft gold that only the furnace makes from coins.
    PrepareTraveller(3, 400, 2);
    const LevelRun run = PlayToTheHub(LevelType::Bank);
    // Only the carts open the dock and the pass, so all tiles open means both were ridden.
    ExpectCleared(run, LevelType::Bank);
    const auto* furnace =
        Save().ResourcesData.ExchangersData.Find([](const auto& record) { return record.ID == 2771; });
    ASSERT_NE(furnace, nullptr);
    EXPECT_GT(furnace->Count, 0);
    ASSERT_FALSE(run.speakers.empty());
    EXPECT_EQ(run.speakers.front(), "Goldie");
}

} // namespace
} // namespace game
