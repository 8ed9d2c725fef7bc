#pragma once

#include "game/core/save/ISaveLoadService.h"
#include "game/core/time/GameTimer.h"

namespace game {

class ChallengeBarFactory;
class ChallengeBarLockView;

/// Keeps the bar locked for its reload time, offline time included, and starts a new active period after it.
class ChallengeBarRestartController final : public Object {
public:
    ChallengeBarRestartController(ChallengeBarFactory& factory, ISaveLoadService& saveLoadService)
        : _factory(&factory), _saveLoadService(&saveLoadService) {}

    void Init(ChallengeBarLockView& lockView);

private:
    void OnElapsed(double secondsLeft);
    void OnTimeIsOver();
    void OnQuitting();
    void Unsubscribe();

    ChallengeBarFactory* _factory;
    std::unique_ptr<GameTimer> _gameTimer;
    Ref<ChallengeBarLockView> _view;
    ISaveLoadService* _saveLoadService;
};

} // namespace game
