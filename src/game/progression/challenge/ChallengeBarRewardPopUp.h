#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "game/progression/challenge/ScriptableChallengeBarMissionModel.h"

namespace game {

class IGameFactory;
class ISaveLoadService;

/// The picture of one kind of reward.
struct RewardIconModel {
    ChallengeBarRewardType challengeBarRewardType{};
    Asset<Sprite> sprite;

    void Describe(Fields& fields);
};

namespace ChallengeBarTitle {
/// Lets each letter of the title jump, one after another, forever and whatever the time scale.
Task<> Jump(Ref<Text> title, Curve curve, float firstDelay, float height, float duration, bool shuffled);
} // namespace ChallengeBarTitle

/// Shows what a finished mission gives, and gives it when the player claims it. The game waits meanwhile.
class ChallengeBarRewardPopUp final : public Component {
public:
    static constexpr Ease FadeEase = Ease::InSine;

    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService);

    void Init(const ScriptableChallengeBarMissionModel& mission);

private:
    void OnDestroyed() override;
    void Claim();
    const Asset<Sprite>* IconOf(ChallengeBarRewardType type) const;

    Curve titleAnimationCurve;
    Ref<CanvasGroup> contentCanvasGroup;
    Ref<Text> titleText;
    Ref<Button> claimButton;
    Ref<Node> countRewardContainer;
    Ref<Image> countRewardIconImage;
    Ref<Text> countRewardText;
    Ref<Node> perkRewardContainer;
    Ref<Node> perkIconContainer;
    Ref<Image> perkRewardIconImage;
    Ref<Text> perkRewardText;
    std::vector<RewardIconModel> rewardIconModels;

    ScriptableChallengeBarMissionModel _scriptableChallengeBarMissionModel;
    IGameFactory* _gameFactory = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
    bool _isPausing = false;
};

/// For designers: a level that holds it shows its reward pop-up for its mission as soon as it is in.
class ChallengeBarTest final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    Task<> Show();

    Asset<ScriptableChallengeBarMissionModel> scriptableChallengeBarMissionModel;
    Ref<ChallengeBarRewardPopUp> challengeBarRewardPopUp;
};

} // namespace game
