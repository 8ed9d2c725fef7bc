/*
 * Loads templates a frame late, and reports a missing component against the current scene's own
 * content entry.
 */
#include "game/core/application/SceneLoading.h"

namespace game {

Task<Template> LoadTemplateAsync(std::string key) {
    co_await NextFrame();
    co_return Template::Load(key);
}

void ThrowMissingInScene(const std::type_info& type) {
    const DataValue& scene = Global<ContentLibrary>().Find(Scene::Folder, Scene::Name());
    scene.Fail(fmt::format("the scene '{}' needs a {}", Scene::Name(), TypeName(type)));
}

} // namespace game
