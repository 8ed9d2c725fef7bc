#pragma once

#include "game/Prelude.h"

namespace game {

/// The way to a store's rating dialogue.
class IRateGamePopupProvider {
public:
    virtual ~IRateGamePopupProvider() = default;
    virtual void RequestStoreReview() = 0;
};

/// Asks through the store's in-app review, in a routine of `host`. A failure is only logged.
class AndroidRateGameProviderProvider final : public IRateGamePopupProvider {
public:
    explicit AndroidRateGameProviderProvider(Component& host) : host(host) {}
    void RequestStoreReview() override;

private:
    Ref<Component> host;
};

/// Asks nobody.
class iOSRateGamePopupProvider final : public IRateGamePopupProvider {
public:
    void RequestStoreReview() override {}
};

} // namespace game
