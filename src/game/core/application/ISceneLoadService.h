#pragma once

#include "game/Prelude.h"

namespace game {

/// Loads scenes, one at a time.
class ISceneLoadService {
public:
    virtual ~ISceneLoadService() = default;

    /// Replaces the scene, but for the nodes marked to survive.
    virtual Task<> LoadSceneAsync(std::string name) = 0;

    /// Raised with the scene's name.
    Event<const std::string&> OnSceneLoaded;
};

} // namespace game
