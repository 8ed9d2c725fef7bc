#pragma once

#include "engine/platform/Web.h"
#include "game/services/studio/QuillatPrelude.h"

namespace QuillatSpace {

/// A request for this path below the setting `backendUrl`; nothing while that is empty. It carries the bearer token
/// unless the token would cross a network in the clear.
std::optional<WebRequest> BackendRequest(std::string_view path, float timeout);

inline bool IsAnswered(const WebResponse& response) {
    return !response.IsNetworkError() && response.status == 200;
}

} // namespace QuillatSpace
