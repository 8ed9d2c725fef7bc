/*
 * Takes the game from launch through level changes and checks what the scene, the save and the
 * level data hold at each stage. A test boots, usually into an empty level, asks the state machine
 * for another level, and then runs time by hand to look at the states between request and finished
 * build. The probe component sits in those scenes and records when its set-up was called and for
 * which level. Time has to be run after a request, since asking for a level does not wait for it.
 */
#include "game/Game.h"
#include "game/core/application/ApplicationStateMachine.h"
#include "game/core/application/AssetKeys.h"
#include "game/core/application/IInjectService.h"
#include "game/core/application/ISceneLoadService.h"
#include "game/core/pools/IGamePoolService.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;

/// Notes the level at each of its set-ups.
class SetUpProbe final : public Component {
public:
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

    std::vector<LevelType> setUps;
    bool hadLevelDataAtWake = false;

private:
    // A level's objects wake before its data is in place, so waking just registers a callback and
    // the real set-up is left to Initialize. Reading the current level here instead would be too
    // early.
    void OnWake() override {
        hadLevelDataAtWake = _gameFactory->CurrentLevelData() != nullptr;
        _gameFactory->WhenInitialized(*this, &SetUpProbe::Initialize);
    }
    void Initialize() { setUps.push_back(_gameFactory->GameController().CurrentLevel()); }

    IGameFactory* _gameFactory = nullptr;
};

REGISTER_COMPONENT(SetUpProbe);

class Booting : public GameTest {
protected:
    // Returns without waiting for the load, so that a test can look at the game while the level is
    // still on its way.
    static void Request(LevelType level) {
        Get<ApplicationStateMachine>().Enter<GameState>(level, LoadingScreenType::Default);
    }
};

TEST_F(Booting, AFreshSaveGoesThroughTheStartUpSceneIntoTheIntro) {
    Launch();
    std::vector<std::string> scenes;
    // Subscribed before any waiting, because the start-up scene is the first name expected in the
    // list.
    Get<ISceneLoadService>().OnSceneLoaded.Subscribe(owner, [&](const std::string& name) { scenes.push_back(name); });
    WaitUntilReady();

    EXPECT_THAT(scenes, ElementsAre("Startup_Scene", "Intro_Scene"));
    EXPECT_THAT(Save().LevelsData.Keys(), ElementsAre(LevelType::Intro));
    // The fade-in, the second in which the level settles and the fade-out.
    EXPECT_NEAR(Time::Realtime(), 3.5, 0.3);
}

TEST_F(Booting, ALevelIsSavedAsCurrentAtOnceAndResumedWithItsRecord) {
    DefineLevel(LevelType::Hub, "[]");
    Boot("[]");
    Request(LevelType::Hub);
    EXPECT_FALSE(IsLevelReady());
    RunFor(1.4);
    EXPECT_EQ(WrittenSave().GameData.CurrentLevel.Value(), LevelType::Hub);
    // The 5 serves as a mark. A fresh record of the level would not contain it, so finding it
    // after the reboot shows that the saved record was taken up again.
    Get<IGameFactory>().CurrentLevelData()->SingleUseEntity.Add(5);

    Reboot();
    EXPECT_EQ(Scene::Name(), "Hub_Scene");
    EXPECT_TRUE(Get<IGameFactory>().CurrentLevelData()->SingleUseEntity.Contains(5));
}

TEST_F(Booting, ComponentsSetUpOnceWheneverTheyAreFirstActivated) {
    DefineLevel(LevelType::Hub, R"(
        - {name: Early, SetUpProbe: {}}
        - {name: Late, active: false, SetUpProbe: {}}
    )");
    Boot("[]");
    EnterLevel(LevelType::Hub);
    // One element checks two things: the set-up named the right level, and it ran once, as a
    // second run would add a second entry.
    EXPECT_THAT(Find<SetUpProbe>("Early").setUps, ElementsAre(LevelType::Hub));
    EXPECT_FALSE(Find<SetUpProbe>("Early").hadLevelDataAtWake) << "that would have been the previous level's";

    // This node was inactive while the level was built, so its set-up is still due. No frame runs
    // before the check, which means that WhenInitialized has to call back at once when the level
    // is already there.
    Find("Late").SetActive(true);
    EXPECT_THAT(Find<SetUpProbe>("Late").setUps, ElementsAre(LevelType::Hub));
}

TEST_F(Booting, TheBuildWaitsInGameTime) {
    Boot("[]");
    // At scale 0 game time stands still, so five seconds of running bring the build no nearer.
    // Back at scale 1, a little over a second is enough.
    Time::SetScale(0);
    Request(LevelType::Test);
    RunFor(5);
    EXPECT_FALSE(Get<IGameFactory>().IsLevelBuilt());
    Time::SetScale(1);
    RunFor(1.1);
    EXPECT_TRUE(Get<IGameFactory>().IsLevelBuilt());
}

TEST_F(Booting, ANumberThatIsNoLevelChangesNothing) {
    Boot("[]");
    // The cast makes a value that names no level. The save still counts one level record
    // afterwards, that of the level booted into, so the request was dropped before a record was
    // made for it.
    Request(static_cast<LevelType>(11));
    Step(2);
    EXPECT_TRUE(IsLevelReady());
    EXPECT_EQ(Save().LevelsData.Count(), 1);
}

TEST_F(Booting, ASecondEntryIsIgnoredUntilTheLevelIsBuilt) {
    DefineLevel(LevelType::Hub, "[]");
    Boot("[]");
    Request(LevelType::Hub);
    // The first request wins. This one comes at once and the next after 1.8 seconds, both before
    // the build is done, and each leaves one line in the log, hence the count of 2.
    Request(LevelType::Test);
    RunFor(1.8);
    Request(LevelType::Test);
    ASSERT_TRUE(RunUntil([] { return Get<IGameFactory>().IsLevelBuilt(); }));
    EXPECT_EQ(Scene::Name(), "Hub_Scene");
    EXPECT_EQ(CountLogged("another level is being loaded"), 2);

    RunFor(0.5);
    // The refusal ends with the build: the level turned away twice is now entered.
    EnterLevel(LevelType::Test);
    EXPECT_EQ(Scene::Name(), "Test_Scene");
}

TEST_F(Booting, AFaultySceneLeavesTheScreenUpAndTheSaveAlone) {
    DefineLevel(LevelType::Hub, "[{name: Broken, NoSuchComponent: {}}]");
    Boot("[]");
    Request(LevelType::Hub);
    RunFor(5);
    ExpectError("NoSuchComponent");
    EXPECT_FALSE(IsLevelReady());
    EXPECT_EQ(Save().GameData.CurrentLevel.Value(), LevelType::Test);

    // The failed load must not still count as running, or this request would be refused as a
    // second entry.
    EnterLevel(LevelType::Test);
}

TEST_F(Booting, ALevelWithoutASceneKeepsThePlayerWhereTheyAre) {
    Boot("[]");
    // A build that lacks one of its levels' scenes.
    const LevelType level = LevelType::Village;
    Forget(Scene::Folder, *AssetKeys::SceneKeys::LevelTypeToAssetKey(level));
    // Guards the premise: if the scene were still there, the request below would simply load it.
    ASSERT_FALSE(Scene::Exists(*AssetKeys::SceneKeys::LevelTypeToAssetKey(level)));
    Request(level);
    RunFor(2);
    ExpectError(fmt::format("no scene for the level {}", EnumName(level)));
    EXPECT_TRUE(IsLevelReady());
    EXPECT_EQ(Scene::Name(), "Test_Scene");
    EXPECT_EQ(Save().GameData.CurrentLevel.Value(), LevelType::Test);

    EnterLevel(LevelType::Test);

    // A save from a build that has the level starts this one at the beginning.
    Save().GameData.CurrentLevel.SetValue(level);
    Reboot();
    // The fallback is the intro, not the test level that was played last.
    EXPECT_EQ(Get<IGameFactory>().GameController().CurrentLevel(), LevelType::Intro);
}

TEST_F(Booting, ObjectsMadeInCodeAreServedByTheCurrentLevel) {
    struct Client {
        void Construct(IGamePoolService& pools, Ref<SetUpProbe>& probe) { seenPools = &pools, seenProbe = probe; }
        IGamePoolService* seenPools = nullptr;
        Ref<SetUpProbe> seenProbe;
    } client;

    Boot("[]");
    EnterLevel(LevelType::Test);
    auto& injectService = Get<IInjectService>();
    // Binding has to come before Inject, because the client's Construct asks for a probe and this
    // is the one it must be given. The client is a plain struct, so injection does not depend on
    // being a component.
    auto& probe = injectService.AddAndBindComponent<SetUpProbe>(injectService.CreateEmptyNode("Probe"));
    injectService.Inject(client);
    EXPECT_EQ(client.seenPools, &Get<IGamePoolService>());
    EXPECT_EQ(client.seenProbe.Get(), &probe);
}

} // namespace
} // namespace game
