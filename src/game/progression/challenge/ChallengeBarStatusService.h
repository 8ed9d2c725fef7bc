#pragma once

#include "game/core/save/ISaveLoadService.h"

namespace game {

/// Settles whether the challenge bar may run, from the remote switch and the saved status.
class ChallengeBarStatusService final : public Object {
public:
    explicit ChallengeBarStatusService(ISaveLoadService& saveLoadService) : _saveLoadService(&saveLoadService) {}

    /// Checks now, and again once the remote values are in.
    void Init();
    /// With the switch on a running or reloading bar keeps its status and any other waits for its first unlock; with
    /// the switch off it is unavailable. It only changes the status: it starts or stops nothing.
    void CheckStatus();

    game::ChallengeBarStatusType ChallengeBarStatusType() const;

private:
    void OnRemoteValuesReady(bool succeeded);

    ISaveLoadService* _saveLoadService;
};

} // namespace game
