/*
 * Takes the challenge bar through its states: locked, active, and waiting to start again.
 * OnLevelLoaded reads the saved status and either waits for the first unlock, resumes or starts a
 * period, shows the reload lock, or only resets the data. InitUnlockedChallengeBar builds the
 * view, the mission pop-up, the collection service and the controller of a period, and
 * CollectResource feeds that controller through the service. When time or missions run out, the
 * controller calls back here for the pop-ups and the lock. The save carries mission, points and
 * remaining time between these steps.
 */
#include "game/progression/challenge/ChallengeBarFactory.h"

#include <set>

#include "game/progression/challenge/ChallengeBarController.h"
#include "game/progression/challenge/ChallengeBarEndPopUp.h"
#include "game/progression/challenge/ChallengeBarLockView.h"
#include "game/progression/challenge/ChallengeBarRewardPopUp.h"
#include "game/progression/challenge/ChallengeBarTutorialBehaviour.h"
#include "game/progression/challenge/ChallengeBarView.h"
#include "game/world/resources/PlayerResourcesHolder.h"

namespace game {

namespace {

// Names of a component and its field as they stand in the template data; FindByRewardType uses
// them to pick a template by reward type. They must change together with that data.
constexpr std::string_view RewardViewComponent = "ChallengeBarMissionRewardView";
constexpr std::string_view RewardViewField = "rewardType";
constexpr std::string_view ElementComponent = "ChallengeBarProgressElementView";
constexpr std::string_view ElementField = "challengeBarRewardType";

/// The element templates that a pop-up's template lists.
std::vector<Template> ElementTemplatesOf(const Template& popUp, std::string_view component) {
    std::vector<Template> elements;
    const DataValue* settings = popUp.Definition().Find(component);
    const DataValue* list = settings ? settings->Find("challengeBarProgressElementViewsTemplates") : nullptr;
    if (!list) return elements;
    for (const DataValue& element : list->Items()) elements.push_back(Template::Load(element));
    return elements;
}

} // namespace

// Defined here and not in the header, because the header only declares ChallengeBarController, and
// a unique_ptr needs the full type to destroy it.
ChallengeBarFactory::ChallengeBarFactory() = default;
ChallengeBarFactory::~ChallengeBarFactory() = default;

void ChallengeBarFactory::Describe(Fields& fields) {
    fields.Required("resourceDropPropertySoftGold", resourceDropPropertySoftGold);
    fields.Required("challengeBarRewardViewsTemplates", challengeBarRewardViewsTemplates);
    fields.Required("challengeBarMissionModels", challengeBarMissionModels);
    fields.Required("viewParent", viewParent);
    fields.Required("challengeBarViewTemplate", challengeBarViewTemplate);
    fields.Required("challengeBarRewardPopUpTemplate", challengeBarRewardPopUpTemplate);
    fields.Required("challengeBarProgressPopUpTemplate", challengeBarProgressPopUpTemplate);
    fields.Required("challengeBarTutorialBehaviourTemplate", challengeBarTutorialBehaviourTemplate);
    fields.Required("challengeBarEndPopUpTemplate", challengeBarEndPopUpTemplate);
    fields.Required("challengeBarLockViewTemplate", challengeBarLockViewTemplate);
    // The missions are checked only on reading, when the fields above have just been filled.
    if (fields.IsReading()) CheckMissions(fields);
}

void ChallengeBarFactory::CheckMissions(Fields& fields) {
    fields.Check(!challengeBarMissionModels.empty(), "challengeBarMissionModels needs at least one mission");
    std::set<int> numbers;
    for (const auto& mission : challengeBarMissionModels) {
        fields.Check(numbers.insert(mission->SequenceNumber()).second,
                     fmt::format("two missions have the sequenceNumber {}", mission->SequenceNumber()));
    }
    // Distinct whole numbers that start at 1 and end at their own count have no gaps: 1, 2, 4
    // fails, as the highest is 4 and the count 3. The set swallows duplicates, so the check above
    // reports those. The test for empty comes first, since an empty set has no first element to
    // read.
    fields.Check(numbers.empty() || (*numbers.begin() == 1 && *numbers.rbegin() == static_cast<int>(numbers.size())),
                 "the missions' sequenceNumbers must run from 1 without gaps");
    const std::vector<Template> progressElements =
        ElementTemplatesOf(challengeBarProgressPopUpTemplate, "ChallengeBarProgressPopUp");
    const std::vector<Template> endElements = ElementTemplatesOf(challengeBarEndPopUpTemplate, "ChallengeBarEndPopUp");
    // A mission's reward type is needed in three places: the badge on the bar and the lists of
    // both pop-ups. Each is checked separately, so the message tells which template lacks it.
    for (const auto& mission : challengeBarMissionModels) {
        const ChallengeBarRewardType type = mission->ChallengeBarRewardType();
        fields.Check(ChallengeBarHelpers::FindByRewardType(challengeBarRewardViewsTemplates, RewardViewComponent,
                                                           RewardViewField, type) != nullptr,
                     fmt::format("challengeBarRewardViewsTemplates has no view for {}", EnumName(type)));
        fields.Check(ChallengeBarHelpers::FindByRewardType(progressElements, ElementComponent, ElementField, type),
                     fmt::format("the progress pop-up has no list element for {}", EnumName(type)));
        fields.Check(ChallengeBarHelpers::FindByRewardType(endElements, ElementComponent, ElementField, type),
                     fmt::format("the end pop-up has no list element for {}", EnumName(type)));
    }
}

// Created on first use, so ResetChallengeBar can rely on it at any time once the save service is
// set. The type needs its namespace here because the method of the same name hides it.
game::ChallengeBarRewardService& ChallengeBarFactory::ChallengeBarRewardService() {
    if (!_challengeBarRewardService)
        _challengeBarRewardService =
            std::make_unique<game::ChallengeBarRewardService>(*_saveLoadService, resourceDropPropertySoftGold);
    return *_challengeBarRewardService;
}

// Sorts a list of pointers and leaves the field in its own order. Callers may take the last
// element as the highest number.
std::vector<const ScriptableChallengeBarMissionModel*> ChallengeBarFactory::ChallengeBarMissionModels() const {
    std::vector<const ScriptableChallengeBarMissionModel*> missions;
    missions.reserve(challengeBarMissionModels.size());
    for (const auto& mission : challengeBarMissionModels) missions.push_back(mission.Get());
    std::ranges::sort(missions, {}, &ScriptableChallengeBarMissionModel::SequenceNumber);
    return missions;
}

const ScriptableChallengeBarMissionModel* ChallengeBarFactory::GetChallengeBarMissionModelByNumber(int number) const {
    for (const auto& mission : challengeBarMissionModels)
        if (mission->SequenceNumber() == number) return mission.Get();
    return nullptr;
}

const Template* ChallengeBarFactory::GetChallengeBarRewardViewTemplate(ChallengeBarRewardType type) const {
    return ChallengeBarHelpers::FindByRewardType(challengeBarRewardViewsTemplates, RewardViewComponent, RewardViewField,
                                                 type);
}

bool ChallengeBarFactory::HaveAvailableMission(int number) const {
    // Comparing with the count is enough because CheckMissions demands the numbers 1 to n: with 3
    // missions, 3 is available and 4 is not. It does not hold for numbers below 1.
    return static_cast<int>(challengeBarMissionModels.size()) >= number;
}

// The services are made anew for each load, and the status service must run Init before its status
// is read.
void ChallengeBarFactory::OnLevelLoaded(int) {
    _challengeBarStatusService = std::make_unique<ChallengeBarStatusService>(*_saveLoadService);
    ChallengeBarRewardService();
    _challengeBarRestartController = std::make_unique<ChallengeBarRestartController>(*this, *_saveLoadService);
    _challengeBarStatusService->Init();
    switch (_challengeBarStatusService->ChallengeBarStatusType()) {
        case ChallengeBarStatusType::Locked:
            // Nothing starts yet: the bar waits in TryFirstUnlock for a change of the right
            // resource.
            if (PlayerResourcesHolder::HasInstance())
                PlayerResourcesHolder::Instance()->RecourceAmountChanged.Subscribe(
                    *this, &ChallengeBarFactory::TryFirstUnlock);
            break;
        case ChallengeBarStatusType::Active: LoadChallengeBar(); break;
        case ChallengeBarStatusType::Restarted: RestartChallengeBar(); break;
        case ChallengeBarStatusType::Unavailable: ResetChallengeBar(); break;
    }
}

void ChallengeBarFactory::CollectResource(GameResourceType type, float count) {
    // Resources collected while the bar is locked or reloading earn no points. The second test
    // covers the time before the first period has created the service.
    if (_saveLoadService->Data().ChallengeBarData.statusType.Value() != ChallengeBarStatusType::Active) return;
    if (_challengeBarCollectionService) _challengeBarCollectionService->DropResource(type, count);
}

void ChallengeBarFactory::InitRewardPopUp(const ScriptableChallengeBarMissionModel& mission) {
    challengeBarRewardPopUpTemplate.Instantiate<ChallengeBarRewardPopUp>().Init(mission);
}

void ChallengeBarFactory::InitEndPopUp() {
    challengeBarEndPopUpTemplate.Instantiate<ChallengeBarEndPopUp>().Init();
}

void ChallengeBarFactory::RestartChallengeBar() {
    // The lock view must exist first, since the restart controller is given a reference to it.
    InitChallengeBarLockView();
    if (!_challengeBarRestartController)
        _challengeBarRestartController = std::make_unique<ChallengeBarRestartController>(*this, *_saveLoadService);
    _challengeBarRestartController->Init(*_challengeBarLockView);
}

void ChallengeBarFactory::CompleteChallengeBar() {
    // Called from inside the controller, which therefore is moved aside and not destroyed. The
    // reset precedes the restart, so the next period begins at mission 1 with 0 points.
    _finishedController = std::move(_challengeBarController);
    ResetChallengeBar();
    RestartChallengeBar();
}

// Clears mission, points and both timers and takes back the temporary perks, but leaves the status
// and the tutorial flag alone.
void ChallengeBarFactory::ResetChallengeBar() {
    LegacyChallengeBarData& data = _saveLoadService->Data().ChallengeBarData;
    data.missionNumber.SetValue(1);
    data.progressGoal.SetValue(0);
    data.mainTimerTime.SetValue(0);
    data.restartedTimerTime.SetValue(0);
    ChallengeBarRewardService().RemoveTemporaryPerks();
}

void ChallengeBarFactory::InitUnlockedChallengeBar(int duration) {
    if (_challengeBarLockView) _challengeBarLockView->Destroy();
    _challengeBarLockView = nullptr;
    _finishedController.reset();
    // The list of missions survives level loads: an older one gives way to the new.
    for (const Ref<ChallengeBarProgressPopUp>& older :
         Scene::FindAll<ChallengeBarProgressPopUp>(Search::IncludeInactive))
        older->GetNode().Destroy();

    LegacyChallengeBarData& data = _saveLoadService->Data().ChallengeBarData;
    const ScriptableChallengeBarMissionModel* mission = GetChallengeBarMissionModelByNumber(data.missionNumber.Value());
    // The saved number may match no mission, for example 8 when only 5 are listed. The points go
    // back to 0 too, as they belonged to that mission.
    if (!mission) {
        Log::Warning("The challenge bar has no mission {}, and starts again from the first",
                     data.missionNumber.Value());
        data.missionNumber.SetValue(1);
        data.progressGoal.SetValue(0);
        mission = GetChallengeBarMissionModelByNumber(1);
    }

    _challengeBarCollectionService = std::make_unique<ChallengeBarCollectionService>();
    _challengeBarProgressPopUp = &challengeBarProgressPopUpTemplate.Instantiate<ChallengeBarProgressPopUp>();
    ChallengeBarView& view = challengeBarViewTemplate.Instantiate<ChallengeBarView>(viewParent.Get());
    _challengeBarController = std::make_unique<BarController>(view, *mission, *_challengeBarCollectionService,
                                                              *_challengeBarProgressPopUp, *this, *_saveLoadService);
    // The controller is in its field before Init, because saved points at the last goal make Init
    // call CompleteChallengeBar, which moves the controller out of that field.
    _challengeBarController->Init(duration);
    _challengeBarProgressPopUp->Init();

    if (!data.tutorialIsComplete.Value())
        challengeBarTutorialBehaviourTemplate.Instantiate<ChallengeBarTutorialBehaviour>().Init(view, *viewParent);
    else if (duration == ChallengeBarHelpers::ChallengeBarActiveDurationInSeconds)
        view.ShowStarTitle();
}

// Listens to all resource changes but reacts to Armor alone, whatever the amount. It unsubscribes
// before starting the period, so later changes cannot start another.
void ChallengeBarFactory::TryFirstUnlock(GameResourceType type, float) {
    if (type != GameResourceType::Armor) return;
    if (PlayerResourcesHolder::HasInstance())
        PlayerResourcesHolder::Instance()->RecourceAmountChanged.Unsubscribe(*this);
    InitUnlockedChallengeBar(ChallengeBarHelpers::ChallengeBarActiveDurationInSeconds);
}

// Settles the time that passed while the game was closed. With 600 seconds saved and 200 offline,
// the period resumes with 400. With 600 or more offline it has run out, so data and perks are
// reset and a full period starts. If nothing was left at saving, the reload lock follows, and
// without a known offline time nothing starts.
void ChallengeBarFactory::LoadChallengeBar() {
    const int remaining = _saveLoadService->Data().ChallengeBarData.mainTimerTime.Value();
    const std::optional<int> offline = ChallengeBarHelpers::OfflineSeconds(*_saveLoadService);
    if (!offline) return;
    if (remaining <= 0) return RestartChallengeBar();
    if (*offline < remaining) return InitUnlockedChallengeBar(remaining - *offline);
    ResetChallengeBar();
    InitUnlockedChallengeBar(ChallengeBarHelpers::ChallengeBarActiveDurationInSeconds);
}

void ChallengeBarFactory::InitChallengeBarLockView() {
    // Removes an earlier lock view first, so that repeated restarts do not stack them.
    if (_challengeBarLockView) _challengeBarLockView->Destroy();
    _challengeBarLockView = &challengeBarLockViewTemplate.Instantiate<ChallengeBarLockView>(viewParent.Get());
    _challengeBarLockView->Show();
}

REGISTER_COMPONENT(ChallengeBarFactory);

} // namespace game
