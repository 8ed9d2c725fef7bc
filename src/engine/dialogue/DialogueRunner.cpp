/*
 * Plays a dialogue by raising a request for each line or choice and moving on when it is answered.
 * The steps to come form a stack whose top is the present one. Each request carries a number, and
 * an answer with an outdated number is dropped. Event handlers may call back into the runner at
 * once, so state is settled before an event is raised.
 */
#include "engine/dialogue/DialogueRunner.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

// Ends the running dialogue in a loop, because a handler told of the end may start another one.
void DialogueRunner::StartDialogue(Asset<DialogueTree> tree, DialogueActor& instigator, TaskOwner& owner,
                                   Callback<void(bool)> onFinished) {
    while (playback) Finish(false);

    // An empty tree still reports its start, and normally finishes as a success at once.
    if (!tree) tree = Asset(std::make_shared<DialogueTree>());
    playback = Playback{tree, instigator, owner, std::move(onFinished)};
    Queue(tree->steps);

    const int start = ++request;
    DialogueEvents::OnDialogueStarted().Raise(*tree);
    // A handler that stopped, paused or replaced the dialogue has raised `request`, so this call
    // must not go on.
    if (request != start) return;
    if (!IsRunning()) {
        Log::Error("{} cannot play a dialogue while it is switched off", LogName());
        return Finish(false);
    }
    Present();
}

void DialogueRunner::PauseDialogue() {
    if (!playback || std::exchange(playback->paused, true)) return;
    // Makes answers to the open request stale. Its step stays on the stack, so `ResumeDialogue`
    // presents it again under a new number.
    ++request;
    DialogueEvents::OnDialoguePaused().Raise(*playback->tree);
}

void DialogueRunner::ResumeDialogue() {
    if (playback && std::exchange(playback->paused, false)) Present();
}

void DialogueRunner::Queue(const std::vector<DialogueStep>& steps) {
    // Pushed in reverse: A, B, C go in as C, B, A, which leaves A on top.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) playback->pending.push_back(&*step);
}

void DialogueRunner::Present() {
    if (playback->pending.empty()) return Finish(true);

    ++request;
    const DialogueStep& step = *playback->pending.back();
    if (step.answers.empty()) {
        RequestLine(step);
    } else {
        RequestChoice(step);
    }
}

void DialogueRunner::RequestLine(const DialogueStep& step) {
    DialogueActor* actor = FindActor(step.actor);
    if (!actor) {
        Log::Error("{}", ContentError(step.place, fmt::format("no actor '{}' in this scene", step.actor)).what());
        return Finish(false);
    }
    const auto proceed = [self = Ref<DialogueRunner>(this), id = request] {
        if (self) self->Answer(id, std::nullopt);
    };
    DialogueEvents::OnSubtitlesRequest().Raise({step.statement, actor, proceed});
}

void DialogueRunner::RequestChoice(const DialogueStep& step) {
    MultipleChoiceRequest choice{.availableTime = step.availableTime, .showLastStatement = step.showLastStatement};
    for (const DialogueStep::Answer& answer : step.answers) {
        choice.options.push_back({answer.statement, static_cast<int>(choice.options.size())});
    }
    choice.SelectOption = [self = Ref<DialogueRunner>(this), id = request](int option) {
        if (self) self->Answer(id, option);
    };
    DialogueEvents::OnMultipleChoiceRequest().Raise(choice);
}

void DialogueRunner::Answer(int answeredRequest, std::optional<int> option) {
    // Also guards the lines below: `Finish` and `PauseDialogue` raise the number, so a match means
    // that a step is waiting.
    if (answeredRequest != request) return;

    const DialogueStep& step = *playback->pending.back();
    if (option && (*option < 0 || *option >= std::ssize(step.answers))) {
        Log::Error("{}: the choice has no option {}", LogName(), *option);
        return Finish(false);
    }
    // The answered step goes first, so that the chosen steps land above the rest. `step` stays
    // valid, as it refers to the tree and not to the stack.
    playback->pending.pop_back();
    if (option) Queue(step.answers[*option].steps);
    Present();
}

DialogueActor* DialogueRunner::FindActor(const std::string& role) const {
    DialogueActor* instigator = playback->instigator.Get();
    // The instigator wins over other actors with the same role.
    if (role.empty() || (instigator && instigator->Role() == role)) return instigator;
    for (const Ref<DialogueActor>& actor : Scene::FindAll<DialogueActor>(Search::IncludeInactive)) {
        if (actor->Role() == role) return actor.Get();
    }
    return nullptr;
}

void DialogueRunner::Finish(bool success) {
    if (!playback) return;
    // Cleared before the event, so a handler can start a new dialogue, and a nested `Finish`
    // returns at once.
    const Playback ended = *std::exchange(playback, std::nullopt);
    ++request;

    DialogueEvents::OnDialogueFinished().Raise(*ended.tree);
    // Checked after the event, whose handlers may have destroyed the owner.
    if (!ended.owner || !ended.onFinished) return;
    if (IsRunning()) {
        ended.onFinished(success);
    } else {
        ended.owner->After(0, [onFinished = ended.onFinished, success] { onFinished(success); });
    }
}

REGISTER_COMPONENT(DialogueRunner);

} // namespace engine
