#pragma once

#include "game/services/studio/QuillatPrelude.h"

namespace QuillatSpace {

/// This game's settings for the SDK.
struct QuillatConfig {
    static constexpr std::string_view INT_PLACEMENT = "int_placement";
    static constexpr std::string_view REW_PLACEMENT = "rew_placement";

    /// The game's identifier at the backend.
    static const std::string& gameId();
    /// The backend's bearer token. It comes from the environment only, and is never logged or stored.
    static std::string appToken();
};

} // namespace QuillatSpace
