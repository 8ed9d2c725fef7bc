#pragma once

#include "game/Prelude.h"

namespace game {

enum class ProgressionStatus { Undefined, Start, Complete, Fail };

/// The analytics SDK: `Providers().analytics->SendDesignEvent("Playtime", seconds)`.
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    virtual void Initialize() = 0;
    /// A named event. `customFields` is a map, or null for none.
    virtual void SendDesignEvent(std::string_view name, std::optional<float> value = {},
                                 const DataValue& customFields = {}) = 0;
    virtual void SendProgressionEvent(ProgressionStatus status, std::string_view name,
                                      std::optional<int> score = {}) = 0;
};

} // namespace game
