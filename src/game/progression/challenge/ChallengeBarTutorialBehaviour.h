#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "game/Prelude.h"

namespace game {

class ChallengeBarView;
class ISaveLoadService;

/// A marker of the tutorial that pulses over what it points at.
class TutorialMarker : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Node& parent);
    /// Fades out, then goes.
    void Hide();

protected:
    TutorialMarker(Vec2 anchoredPosition, float pulseScale) : position(anchoredPosition), pulseScale(pulseScale) {}

private:
    Vec2 position;
    float pulseScale;
    Ref<Image> _image;
    Ref<RectTransform> _rectTransform;
};

/// Rings the bar's mission icon.
class TutorialCircleBehaviour final : public TutorialMarker {
public:
    TutorialCircleBehaviour() : TutorialMarker({0, 0}, 1.25f) {}
};

/// Points at the bar.
class TutorialHandBehaviour final : public TutorialMarker {
public:
    TutorialHandBehaviour() : TutorialMarker({40, -60}, 1.35f) {}
};

/// Shows a first-time player the challenge bar in three steps, and ends when they open its list of missions. The game
/// waits meanwhile.
class ChallengeBarTutorialBehaviour final : public Component {
public:
    static constexpr std::string_view FistStepDescription =
        "Welcome to the <br><color=#00AAFF>Magic Challenge!</color>";
    static constexpr std::string_view SecondStepDescription = "Collect any resource to increase progress...";
    static constexpr std::string_view ThirdStepDescription = "And get amazing rewards! Hurry up!";

    void Describe(Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService) { _saveLoadService = &saveLoadService; }

    void Init(ChallengeBarView& challengeBarView, Node& challengeBarViewParent);

private:
    void OnDestroyed() override;
    void SecondStep();
    void ThirdStep();
    void Complete();
    void Type(std::string_view text);

    Ref<Node> challengeBarParent;
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> descriptionText;
    Ref<Text> tapToContinueText;
    Ref<Button> nextStepButton;
    Ref<TutorialCircleBehaviour> tutorialCircleBehaviour;
    Ref<TutorialHandBehaviour> tutorialHandBehaviour;

    Ref<ChallengeBarView> _challengeBarView;
    Ref<Node> _challengeBarViewParent;
    /// Where the bar was in its view before the tutorial took it.
    Ref<Node> _barHome;
    ISaveLoadService* _saveLoadService = nullptr;
    bool _isPausing = false;
};

} // namespace game
