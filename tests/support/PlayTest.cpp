/*
 * Lets a bot play the real game inside a test and gathers what the test then checks. PlayToTheHub
 * boots a level, notes the speaker of each subtitle, and samples the player and the tiles from
 * within the bot's stop condition. ExpectCleared judges the resulting record together with the
 * live save, so it belongs after the run, while the game is still up.
 */
#include "support/PlayTest.h"

#include "engine/canvas/CanvasQueries.h"
#include "engine/dialogue/DialogueEvents.h"
#include "game/world/resources/PlayerResourcesHolder.h"
#include "game/world/tiles/TilesController.h"
#include "playtest/Level.h"

namespace game {

PlayTest::LevelRun PlayTest::PlayToTheHub(LevelType level, double seconds,
                                          const std::function<void(const std::string&)>& onLine) {
    Boot(level);
    LevelRun run;
    run.tiles = std::ssize(Get<IGameFactory>().GameController().TilesController().AllTiles());
    Object listener;
    DialogueEvents::OnSubtitlesRequest().Subscribe(listener, [&](const SubtitlesRequest& request) {
        run.speakers.emplace_back(request.actor->Name());
        if (onLine) onLine(run.speakers.back());
    });
    const auto isInHub = [&] {
        // Between two levels none may be built, and then there is nothing to sample.
        if (!playtest::BuiltLevel()) return false;
        if (playtest::BuiltLevel()->CurrentLevel() == level) {
            run.hasDied |= !Player().IsAlive();
            // The count is overwritten at each check in the level, so the last value before
            // leaving remains once the level is gone.
            run.openedWhenLeaving = playtest::OpenedTileCount();
            return false;
        }
        return playtest::BuiltLevel()->CurrentLevel() == LevelType::Hub;
    };
    playtest::Driver driver = MakeDriver();
    driver.GetBot().SetCareful(!carelessBot);
    run.reachedHub = driver.GetBot().PlayUntil(isInHub, seconds);
    return run;
}

// This changes only the prepared save, so it must come before Boot, which writes that save into
// the preferences.
void PlayTest::PrepareTraveller(int wandLevel, float health, float damage) {
    preparedSave.PlayerData.WandLevel.SetValue(wandLevel);
    preparedSave.PlayerData.AddToPerkSum(LevelUpPerks::Health, health);
    preparedSave.PlayerData.AddToPerkSum(LevelUpPerks::Damage, damage);
}

void PlayTest::ExpectCleared(const LevelRun& run, LevelType level) {
    EXPECT_TRUE(run.reachedHub);
    EXPECT_EQ(run.openedWhenLeaving, run.tiles);
    EXPECT_FALSE(run.hasDied);
    EXPECT_EQ(Save().QuestsData.LastCompleteLevel.Value(), level);
}

DataValue PlayTest::Do(std::string_view command) {
    DataValue answer = MakeDriver().Execute(command);
    // A failed command fails the test but does not stop it, and the caller still gets the answer.
    EXPECT_EQ(answer["error"].Text(), "") << command;
    return answer;
}

void PlayTest::PutPlayerAt(Vec3 position) {
    Player().GetNode().SetPosition(position);
    Step(3);
}

float PlayTest::Total(GameResourceType type) {
    return PlayerResourcesHolder::Instance()->Total(type);
}

void PlayTest::Give(GameResourceType type, float count) {
    PlayerResourcesHolder::Instance()->AddResources(type, count, false);
}

std::vector<std::string> PlayTest::Texts() {
    return canvas::VisibleTexts();
}

} // namespace game
