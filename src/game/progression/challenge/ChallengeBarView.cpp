/*
 * Draws the challenge bar and plays its animations, with no mission logic of its own: callers pass
 * in the progress, time, points and reward to show. Init forwards the button's clicks as an event
 * of the view, so listeners need not know the button. Gains pulse the icon and spawn a floating
 * text that destroys itself. The floating text and the start title are sequences not set to
 * unscaled time, unlike the other tweens here.
 */
#include "game/progression/challenge/ChallengeBarView.h"

#include "engine/canvas/RectTransform.h"
#include "game/core/helpers/NumberTexts.h"
#include "game/progression/challenge/ChallengeBarHelpers.h"

namespace game {

namespace {

using ChallengeBarHelpers::FadeDuration;
constexpr float BadgeFadeDuration = 0.5f;
constexpr float FillDuration = 0.5f;
constexpr float PulseShare = 0.1f;
constexpr float PulseDuration = 0.25f;
constexpr int Vibrato = 10;
constexpr float TitleGrowDuration = 1;
constexpr float TitleHoldDuration = 1.5f;
constexpr float TextRiseDuration = 1.2f;
constexpr float TextFadeDuration = 0.3f;
constexpr float TextPunchShare = 0.2f;
constexpr float MoveDuration = 1;
constexpr Vec2 DefaultPosition{-50, -225};
constexpr float DefaultScale = 0.75f;

// Cuts blanks at the end only, so "12 " becomes "12"; an empty text stays empty.
std::string Trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

} // namespace

void ChallengeBarMissionView::Describe(Fields& fields) {
    fields.Optional("challengeBarMissionType", challengeBarMissionType);
    fields.Check(GetComponent<engine::RectTransform>() != nullptr, "a mission icon needs a RectTransform");
}

void ChallengeBarMissionView::Pulse() {
    // A second punch would take a scale in mid-swing for the default, and the icon would stay at
    // that size.
    if (_isPulse) return;
    _isPulse = true;
    _defaultScale = GetNode().LocalScale();
    // An icon at scale 1 is punched by 0.1.
    _punchScale = _defaultScale * PulseShare;
    tween::PunchScale(GetNode(), _punchScale, PulseDuration, Vibrato, 1)
        .SetEase(Ease::InSine)
        .SetUnscaled()
        .OnComplete(*this, [this] {
            // Restores the exact scale before the flag lets another pulse read it.
            GetNode().SetLocalScale(_defaultScale);
            _isPulse = false;
        });
}

void ChallengeBarMissionRewardView::Describe(Fields& fields) {
    fields.Required("rewardType", rewardType);
    fields.Required("countText", countText);
    fields.Required("canvasGroup", _canvasGroup);
}

void ChallengeBarMissionRewardView::Init(int rewardCount) {
    countText->SetText(ChallengeBarHelpers::GetCountFormatByRewardType(rewardType, rewardCount));
    _canvasGroup->SetAlpha(0);
    tween::Fade(*_canvasGroup, 1, BadgeFadeDuration).SetEase(Ease::Linear).SetUnscaled();
}

void FloatingProgressText::Describe(Fields& fields) {
    fields.Optional("positionY", positionY);
    fields.Check(GetComponent<Text>() && GetComponent<CanvasGroup>(), "a floating text needs a Text and a CanvasGroup");
}

// The rise and the fade-in start together and the rise sets the length, 1.2 s. The punch of 0.25 s
// and the fade-out of 0.3 s follow, so the node lives for 1.75 s and then removes itself.
void FloatingProgressText::Init(int points) {
    RequireComponent<Text>().Format("+{}", points);
    CanvasGroup& group = RequireComponent<CanvasGroup>();
    group.SetAlpha(0);
    Node& node = GetNode();
    tween::Sequence(*this)
        .Append(tween::LocalMoveY(node, positionY, TextRiseDuration))
        .Join(tween::Fade(group, 1, TextFadeDuration))
        .Append(tween::PunchScale(node, node.LocalScale() * TextPunchShare, PulseDuration, Vibrato, 1))
        .Append(tween::Fade(group, 0, TextFadeDuration))
        .AppendCallback([this] { GetNode().Destroy(); })
        .SetEase(Ease::InSine);
}

void ChallengeBarView::Describe(Fields& fields) {
    fields.Required("contentCanvasGroup", contentCanvasGroup);
    fields.Required("barTransform", barTransform);
    fields.Required("feelImage", feelImage);
    fields.Required("progressGoalText", progressGoalText);
    fields.Required("currentGoalText", currentGoalText);
    fields.Required("timerText", timerText);
    fields.Required("progressPopUpButton", progressPopUpButton);
    fields.Required("challengeBarMissionView", challengeBarMissionView);
    fields.Required("floatingProgressTextTemplate", floatingProgressTextTemplate);
    fields.Required("challengeStartTransform", challengeStartTransform);
}

void ChallengeBarView::Init() {
    progressPopUpButton->OnClicked.Subscribe(*this, [this] { OnprogressPopUpButtonClicked.Raise(); });
    challengeStartTransform->SetActive(false);
}

void ChallengeBarView::Show() {
    // Fades from whatever alpha the group has; nothing here sets it to 0 first.
    tween::Fade(*contentCanvasGroup, 1, FadeDuration).SetEase(Ease::Linear).SetUnscaled();
}

void ChallengeBarView::Destroy() {
    // Keeps a late click from raising the event of a view that is going away.
    progressPopUpButton->OnClicked.Clear();
    GetNode().Destroy();
}

void ChallengeBarView::DoCollectFeedback(int points) {
    challengeBarMissionView->Pulse();
    // Each gain gets its own text, so several can be in the air at once.
    floatingProgressTextTemplate.Instantiate<FloatingProgressText>(barTransform.Get()).Init(points);
}

// `value` is the fill the image moves to. It comes ready from the caller and is not worked out
// from `current` and `goal`, which only feed the texts.
void ChallengeBarView::UpdateProgress(float value, int current, int goal) {
    // The metric text of a small number ends in a blank, which would part the two numbers.
    progressGoalText->SetText("/" + Trimmed(TextFormatExtensions::ToMetricNumeral(goal)));
    currentGoalText->SetText(Trimmed(TextFormatExtensions::ToMetricNumeral(current)));
    // Gains can follow each other faster than the 0.5 s of a fill, and two fills would fight over
    // the image.
    tween::Kill(*feelImage);
    tween::Fill(*feelImage, value, FillDuration).SetEase(Ease::Linear).SetUnscaled();
}

void ChallengeBarView::UpdateTimerText(double durationInSeconds) {
    timerText->SetText(TimeTextHelper::GetFormattedTimeFromSeconds(durationInSeconds));
}

void ChallengeBarView::InitMissionRewardView(const Template& rewardViewTemplate, int rewardCount) {
    // Keeps one reward badge at a time, since a new mission may need another template.
    if (_challengeBarMissionRewardView) _challengeBarMissionRewardView->GetNode().Destroy();
    _challengeBarMissionRewardView = rewardViewTemplate.Instantiate<ChallengeBarMissionRewardView>(barTransform.Get());
    _challengeBarMissionRewardView->Init(rewardCount);
}

// Grows the title for 1 s, holds it for 1.5 s and shrinks it for 1 s, 3.5 s in all.
void ChallengeBarView::ShowStarTitle() {
    Node& title = *challengeStartTransform;
    // Taken before the scale is set to 0, as it is both the target of the growth and the value
    // restored at the end.
    const Vec3 scale = title.LocalScale();
    title.SetLocalScale(0);
    title.SetActive(true);
    tween::Sequence(*this)
        .Append(tween::Scale(title, scale, TitleGrowDuration))
        .AppendInterval(TitleHoldDuration)
        .Append(tween::Scale(title, 0.0f, TitleGrowDuration))
        .AppendCallback([this, scale] {
            challengeStartTransform->SetActive(false);
            // The hidden title gets its full size back, because the next call reads its target
            // from the node.
            challengeStartTransform->SetLocalScale(scale);
        })
        .SetEase(Ease::InSine);
}

void ChallengeBarView::MoveToDefaultPosition() {
    engine::RectTransform& rect = barTransform->RequireComponent<engine::RectTransform>();
    // Starts from the present position, so the bar glides from wherever it was put. The scale
    // below takes the same 1 s, and both settle together.
    tween::Value(rect, rect.AnchoredPosition(), DefaultPosition, MoveDuration,
                 [&rect](Vec2 position) { rect.SetAnchoredPosition(position); })
        .SetEase(Ease::Linear)
        .SetUnscaled();
    tween::Scale(*barTransform, DefaultScale, MoveDuration).SetEase(Ease::Linear).SetUnscaled();
}

void ChallengeBarView::ChangeInteractableProgressPopUpButton(bool interactable) {
    progressPopUpButton->SetInteractable(interactable);
}

REGISTER_COMPONENT(ChallengeBarMissionView);
REGISTER_COMPONENT(ChallengeBarMissionRewardView);
REGISTER_COMPONENT(FloatingProgressText);
REGISTER_COMPONENT(ChallengeBarView);

} // namespace game
