#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Binds the services of the scene that it stands in, before any component of that scene is injected.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

} // namespace engine
