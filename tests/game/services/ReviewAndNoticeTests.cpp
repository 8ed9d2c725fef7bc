#include "engine/canvas/Text.h"
#include "game/ads/AdsTest.h"
#include "game/services/review/RateGamePopupHelper.h"
#include "game/ui/overlay/NoInternetNotice.h"
#include "game/world/tiles/TileBehaviour.h"

namespace game {
namespace {

using std::chrono::days;
using testing::HasSubstr;
using testing::Not;

using Prompts = AdsTest;

TEST_F(Prompts, TheChosenTileAsksForAReviewOnceInARunAndOnceInAWeek) {
    Boot(R"(
- {name: Start, template: Tile, with: {id: 0, island: GardenIsland}, TileBehaviour: {openOnStart: true}}
- {name: North, template: Tile, position: [0, 0, 12], with: {id: 1, island: PavedIsland}}
- {name: Prompt, RateGameOnOpenTile: {_tileOpenedToShow: North}})");
    Find<TileBehaviour>("North").SetReadyToOpen({});
    Step(3);
    EXPECT_THAT(Journal(), Not(HasSubstr("RequestReview")));
    Find<TileBehaviour>("North").Open(true);
    Step(3);
    EXPECT_THAT(Journal(), HasSubstr("LaunchReview"));
    const LocalTime first = RateGamePopupHelper::GetLastShowTime();

    clock->SetLocalNow(first + days(8));
    RateGamePopupHelper::Instance()->ShowReview();
    clock->SetLocalNow(first);
    for (const days absence : {days(-30), days(36)}) {
        RebootAfter(absence);
        EXPECT_EQ(RateGamePopupHelper::GetLastShowTime(), first);
    }
    RebootAfter(days(1));
    EXPECT_GE(RateGamePopupHelper::GetLastShowTime(), first + days(7));
}

TEST_F(Prompts, CrashReportsAreSwitchedOnByTheDependencyCheck) {
    Boot("[]");
    RunFor(1);
    EXPECT_THAT(Journal(), HasSubstr("SetCollectionEnabled"));
}

TEST_F(Prompts, TheNoInternetNoticeRisesAndLosesItsLettersInTurn) {
    Boot("[]");
    Scene::FindFirst<NoInternetUIPopUp>()->Show({270, 100, 0});
    const Node& notice = Scene::FindFirst<NoInternetNotice>()->GetNode();
    const Text& text = notice.RequireComponent<Text>();
    RunFor(2.6);
    EXPECT_NEAR(notice.Position().y, 100 + 2.1f * 150, 6);
    EXPECT_EQ(text.LetterColor(0).a, 0);
    EXPECT_EQ(text.LetterOffset(0).y, 20);
    EXPECT_EQ(text.LetterColor(4).a, 1);
}

} // namespace
} // namespace game
