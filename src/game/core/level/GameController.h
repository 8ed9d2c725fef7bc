#pragma once

#include "game/Prelude.h"
#include "game/core/level/LevelType.h"

namespace game {

/// The root object of one build of a level, through which gameplay reaches the level's main parts.
class GameController final : public Object {
public:
    explicit GameController(LevelType currentLevel) : _currentLevel(currentLevel) {}

    /// Brings the parts to life, in the order in which they depend on each other.
    Task<> Initialize();

    LevelType CurrentLevel() const { return _currentLevel; }

private:
    LevelType _currentLevel;
};

} // namespace game
