/*
 * Plays through a hall whose colours follow the player's faculty: previewing one from a stand's
 * pop-up, joining by ticket or by rewarded advertisement, and choosing one after a quiz. A test
 * prepares the save, rewards, remote value or mediation first and then calls Boot, since the scene
 * starts from them. The fixture walks the player to the stand and compares the hall with the
 * faculty's own crest. Reboot then separates what was merely shown from what was kept.
 */
#include "engine/dialogue/DialogueRunner.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/ads/AdsTest.h"
#include "game/core/foundation/MenuUI.h"
#include "game/progression/faculties/RebuildableFacultyTile.h"

namespace game {
namespace {

using enum FacultyType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The stand is given its hall by node name, so the name Hall must match in both entries. With the
// stand at z = 4, the z = 2.4 used by the tests puts the player 1.6 units in front of it.
constexpr auto Hall = R"(
- {name: Floor, layer: Ground, BoxCollider: {center: [0, -0.5, 0], size: [30, 1, 30]}}
- {name: Hall, template: FacultyHall}
- {template: FacultyStand, position: [0, 0, 4], with: {hall: Hall}}
)";

class Faculties : public AdsTest {
protected:
    void OpenPopUp() {
        PutPlayerAt({0, 0, 2.4f});
        RunFor(0.7);
        Do("tap OpenFaculties");
        RunFor(0.6);
    }

    /// Each way in which the hall takes a colour, and the crest.
    void ExpectLook(FacultyType faculty) {
        // One step lets a change made by the last tap reach the materials before they are read.
        Step();
        const auto look = [&](std::string_view path) { return Find<MeshRenderer>(path).SharedMaterial(); };
        // The expected colour is read from the faculty's crest in the scene, so a new palette
        // needs no edit here. Going through Vec3 leaves alpha out of the comparison.
        const Color color = look(fmt::format("Crests/{}", EnumName(faculty)))->Tint();
        for (const char* path : {"Hall/Carpet", "Carpet/Crest", "Hall/Gown", "HallWall/Banner"})
            EXPECT_THAT(Vec3(look(path)->Tint().ToVec4()), IsNear(Vec3(color.ToVec4()), 0.01f)) << path;
        EXPECT_TRUE(Find<MeshRenderer>("Carpet/Crest").GetModel() ==
                    Find<MeshRenderer>(fmt::format("Crests/{}", EnumName(faculty))).GetModel());
    }

    bool HasControl() { return Do("state")["player"]["control"].AsBool().value(); }
    static FacultyType Saved() { return Save().PlayerData.SelectedFaculty.Value(); }
    static int Tickets() { return Get<ISaveLoadService>().RewardData().RewardTickets.Value(); }
};

TEST_F(Faculties, ClosingUndoesAPreview) {
    Boot(Hall);
    ExpectLook(Dragon);
    OpenPopUp();
    EXPECT_FALSE(HasControl());
    Do("tap BearCard/Preview");
    ExpectLook(Bear);
    Do("tap CloseFaculties");
    ExpectLook(Dragon);
    EXPECT_EQ(Saved(), Dragon);
    EXPECT_TRUE(HasControl());
}

TEST_F(Faculties, WithoutAFacultyTheHallStaysPlainThroughAPreview) {
    preparedSave.PlayerData.SelectedFaculty.SetValue(None);
    Boot(Hall);
    const auto gown = [&] { return Find<MeshRenderer>("Hall/Gown").SharedMaterial(); };
    const auto cloth = [&] { return Vec3(Find<MeshRenderer>("HallWall/Banner").SharedMaterial()->Tint().ToVec4()); };
    // The gown is compared as a material and must get its former one back, while the banner is
    // compared by colour alone.
    const Asset<Material> plainGown = gown();
    const Vec3 plainCloth = cloth();
    OpenPopUp();
    Do("tap BearCard/Preview");
    ExpectLook(Bear);
    Do("tap CloseFaculties");
    EXPECT_TRUE(gown() == plainGown);
    EXPECT_THAT(cloth(), IsNear(plainCloth));
    EXPECT_EQ(Saved(), None);
}

TEST_F(Faculties, ADoubleTapSpendsOneTicketAndTheChangeIsWrittenWithIt) {
    preparedRewards.RewardTickets.SetValue(2);
    Boot(Hall);
    const Vec3 cameraOffset = Camera::Main()->GetNode().Position() - Player().Position();
    OpenPopUp();
    // Taken once, so that the second tap lands on the same spot whatever the card has become after
    // the first. Of 2 tickets 1 must remain; a second spend would leave 0.
    const Vec2 join = Find("OwlCard/JoinByTicket").Position();
    Tap(join);
    EXPECT_EQ(WrittenSave().PlayerData.SelectedFaculty.Value(), Owl);
    Tap(join);
    EXPECT_EQ(Tickets(), 1);

    // The crests are still leafing toward the owl, and must not paint over the preview.
    Do("tap LizardCard/Preview");
    RunFor(2.5);
    ExpectLook(Lizard);

    Do("tap BearCard/JoinByTicket");
    // The bear took the last ticket (2, then 1, then 0), so the owl's card now offers the
    // advertisement instead.
    EXPECT_TRUE(Find("OwlCard/JoinByAd").IsLive());
    EXPECT_FALSE(Find("OwlCard/JoinByTicket").IsLive());
    Do("tap CloseFaculties");
    RunFor(5);
    EXPECT_TRUE(HasControl());
    // Closing in the middle of the show must not leave the camera in its slow glide.
    PutPlayerAt({0, 0, -8});
    // The player has just jumped from z = 2.4 to z = -8. The camera has 1.5 s to cover those 10.4
    // units and regain the offset it had at boot, which a slow glide would miss.
    RunFor(1.5);
    EXPECT_THAT(Camera::Main()->GetNode().Position() - Player().Position(), IsNear(cameraOffset, 0.3f));
    EXPECT_THAT(Journal(), Not(HasSubstr("RW_FacultyChange")));

    Reboot();
    ExpectLook(Bear);
    EXPECT_EQ(Tickets(), 0);
}

TEST_F(Faculties, OnlyAWatchedAdvertisementChangesTheFaculty) {
    ManualMediation& mediation = UseManualMediation();
    Boot(Hall);
    OpenPopUp();
    mediation.hasFill = false;
    Do("tap OwlCard/JoinByAd");
    EXPECT_THAT(Texts(), Contains(HasSubstr("NO ADS")));
    mediation.hasFill = true;
    Do("tap OwlCard/JoinByAd");
    // Closed before its end, the advertisement still counts as shown below but must not change the
    // faculty.
    mediation.Close();
    RunFor(2);
    EXPECT_EQ(Saved(), Dragon);

    Do("tap OwlCard/JoinByAd");
    mediation.WatchToTheEnd();
    RunFor(3);
    ExpectLook(Owl);
    // Three taps give two entries, because the tap without fill showed nothing.
    EXPECT_THAT(mediation.shown, ElementsAre("RV_ChangeFaculty_Owl", "RV_ChangeFaculty_Owl"));
    EXPECT_EQ(WrittenSave().AnalyticsData.TotalRewardAdWatched.Value(), 1);
    Quit();
    EXPECT_THAT(Journal(), HasSubstr("RW_FacultyChange_Owl"));
}

TEST_F(Faculties, TheRemoteValueTakesTheStandAway) {
    SetRemote("FacultySelectionStandStatus: false");
    Boot(Hall);
    // The same spot from which OpenPopUp reaches the button, so its absence cannot be put down to
    // distance.
    PutPlayerAt({0, 0, 2.4f});
    RunFor(1);
    EXPECT_FALSE(Find("FacultyStand/Base").IsLive());
    EXPECT_THAT(Texts(), Not(Contains("Faculties")));
}

TEST_F(Faculties, TheQuizRunsOnceAndItsChoiceLeadsToAHubWhoseCharactersStay) {
    // The hub has to be defined before the quiz is answered, because the choice loads it.
    DefineLevel(LevelType::Hub, std::string(Hall) + R"(
- {name: Friend, IdProperty: {id: 1}, HubNpcUnlocker: {levelToUnlock: Test}}
- {name: Stranger, IdProperty: {id: 2}, HubNpcUnlocker: {levelToUnlock: Village}}
)");
    Boot(R"(
- {name: Floor, layer: Ground, BoxCollider: {center: [0, -0.5, 0], size: [30, 1, 30]}}
- {name: Quiz, template: FinalQuiz, position: [0, 0, 8]}
)");
    int started = 0;
    DialogueEvents::OnDialogueStarted().Subscribe(Find("Quiz"), [&] { ++started; });
    // In, out and in again: a quiz that started on each approach would count 2.
    for (const float z : {6.0f, 0.0f, 6.0f}) PutPlayerAt({0, 0, z});
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(HasControl());
    EXPECT_FALSE(MenuUI::Instance()->UIHolder().IsLive());

    Find<DialogueRunner>("Quiz").StopDialogue();
    RunFor(0.6);
    Do("tap ChooseLizard");
    // The choice loads another scene, so the checks below have to wait for its hall; without it
    // there is nothing to look at and the test stops here.
    ASSERT_TRUE(RunUntil([] { return Scene::Find("Hall") != nullptr; }));
    WaitUntilReady();
    ExpectLook(Lizard);
    EXPECT_TRUE(Find("Friend").IsLive());
    EXPECT_FALSE(Find("Stranger").IsLive());

    // With Village complete, the next boot must show Stranger as well, and Friend, who was
    // unlocked before, must not vanish.
    Save().QuestsData.LastCompleteLevel.SetValue(LevelType::Village);
    Reboot();
    EXPECT_TRUE(Find("Friend").IsLive());
    EXPECT_TRUE(Find("Stranger").IsLive());
}

} // namespace
} // namespace game
