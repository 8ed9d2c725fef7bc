#pragma once

#include <vector>

#include "engine/audio/SoundPlayer.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/dialogue/DialogueEvents.h"
#include "game/Prelude.h"

namespace game {

/// The dialogue box at the bottom of the screen: it types each line of a dialogue with its speaker's name and
/// portrait, waits for a tap or a moment, and offers the answers of a choice, which may fade out in time.
class DialogueUGUI final : public Component {
public:
    /// Seconds that a typed line stays before the dialogue goes on.
    static constexpr int FinalDelay = 1;
    /// Seconds a typed character.
    static constexpr float CharacterDelay = 0.05f;

    void Describe(Fields& fields) override;

    /// The tap mark shows: the box waits for a tap to go on.
    bool IsWaitingForTap() const { return waitInputIndicator->GetNode().IsLive(); }
    /// The line panel, while it shows.
    RectTransform* LinePanel() const { return subtitlesGroup->GetNode().IsLive() ? &*subtitlesGroup : nullptr; }

private:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Subscribe();
    void Unsubscribe();

    void OnSubtitlesRequest(const SubtitlesRequest& request);
    void OnMultipleChoiceRequest(const MultipleChoiceRequest& request);
    void OnDialoguePaused();
    void OnDialogueFinished();

    Task<> ShowLine(SubtitlesRequest request);
    Task<> WatchForTap();
    Task<> CountDown(float availableTime, int lastOption);
    void PlayTypingSound();
    void Finalize(int index);
    /// Hides both panels, and stops the routines and the voice.
    void Close();
    void DestroyButtons();
    SoundPlayer& LocalSource();

    bool skipOnInput = false;
    bool waitForInput = false;
    Ref<RectTransform> subtitlesGroup;
    Ref<Text> actorSpeech;
    Ref<Text> actorName;
    Ref<Image> actorPortrait;
    /// Hidden with the portrait, when the speaker has none; the name plate then takes its place at the left.
    Ref<RectTransform> portraitFrame;
    Ref<RectTransform> namePlate;
    Vec2 namePlatePosition;
    Ref<RectTransform> waitInputIndicator;
    std::vector<Asset<Sound>> typingSounds;
    Ref<SoundPlayer> playSource;
    Ref<RectTransform> optionsGroup;
    Template optionButton;
    std::vector<std::pair<Ref<Button>, int>> cachedButtons;
    Vec2 originalSubsPosition;
    bool isWaitingChoice = false;
    Ref<SoundPlayer> _localSource;

    /// The open choice, until it is answered.
    Callback<void(int)> selectOption;
    bool showLastStatement = false;
    /// Counts the choices offered and made, so that a countdown knows whether its own choice is still open.
    int choiceNumber = 0;
    bool tapSeen = false;
};

} // namespace game
