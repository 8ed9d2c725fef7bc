#pragma once

#include <optional>
#include <vector>

#include "engine/dialogue/DialogueEvents.h"

namespace engine {

/// Plays one dialogue tree at a time, through `DialogueEvents`. Every dialogue that it starts reports its end, once.
class DialogueRunner final : public Component {
public:
    /// Aborts a dialogue that is still running, and plays this one. `onFinished` learns whether it was played to its
    /// end, and is dropped with `owner`. A runner that is switched off or destroyed aborts, and tells the owner in the
    /// next frame: an owner that goes down with the same scene must not act on it.
    void StartDialogue(Asset<DialogueTree> tree, DialogueActor& instigator, TaskOwner& owner,
                       Callback<void(bool)> onFinished);
    void StopDialogue() { Finish(false); }

    void PauseDialogue();
    /// Repeats the request that was open.
    void ResumeDialogue();

    bool IsPlaying() const { return playback.has_value(); }

private:
    struct Playback {
        Asset<DialogueTree> tree;
        Ref<DialogueActor> instigator;
        Ref<TaskOwner> owner;
        Callback<void(bool)> onFinished;
        /// The steps still to come; the last is the present one.
        std::vector<const DialogueStep*> pending;
        bool paused = false;
    };

    void OnDisabled() override { Finish(false); }

    void Queue(const std::vector<DialogueStep>& steps);
    void Present();
    void RequestLine(const DialogueStep& step);
    void RequestChoice(const DialogueStep& step);
    /// Takes the answer to a request, unless that request has been overtaken.
    void Answer(int answeredRequest, std::optional<int> option);
    DialogueActor* FindActor(const std::string& role) const;
    void Finish(bool success);

    std::optional<Playback> playback;
    /// Counts up whenever an open request stops being valid.
    int request = 0;
};

} // namespace engine
