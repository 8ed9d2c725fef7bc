#pragma once

#include "game/Prelude.h"

namespace game {

// Names that code and content share.

namespace ObjectTags {
inline constexpr std::string_view Player = "Player";
}

namespace Animations {
inline constexpr std::string_view Idle = "Idle";
}

namespace MaterialProperties {
inline constexpr std::string_view Emission = "_EmissionColor";
}

} // namespace game
