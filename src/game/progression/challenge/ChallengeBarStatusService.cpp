/*
 * Derives the saved status of the challenge bar from a boolean of the remote config. Init checks
 * at once with the value the config gives at that moment, then subscribes so that the check runs
 * again when the config reports its initialisation. The getter reads the result straight from the
 * save data.
 */
#include "game/progression/challenge/ChallengeBarStatusService.h"

#include "game/services/publisher/JVRemoteConfig.h"
#include "game/services/publisher/RemoteConfigKeyConstants.h"

namespace game {

namespace {

/// Opaque green, in the log's colour markup.
constexpr std::string_view TagColour = "00FF00FF";

} // namespace

void ChallengeBarStatusService::Init() {
    CheckStatus();
    Jolvane::JVRemoteConfig::Callbacks().OnInitialized.Subscribe(*this,
                                                                 &ChallengeBarStatusService::OnRemoteValuesReady);
}

void ChallengeBarStatusService::CheckStatus() {
    const bool enabled =
        Jolvane::JVRemoteConfig::GetBooleanValue(RemoteConfigKeyConstants::ChallengeBarEnableStatusKey);
    Log::Info("<color=#{}>[ChallengeBarStatusService]</color> remoteConfigStatus {}", TagColour, enabled);
    StoredValue<game::ChallengeBarStatusType>& status = _saveLoadService->Data().ChallengeBarData.statusType;
    using enum game::ChallengeBarStatusType;
    // Switching off overwrites Active too, so after off and on again such a bar comes back as
    // Locked.
    if (!enabled)
        status.SetValue(Unavailable);
    else if (status.Value() != Active && status.Value() != Restarted)
        status.SetValue(Locked);
}

game::ChallengeBarStatusType ChallengeBarStatusService::ChallengeBarStatusType() const {
    return _saveLoadService->Data().ChallengeBarData.statusType.Value();
}

void ChallengeBarStatusService::OnRemoteValuesReady(bool succeeded) {
    Log::Info("<color=#{}>[ChallengeBarStatusService]</color> JVRemoteConfig OnInitialized {}", TagColour, succeeded);
    // Checks after a failure as well, since `succeeded` only goes to the log.
    CheckStatus();
}

} // namespace game
