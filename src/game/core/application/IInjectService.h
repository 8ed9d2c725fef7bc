#pragma once

#include "game/Prelude.h"

namespace game {

/// Gives objects that code creates the services of the current level, or the project's before there is a level.
class IInjectService {
public:
    virtual ~IInjectService() = default;

    /// Makes this container the current one, until its scene is unloaded.
    virtual void Set(Container& container) = 0;

    /// Calls the object's `Construct`.
    template <class T>
    void Inject(T& object) { CurrentContainer().Inject(object); }

    /// Injects every component on and below the node. A copy of a template needs no such call: it is injected as it
    /// is made.
    void Inject(Node& node) { Scene::Inject(CurrentContainer(), node); }

protected:
    virtual Container& CurrentContainer() = 0;
};

} // namespace game
