#pragma once

#include "game/services/providers/IAnalyticsSdk.h"
#include "game/services/providers/IAttributionSdk.h"
#include "game/services/providers/ICrashReporter.h"
#include "game/services/providers/ISocialSdk.h"
#include "game/services/providers/IStoreReview.h"
#include "game/services/providers/IStudioPlugin.h"

// The providers that only write their calls into the `EventJournal`.
namespace game {

/// Has no advertising identifier to give, as a desktop has none.
class JournalStudioPlugin : public IStudioPlugin {
public:
    void Init(std::string_view bearerToken, std::string_view gameId) override;
    void SendEvent(std::string_view eventName, std::string_view recordJson, std::string_view value) override;
    void ShowRatePopup() override;
    void DetermineAdvertisingInfo() override;
    bool CheckIdfa() override { return false; }
    std::string IDFA() override { return std::string(NilAdvertisingId); }
};

/// Takes events whether or not it has been initialised.
class JournalAnalyticsSdk final : public IAnalyticsSdk {
public:
    void Initialize() override;
    void SendDesignEvent(std::string_view name, std::optional<float> value, const DataValue& customFields) override;
    void SendProgressionEvent(ProgressionStatus status, std::string_view name, std::optional<int> score) override;
};

/// Knows at once that no campaign brought this install.
class JournalAttributionSdk : public IAttributionSdk {
public:
    std::optional<Attribution> CurrentAttribution() override;
    void RecordEvent(std::string_view token, const DataValue& partnerParameters) override;
};

/// Starts at once, and never covers the game.
class JournalSocialSdk final : public ISocialSdk {
public:
    bool IsInitialized() const override { return isInitialized; }
    void Initialize(Callback<> onComplete, Callback<void(bool)> onGameShown) override;
    void ReportAppActivation() override;

private:
    bool isInitialized = false;
};

/// Always finds its dependencies.
class JournalCrashReporter final : public ICrashReporter {
public:
    Task<DependencyStatus> CheckDependencies() override;
    void SetCollectionEnabled(bool enabled) override;
};

/// Grants every request, and shows nothing.
class JournalStoreReview final : public IStoreReview {
public:
    Task<std::optional<ReviewInformation>> RequestReview() override;
    Task<bool> LaunchReview(ReviewInformation information) override;
};

} // namespace game
