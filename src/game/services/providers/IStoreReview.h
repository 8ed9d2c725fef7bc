#pragma once

#include "game/Prelude.h"

namespace game {

/// The store's leave to show its rating dialogue once.
struct ReviewInformation {
    std::string ticket;
};

/// The store's in-app review. The game never learns whether the player rated.
class IStoreReview {
public:
    virtual ~IStoreReview() = default;

    /// Nothing when the request failed.
    virtual Task<std::optional<ReviewInformation>> RequestReview() = 0;
    /// False when the launch failed.
    virtual Task<bool> LaunchReview(ReviewInformation information) = 0;
};

} // namespace game
