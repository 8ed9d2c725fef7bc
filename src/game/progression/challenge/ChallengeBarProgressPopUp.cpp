/*
 * Runs the mission list pop-up and the info panel that it opens. Both stay in the scene and are
 * hidden through alpha and input, so Init has to run before the first Show: it hides them,
 * connects the buttons and builds the list. Show then reads the saved progress afresh at each
 * opening. The list stops the game's time while it is open, and _isShown tells Hide's other
 * callers, a level load and destruction, whether that stop is still to be lifted.
 */
#include "game/progression/challenge/ChallengeBarProgressPopUp.h"

#include "game/core/helpers/NumberTexts.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/progression/challenge/ChallengeBarFactory.h"
#include "game/progression/challenge/ChallengeBarHelpers.h"

namespace game {

namespace {

using ChallengeBarHelpers::FadeTo;

} // namespace

void ChallengeBarInfoPopUp::Describe(Fields& fields) {
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("closeButton", closeButton);
}

void ChallengeBarInfoPopUp::Init() {
    canvasGroup->SetAlpha(0);
    canvasGroup->SetTakesInput(false);
    // Several buttons may close the panel, and all of them do the same.
    for (const Ref<Button>& button : closeButton) button->OnClicked.Subscribe(*this, [this] { Hide(); });
}

void ChallengeBarInfoPopUp::Show() {
    FadeTo(*canvasGroup, 1);
    canvasGroup->SetTakesInput(true);
}

void ChallengeBarInfoPopUp::Hide() {
    // Input goes first, so a panel that is fading out takes no more taps.
    canvasGroup->SetTakesInput(false);
    FadeTo(*canvasGroup, 0);
}

void ChallengeBarProgressPopUp::Describe(Fields& fields) {
    fields.Required("challengeBarProgressElementViewsTemplates", challengeBarProgressElementViewsTemplates);
    fields.Required("scrollRect", scrollRect);
    fields.Required("scrollContent", scrollContent);
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("closeButton", closeButton);
    fields.Required("closeBackButton", closeBackButton);
    fields.Required("infoButton", infoButton);
    fields.Required("barImage", barImage);
    fields.Required("timerText", timerText);
    fields.Required("barProgressText", barProgressText);
    fields.Required("challengeBarInfoPopUp", challengeBarInfoPopUp);
}

void ChallengeBarProgressPopUp::Init() {
    challengeBarInfoPopUp->Init();
    canvasGroup->SetAlpha(0);
    canvasGroup->SetTakesInput(false);
    closeButton->OnClicked.Subscribe(*this, [this] { Hide(); });
    closeBackButton->OnClicked.Subscribe(*this, [this] { Hide(); });
    infoButton->OnClicked.Subscribe(*this, [this] { challengeBarInfoPopUp->Show(); });
    GetNode().SurviveSceneLoads();
    // What survives must not keep the next level waiting.
    Scene::OnLoaded().Subscribe(*this, &ChallengeBarProgressPopUp::OnLevelLoaded);
    // The elements are built once and reused by later openings, which just change their states.
    // Without a factory the list stays empty and the pop-up still opens.
    const Ref<ChallengeBarFactory> factory = ChallengeBarFactory::Instance();
    if (factory)
        _challengeBarProgressElementViews = ChallengeBarMissionList::Build(
            challengeBarProgressElementViewsTemplates, *scrollContent, factory->ChallengeBarMissionModels());
}

void ChallengeBarProgressPopUp::Show() {
    _isShown = true;
    // The fade below still runs, because FadeTo uses unscaled time.
    Time::SetScale(0);
    canvasGroup->SetAlpha(0);
    FadeTo(*canvasGroup, 1);
    canvasGroup->SetTakesInput(true);

    const LegacyChallengeBarData& data = _saveLoadService->Data().ChallengeBarData;
    // Despite its name, the saved value is the progress reached so far; the goal itself comes from
    // the mission.
    const int progress = data.progressGoal.Value();
    const Ref<ChallengeBarFactory> factory = ChallengeBarFactory::Instance();
    const ScriptableChallengeBarMissionModel* mission =
        factory ? factory->GetChallengeBarMissionModelByNumber(data.missionNumber.Value()) : nullptr;
    // Without a factory or a mission the goal is 0, and the fill below is then set to 0 instead of
    // dividing by it. Progress 6 of 8 reads "6/8" and fills 0.75.
    const int goal = mission ? mission->ProgressGoal() : 0;
    barProgressText->Format("{}/{}", progress, goal);
    barImage->SetFillAmount(goal > 0 ? static_cast<float>(progress) / static_cast<float>(goal) : 0);
    ChallengeBarMissionList::ShowStates(_challengeBarProgressElementViews, data.missionNumber.Value());
    ChallengeBarMissionList::ScrollTo(*scrollRect, *scrollContent, data.missionNumber.Value());
    // Written once at each opening from the saved time; this class does not refresh it while the
    // list is open.
    timerText->SetText("ENDS IN: " + TimeTextHelper::GetFormattedTimeFromSeconds(data.mainTimerTime.Value()));
}

void ChallengeBarProgressPopUp::Hide() {
    _isShown = false;
    Time::SetScale(1);
    canvasGroup->SetTakesInput(false);
    FadeTo(*canvasGroup, 0);
}

void ChallengeBarProgressPopUp::OnLevelLoaded() {
    // Hide sets the time scale to 1, so a closed pop-up must not call it here and override a scale
    // set elsewhere.
    if (!_isShown) return;
    Hide();
    // Hide has just begun a slow fade; the alpha is dropped at once because a new level is already
    // on screen.
    canvasGroup->SetAlpha(0);
}

void ChallengeBarProgressPopUp::OnDestroyed() {
    // If the pop-up goes while open, nobody is left to call Hide, and the game would stay stopped.
    if (_isShown) Time::SetScale(1);
}

REGISTER_COMPONENT(ChallengeBarInfoPopUp);
REGISTER_COMPONENT(ChallengeBarProgressPopUp);

} // namespace game
