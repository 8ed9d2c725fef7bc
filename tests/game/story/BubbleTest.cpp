/*
 * Boots a sign with a speech bubble, gives it lines, and checks at chosen moments which letters
 * are out and how far the bubble has grown or shrunk. BootSign has to come before Say, and Say
 * restarts the count that RunUntilElapsed works from, so the times in the first test are measured
 * from the line rather than from the previous check.
 */
#include "game/story/bubbles/BubbleText.h"
#include "game/story/bubbles/ChatBubbleController.h"
#include "support/PlayTest.h"

namespace game {
namespace {

class Bubble : public PlayTest {
protected:
    void BootSign() {
        Boot(R"(
- name: Sign
  template: SpeechBubble
  position: [0, 3, 4]
  BubbleText: {pauseInfo: {dotPause: 0.1, commaPause: 0.1, spacePause: 0.1, normalPause: 0.1}, timeTillHide: 1}
)");
        said = Time::Now();
    }

    void Say(std::string_view line) {
        Find<BubbleText>("Sign").EnableBubble(line, 0.3f);
        said = Time::Now();
    }
    void RunUntilElapsed(double seconds) { RunFor(seconds - (Time::Now() - said)); }
    std::string Shown() const { return Find<BubbleText>("Sign").TextOnCharacter().ShownText(); }
    float BodyScale() const { return Find("Sign/Bubble").LocalScale().y; }

    double said = 0;
};

TEST_F(Bubble, TypesWithItsPausesHoldsAndShrinksAway) {
    BootSign();
    EXPECT_EQ(BodyScale(), 0);
    Say("Abcdefg.");
    EXPECT_EQ(Shown(), "A");
    // Every pause is 0.1 s and the first letter is out at once, so the seventh comes at 0.6 s and
    // the full stop at 0.7 s; this check falls between them.
    RunUntilElapsed(0.65);
    EXPECT_EQ(Shown(), "Abcdefg");
    RunUntilElapsed(0.75);
    EXPECT_EQ(Shown(), "Abcdefg.");
    EXPECT_FLOAT_EQ(BodyScale(), 1);

    // The hide starts 0.1 s after the full stop, and waits a second before it shrinks.
    RunUntilElapsed(1.75);
    EXPECT_FLOAT_EQ(BodyScale(), 1);
    RunUntilElapsed(2.0);
    EXPECT_LT(BodyScale(), 1);
    EXPECT_EQ(Shown(), "Abcdefg.");
    RunUntilElapsed(2.25);
    EXPECT_EQ(BodyScale(), 0);
    EXPECT_EQ(Shown(), "");
}

TEST_F(Bubble, ASecondLineStartsAfreshAndOutlastsTheFirstLinesHide) {
    BootSign();
    for (const double at : {0.3, 1.5}) {
        SCOPED_TRACE(at);
        Say("Abcdefg.");
        RunUntilElapsed(at);
        Say("Second line here.");
        EXPECT_EQ(Shown(), "S");
        // The first line would have shrunk from 1.8 s to 2.2 s after it was said.
        RunFor(2.2 - at + 0.1);
        EXPECT_FLOAT_EQ(BodyScale(), 1);
        EXPECT_THAT(Shown(), testing::StartsWith("Second"));
        // Takes off the time already run, so both rounds land 2.2 s after the second line: 0.2 s
        // more when at is 0.3, 1.4 s more when it is 1.5. Its 17 characters are out by 1.7 s.
        RunFor(1.7 - (2.2 - at + 0.1) + 0.5);
        EXPECT_EQ(Shown(), "Second line here.");
        RunFor(1.5);
        EXPECT_EQ(Shown(), "");
    }
}

TEST_F(Bubble, TheWizardSaysALineThroughHisController) {
    Boot("[]");
    Player().GetNode().RequireComponent<ChatBubbleController>().SayTextFromCinematic("Hi!", 0.3f);
    RunFor(0.5);
    EXPECT_THAT(Texts(), testing::Contains("Hi!"));
}

} // namespace
} // namespace game
