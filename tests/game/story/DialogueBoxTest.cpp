/*
 * Plays short dialogues through the dialogue box and compares what it shows with the clock:
 * typing, the hold after a line, taps, voices and timed choices. BootBox defines the dialogues and
 * builds one box with the fields a test passes in; Play then starts a tree and sets the zero point
 * for Elapsed. Subtitle requests are collected in heard, which tells which answer was taken, while
 * endedAt is filled by the callback at the end of the dialogue. The last test leaves the box to a
 * bot, which taps its way through a whole quiz.
 */
#include "engine/audio/SoundPlayer.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/Image.h"
#include "engine/dialogue/DialogueRunner.h"
#include "game/story/dialogue/DialogueUGUI.h"
#include "support/PlayTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class DialogueBox : public PlayTest {
protected:
    /// A box of its own, with these fields, in place of the HUD's.
    void BootBox(const std::string& fields) {
        Define("sounds", "Hum: {layers: [{wave: Sine, notes: C4, attack: 0.1, hold: 2.8, decay: 0.1}]}");
        Define("dialogues", R"(
Ten: {steps: [{say: "0123456789"}]}
Voiced: {steps: [{say: "Hmm, hmm.", voice: Hum}]}
Quiz:
  steps:
    - say: Pick
    - choose:
        - {answer: Red, then: [{say: Red it is}]}
        - {answer: Green, then: [{say: Green it is}]}
        - {answer: Blue, then: [{say: Blue it is}]}
      availableTime: 5
Twice:
  steps:
    - {choose: [{answer: Up}, {answer: Down}], availableTime: 5}
    - choose:
        - {answer: Left, then: [{say: Left it is}]}
        - {answer: Right, then: [{say: Right it is}]}
      availableTime: 5
)");
        // The fields are pasted between the braces of the component, so they must be written as a
        // flow mapping. An empty string leaves the component with its defaults.
        Boot(R"(
- {name: Owl, DialogueRunner: {}, DialogueActor: {name: Owl, color: gold}, SoundPlayer: {}}
- {name: Screen, Canvas: {sortOrder: 20}, children: [{name: Box, template: DialogueBox, DialogueUGUI: {)" +
             fields + "}}]}");
        // The HUD's box would answer the same requests, and its texts and buttons would mix with
        // those of the box under test.
        Find("Hud/Dialogue").SetActive(false);
        // Records the line when it is asked for, not when it is typed, so an answer's reply can be
        // read from here at once.
        DialogueEvents::OnSubtitlesRequest().Subscribe(
            owner, [this](const SubtitlesRequest& request) { heard.push_back(request.statement.text); });
    }

    void Play(const char* tree) {
        // The callback ignores whether the dialogue finished or was stopped, so HasEnded is true
        // after either. It also stays true until a test resets endedAt.
        Find<DialogueRunner>("Owl").StartDialogue(Asset<DialogueTree>::Load(tree), Find<DialogueActor>("Owl"), owner,
                                                  [this](bool) { endedAt = Time::Now(); });
        startedAt = Time::Now();
    }

    /// Seconds since `Play`.
    double Elapsed() const { return Time::Now() - startedAt; }
    void RunUntilElapsed(double seconds) { RunFor(seconds - Elapsed()); }

    std::string Shown() const { return Find<Text>("Box/Speech").ShownText(); }
    bool LineShows() const { return Find("Box/Subtitles").IsLive(); }
    bool HasEnded() const { return endedAt.has_value(); }
    float OptionAlpha(int number) const {
        return Find<Image>("Box/Options/Option" + std::to_string(number) + "/Face").Alpha();
    }
    // Counts just the buttons that can be pressed now, so an empty list means that no choice is on
    // offer.
    static std::vector<std::string> Options() {
        std::vector<std::string> names;
        for (const Ref<Node>& button : canvas::PressableElements()) {
            if (button->Name().starts_with("Option")) names.push_back(button->Name());
        }
        return names;
    }

    std::vector<std::string> heard;
    double startedAt = 0;
    std::optional<double> endedAt;
};

TEST_F(DialogueBox, TypesALineInTheSpeakersColourAndGoesOnASecondAfterTheLastLetter) {
    BootBox("waitForInput: false");
    Play("Ten");
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Find<Text>("Box/Name").GetText(), "Owl");
    EXPECT_EQ(Find<Text>("Box/Speech").GetColor(), Find<DialogueActor>("Owl").GetColor());
    EXPECT_FALSE(Find("Box/Portrait").IsLive());

    // A letter takes 0.05 s and the first one waits too: "0" comes at 0.05 s, the ninth letter at
    // 0.45 s and the tenth at 0.5 s. The hold of a second then ends at 1.5 s, between the last two
    // checks.
    RunUntilElapsed(0.04);
    EXPECT_EQ(Shown(), "");
    RunUntilElapsed(0.07);
    EXPECT_EQ(Shown(), "0");
    RunUntilElapsed(0.48);
    EXPECT_EQ(Shown(), "012345678");
    RunUntilElapsed(0.52);
    EXPECT_EQ(Shown(), "0123456789");
    EXPECT_THAT(Texts(), Contains("0123456789"));

    RunUntilElapsed(1.45);
    EXPECT_TRUE(LineShows());
    EXPECT_FALSE(HasEnded());
    RunUntilElapsed(1.6);
    EXPECT_FALSE(LineShows());
    EXPECT_TRUE(HasEnded());
}

TEST_F(DialogueBox, ASpeakersNameShowsAsItIsWrittenTagsAndAll) {
    BootBox("waitForInput: false");
    // A closed pair of tags, an ampersand and a tag left open: read as markup, any of them could
    // change or swallow part of the name.
    Find<DialogueActor>("Owl").SetName("<b>Owl</b> & <color=red>co");
    Play("Ten");
    EXPECT_EQ(Find<Text>("Box/Name").ShownText(), "<b>Owl</b> & <color=red>co");
}

TEST_F(DialogueBox, ATapShowsTheWholeLineAndTheBoxStillWaitsItsSecond) {
    BootBox("skipOnInput: true, waitForInput: false");
    Play("Ten");
    RunUntilElapsed(0.15);
    Tap(Vec2(270, 700));
    RunFor(0.05);
    EXPECT_EQ(Shown(), "0123456789");

    // The second is counted from the skip. Counted from the start of the line, the dialogue would
    // end at a different time than the 0.9 s and 1.1 s here allow.
    const double skipped = Elapsed();
    RunUntilElapsed(skipped + 0.9);
    EXPECT_FALSE(HasEnded());
    RunUntilElapsed(skipped + 1.1);
    EXPECT_TRUE(HasEnded());
}

TEST_F(DialogueBox, WhereItWaitsForInputATapSkipsTheTypingAndAFreshTapGoesOn) {
    BootBox("skipOnInput: true, waitForInput: true");
    Play("Ten");
    RunUntilElapsed(0.15);
    Tap(Vec2(270, 700));
    RunFor(0.05);
    EXPECT_EQ(Shown(), "0123456789");
    EXPECT_TRUE(Find<DialogueUGUI>("Box").IsWaitingForTap());

    // Three seconds is well past the one-second hold, so it is the missing tap that keeps the line
    // open.
    RunFor(3);
    EXPECT_FALSE(HasEnded());
    Tap(Vec2(270, 700));
    // The mark goes with the tap itself, while the dialogue needs one more step to end.
    EXPECT_FALSE(Find("Box/TapMark").IsLive());
    Step();
    EXPECT_TRUE(HasEnded());
}

TEST_F(DialogueBox, AVoicedLineShowsAtOnceOnTheSpeakersPlayerAndGoesOnWhenTheVoiceEnds) {
    BootBox("waitForInput: false");
    const float length = Asset<Sound>::Load("Hum")->Length();
    Play("Voiced");
    // No time has run since Play, so the whole line is there without typing.
    EXPECT_EQ(Shown(), "Hmm, hmm.");
    Step();
    EXPECT_TRUE(Find<SoundPlayer>("Owl").IsPlaying());

    // The end is tied to the length of the sound: not yet 0.05 s before it, and done 0.1 s after
    // it, which leaves no room for the extra second of an unvoiced line.
    RunUntilElapsed(length - 0.05);
    EXPECT_FALSE(HasEnded());
    RunUntilElapsed(length + 0.1);
    EXPECT_TRUE(HasEnded());
}

TEST_F(DialogueBox, ATimedChoiceFadesOutAndThenTakesTheLastAnswer) {
    BootBox("waitForInput: false");
    Play("Quiz");
    ASSERT_TRUE(RunUntil([] { return !Options().empty(); }, 3));
    EXPECT_THAT(Options(), ElementsAre("Option1", "Option2", "Option3"));
    EXPECT_THAT(Texts(), Contains("Green"));
    // The question stays in sight, above the answers.
    EXPECT_TRUE(LineShows());
    // With y growing upwards, the lower edge of the question has to be above the upper edge of the
    // first answer.
    EXPECT_GT(canvas::ScreenRect(Find("Box/Subtitles"))->position.y,
              canvas::ScreenRect(Find("Box/Options/Option1"))->position.y +
                  canvas::ScreenRect(Find("Box/Options/Option1"))->size.y);

    const double offered = Elapsed();
    // The fade is even over the 5 s, so half the time leaves an alpha of 1 - 2.5 / 5 = 0.5.
    RunUntilElapsed(offered + 2.5);
    EXPECT_NEAR(OptionAlpha(3), 0.5f, 0.02f);
    RunUntilElapsed(offered + 4.9);
    EXPECT_THAT(heard, Not(Contains("Blue it is")));
    RunUntilElapsed(offered + 5.1);
    EXPECT_THAT(heard, ElementsAre("Pick", "Blue it is"));
    EXPECT_THAT(Options(), ElementsAre());
}

TEST_F(DialogueBox, AnAnswerTappedInTimeStopsTheCountdown) {
    BootBox("waitForInput: false");
    Play("Quiz");
    ASSERT_TRUE(RunUntil([] { return !Options().empty(); }, 3));
    RunFor(2);
    Do("tap Option1");
    // This makes 7 s since the offer, past its 5 s. A countdown still running would have added
    // "Blue it is" to the list.
    RunFor(5);
    EXPECT_THAT(heard, ElementsAre("Pick", "Red it is"));
    EXPECT_THAT(Options(), ElementsAre());
}

TEST_F(DialogueBox, AChoiceOfferedRightAfterAnAnsweredOneGetsItsOwnFullTime) {
    BootBox("waitForInput: false");
    Play("Twice");
    ASSERT_TRUE(RunUntil([] { return !Options().empty(); }, 1));
    RunFor(3);
    Do("tap Option1");
    // The first answers have no steps of their own, so the second choice follows without a line in
    // between.
    ASSERT_TRUE(RunUntil([] { return std::ranges::count(Texts(), "Left") > 0; }, 0.5));
    const double offered = Elapsed();
    RunUntilElapsed(offered + 0.1);
    // A fresh countdown gives 1 - 0.1 / 5 = 0.98 here. One carried over from the first choice,
    // with 3.1 s gone, would give about 0.38.
    EXPECT_GT(OptionAlpha(1), 0.95f);
    // The first countdown would have run out here.
    RunUntilElapsed(offered + 3);
    EXPECT_THAT(heard, ElementsAre());
    // Three of the five seconds are gone, so 1 - 3 / 5 = 0.4.
    EXPECT_NEAR(OptionAlpha(1), 0.4f, 0.03f);
    RunUntilElapsed(offered + 5.1);
    EXPECT_THAT(heard, ElementsAre("Right it is"));
}

TEST_F(DialogueBox, APauseClearsTheBoxAndAResumedChoiceIsOfferedOnce) {
    BootBox("waitForInput: false");
    Play("Quiz");
    ASSERT_TRUE(RunUntil([] { return !Options().empty(); }, 3));
    RunFor(1);

    auto& runner = Find<DialogueRunner>("Owl");
    runner.PauseDialogue();
    Step();
    EXPECT_FALSE(LineShows());
    EXPECT_FALSE(Find("Box/Options").IsLive());
    // Longer than the 5 s of the choice: a countdown that ran on during the pause would have taken
    // the last answer.
    RunFor(6);
    EXPECT_THAT(heard, ElementsAre("Pick"));

    runner.ResumeDialogue();
    Step();
    // The match is exact, so buttons left over from before the pause would show up as extra
    // entries.
    EXPECT_THAT(Options(), ElementsAre("Option1", "Option2", "Option3"));
    // The second used before the pause is given back; otherwise the alpha would be about 0.8.
    EXPECT_GT(OptionAlpha(1), 0.99f);

    runner.StopDialogue();
    Step();
    EXPECT_FALSE(Find("Box/Options").IsLive());
    EXPECT_EQ(Find("Box/Options").Children().size(), 0u);
}

TEST_F(DialogueBox, ASpeakerWithoutAPortraitShowsNoEmptyFrameAndTheNamePlateMovesLeft) {
    BootBox("waitForInput: false");
    // Both positions are read anew on each call and later subtracted, so the comparison does not
    // depend on where the box stands on the screen.
    const auto plateX = [this] { return canvas::ScreenRect(Find("Box/NamePlate"))->position.x; };
    const auto boxX = [this] { return canvas::ScreenRect(Find("Box/Subtitles"))->position.x; };
    Play("Ten");
    Step();
    EXPECT_FALSE(Find("Box/PortraitFrame").IsLive());
    const float bare = plateX() - boxX();
    // The first run has to end before the same runner starts the tree again with a portrait.
    ASSERT_TRUE(RunUntil([this] { return HasEnded(); }, 3));

    Find<DialogueActor>("Owl").SetPortrait(Asset<Sprite>::Load("VovazavovPortrait"));
    endedAt.reset();
    Play("Ten");
    Step();
    EXPECT_TRUE(Find("Box/PortraitFrame").IsLive());
    EXPECT_TRUE(Find("Box/Portrait").IsLive());
    const auto frame = canvas::ScreenRect(Find("Box/PortraitFrame"));
    EXPECT_GE(plateX(), frame->position.x + frame->size.x) << "the plate sits beside the face";
    EXPECT_LT(bare, plateX() - boxX() - 100) << "and at the left edge without one";
    // Without a portrait the plate starts where the frame would have started, to within a pixel.
    EXPECT_NEAR(bare, frame->position.x - boxX(), 1);
}

TEST_F(DialogueBox, TheHudsBoxStaysInSightWhenTheHudIsHidden) {
    BootBox("");
    // Swaps the roles that BootBox set up: the HUD's box is on and the test's own screen is off.
    // The default fields matter too, since the box is expected to wait for a tap.
    Find("Hud/Dialogue").SetActive(true);
    Find("Screen").SetActive(false);
    Find("HudRoot").SetActive(false);
    Play("Ten");
    RunFor(0.6);
    EXPECT_THAT(Texts(), Contains("0123456789"));
    EXPECT_TRUE(Find<DialogueUGUI>("Hud/Dialogue").IsWaitingForTap());
}

} // namespace
} // namespace game

namespace game {
namespace {

using DialogueBot = PlayTest;

TEST_F(DialogueBot, TapsThroughTheQuizAndTakesTheFirstAnswers) {
    // The floor's box is centred at -0.5 and 1 high, so its top lies at 0, where the player is
    // put.
    Boot(R"(
- {name: Floor, layer: Ground, BoxCollider: {center: [0, -0.5, 0], size: [30, 1, 30]}}
- {name: Quiz, template: FinalQuiz, position: [0, 0, 8]}
)");
    std::vector<std::string> heard;
    DialogueEvents::OnSubtitlesRequest().Subscribe(
        owner, [&](const SubtitlesRequest& request) { heard.push_back(request.statement.text); });
    PutPlayerAt({0, 0, 6});
    RunFor(0.3);
    std::vector<std::string> texts;
    // Reads the texts through the state command, so they are checked in the form a driver of the
    // game receives.
    const DataValue state = Do("state");
    for (const DataValue& text : state["texts"].Items()) texts.push_back(text.Text());
    EXPECT_THAT(texts, Contains("Ah, a new pupil! Professor Topper, examiner. Two questions, and no peeking."));

    auto& runner = Find<DialogueRunner>("Quiz");
    // The bot has to finish within the limit by itself. The lines checked below show which answers
    // it took on the way.
    EXPECT_TRUE(MakeDriver().GetBot().PlayUntil([&] { return !runner.IsPlaying(); }, 120));
    EXPECT_THAT(heard, Contains("Hot-headed. The Dragons would cheer."));
    EXPECT_THAT(heard, Contains("Stout as a Bear."));
    EXPECT_EQ(heard.back(), "Full marks! Any faculty would be glad of you. Take your pick.");
}

} // namespace
} // namespace game
