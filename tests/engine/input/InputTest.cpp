/*
 * Queues raw pointer, wheel, key and text events and checks what the input system reports after
 * each Step. Queued events stay invisible until a Step takes them in, so the tests alternate
 * between queueing and stepping. Events that cannot share a frame, such as two taps, come out over
 * successive Steps.
 */
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, ADragTakesEffectFrameByFrame) {
    Input::QueuePress({10, 20});
    EXPECT_TRUE(Input::Pointers().empty());
    Step();
    EXPECT_TRUE(Input::WasAnythingPressed());

    Input::QueueMove({15, 20});
    Input::QueueMove({30, 25});
    Step();
    EXPECT_FALSE(Input::WasAnythingPressed());
    // Both moves fall into one frame and are summed: from (10, 20) to (30, 25) is (20, 5). A frame
    // without moves must read zero again.
    EXPECT_EQ(Input::Pointers()[0].delta, Vec2(20, 5));
    Step();
    EXPECT_EQ(Input::Pointers()[0].delta, Vec2(0, 0));

    Input::QueueCancel();
    Step();
    // An ended pointer stays listed for one last frame so that its release can be seen, and the
    // next Step drops it.
    EXPECT_TRUE(Input::Pointers()[0].released && Input::Pointers()[0].cancelled);
    Step();
    EXPECT_TRUE(Input::Pointers().empty());
    EXPECT_EQ(Input::PointerPosition(), Vec2(30, 25));
}

TEST_F(InputTest, TwoTapsWithinOneFrameAreBothSeen) {
    for (const float x : {1.0f, 2.0f}) {
        Input::QueuePress({x, 0});
        Input::QueueRelease({x, 0});
    }
    for (const float x : {1.0f, 2.0f}) {
        Step();
        const Pointer* tap = Input::PrimaryPointer();
        ASSERT_TRUE(tap);
        EXPECT_TRUE(tap->pressed && tap->released);
        EXPECT_EQ(tap->position.x, x);
    }
}

TEST_F(InputTest, ASecondFingerNeverBecomesPrimaryAndNeedsMultiTouch) {
    for (const bool multiTouch : {true, false}) {
        Input::SetMultiTouch(multiTouch);
        Input::QueuePress({1, 1}, 7);
        Input::QueuePress({2, 2}, 3);
        Step();
        EXPECT_EQ(Input::Pointers().size(), multiTouch ? 2 : 1);
        // Id 7 is primary because it went down first, not because of its number.
        EXPECT_EQ(Input::PrimaryPointer()->id, 7);

        Input::QueueRelease({1, 1}, 7);
        Input::QueueMove({5, 5}, 3);
        // The first Step shows the release of 7 and the second removes it. Finger 3 is still down
        // by then but is not promoted.
        Step(2);
        EXPECT_EQ(Input::Pointers().size(), multiTouch ? 1 : 0);
        EXPECT_FALSE(Input::PrimaryPointer());
        Input::QueueRelease({5, 5}, 3);
        Step(2);
    }
}

TEST_F(InputTest, TheWheelPinchesWithoutPressingAnything) {
    for (const float notches : {1.0f, -1.0f, -100.0f}) {
        Input::QueueWheel(notches);
        Step();
        const auto touches = Input::Touches();
        ASSERT_EQ(touches.size(), 2);
        // Position less delta is where a touch was a frame ago, so this is the growth of the gap:
        // positive for 1, negative for -1 and -100.
        const float spread = Distance(touches[0].position, touches[1].position) -
                             Distance(touches[0].position - touches[0].delta, touches[1].position - touches[1].delta);
        EXPECT_GT(spread * notches, 0);
        EXPECT_TRUE(Input::Pointers().empty());
    }
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, TypingAndErasingKeepTheirOrder) {
    Input::SetTyping(true);
    Input::QueueKey(CharacterKey('p'));
    Input::QueueText("p");
    Input::QueueText("é");
    Input::QueueKey(Key::Backspace);
    Input::QueueText("a");

    Step();
    // The Backspace has to wait for the next frame: with all the text in one frame it would erase
    // the "a" instead of the "é".
    EXPECT_EQ(Input::TypedText(), "pé");
    EXPECT_TRUE(Input::WasPressed(CharacterKey('p')));
    EXPECT_FALSE(Input::WasPressed(Key::Backspace));
    Step();
    EXPECT_EQ(Input::TypedText(), "");
    EXPECT_TRUE(Input::WasPressed(Key::Backspace));
    Step();
    EXPECT_EQ(Input::TypedText(), "a");
    EXPECT_FALSE(Input::WasAnythingPressed());
}

} // namespace
} // namespace engine
