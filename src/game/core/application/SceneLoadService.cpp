#include "game/core/application/SceneLoadService.h"

namespace game {

Task<> SceneLoadService::LoadSceneAsync(std::string name) {
    co_await Scene::Load(name);
    // Reached only after the load completes; one that throws raises nothing.
    OnSceneLoaded.Raise(name);
}

} // namespace game
