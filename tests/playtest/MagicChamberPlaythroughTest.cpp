#include "engine/dialogue/DialogueEvents.h"
#include "game/world/tiles/TilesController.h"
#include "playtest/Level.h"
#include "support/PlayTest.h"

namespace game {
namespace {

using MagicChamberPlaythrough = PlayTest;

TEST_F(MagicChamberPlaythrough, TheBotMendsTheVaultsAndGemmaSendsItToTheHub) {
    Boot(LevelType::MagicChamber);
    const auto total = std::ssize(Get<IGameFactory>().GameController().TilesController().AllTiles());
    Object listener;
    std::vector<std::string> speakers;
    DialogueEvents::OnSubtitlesRequest().Subscribe(
        listener, [&](const SubtitlesRequest& request) { speakers.emplace_back(request.actor->Name()); });
    bool hasDied = false;
    std::optional<std::ptrdiff_t> openedWhenLeaving;
    const auto isInHub = [&] {
        if (!playtest::BuiltLevel()) return false;
        if (playtest::BuiltLevel()->CurrentLevel() == LevelType::MagicChamber) {
            hasDied |= !Player().IsAlive();
            openedWhenLeaving = playtest::OpenedTileCount();
            return false;
        }
        return playtest::BuiltLevel()->CurrentLevel() == LevelType::Hub;
    };
    // The rainbow and blue crystals ask for the second wand, and the ring of stones is the only way to the far isle.
    ASSERT_TRUE(MakeDriver().GetBot().PlayUntil(isInHub, 900));
    EXPECT_EQ(openedWhenLeaving, total);
    EXPECT_FALSE(hasDied);
    EXPECT_EQ(Save().QuestsData.LastCompleteLevel.Value(), LevelType::MagicChamber);
    EXPECT_EQ(Save().PlayerData.WandLevel.Value(), 2);
    EXPECT_TRUE(Save().PlayerData.SavedSpell.Contains(SpellProjectileType::IceExplosive));
    ASSERT_FALSE(speakers.empty());
    EXPECT_EQ(speakers.front(), "Gemma");
}

} // namespace
} // namespace game
