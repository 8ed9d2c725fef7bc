#include "game/world/tiles/TileBehaviour.h"
#include "playtest/Level.h"
#include "support/PlayTest.h"

namespace game {
namespace {

using Sewer = PlayTest;

TEST_F(Sewer, TheBotLiftsBothGratesBeatsTheGolemAndLeavesWithPip) {
    Boot(LevelType::Sewer);
    const auto isOpen = [this](std::string_view tile) { return Find<TileBehaviour>(tile).IsOpened(); };
    // Each grate bars its bridge until the tile beside it opens (the crypt for the cistern's, the warren for the
    // junction's), and goes within a few seconds of that.
    struct Grate {
        std::string_view path, lifter;
        bool wasStanding = false;
        std::optional<bool> stoodUntilLifted;
        int framesAfterLifted = 0;
    };
    std::array<Grate, 2> grates{
        {{"Cistern/BridgeGrate/Barricade", "Crypt"}, {"Junction/BridgeGrate/Barricade", "Warren"}}};
    bool hasDied = false;
    const auto isDone = [&] {
        const GameController* level = playtest::BuiltLevel();
        if (!level || level->CurrentLevel() != LevelType::Sewer) return level != nullptr;
        for (Grate& grate : grates) {
            const bool stands = Find(grate.path).IsLive();
            if (isOpen(grate.lifter)) {
                if (!grate.stoodUntilLifted) grate.stoodUntilLifted = grate.wasStanding;
                grate.framesAfterLifted += stands ? 1 : 0;
            }
            grate.wasStanding = stands;
        }
        hasDied |= !Player().IsAlive();
        return false;
    };
    ASSERT_TRUE(MakeDriver().GetBot().PlayUntil(isDone, 900));

    EXPECT_EQ(playtest::BuiltLevel()->CurrentLevel(), LevelType::Hub);
    EXPECT_EQ(Save().QuestsData.LastCompleteLevel.Value(), LevelType::Sewer);
    for (const Grate& grate : grates) {
        EXPECT_EQ(grate.stoodUntilLifted, true) << grate.path;
        EXPECT_LT(grate.framesAfterLifted, 5 * 60) << grate.path;
    }
    EXPECT_FALSE(hasDied);
    // The sludge golem, which the sluice called out, stays beaten.
    EXPECT_TRUE(Save().LevelsData.GetValue(LevelType::Sewer).SingleUseEntity.Contains(313));
}

} // namespace
} // namespace game
