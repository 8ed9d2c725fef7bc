#pragma once

#include "engine/scene/Template.h"
#include "game/core/foundation/SceneSingleton.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/progression/challenge/ChallengeBarCollectionService.h"
#include "game/progression/challenge/ChallengeBarRestartController.h"
#include "game/progression/challenge/ChallengeBarRewardService.h"
#include "game/progression/challenge/ChallengeBarStatusService.h"

namespace game {

class ChallengeBarLockView;
class ChallengeBarProgressPopUp;
class ChallengeBarView;
template <class TView, class TFactory>
class ChallengeBarController;

/// Owns the challenge bar of a level: a timed series of missions whose points come from collected resources, then a
/// reload lock, and so on, across restarts and offline time. Nothing in play starts it: `OnLevelLoaded` does, and
/// `CollectResource` feeds it.
class ChallengeBarFactory final : public SceneSingleton<ChallengeBarFactory> {
public:
    ChallengeBarFactory();
    ~ChallengeBarFactory() override;

    void Describe(Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService) { _saveLoadService = &saveLoadService; }

    game::ChallengeBarRewardService& ChallengeBarRewardService();
    /// Sorted by number once an active period has started.
    std::vector<const ScriptableChallengeBarMissionModel*> ChallengeBarMissionModels() const;
    const ScriptableChallengeBarMissionModel* GetChallengeBarMissionModelByNumber(int number) const;
    const Template* GetChallengeBarRewardViewTemplate(ChallengeBarRewardType type) const;
    bool HaveAvailableMission(int number) const;

    void OnLevelLoaded(int index);
    void CollectResource(GameResourceType type, float count);
    void InitRewardPopUp(const ScriptableChallengeBarMissionModel& mission);
    void InitEndPopUp();
    void RestartChallengeBar();
    void CompleteChallengeBar();
    void ResetChallengeBar();
    void InitUnlockedChallengeBar(int duration);
    void TryFirstUnlock(GameResourceType type, float count);
    void LoadChallengeBar();
    void InitChallengeBarLockView();

private:
    using BarController = ChallengeBarController<ChallengeBarView, ChallengeBarFactory>;

    void CheckMissions(Fields& fields);

    ResourceDropProperty resourceDropPropertySoftGold;
    std::vector<Asset<ScriptableChallengeBarMissionModel>> challengeBarMissionModels;
    std::vector<Template> challengeBarRewardViewsTemplates;
    Ref<Node> viewParent;
    Template challengeBarViewTemplate;
    Template challengeBarRewardPopUpTemplate;
    Template challengeBarProgressPopUpTemplate;
    Template challengeBarTutorialBehaviourTemplate;
    Template challengeBarEndPopUpTemplate;
    Template challengeBarLockViewTemplate;

    std::unique_ptr<BarController> _challengeBarController;
    /// A controller that finished its series, kept until the next period, since it is still on the stack then.
    std::unique_ptr<BarController> _finishedController;
    std::unique_ptr<ChallengeBarCollectionService> _challengeBarCollectionService;
    std::unique_ptr<ChallengeBarStatusService> _challengeBarStatusService;
    std::unique_ptr<game::ChallengeBarRewardService> _challengeBarRewardService;
    std::unique_ptr<ChallengeBarRestartController> _challengeBarRestartController;
    Ref<ChallengeBarProgressPopUp> _challengeBarProgressPopUp;
    Ref<ChallengeBarLockView> _challengeBarLockView;
    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace game
