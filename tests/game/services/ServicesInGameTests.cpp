#include "game/Game.h"
#include "game/services/ServicesTest.h"
#include "game/services/studio/Quillat.h"

namespace game {
namespace {

using ServicesInGame = ServicesTest;

TEST_F(ServicesInGame, WithoutABackendTheFirstLevelIsReportedAndNothingIsSent) {
    StartGame();
    ASSERT_TRUE(RunUntil([] {
        EXPECT_EQ(Web::RequestsInFlight(), 0);
        return IsLevelReady();
    }));
    EXPECT_EQ(Names("SendEvent").at(0), "app_start");
    ASSERT_EQ(Records("level_start").size(), 1u);
    EXPECT_EQ(Records("level_start")[0]["level"].AsInteger(), 9);
}

TEST_F(ServicesInGame, ASilentBackendDoesNotHoldUpTheBoot) {
    server.NeverAnswer();
    RestartOnline();
    StartGame();
    ASSERT_TRUE(RunUntil(IsLevelReady, 4));
    EXPECT_EQ(Web::RequestsInFlight(), 1);
    EXPECT_FALSE(QuillatSpace::Quillat::initialized());
}

} // namespace
} // namespace game
