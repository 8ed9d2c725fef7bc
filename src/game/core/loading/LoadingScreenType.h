#pragma once

#include "game/Prelude.h"

namespace game {

/// The looks of the loading screen: the title picture, or plain black.
enum class LoadingScreenType { Default, Black };

} // namespace game
