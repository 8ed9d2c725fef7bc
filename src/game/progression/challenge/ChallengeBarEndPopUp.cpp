/*
 * Pauses the game, lists the missions with their state and shows how many rewards were collected,
 * until the player continues. Init sets time to stand still, and Close or, failing that,
 * OnDestroyed lets it run again. The tweens of Init ignore the time scale, as they would otherwise
 * never advance during the pause.
 */
#include "game/progression/challenge/ChallengeBarEndPopUp.h"

#include "game/core/save/ISaveLoadService.h"
#include "game/progression/challenge/ChallengeBarFactory.h"
#include "game/progression/challenge/ChallengeBarHelpers.h"
#include "game/progression/challenge/ChallengeBarRewardPopUp.h"

namespace game {

namespace {

using ChallengeBarHelpers::FadeDuration;
using ChallengeBarHelpers::FadeTo;
constexpr float ButtonPulseScale = 1.2f;
constexpr float PulseDuration = 1.4f;
constexpr float TitleJumpHeight = 25;
constexpr float TitleJumpDuration = 0.5f;
constexpr int MostRewards = 100;

} // namespace

void ChallengeBarEndPopUp::Describe(Fields& fields) {
    fields.Required("challengeBarProgressElementViewsTemplates", challengeBarProgressElementViewsTemplates);
    fields.Required("scrollRect", scrollRect);
    fields.Required("scrollContent", scrollContent);
    fields.Required("titleAnimationCurve", titleAnimationCurve);
    fields.Required("titleText", titleText);
    fields.Required("rewardCountText", rewardCountText);
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("continueButton", continueButton);
}

void ChallengeBarEndPopUp::Init() {
    Time::SetScale(0);
    _isPausing = true;
    canvasGroup->SetAlpha(0);
    continueButton->OnClicked.Subscribe(*this, &ChallengeBarEndPopUp::Close);
    const Ref<ChallengeBarFactory> factory = ChallengeBarFactory::Instance();
    const auto missions =
        factory ? factory->ChallengeBarMissionModels() : std::vector<const ScriptableChallengeBarMissionModel*>();
    _challengeBarProgressElementViews =
        ChallengeBarMissionList::Build(challengeBarProgressElementViewsTemplates, *scrollContent, missions);
    tween::Fade(*canvasGroup, 1, FadeDuration).SetEase(Ease::Linear).SetUnscaled();
    StartTask(ChallengeBarTitle::Jump(titleText, titleAnimationCurve, 0, TitleJumpHeight, TitleJumpDuration, true));
    // Swings between the button's own scale and 1.2 times that, 1.4 seconds each way, until the
    // button is gone.
    tween::Scale(continueButton->GetNode(), continueButton->GetNode().LocalScale() * ButtonPulseScale, PulseDuration)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo)
        .SetUnscaled();

    const int missionNumber = _saveLoadService->Data().ChallengeBarData.missionNumber.Value();
    // The missions come sorted by number, so the last one carries the highest; without a factory
    // the list is empty and the total is 0.
    const int last = missions.empty() ? 0 : missions.back()->SequenceNumber();
    // The saved number is that of the mission in progress, so one less is finished: at mission 4
    // of 10 the text reads 3/10.
    rewardCountText->Format("Rewards Collected {}/{}", std::clamp(missionNumber - 1, 0, MostRewards), last);
    ChallengeBarMissionList::ShowStates(_challengeBarProgressElementViews, missionNumber);
    ChallengeBarMissionList::ScrollTo(*scrollRect, *scrollContent, missionNumber);
}

void ChallengeBarEndPopUp::Close() {
    Time::SetScale(1);
    _isPausing = false;
    // The handlers are dropped and input is turned off before the fade, so a second click cannot
    // close the pop-up again while it fades.
    continueButton->OnClicked.Clear();
    canvasGroup->SetTakesInput(false);
    FadeTo(*canvasGroup, 0).OnComplete(*this, [this] { GetNode().Destroy(); });
}

void ChallengeBarEndPopUp::OnDestroyed() {
    // Covers a pop-up destroyed before Close, for example with its scene. After Close the flag is
    // off, so the end of the fade does not disturb a time scale set meanwhile.
    if (_isPausing) Time::SetScale(1);
}

REGISTER_COMPONENT(ChallengeBarEndPopUp);

} // namespace game
