#include "engine/dialogue/DialogueEvents.h"
#include "game/world/tiles/TilesController.h"
#include "playtest/Level.h"
#include "support/PlayTest.h"

namespace game {
namespace {

using VillagePlaythrough = PlayTest;

/// The sorcerer's spawner at the bandstand.
constexpr int SorcererId = 309;

TEST_F(VillagePlaythrough, TheBotBeatsVovazavovAtTheFairAndHobSendsItToTheHub) {
    Boot(LevelType::Village);
    const auto total = std::ssize(Get<IGameFactory>().GameController().TilesController().AllTiles());
    Object listener;
    std::vector<std::string> speakers;
    std::optional<bool> isBeatenWhenHobSpeaks;
    DialogueEvents::OnSubtitlesRequest().Subscribe(listener, [&](const SubtitlesRequest& request) {
        speakers.emplace_back(request.actor->Name());
        if (!isBeatenWhenHobSpeaks)
            isBeatenWhenHobSpeaks = Get<IGameFactory>().CurrentLevelData()->SingleUseEntity.Contains(SorcererId);
    });
    bool hasDied = false;
    std::optional<std::ptrdiff_t> openedWhenLeaving;
    const auto isInHub = [&] {
        if (!playtest::BuiltLevel()) return false;
        if (playtest::BuiltLevel()->CurrentLevel() == LevelType::Village) {
            hasDied |= !Player().IsAlive();
            openedWhenLeaving = playtest::OpenedTileCount();
            return false;
        }
        return playtest::BuiltLevel()->CurrentLevel() == LevelType::Hub;
    };
    // Vovazavov comes once the bandstand is open, and harries whoever gathers the orchard's price there.
    ASSERT_TRUE(MakeDriver().GetBot().PlayUntil(isInHub, 900));
    EXPECT_EQ(openedWhenLeaving, total);
    EXPECT_FALSE(hasDied);
    EXPECT_EQ(Save().QuestsData.LastCompleteLevel.Value(), LevelType::Village);
    EXPECT_EQ(isBeatenWhenHobSpeaks, true);
    ASSERT_FALSE(speakers.empty());
    EXPECT_EQ(speakers.front(), "Hob");
}

} // namespace
} // namespace game
