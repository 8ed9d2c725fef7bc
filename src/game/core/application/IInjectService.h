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
    void Inject(T& object) {
        CurrentContainer().Inject(object);
    }

    /// Injects every component on and below the node. A copy of a template needs no such call: it is injected as it
    /// is made.
    void Inject(Node& node) { Scene::Inject(CurrentContainer(), node); }

    // These make something that is injected as it is made.
    template <class... Placement>
    Node& InstantiateTemplate(const Template& source, Placement... placement) {
        return source.Instantiate(placement...);
    }
    template <class T, class... Placement>
    T& InstantiateTemplateForComponent(const Template& source, Placement... placement) {
        return source.Instantiate<T>(placement...);
    }
    Node& CreateEmptyNode(std::string name) { return Node::Create(std::move(name)); }

    /// Adds a component and binds it in the current container, where others ask for it as `Ref<T>&`.
    template <class T>
    T& AddAndBindComponent(Node& node) {
        Container& container = CurrentContainer();
        container.Bind<Ref<T>>();
        return *(container.Get<Ref<T>>() = node.AddComponent<T>());
    }

protected:
    virtual Container& CurrentContainer() = 0;
};

} // namespace game
