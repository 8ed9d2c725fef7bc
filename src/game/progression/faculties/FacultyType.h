#pragma once

#include "game/Prelude.h"

namespace game {

/// The academy's faculties. Saves hold the numbers, so the order never changes.
enum class FacultyType { None, Dragon, Owl, Bear, Lizard };

} // namespace game
