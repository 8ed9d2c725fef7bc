#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Global.h"
#include "engine/dialogue/DialogueActor.h"
#include "engine/dialogue/DialogueTree.h"

namespace engine {

/// Asks for a line to be shown. It may be copied and kept; only the first answer to the newest request counts.
struct SubtitlesRequest {
    Statement statement;
    Ref<DialogueActor> actor;
    Callback<> Continue;
};

/// Asks for a choice between answers, on the same terms.
struct MultipleChoiceRequest {
    struct Option {
        Statement statement;
        int index = 0;
    };

    std::vector<Option> options;
    /// In seconds; 0 or less for no limit.
    float availableTime = 0;
    bool showLastStatement = false;
    Callback<void(int)> SelectOption;
};

/// What all dialogues tell whoever shows them. A dialogue moves on only when its request is answered.
class DialogueEvents {
public:
    static Event<const DialogueTree&>& OnDialogueStarted() { return Global<DialogueEvents>().started; }
    static Event<const DialogueTree&>& OnDialoguePaused() { return Global<DialogueEvents>().paused; }
    static Event<const DialogueTree&>& OnDialogueFinished() { return Global<DialogueEvents>().finished; }
    static Event<const SubtitlesRequest&>& OnSubtitlesRequest() { return Global<DialogueEvents>().subtitles; }
    static Event<const MultipleChoiceRequest&>& OnMultipleChoiceRequest() { return Global<DialogueEvents>().choice; }

private:
    Event<const DialogueTree&> started;
    Event<const DialogueTree&> paused;
    Event<const DialogueTree&> finished;
    Event<const SubtitlesRequest&> subtitles;
    Event<const MultipleChoiceRequest&> choice;
};

} // namespace engine
