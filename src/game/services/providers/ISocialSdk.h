#pragma once

#include "game/Prelude.h"

namespace game {

/// The social network's SDK.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    /// `onComplete` follows success and failure alike. `onGameShown` hears false while an overlay of the SDK hides the
    /// game, and true when it is gone.
    virtual void Initialize(Callback<> onComplete, Callback<void(bool)> onGameShown) = 0;
    virtual void ReportAppActivation() = 0;
};

} // namespace game
