#pragma once

#include "game/Prelude.h"

namespace game {

/// The studio's native plugin, which batches events and delivers them. On a phone these are the static members of the
/// class "com.Quillat.QuillatJava". Any call may throw.
class IStudioPlugin {
public:
    virtual ~IStudioPlugin() = default;

    /// The token is a secret: an implementation never logs or stores it.
    virtual void Init(std::string_view bearerToken, std::string_view gameId) = 0;
    virtual void SendEvent(std::string_view eventName, std::string_view recordJson, std::string_view value) = 0;
    virtual void ShowRatePopup() = 0;

    /// Starts looking up the advertising identifier.
    virtual void DetermineAdvertisingInfo() = 0;
    /// True while that lookup is running.
    virtual bool CheckIdfa() = 0;
    virtual std::string IDFA() = 0;
};

/// The advertising identifier of a device that has none.
inline constexpr std::string_view NilAdvertisingId = "00000000-0000-0000-0000-000000000000";

} // namespace game
