#include "game/core/application/InjectedTemplatesService.h"

namespace game {

InjectedTemplatesService::InjectedTemplatesService(Container& projectContainer) : _container(&projectContainer) {
    // A level's container ends with its scene.
    Scene::OnUnloading().Subscribe(*this, [this, &projectContainer] { Set(projectContainer); });
}

} // namespace game
