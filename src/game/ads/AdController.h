#pragma once

#include "game/core/foundation/SceneSingleton.h"
#include "game/core/routines/RoutineItem.h"

namespace game {

class AdOwl;
class IGameFactory;
class ILoadingScreenService;

/// The game's one place for advertisements. It paces interstitials, which follow an opened tile or are brought by an
/// owl, shows rewarded ones, keeps the banner up, and silences the game meanwhile. It lives for the whole run.
class AdController final : public SceneSingleton<AdController> {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory, ILoadingScreenService& loadingScreenService);

    /// Called once, at start-up.
    void Initialize();

    bool AdEnabled() const { return _adEnabled; }
    /// From the request for a full-screen advertisement until its result. Further requests are ignored meanwhile.
    bool IsAdPending() const { return _isAdPending; }

    bool IsRewardedVideoReady() const;
    /// `onComplete` hears whether the reward was earned. It may outlive its caller, so it captures a `Ref`. It is not
    /// called when no advertisement is loaded, which the player is told, or while another is pending.
    void ShowReward(Callback<void(bool)> onComplete, std::string_view rewardPlacement);

    /// For a tile that has finished opening. Does nothing while the owl brings the interstitials.
    void TryShowInter();
    bool IsInterReady() const;
    void SetNextTimeForInter(float delay);

    void TryShowBanner();
    void HideBanner();

    // Every start is followed by its end, whatever the outcome.
    Event<> OnInterstitialStart;
    Event<> OnInterstitialEnd;
    Event<> OnRewardedStart;
    Event<> OnRewardedEnd;

private:
    void OnInit(bool ok);
    void OnInitAds(bool ok);
    void StartOwlMode();
    void StartOwlTimer(float delay);
    void RegularDelayInter() { StartOwlTimer(iterstitialDelay); }
    Task<> OwlTimer(float delay);
    void ShowInterIsComing();
    void OnMailDrop();
    void OnLevelUnloading();
    void DismissOwl();
    /// False, and nothing is shown, when advertisements are off or another is pending.
    bool ShowInterstitial(Callback<void(bool)> callback, std::string_view placement);
    void SetAdPending(bool value);

    bool _adEnabled = true;
    bool _owlEnabled = true;
    float iterstitialDelay = 0;
    float bannerDelay = 0;
    float startIterstitialDelay = 0;
    Template _adOwl;

    TaskHandle _basicDelayInterRoutine;
    RoutineItem _showBannerRoutine;
    Ref<AdOwl> _currentOwl;
    bool owlInterEnabled = false;
    bool _isMediationReady = false;
    bool _isAdPending = false;
    double nextTimeToShowInter = 0;

    IGameFactory* _gameFactory = nullptr;
    ILoadingScreenService* _loadingScreenService = nullptr;
};

} // namespace game
