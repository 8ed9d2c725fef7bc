#pragma once

#include "game/Prelude.h"

namespace game {

/// Where an install came from.
struct Attribution {
    std::string adid;
    std::string network;
    std::string adgroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
    std::string costType;
    /// 0 when the install had no known cost.
    double costAmount = 0;
    std::string costCurrency;
    /// A JSON text, or empty.
    std::string fbInstallReferrer;

    void Describe(Fields& fields);
};

/// The SDK that ties an install to the campaign that brought it.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    /// Nothing until the SDK has found out.
    virtual std::optional<Attribution> CurrentAttribution() = 0;
    /// `partnerParameters` is a map of texts.
    virtual void RecordEvent(std::string_view token, const DataValue& partnerParameters) = 0;
};

} // namespace game
