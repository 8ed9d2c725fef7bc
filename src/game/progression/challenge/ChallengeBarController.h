/*
 * Drives one active period from Init until the time runs out, the last mission is finished or the
 * game quits. Each collected resource becomes points, which go to the save and the view and are
 * then measured against the goal of the current mission. Reaching the goal shows the reward and
 * moves on with the surplus. The ways out all pass through Unsubscribe, which also disposes of the
 * timer, so a controller serves a single period.
 */
#pragma once

#include "engine/app/Lifecycle.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/core/time/GameTimer.h"
#include "game/progression/challenge/ChallengeBarCollectionService.h"
#include "game/progression/challenge/ChallengeBarHelpers.h"
#include "game/progression/challenge/ChallengeBarProgressPopUp.h"

namespace game {

/// Runs one active period: counts its time down, turns collected resources into points and moves from mission to
/// mission. `TView` is the bar that shows it; `TFactory` makes the pop-ups and knows the missions.
template <class TView, class TFactory>
class ChallengeBarController final : public Object {
public:
    ChallengeBarController(TView& view, const ScriptableChallengeBarMissionModel& mission,
                           ChallengeBarCollectionService& challengeBarCollectionService,
                           ChallengeBarProgressPopUp& challengeBarProgressPopUp, TFactory& factory,
                           ISaveLoadService& saveLoadService)
        : _view(&view),
          _challengeBarCollectionService(&challengeBarCollectionService),
          _challengeBarProgressPopUp(&challengeBarProgressPopUp),
          _missionModel(&mission),
          _factory(&factory),
          _saveLoadService(&saveLoadService) {
        // Despite its name, the saved progressGoal holds the points earned so far; the goal itself
        // comes from the mission model. Starting from it lets a period resume after a restart.
        _currentProgress = Data().progressGoal.Value();
        _gameTimer = std::make_unique<GameTimer>();
    }

    void Init(int timerDurationInSeconds) {
        _view->Init();
        _view->Show();
        _gameTimer->OnElapsed.Subscribe(*this, &ChallengeBarController::OnElapsed);
        _gameTimer->StartTimer(timerDurationInSeconds, GameTimer::OneSecond);
        Data().statusType.SetValue(ChallengeBarStatusType::Active);
        _gameTimer->OnTimeIsOver.Subscribe(*this, &ChallengeBarController::OnTimeIsOver);
        _view->OnprogressPopUpButtonClicked.Subscribe(*this, &ChallengeBarController::OnProgressButton);
        _challengeBarCollectionService->OnResourceDrop.Subscribe(*this, &ChallengeBarController::OnResourceDrop);
        Global<Lifecycle>().OnQuitting.Subscribe(*this, &ChallengeBarController::OnQuitting);
        InitMissionRewardView();
        // Last, since a saved progress at the goal finishes the mission at once.
        UpdateProgress();
    }

private:
    LegacyChallengeBarData& Data() const { return _saveLoadService->Data().ChallengeBarData; }

    void OnElapsed(double secondsLeft) {
        if (_view) _view->UpdateTimerText(secondsLeft);
        // Saved at each report of the timer, so that the next load can subtract the offline time
        // from what was left.
        Data().mainTimerTime.SetValue(ToInt(secondsLeft));
    }

    // Cuts all subscriptions before the view goes, then has the factory show the reload lock and
    // the end pop-up. The mission number is not reset here, since the end pop-up derives the
    // number of collected rewards from it.
    void OnTimeIsOver() {
        Unsubscribe();
        if (_view) _view->Destroy();
        Data().mainTimerTime.SetValue(0);
        _factory->RestartChallengeBar();
        _factory->InitEndPopUp();
    }

    void OnProgressButton() {
        if (_challengeBarProgressPopUp) _challengeBarProgressPopUp->Show();
    }

    void OnQuitting() { Unsubscribe(); }

    // The view is tested because it may be gone by now, while the service and the timer are used
    // untested.
    void Unsubscribe() {
        _gameTimer->OnElapsed.Unsubscribe(*this);
        _gameTimer->OnTimeIsOver.Unsubscribe(*this);
        _gameTimer->Dispose();
        if (_view) _view->OnprogressPopUpButtonClicked.Unsubscribe(*this);
        _challengeBarCollectionService->OnResourceDrop.Unsubscribe(*this);
        Global<Lifecycle>().OnQuitting.Unsubscribe(*this);
    }

    void OnResourceDrop(GameResourceType type, float count) {
        if (count <= 0) return;
        // Fractions round up before the multiplication: a count of 2.3 at 5 points each gives 3 *
        // 5 = 15. Types worth 0 points leave the save and the view untouched.
        const int points = static_cast<int>(std::ceil(count)) * ChallengeBarHelpers::ResourceTypeToExp(type);
        if (points == 0) return;
        _currentProgress += points;
        Data().progressGoal.SetValue(_currentProgress);
        if (_view) _view->DoCollectFeedback(points);
        UpdateProgress();
    }

    // Shows the progress before testing it, so the view gets the full value even when the mission
    // ends with it. With 120 points and a goal of 100 it shows 1.2, then passes a surplus of 20 to
    // ChangeMission.
    void UpdateProgress() {
        const int goal = _missionModel->ProgressGoal();
        if (_view)
            _view->UpdateProgress(static_cast<float>(_currentProgress) / static_cast<float>(goal), _currentProgress,
                                  goal);
        if (_currentProgress >= goal) ChangeMission(std::max(_currentProgress - goal, 0));
    }

    void ChangeMission(int surplus) {
        const ScriptableChallengeBarMissionModel& finished = *_missionModel;
        _factory->InitRewardPopUp(finished);
        const int next = finished.SequenceNumber() + 1;
        const ScriptableChallengeBarMissionModel* nextMission =
            _factory->HaveAvailableMission(next) ? _factory->GetChallengeBarMissionModelByNumber(next) : nullptr;
        // The series is over. CompleteChallengeBar moves this controller into another field of the
        // factory instead of destroying it, because this call is still running inside it.
        if (!nextMission) {
            Unsubscribe();
            if (_view) _view->Destroy();
            _factory->CompleteChallengeBar();
            return;
        }
        _missionModel = nextMission;
        _currentProgress = surplus;
        // Number and points are saved together, so a reload finds the surplus under the new
        // mission and not the finished mission's points.
        Data().missionNumber.SetValue(next);
        Data().progressGoal.SetValue(_currentProgress);
        const int goal = _missionModel->ProgressGoal();
        if (_view)
            _view->UpdateProgress(static_cast<float>(_currentProgress) / static_cast<float>(goal), _currentProgress,
                                  goal);
        InitMissionRewardView();
    }

    // The badge depends on the reward type, so this runs at the start and again after each change
    // of mission. A type without a template leaves the view as it was.
    void InitMissionRewardView() {
        if (!_view) return;
        if (const Template* badge =
                _factory->GetChallengeBarRewardViewTemplate(_missionModel->ChallengeBarRewardType()))
            _view->InitMissionRewardView(*badge, _missionModel->RewardCount());
    }

    Ref<TView> _view;
    // Borrowed, like the mission model, the factory and the save service: they are used without a
    // null test and must outlive the last call that uses them.
    ChallengeBarCollectionService* _challengeBarCollectionService;
    std::unique_ptr<GameTimer> _gameTimer;
    Ref<ChallengeBarProgressPopUp> _challengeBarProgressPopUp;
    const ScriptableChallengeBarMissionModel* _missionModel;
    // Mirrors the saved progressGoal; whoever changes one must set the other.
    int _currentProgress = 0;
    TFactory* _factory;
    ISaveLoadService* _saveLoadService;
};

} // namespace game
