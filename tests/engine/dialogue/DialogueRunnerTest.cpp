/*
 * Plays small dialogue trees and checks the order of events, the branch taken and the result
 * handed back at the end. The fixture stands in for the user interface: it records events as text
 * and keeps the latest line and choice. Tests answer through those kept requests, which moves the
 * runner on to its next step. Stale or repeated answers are sent on purpose and must have no
 * effect.
 */
#include "engine/dialogue/DialogueRunner.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Dialogue : public EngineTest {
protected:
    Dialogue() {
        Define("dialogues", R"(
Riddle:
  steps:
    - say: Who goes there?
    - choose:
        - answer: Nobody
        - {answer: Me, then: [{actor: Guest, say: Only me}, {say: Hm}]}
      availableTime: 4
    - say: Pass
Silence: {steps: []}
Miscast: {steps: [{actor: Ghost, say: Boo}]}
)");
        Load(R"(
- {name: Guard, DialogueActor: {name: Gus}, DialogueRunner: {}}
- {name: Guest, DialogueActor: {name: Pip}}
)");
        DialogueEvents::OnDialogueStarted().Subscribe(owner, [this] { heard.emplace_back("started"); });
        DialogueEvents::OnDialoguePaused().Subscribe(owner, [this] { heard.emplace_back("paused"); });
        DialogueEvents::OnDialogueFinished().Subscribe(owner, [this] { heard.emplace_back("finished"); });
        DialogueEvents::OnSubtitlesRequest().Subscribe(owner, [this](const SubtitlesRequest& request) {
            heard.push_back(request.actor->Name() + ": " + request.statement.text);
            // Keeping the request lets a test continue the line later, even after it is out of
            // date.
            line = request;
        });
        DialogueEvents::OnMultipleChoiceRequest().Subscribe(owner, [this](const auto& request) { choice = request; });
    }

    // A dialogue that is still open reports its end, so the application must go before the records do.
    ~Dialogue() override { Quit(); }

    DialogueRunner& Runner() { return Find<DialogueRunner>("Guard"); }
    void Play(const char* tree) { Play(tree, owner); }
    // The listener owns the result callback, so once it is gone no result arrives.
    void Play(const char* tree, TaskOwner& listener) {
        Runner().StartDialogue(Asset<DialogueTree>::Load(tree), Find<DialogueActor>("Guard"), listener,
                               [this](bool success) { results.push_back(success); });
    }

    std::vector<std::string> heard;
    std::vector<bool> results;
    SubtitlesRequest line;
    MultipleChoiceRequest choice;
};

TEST_F(Dialogue, FollowsTheChosenBranchAndCountsEachAnswerOnce) {
    Play("Riddle");
    line.Continue();
    // The line was already continued, so this second call must not skip the choice.
    line.Continue();
    ASSERT_EQ(choice.options.size(), 2u);
    EXPECT_EQ(choice.options[1].statement.text, "Me");
    EXPECT_EQ(choice.availableTime, 4);

    choice.SelectOption(choice.options[1].index);
    // A choice takes one answer, so this second one is ignored.
    choice.SelectOption(0);
    // Three lines are left, and the fourth call comes after the end. Hm names no actor and so
    // falls to Gus, who started the dialogue.
    for (int i = 0; i < 4; ++i) line.Continue();
    EXPECT_THAT(heard,
                ElementsAre("started", "Gus: Who goes there?", "Pip: Only me", "Gus: Hm", "Gus: Pass", "finished"));
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(Dialogue, PauseHoldsTheLineAndResumeRepeatsIt) {
    Play("Riddle");
    Runner().PauseDialogue();
    // Continuing while paused does nothing, and resuming sends the same line again.
    line.Continue();
    Runner().ResumeDialogue();
    EXPECT_THAT(heard, ElementsAre("started", "Gus: Who goes there?", "paused", "Gus: Who goes there?"));
}

TEST_F(Dialogue, AlwaysReportsItsEnd) {
    Play("Riddle");
    // Starting a new dialogue ends the open one with false. An empty one succeeds at once.
    Play("Silence");
    EXPECT_THAT(results, ElementsAre(false, true)) << "replaced, then empty";

    Play("Miscast");
    ExpectError("no actor 'Ghost'");
    Play("Riddle");
    Runner().StopDialogue();
    Play("Riddle");
    Find("Guard").Destroy();
    Step(3);
    line.Continue();
    // The last three failures are the missing actor, the stop and the destroyed runner.
    EXPECT_THAT(results, ElementsAre(false, true, false, false, false));
    EXPECT_EQ(std::ranges::count(heard, "finished"), 5);
}

TEST_F(Dialogue, LeavingTheSceneClosesTheBoxButDoesNotCarryOnTheStory) {
    // Guest is the listener and goes with the scene. The finished event is still heard, but no
    // result is delivered.
    Play("Riddle", Find<DialogueActor>("Guest"));
    Load("[]");
    Step(3);
    EXPECT_EQ(heard.back(), "finished");
    EXPECT_THAT(results, ElementsAre());
}

} // namespace
} // namespace engine
