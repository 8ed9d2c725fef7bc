/*
 * Checks small building blocks on the bare engine, without booting the game: the single instance,
 * sibling lookup, delayed destruction, haptic pulses and swipes. The tests load short scenes
 * written in place or build a node in code, then step frames or run seconds and look at the
 * outcome. Several of them depend on the difference between game time, which stops at scale 0, and
 * the time that RunFor runs through.
 */
#include "engine/input/Input.h"
#include "engine/platform/Haptics.h"
#include "game/core/foundation/AutoDestroy.h"
#include "game/core/foundation/ImprovedBehaviour.h"
#include "game/core/foundation/SwipeSystem.h"
#include "game/core/foundation/Taptic.h"
#include "game/core/pools/PoolManager.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using Foundation = EngineTest;

TEST_F(Foundation, TheFirstSingletonToWakeStaysTheInstanceUntilItsSceneEnds) {
    Load("[{name: First, PoolManager: {}}, {name: Second, PoolManager: {}}]");
    EXPECT_EQ(PoolManager::Instance()->GetNode().Name(), "First");
    // Loading ends the old scene and First with it. If the instance still pointed there, Next
    // would be treated as a latecomer, as Second was.
    Load("[{name: Next, PoolManager: {}}]");
    EXPECT_EQ(PoolManager::Instance()->GetNode().Name(), "Next");
    Load("[]");
    EXPECT_FALSE(PoolManager::Instance());
    EXPECT_EQ(CountLogged("PoolManager: the single instance is null"), 1);
}

TEST_F(Foundation, AMissingSiblingIsLookedForAgain) {
    Node& node = Node::Create("Thing");
    const auto& behaviour = node.AddComponent<ImprovedBehaviour>();
    EXPECT_EQ(behaviour.GetComponent<AutoDestroy>(), nullptr);
    const auto& sibling = node.AddComponent<AutoDestroy>();
    // The null found before must not be remembered as the answer. The second call checks that a
    // repeated lookup gives the same sibling.
    for (int call = 0; call < 2; ++call) EXPECT_EQ(behaviour.GetComponent<AutoDestroy>(), &sibling);
}

TEST_F(Foundation, AutoDestroyGoesThroughEvenIfDeactivatedMeanwhile) {
    Load("[{name: Puff, AutoDestroy: {delayInSeconds: 2}}]");
    const Ref<Node> puff = Find("Puff");
    // The countdown must go on without the node being active. The checks at 1.9 and 2.1 seconds
    // enclose the delay of 2, and the Ref turns false once its node is gone.
    puff->SetActive(false);
    RunFor(1.9);
    EXPECT_TRUE(puff);
    RunFor(0.2);
    EXPECT_FALSE(puff);
}

TEST_F(Foundation, PulsesOfAllKindsShareOneGapInGameTime) {
    std::vector<HapticPulse> played;
    Global<Haptics>().OnPulse.Subscribe(owner, [&](HapticPulse pulse) { played.push_back(pulse); });
    RunFor(1);
    Taptic::Selection();
    RunFor(0.3);
    Taptic::Light();
    Time::SetScale(0);
    RunFor(1);
    // Just 0.3 seconds of game time have passed since the selection pulse, as the second at scale
    // 0 adds nothing, so this pulse is dropped like the light one.
    Taptic::Medium();

    Time::SetScale(1);
    RunFor(0.3);
    Taptic::SetTapticOn(false);
    Taptic::Heavy();
    Taptic::SetTapticOn(true);
    // Now 0.6 game seconds have passed and a pulse may play again. The heavy one, refused while
    // switched off, did not use up the gap, and an unknown type plays as the default pulse.
    Taptic::PlayTaptic(static_cast<TapticType>(42));
    EXPECT_THAT(played, testing::ElementsAre(HapticPulse::Selection, HapticPulse::Default));
}

TEST_F(Foundation, ATouchIsReportedAsTheNearestAxisOrElseDiagonal) {
    Load(R"(
        - {name: Eye, Camera: {}}
        - {name: Surface, Canvas: {}, SwipeSystem: {}, InputSystem: {}}
    )");
    std::optional<SwipeDirection> heard;
    SwipeSystem::Instance()->OnSwipe.Subscribe(owner, [&](const SwipeData& swipe) { heard = swipe.Direction; });

    // (94, 34) is about 20 degrees off the horizontal and still counts as Right, while (87, 50),
    // about 30 degrees off, is UpRight. The first row expects a report of None for a touch that
    // does not move, not silence.
    const std::pair<Vec2, SwipeDirection> swipes[] = {
        {{0, 0}, SwipeDirection::None},         {{94, 34}, SwipeDirection::Right},
        {{87, 50}, SwipeDirection::UpRight},    {{-5, -90}, SwipeDirection::Down},
        {{-50, -87}, SwipeDirection::DownLeft}, {{60, -60}, SwipeDirection::DownRight},
    };
    const Vec2 start(200, 400);
    for (const auto& [movement, direction] : swipes) {
        Input::QueuePress(start);
        Step();
        Input::QueueRelease(start + movement);
        Step();
        EXPECT_EQ(heard, direction) << EnumName(direction);
    }
}

} // namespace
} // namespace game
