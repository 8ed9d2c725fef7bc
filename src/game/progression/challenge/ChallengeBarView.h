#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/scene/Template.h"
#include "game/progression/challenge/ScriptableChallengeBarMissionModel.h"

namespace game {

/// The icon of the bar's mission, which pulses at a gain.
class ChallengeBarMissionView final : public Component {
public:
    void Describe(Fields& fields) override;

    game::ChallengeBarMissionType ChallengeBarMissionType() const { return challengeBarMissionType; }
    engine::RectTransform& RectTransform() const { return RequireComponent<engine::RectTransform>(); }
    /// A pulse that is running lets a new one pass.
    void Pulse();

private:
    game::ChallengeBarMissionType challengeBarMissionType{};
    Vec3 _punchScale{0};
    Vec3 _defaultScale{1};
    bool _isPulse = false;
};

/// The reward of the bar's mission, one template for each kind of reward.
class ChallengeBarMissionRewardView final : public Component {
public:
    void Describe(Fields& fields) override;

    game::ChallengeBarRewardType ChallengeBarRewardType() const { return rewardType; }
    void Init(int rewardCount);

private:
    game::ChallengeBarRewardType rewardType{};
    Ref<Text> countText;
    Ref<CanvasGroup> _canvasGroup;
};

/// "+8" rising over the bar.
class FloatingProgressText final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int points);

private:
    float positionY = 120;
};

/// The challenge bar in the HUD: the mission's progress, the time left, its icon and reward, and the button that opens
/// the list of missions.
class ChallengeBarView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void Show();
    void Destroy();
    void DoCollectFeedback(int points);
    void UpdateProgress(float value, int current, int goal);
    void UpdateTimerText(double durationInSeconds);
    void InitMissionRewardView(const Template& rewardViewTemplate, int rewardCount);
    void ShowStarTitle();
    void MoveToDefaultPosition();
    void ChangeInteractableProgressPopUpButton(bool interactable);

    Node& BarTransform() const { return *barTransform; }
    game::ChallengeBarMissionView& ChallengeBarMissionView() const { return *challengeBarMissionView; }

    Event<> OnprogressPopUpButtonClicked;

private:
    Ref<CanvasGroup> contentCanvasGroup;
    Ref<Node> barTransform;
    Ref<Image> feelImage;
    Ref<Text> progressGoalText;
    Ref<Text> currentGoalText;
    Ref<Text> timerText;
    Ref<Button> progressPopUpButton;
    Ref<game::ChallengeBarMissionView> challengeBarMissionView;
    Template floatingProgressTextTemplate;
    Ref<Node> challengeStartTransform;

    Ref<ChallengeBarMissionRewardView> _challengeBarMissionRewardView;
};

} // namespace game
