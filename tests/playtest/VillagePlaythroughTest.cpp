#include "support/PlayTest.h"

namespace game {
namespace {

using VillagePlaythrough = PlayTest;

/// The sorcerer's spawner at the bandstand.
constexpr int SorcererId = 309;

TEST_F(VillagePlaythrough, TheBotBeatsVovazavovAtTheFairAndHobSendsItToTheHub) {
    std::optional<bool> isBeatenWhenHobSpeaks;
    const auto onLine = [&](const std::string&) {
        if (!isBeatenWhenHobSpeaks)
            isBeatenWhenHobSpeaks = Get<IGameFactory>().CurrentLevelData()->SingleUseEntity.Contains(SorcererId);
    };
    // Vovazavov comes once the bandstand is open, and harries whoever gathers the orchard's price there.
    PrepareTraveller(3, 400, 2);
    const LevelRun run = PlayToTheHub(LevelType::Village, 900, onLine);
    ExpectCleared(run, LevelType::Village);
    EXPECT_EQ(isBeatenWhenHobSpeaks, true);
    ASSERT_FALSE(run.speakers.empty());
    EXPECT_EQ(run.speakers.front(), "Hob");
}

} // namespace
} // namespace game
