#include "game/services/studio/QuillatAttribution.h"

#include "engine/content/Json.h"
#include "game/services/providers/ServiceProviders.h"
#include "game/services/studio/Quillat.h"
#include "game/services/studio/QuillatManager.h"
#include "game/services/studio/QuillatState.h"

namespace QuillatSpace {
namespace {

constexpr float WaitStep = 5;
constexpr float LongestWait = 30;

/// What a social network's campaign says of itself, in place of the attribution's own fields.
struct InstallReferrerData {
    void Describe(Fields& fields) {
        fields.Optional("fb_install_referrer_publisher_platform", publisherPlatform);
        fields.Optional("fb_install_referrer_campaign_group_name", campaignGroupName);
        fields.Optional("fb_install_referrer_adgroup_name", adgroupName);
    }

    std::string publisherPlatform;
    std::string campaignGroupName;
    std::string adgroupName;
};

struct AttributionRawData {
    void Describe(Fields& fields) {
        attribution.Describe(fields);
        fields.Optional("tryCount", tryCount);
    }

    game::Attribution attribution;
    /// The polls before the one that found it.
    int tryCount = 0;
};

} // namespace

void QuillatAttribution::Init() {
    Node& node = Node::Create("[Attribution]");
    node.SurviveSceneLoads();
    auto& poller = node.AddComponent<QuillatAttribution>();
    poller.StartTask(poller.Poll());
}

Task<> QuillatAttribution::Poll() {
    co_await WaitUntil(Quillat::initialized);
    co_await DelayRealtime(WaitStep);

    float waitAttributionTime = WaitStep;
    for (int tryCount = 0;; ++tryCount) {
        if (const std::optional<game::Attribution> found = game::Providers().attribution->CurrentAttribution()) {
            if (found->network != QuillatState::Get().quillatSavedSettings.source) Report(*found, tryCount);
            co_return;
        }
        co_await DelayRealtime(waitAttributionTime);
        waitAttributionTime = std::min(waitAttributionTime + WaitStep, LongestWait);
    }
}

void QuillatAttribution::Report(const game::Attribution& attribution, int tryCount) {
    QuillatInstallSource install{.source = attribution.network,
                                 .campaign = attribution.campaign,
                                 .creative = attribution.creative,
                                 .tracker = attribution.trackerToken,
                                 .externalDeviceId = attribution.adid,
                                 .sourceAppId = attribution.adgroup};
    if (!attribution.fbInstallReferrer.empty()) {
        InstallReferrerData referrer;
        if (!FromJson(attribution.fbInstallReferrer, referrer))
            return Log::Warning("The install referrer is not a JSON object");
        install.source = referrer.publisherPlatform == "unknown" ? "fb_unknown" : referrer.publisherPlatform;
        install.campaign = referrer.campaignGroupName;
        install.creative = referrer.adgroupName;
    }
    QuillatManager::SendAttribution(std::move(install));
    Quillat::SendEvent("conversion_data", ToJson(AttributionRawData{attribution, tryCount}));
}

} // namespace QuillatSpace
