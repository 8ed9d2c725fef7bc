#pragma once

#include "game/Prelude.h"
#include "game/core/application/ISceneLoadService.h"

namespace game {

/// Loads scenes from the content library.
class SceneLoadService final : public ISceneLoadService, public Object {
public:
    Task<> LoadSceneAsync(std::string name) override;
};

} // namespace game
