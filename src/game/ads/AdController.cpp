/*
 * Paces full-screen advertisements in one of two ways, chosen by the remote owl flag. With the
 * flag on, a restartable timer waits for its delay, a loaded interstitial and an uncovered level,
 * then spawns an owl whose mail drop shows the advertisement. With it off, TryShowInter compares
 * the clock with nextTimeToShowInter. Interstitials and rewarded videos share one pending flag,
 * set on request and cleared by the result, so they never overlap.
 */
#include "game/ads/AdController.h"

#include "engine/audio/Mixer.h"
#include "engine/canvas/widgets/Joystick.h"
#include "game/ads/AdOwl.h"
#include "game/core/foundation/JoystickSystem.h"
#include "game/core/level/IGameFactory.h"
#include "game/core/loading/ILoadingScreenService.h"
#include "game/core/routines/RoutineTemplate.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/feedback/TextVFX.h"
#include "game/services/publisher/JVMediation.h"
#include "game/services/publisher/JVRemoteConfig.h"
#include "game/services/publisher/RemoteConfigKeyConstants.h"

namespace game {

using Jolvane::JVMediation;
using Jolvane::JVRemoteConfig;

namespace {

constexpr std::string_view InterstitialPlacement = "inter";
constexpr std::string_view BannerPlacement = "default";

float RemoteSeconds(std::string_view key) {
    return static_cast<float>(JVRemoteConfig::GetIntValue(key));
}

} // namespace

REGISTER_COMPONENT(AdController);

void AdController::Describe(Fields& fields) {
    fields.Optional("_adEnabled", _adEnabled);
    fields.Optional("_owlEnabled", _owlEnabled);
    fields.Optional("iterstitialDelay", iterstitialDelay);
    fields.Optional("bannerDelay", bannerDelay);
    fields.Optional("startIterstitialDelay", startIterstitialDelay);
    fields.Required("_adOwl", _adOwl);
}

void AdController::Construct(IGameFactory& gameFactory, ILoadingScreenService& loadingScreenService) {
    _gameFactory = &gameFactory;
    _loadingScreenService = &loadingScreenService;
}

// Remote config and mediation may answer in either order. Both handlers end in StartOwlMode, which
// does nothing until both have succeeded.
void AdController::Initialize() {
    Scene::OnUnloading().Subscribe(*this, &AdController::OnLevelUnloading);
    JVRemoteConfig::Callbacks().WhenInitialized(*this, [this](bool ok) { OnInit(ok); });
    JVMediation::Callbacks().WhenInitialized(*this, [this](bool ok) { OnInitAds(ok); });
}

void AdController::OnInit(bool ok) {
    if (!ok || !_adEnabled) return;
    // The first interstitial after a tile waits for the designer's delay, not the remote one.
    SetNextTimeForInter(startIterstitialDelay);
    // From here the remote values replace the serialized ones. With 60 serialized and 30 remote,
    // the first tile interstitial is held back 60 seconds, while the owl timer started below waits
    // 30.
    iterstitialDelay = RemoteSeconds(RemoteConfigKeyConstants::InterstitialDelayKey);
    startIterstitialDelay = RemoteSeconds(RemoteConfigKeyConstants::StartInterstitialDelayKey);
    bannerDelay = RemoteSeconds(RemoteConfigKeyConstants::BannerStartDelayKey);
    owlInterEnabled = JVRemoteConfig::GetIntValue(RemoteConfigKeyConstants::OwlEnabledKey) == 1;
    StartOwlMode();
}

void AdController::OnInitAds(bool ok) {
    if (!ok || !_adEnabled) return;
    _isMediationReady = true;
    // Takes the delay known by now, which is the serialized one if mediation answers before remote
    // config.
    RoutineTemplate::WaitAndDoRoutine(*this, bannerDelay, [this] { TryShowBanner(); });
    StartOwlMode();
}

void AdController::StartOwlMode() {
    if (_isMediationReady && _owlEnabled && owlInterEnabled) StartOwlTimer(startIterstitialDelay);
}

// Replaces a running wait, so owl timers never pile up. A rewarded video started 50 seconds into a
// 60-second wait begins the 60 again.
void AdController::StartOwlTimer(float delay) {
    _basicDelayInterRoutine.Stop();
    _basicDelayInterRoutine = StartRoutine(OwlTimer(delay));
}

// A missing interstitial is looked for again only once per start delay: with both delays at 20
// seconds, one that loads at second 25 is noticed at second 40.
Task<> AdController::OwlTimer(float delay) {
    co_await Delay(delay);
    if (!owlInterEnabled) co_return;
    while (!JVMediation::IsInterstitialReady()) co_await Delay(startIterstitialDelay);
    // The last condition keeps a second owl from coming while the first is still there.
    co_await WaitUntil(
        [this] { return _gameFactory->IsLevelBuilt() && _loadingScreenService->IsHidden() && !_currentOwl; });
    // This has to stay the last step, because it may restart the timer and so stop this very
    // routine.
    ShowInterIsComing();
}

// Checks again for a loaded interstitial, since the wait for the level may have been long. If it
// is gone, a full delay starts over.
void AdController::ShowInterIsComing() {
    if (!JVMediation::IsInterstitialReady()) return RegularDelayInter();
    Node& player = _gameFactory->GameController().PlayerBehaviour().GetNode();
    _currentOwl = _adOwl.Instantiate<AdOwl>(player.Position(), Quat(1, 0, 0, 0), &player);
    // The offset is a field of the owl itself, so the final position can be set only after the owl
    // exists.
    _currentOwl->GetNode().SetPosition(player.Position() + _currentOwl->SpawnOffset());
    _currentOwl->OnMailDrop.SubscribeOnce(*this, &AdController::OnMailDrop);
}

// A refused request never runs its callback, so the owl has to be sent off and the timer restarted
// here. An accepted one does both itself.
void AdController::OnMailDrop() {
    if (!ShowInterstitial([this](bool) { DismissOwl(); }, InterstitialPlacement)) {
        DismissOwl();
        RegularDelayInter();
    }
}

void AdController::OnLevelUnloading() {
    // The owl goes with the level, and its interstitial with it.
    if (_currentOwl) RegularDelayInter();
}

// The owl may have gone with its level while the advertisement was on the screen.
void AdController::DismissOwl() {
    if (_currentOwl) _currentOwl->Vanish();
}

// The clock moves on only when a result arrives. A refused request leaves it alone, so the next
// tile may try again.
void AdController::TryShowInter() {
    if (owlInterEnabled || !IsInterReady()) return;
    ShowInterstitial([this](bool) { SetNextTimeForInter(iterstitialDelay); }, InterstitialPlacement);
}

// With the next time at 130 and the clock at 100, 30 seconds are left and the answer is false.
// From 130 on, only loading decides.
bool AdController::IsInterReady() const {
    const double timeLeft = nextTimeToShowInter - Time::Now();
    Log::Info("{}: INTER READY STATE", timeLeft <= 0 ? "True" : "False");
    Log::Info("{:.2f}: TIME LEFT FOR INTER TO BE READY", timeLeft);
    return timeLeft <= 0 && JVMediation::IsInterstitialReady();
}

void AdController::SetNextTimeForInter(float delay) {
    nextTimeToShowInter = Time::Now() + delay;
}

bool AdController::ShowInterstitial(Callback<void(bool)> callback, std::string_view placement) {
    if (!_adEnabled || _isAdPending) return false;
    // Set before the request goes out, so that even an immediate result finds the start already
    // announced and the flag there to clear.
    SetAdPending(true);
    OnInterstitialStart.Raise();
    JVMediation::ShowInterstitial(placement, [self = Ref<AdController>(this), callback](bool wasShown) {
        if (!self) return;
        // Cleared before the listeners run, so that one of them can already request another
        // advertisement.
        self->SetAdPending(false);
        self->OnInterstitialEnd.Raise();
        callback(wasShown);
    });
    if (JoystickSystem::HasInstance()) JoystickSystem::Instance()->MainJoystick().Reset();
    // The owl's delay counts from the request, not from the moment the advertisement closes.
    RegularDelayInter();
    return true;
}

bool AdController::IsRewardedVideoReady() const {
    return JVMediation::IsRewardedReady();
}

void AdController::ShowReward(Callback<void(bool)> onComplete, std::string_view rewardPlacement) {
    if (_isAdPending) return;
    // With advertisements off the reward is free. The callback gets true at once, and of the two
    // events only the end is raised.
    if (!_adEnabled) {
        onComplete(true);
        OnRewardedEnd.Raise();
        return;
    }
    if (!IsRewardedVideoReady()) {
        if (TextVFX::HasInstance()) TextVFX::Instance()->NoADAvailable();
        return;
    }
    OnRewardedStart.Raise();
    SetAdPending(true);
    JVMediation::ShowRewarded(
        [self = Ref<AdController>(this), onComplete](bool wasEarned) {
            if (!self) return;
            self->SetAdPending(false);
            // An earned reward also postpones the next tile interstitial. Closing the video early
            // does not, though the owl timer restarts in both cases.
            if (wasEarned) self->SetNextTimeForInter(self->iterstitialDelay);
            self->OnRewardedEnd.Raise();
            onComplete(wasEarned);
        },
        rewardPlacement);
    RegularDelayInter();
}

void AdController::SetAdPending(bool value) {
    _isAdPending = value;
    Global<Mixer>().SetPaused(value);
    Global<Mixer>().SetSuspended(value);
}

void AdController::TryShowBanner() {
    if (!_adEnabled) return;
    if (JVMediation::IsBannerReady()) return JVMediation::ShowBanner(BannerPlacement);
    // Each failed try books the next one. Stopping the old booking first keeps an extra call from
    // leaving two chains of retries.
    _showBannerRoutine.Stop();
    _showBannerRoutine = RoutineTemplate::WaitAndDoRoutine(*this, bannerDelay, [this] { TryShowBanner(); });
}

// A booked retry is stopped first, or it would bring the banner back as soon as one is loaded.
void AdController::HideBanner() {
    _showBannerRoutine.Stop();
    JVMediation::HideBanner();
}

} // namespace game
