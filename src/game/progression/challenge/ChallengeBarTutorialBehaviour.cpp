/*
 * Runs a three-step introduction on unscaled tweens while the game's time scale is 0. Init borrows
 * the bar from its view, and clicks on the tutorial's button lead through SecondStep to ThirdStep,
 * which hands control to the bar's own button. A click there runs Complete, which returns the bar,
 * saves that the tutorial is done and fades out.
 */
#include "game/progression/challenge/ChallengeBarTutorialBehaviour.h"

#include "engine/canvas/RectTransform.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/progression/challenge/ChallengeBarView.h"

namespace game {

namespace {

constexpr float FadeDuration = 0.5f;
constexpr float MarkerFadeDuration = 0.75f;
constexpr float PulseDuration = 1;
constexpr float TapPulseScale = 1.1f;
constexpr float TypeDuration = 1.25f;
constexpr float BarScale = 1.25f;
constexpr int BarPlace = 1;

} // namespace

void TutorialMarker::Describe(Fields& fields) {
    fields.Check(GetComponent<Image>() && GetComponent<RectTransform>(), "a tutorial marker needs an Image");
}

void TutorialMarker::Init(Node& parent) {
    _image = &RequireComponent<Image>();
    _rectTransform = &RequireComponent<RectTransform>();
    GetNode().SetActive(true);
    // From here the marker hangs under the node it points at, not under the tutorial, so it has to
    // be hidden on its own.
    GetNode().SetParent(&parent, Keep::LocalPose);
    _rectTransform->SetAnchoredPosition(position);
    Color color = _image->GetColor();
    color.a = 0;
    _image->SetColor(color);
    tween::Fade(*_image, 1, MarkerFadeDuration).SetEase(Ease::Linear).SetUnscaled();
    // Swings between the node's own scale and pulseScale times it: a circle that starts at 1 goes
    // to 1.25 and back.
    tween::Scale(GetNode(), GetNode().LocalScale() * pulseScale, PulseDuration)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever, LoopType::Yoyo)
        .SetUnscaled();
}

void TutorialMarker::Hide() {
    // The fade-in may still be running and would pull the alpha up against the fade-out.
    tween::Kill(*_image);
    tween::Fade(*_image, 0, MarkerFadeDuration).SetEase(Ease::Linear).SetUnscaled().OnComplete(*this, [this] {
        GetNode().Destroy();
    });
}

void ChallengeBarTutorialBehaviour::Describe(Fields& fields) {
    fields.Required("challengeBarParent", challengeBarParent);
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("descriptionText", descriptionText);
    fields.Required("tapToContinueText", tapToContinueText);
    fields.Required("nextStepButton", nextStepButton);
    fields.Required("tutorialCircleBehaviour", tutorialCircleBehaviour);
    fields.Required("tutorialHandBehaviour", tutorialHandBehaviour);
}

void ChallengeBarTutorialBehaviour::Init(ChallengeBarView& challengeBarView, Node& challengeBarViewParent) {
    _challengeBarView = &challengeBarView;
    _challengeBarViewParent = &challengeBarViewParent;

    Node& bar = challengeBarView.BarTransform();
    // Has to be read before the bar moves, or it would name the tutorial's own node.
    _barHome = bar.Parent();
    bar.SetParent(challengeBarParent.Get(), Keep::LocalPose);
    bar.SetSiblingIndex(BarPlace);
    // The bar's button stays off until ThirdStep, so the list cannot be opened before the first
    // two steps are read.
    challengeBarView.ChangeInteractableProgressPopUpButton(false);
    bar.RequireComponent<RectTransform>().SetAnchoredPosition({0, 0});
    bar.SetLocalScale(BarScale);
    Time::SetScale(0);
    // Tells OnDestroyed that the time scale is still this tutorial's to restore.
    _isPausing = true;

    nextStepButton->OnClicked.Subscribe(*this, &ChallengeBarTutorialBehaviour::SecondStep);
    canvasGroup->SetAlpha(0);
    tween::Fade(*canvasGroup, 1, FadeDuration).SetEase(Ease::Linear).SetUnscaled();
    canvasGroup->SetTakesInput(true);
    tween::Scale(tapToContinueText->GetNode(), tapToContinueText->GetNode().LocalScale() * TapPulseScale, PulseDuration)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever, LoopType::Yoyo)
        .SetUnscaled();
    Type(FistStepDescription);
}

void ChallengeBarTutorialBehaviour::SecondStep() {
    // Without this the next click would run SecondStep again beside ThirdStep.
    nextStepButton->OnClicked.Clear();
    Type(SecondStepDescription);
    nextStepButton->OnClicked.Subscribe(*this, &ChallengeBarTutorialBehaviour::ThirdStep);
    tutorialCircleBehaviour->Init(_challengeBarView->ChallengeBarMissionView().GetNode());
}

void ChallengeBarTutorialBehaviour::ThirdStep() {
    nextStepButton->OnClicked.Clear();
    tutorialCircleBehaviour->Hide();
    _challengeBarView->OnprogressPopUpButtonClicked.Subscribe(*this, &ChallengeBarTutorialBehaviour::Complete);
    nextStepButton->GetNode().SetActive(false);
    tapToContinueText->GetNode().SetActive(false);
    tutorialHandBehaviour->Init(_challengeBarView->BarTransform());
    _challengeBarView->ChangeInteractableProgressPopUpButton(true);
    Type(ThirdStepDescription);
}

void ChallengeBarTutorialBehaviour::Complete() {
    // Removes only this listener, as the event belongs to the view and may have others.
    _challengeBarView->OnprogressPopUpButtonClicked.Unsubscribe(*this);
    tutorialHandBehaviour->Hide();
    // Back into its own view under the view parent, so that it fades and goes with the view.
    Node& bar = _challengeBarView->BarTransform();
    // The view parent stands in when the remembered home is empty.
    bar.SetParent(_barHome ? _barHome.Get() : _challengeBarViewParent.Get(), Keep::LocalPose);
    // Comes after the reparenting because the move starts from the position the bar has at the
    // time of the call. It also shrinks the bar from 1.25 to its resting 0.75.
    _challengeBarView->MoveToDefaultPosition();
    _saveLoadService->Data().ChallengeBarData.tutorialIsComplete.SetValue(true);
    // From here the progress pop-up, which the same touch opened, holds the game until it is closed.
    _isPausing = false;
    canvasGroup->SetTakesInput(false);
    // A quick player can get here while the fade-in still runs.
    tween::Kill(*canvasGroup);
    tween::Fade(*canvasGroup, 0, FadeDuration).SetEase(Ease::Linear).SetUnscaled().OnComplete(*this, [this] {
        GetNode().Destroy();
    });
}

// Types a text out by raising the visible letter count evenly from 0. Halfway through, a text of
// 40 letters shows 20; the cast drops fractions. A typing still under way is killed first, or its
// updates would set their own count on the new text.
void ChallengeBarTutorialBehaviour::Type(std::string_view text) {
    Text& description = *descriptionText;
    tween::Kill(description);
    description.SetText(text);
    description.SetVisibleLetters(0);
    // The letters are counted after SetText, so the number is that of the new text.
    tween::Value(description, 0.0f, static_cast<float>(description.LetterCount()), TypeDuration,
                 [&description](float shown) { description.SetVisibleLetters(static_cast<int>(shown)); })
        .SetEase(Ease::Linear)
        .SetUnscaled()
        .OnComplete(*this, [&description] { description.SetVisibleLetters(-1); });
}

void ChallengeBarTutorialBehaviour::OnDestroyed() {
    // Complete clears the flag, so this resumes the game only when the tutorial is destroyed
    // before its end.
    if (_isPausing) Time::SetScale(1);
}

REGISTER_COMPONENT(TutorialCircleBehaviour);
REGISTER_COMPONENT(TutorialHandBehaviour);
REGISTER_COMPONENT(ChallengeBarTutorialBehaviour);

} // namespace game
