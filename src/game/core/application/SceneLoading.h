#pragma once

#include "game/Prelude.h"

namespace game {

/// Loads the template after a frame has been drawn, so that the loading screen moves between two such steps.
Task<Template> LoadTemplateAsync(std::string key);

[[noreturn]] void ThrowMissingInScene(const std::type_info& type);

/// The first live `T` of the scene, for something that the scene must hold. Throws when it has none.
template <class T>
T& RequireInScene() {
    if (T* found = Scene::FindFirst<T>()) return *found;
    ThrowMissingInScene(typeid(T));
}

} // namespace game
