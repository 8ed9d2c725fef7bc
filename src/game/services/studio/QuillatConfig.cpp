#include "game/services/studio/QuillatConfig.h"

#include <cstdlib>

#include "engine/content/Settings.h"

namespace QuillatSpace {

const std::string& QuillatConfig::gameId() {
    return Settings::Text("gameId");
}

std::string QuillatConfig::appToken() {
    const char* token = std::getenv("WANDISLE_APP_TOKEN");
    return token ? token : "";
}

} // namespace QuillatSpace
