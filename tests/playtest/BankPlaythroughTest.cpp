#include "engine/dialogue/DialogueEvents.h"
#include "game/world/tiles/TilesController.h"
#include "playtest/Level.h"
#include "support/PlayTest.h"

namespace game {
namespace {

using BankPlaythrough = PlayTest;

TEST_F(BankPlaythrough, TheBotRidesUpThroughTheVaultsAndGoldieSendsItToTheHub) {
    Boot(LevelType::Bank);
    const auto total = std::ssize(Get<IGameFactory>().GameController().TilesController().AllTiles());
    Object listener;
    std::vector<std::string> speakers;
    DialogueEvents::OnSubtitlesRequest().Subscribe(
        listener, [&](const SubtitlesRequest& request) { speakers.emplace_back(request.actor->Name()); });
    bool hasDied = false;
    std::optional<std::ptrdiff_t> openedWhenLeaving;
    const auto isInHub = [&] {
        if (!playtest::BuiltLevel()) return false;
        if (playtest::BuiltLevel()->CurrentLevel() == LevelType::Bank) {
            hasDied |= !Player().IsAlive();
            openedWhenLeaving = playtest::OpenedTileCount();
            return false;
        }
        return playtest::BuiltLevel()->CurrentLevel() == LevelType::Hub;
    };
    // Both carts must be ridden, and the vaults' door takes soft gold that only the furnace makes from coins.
    ASSERT_TRUE(MakeDriver().GetBot().PlayUntil(isInHub, 900));
    EXPECT_EQ(openedWhenLeaving, total);
    EXPECT_FALSE(hasDied);
    EXPECT_EQ(Save().QuestsData.LastCompleteLevel.Value(), LevelType::Bank);
    // Only the carts open the dock and the pass, so all tiles open means both were ridden.
    const auto* furnace =
        Save().ResourcesData.ExchangersData.Find([](const auto& record) { return record.ID == 2771; });
    ASSERT_NE(furnace, nullptr);
    EXPECT_GT(furnace->Count, 0);
    ASSERT_FALSE(speakers.empty());
    EXPECT_EQ(speakers.front(), "Goldie");
}

} // namespace
} // namespace game
