/*
 * Shows a dialogue's lines and choices on canvas panels, driven by the global DialogueEvents. A
 * subtitles request runs ShowLine, which voices or types the text, waits for a press if asked to,
 * and then calls the request's Continue. A choice request builds one button per option, and a
 * click or the countdown ends in Finalize, which reports the chosen index. Pausing or finishing
 * the dialogue stops all routines through Close.
 */
#include "game/story/dialogue/DialogueUGUI.h"

#include "engine/canvas/Graphic.h"
#include "engine/input/Input.h"
#include "game/player/feedback/GlobalSoundController.h"

namespace game {

namespace {

/// Room above and below the stacked answers.
constexpr float ChoicePadding = 20;

// Inactive graphics are included, so that parts of the panel switched on later have the same alpha
// as the rest.
void SetPanelAlpha(const Node& panel, float alpha) {
    panel.ForEachComponent<Graphic>(Search::IncludeInactive, [alpha](Graphic& graphic) { graphic.SetAlpha(alpha); });
}

} // namespace

void DialogueUGUI::Describe(Fields& fields) {
    fields.Optional("skipOnInput", skipOnInput);
    fields.Optional("waitForInput", waitForInput);
    fields.Required("subtitlesGroup", subtitlesGroup);
    fields.Required("actorSpeech", actorSpeech);
    fields.Required("actorName", actorName);
    fields.Required("actorPortrait", actorPortrait);
    fields.Optional("portraitFrame", portraitFrame);
    fields.Optional("namePlate", namePlate);
    fields.Required("waitInputIndicator", waitInputIndicator);
    fields.Optional("typingSounds", typingSounds);
    fields.Required("optionsGroup", optionsGroup);
    fields.Required("optionButton", optionButton);
}

void DialogueUGUI::OnWake() {
    // A speaker's name is shown as it is written: the player typed their own.
    actorName->SetLiteral(true);
    Subscribe();
    subtitlesGroup->GetNode().SetActive(false);
    optionsGroup->GetNode().SetActive(false);
    waitInputIndicator->GetNode().SetActive(false);
    // ShowLine and the choice panel move these two away from their places, so the original
    // positions are kept to return to.
    originalSubsPosition = subtitlesGroup->AnchoredPosition();
    if (namePlate) namePlatePosition = namePlate->AnchoredPosition();
}

void DialogueUGUI::OnEnabled() {
    // OnWake has already subscribed. Removing first keeps one set of handlers; with two, each line
    // would be shown twice.
    Unsubscribe();
    Subscribe();
}

void DialogueUGUI::OnDisabled() {
    Unsubscribe();
}

void DialogueUGUI::Subscribe() {
    DialogueEvents::OnSubtitlesRequest().Subscribe(*this, &DialogueUGUI::OnSubtitlesRequest);
    DialogueEvents::OnMultipleChoiceRequest().Subscribe(*this, &DialogueUGUI::OnMultipleChoiceRequest);
    DialogueEvents::OnDialoguePaused().Subscribe(*this, [this](const DialogueTree&) { OnDialoguePaused(); });
    DialogueEvents::OnDialogueFinished().Subscribe(*this, [this](const DialogueTree&) { OnDialogueFinished(); });
    DialogueEvents::OnDialogueStarted().Subscribe(*this, [](const DialogueTree&) {});
}

void DialogueUGUI::Unsubscribe() {
    DialogueEvents::OnSubtitlesRequest().Unsubscribe(*this);
    DialogueEvents::OnMultipleChoiceRequest().Unsubscribe(*this);
    DialogueEvents::OnDialoguePaused().Unsubscribe(*this);
    DialogueEvents::OnDialogueFinished().Unsubscribe(*this);
    DialogueEvents::OnDialogueStarted().Unsubscribe(*this);
}

void DialogueUGUI::OnSubtitlesRequest(const SubtitlesRequest& request) {
    StartRoutine(ShowLine(request));
}

// Takes the request by value: the routine outlives the event call that delivered it, and still
// needs the text and Continue at the end.
Task<> DialogueUGUI::ShowLine(SubtitlesRequest request) {
    Node& panel = subtitlesGroup->GetNode();
    panel.SetActive(true);
    actorSpeech->SetText("");
    // -1 lifts the limit on visible letters, which an earlier typed line may have left in place.
    actorSpeech->SetVisibleLetters(-1);
    const DialogueActor* actor = request.actor.Get();
    actorName->SetText(actor ? actor->Name() : "");
    if (actor) actorSpeech->SetColor(actor->GetColor());
    // The name also takes the speaker's colour, so that who speaks reads at a glance.
    if (actor) actorName->SetColor(actor->GetColor());
    const bool hasPortrait = actor && actor->Portrait();
    actorPortrait->GetNode().SetActive(hasPortrait);
    if (hasPortrait) actorPortrait->SetSprite(actor->Portrait());
    if (portraitFrame) portraitFrame->GetNode().SetActive(hasPortrait);
    if (portraitFrame && namePlate) {
        // Without a portrait the frame is hidden, and the name plate slides to the frame's x so
        // that no gap is left. Its height stays the same.
        namePlate->SetAnchoredPosition(hasPortrait ? namePlatePosition
                                                   : Vec2(portraitFrame->AnchoredPosition().x, namePlatePosition.y));
    }

    const Asset<Sound>& voice = request.statement.voice;
    if (voice) {
        SoundPlayer* speaker = actor ? actor->GetComponent<SoundPlayer>() : nullptr;
        // The actor's own player is preferred, so the voice comes from the speaker. It is
        // remembered in `playSource` so that Close can silence it.
        playSource = speaker ? *speaker : LocalSource();
        playSource->Play(voice);
        actorSpeech->SetText(request.statement.text);
        const float length = voice->Length();
        for (float played = 0; played < length;) {
            co_await NextFrame();
            played += Time::Delta();
            if (skipOnInput && Input::WasAnythingPressed()) {
                playSource->Stop();
                break;
            }
        }
    } else {
        // Cleared before the watcher starts, or a tap from the previous line would end this one at
        // once.
        tapSeen = false;
        TaskHandle watcher;
        if (skipOnInput) watcher = StartRoutine(WatchForTap());
        // The whole line is laid out at once, so that words do not jump to the next row as they are typed.
        actorSpeech->SetText(request.statement.text);
        actorSpeech->SetVisibleLetters(0);
        // Counted after the text is set, and in letters rather than bytes, to match
        // SetVisibleLetters.
        const int letters = actorSpeech->LetterCount();
        for (int typed = 0; typed < letters; ++typed) {
            // A tap ends the typing, and the -1 below then reveals the rest of the line in one go.
            if (tapSeen) break;
            if (!panel.IsLive()) {
                watcher.Stop();
                co_return;
            }
            co_await Delay(CharacterDelay);
            PlayTypingSound();
            actorSpeech->SetVisibleLetters(typed + 1);
        }
        watcher.Stop();
        actorSpeech->SetVisibleLetters(-1);
        // With no press to wait for, this pause leaves the finished line on screen long enough to
        // read.
        if (!waitForInput) co_await Delay(FinalDelay);
    }

    if (waitForInput) {
        waitInputIndicator->GetNode().SetActive(true);
        // A frame passes before the first check, so the press that skipped the line does not also
        // dismiss it.
        do {
            co_await NextFrame();
        } while (!Input::WasAnythingPressed());
        waitInputIndicator->GetNode().SetActive(false);
    }
    co_await NextFrame();
    // Hidden before Continue, which may bring on the next line at once; hiding afterwards would
    // close the panel that line had just opened.
    panel.SetActive(false);
    request.Continue();
}

// Runs beside the typing loop because that loop sleeps between letters and would miss a press that
// lasts a single frame.
Task<> DialogueUGUI::WatchForTap() {
    while (!tapSeen) {
        co_await NextFrame();
        tapSeen = Input::WasAnythingPressed();
    }
}

void DialogueUGUI::PlayTypingSound() {
    if (GlobalSoundController::HasInstance()) GlobalSoundController::Instance()->TypeSound();
    if (typingSounds.empty()) return;
    const Asset<Sound>& clip = typingSounds[Random::IntBelow(0, static_cast<int>(typingSounds.size()))];
    LocalSource().PlayOnce(clip, Random::Range(0.6f, 1));
}

// Uses the SoundPlayer on this node if there is one, adds one otherwise, and keeps it for later
// calls.
SoundPlayer& DialogueUGUI::LocalSource() {
    if (!_localSource) {
        SoundPlayer* own = GetComponent<SoundPlayer>();
        _localSource = own ? *own : GetNode().AddComponent<SoundPlayer>();
    }
    return *_localSource;
}

void DialogueUGUI::OnMultipleChoiceRequest(const MultipleChoiceRequest& request) {
    DestroyButtons();
    Node& panel = optionsGroup->GetNode();
    panel.SetActive(true);
    selectOption = request.SelectOption;
    showLastStatement = request.showLastStatement;

    float height = 0;
    for (int a = 0; a < static_cast<int>(request.options.size()); ++a) {
        const MultipleChoiceRequest::Option& option = request.options[a];
        Node& copy = optionButton.Instantiate(&panel);
        copy.SetName(fmt::format("Option{}", a + 1));
        copy.SetActive(true);
        auto& rect = copy.RequireComponent<RectTransform>();
        height = rect.Size().y;
        // Each copy is lowered by its place in the list. Three buttons 60 high sit at 0, -60 and
        // -120 from the template's place, and the panel becomes 3 * 60 + 20 = 200 high.
        rect.SetAnchoredPosition(rect.AnchoredPosition() - Vec2(0, height * static_cast<float>(a)));
        if (Text* label = copy.GetComponentInChildren<Text>(Search::IncludeInactive))
            label->SetText(option.statement.text);
        auto& button = copy.RequireComponent<Button>();
        // The index is the option's own, which need not equal its place in the list, and it is
        // captured by value because the request is gone by the time of the click.
        button.OnClicked.Subscribe(*this, [this, index = option.index] { Finalize(index); });
        cachedButtons.emplace_back(button, option.index);
    }
    optionsGroup->SetSize(
        {optionsGroup->Size().x, height * static_cast<float>(request.options.size()) + ChoicePadding});

    if (showLastStatement) {
        subtitlesGroup->GetNode().SetActive(true);
        // Lifts the last line to just above the answers, 1 unit clear of the panel. Finalize puts
        // it back.
        subtitlesGroup->SetAnchoredPosition(
            {originalSubsPosition.x, optionsGroup->AnchoredPosition().y + optionsGroup->Size().y + 1});
    }
    // When time runs out the last option is chosen, so a timed request without options gets no
    // countdown.
    if (request.availableTime > 0 && !request.options.empty())
        StartRoutine(CountDown(request.availableTime, request.options.back().index));
}

Task<> DialogueUGUI::CountDown(float availableTime, int lastOption) {
    isWaitingChoice = true;
    // A countdown answers only for its own choice: once that is made, a choice offered right after it is not cut short.
    const int choice = ++choiceNumber;
    const auto pending = [this, choice] { return isWaitingChoice && choice == choiceNumber; };
    for (float elapsed = 0; elapsed < availableTime && pending();) {
        elapsed += Time::Delta();
        // The panel fades as time runs out: 2 s into 8 s its alpha is 0.75.
        SetPanelAlpha(optionsGroup->GetNode(), Clamp01(1 - elapsed / availableTime));
        co_await NextFrame();
    }
    // Asked again because the loop also ends when the player has answered, and the choice must not
    // be reported twice.
    if (pending()) Finalize(lastOption);
}

void DialogueUGUI::Finalize(int index) {
    isWaitingChoice = false;
    // Makes a countdown that is still sleeping see that its choice is over, even if another choice
    // is already waiting when it wakes.
    ++choiceNumber;
    SetPanelAlpha(optionsGroup->GetNode(), 1);
    optionsGroup->GetNode().SetActive(false);
    if (showLastStatement) {
        subtitlesGroup->GetNode().SetActive(false);
        subtitlesGroup->SetAnchoredPosition(originalSubsPosition);
    }
    DestroyButtons();
    // Comes last, with the callback already taken out of the field: the call may lead straight to
    // a new choice, which stores its own callback and builds its own buttons.
    if (Callback<void(int)> select = std::exchange(selectOption, nullptr)) select(index);
}

void DialogueUGUI::OnDialoguePaused() {
    Close();
}

void DialogueUGUI::OnDialogueFinished() {
    Close();
    DestroyButtons();
}

// Stopping the routines ends a line before it reaches Continue, so a closed line does not advance
// the dialogue.
void DialogueUGUI::Close() {
    subtitlesGroup->GetNode().SetActive(false);
    optionsGroup->GetNode().SetActive(false);
    waitInputIndicator->GetNode().SetActive(false);
    StopRoutines();
    isWaitingChoice = false;
    // A countdown cut off halfway leaves the panel faded, and the next choice would start that
    // way.
    SetPanelAlpha(optionsGroup->GetNode(), 1);
    if (playSource) playSource->Stop();
}

void DialogueUGUI::DestroyButtons() {
    for (const auto& [button, index] : cachedButtons) {
        // A button may have been destroyed along with its panel, so only those still there are
        // removed.
        if (button) button->GetNode().Destroy();
    }
    cachedButtons.clear();
}

REGISTER_COMPONENT(DialogueUGUI);

} // namespace game
