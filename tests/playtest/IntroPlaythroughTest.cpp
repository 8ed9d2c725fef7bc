/*
 * Lets the bot play the intro from a fresh save until the train station is built, and counts the
 * subtitles on the way.
 */
#include "engine/dialogue/DialogueEvents.h"
#include "playtest/Level.h"
#include "support/PlayTest.h"

namespace game {
namespace {

class IntroPlaythrough : public PlayTest {
protected:
    IntroPlaythrough() {
        // One open tile is enough for the station, since the test ends as soon as that level is
        // built.
        DefineLevel(LevelType::TrainStation,
                    "[{name: Platform, template: Tile, with: {id: 0, island: PavedIsland}, "
                    "TileBehaviour: {openOnStart: true}}]");
    }
};

TEST_F(IntroPlaythrough, TheBotDreamsThroughTheIntroFromAFreshSaveToTheStation) {
    Boot(LevelType::Intro);
    Object listener;
    int lines = 0;
    DialogueEvents::OnSubtitlesRequest().Subscribe(listener, [&](const SubtitlesRequest&) { ++lines; });
    const auto isAtStation = [] {
        // BuiltLevel can be null, so it is checked before use.
        return playtest::BuiltLevel() && playtest::BuiltLevel()->CurrentLevel() == LevelType::TrainStation;
    };
    ASSERT_TRUE(MakeDriver().GetBot().PlayUntil(isAtStation, 600));
    EXPECT_EQ(lines, 6);
    EXPECT_TRUE(Save().PlayerData.StartSkinIsSelected.Value());
}

} // namespace
} // namespace game
