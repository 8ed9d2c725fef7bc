#pragma once

#include <map>
#include <memory>

#include "engine/inject/Container.h"
#include "engine/scene/Component.h"

namespace engine {

/// How to make a component that content names.
struct ComponentType {
    std::unique_ptr<Component> (*create)();
    void (*inject)(Container&, Component&);

    static std::map<std::string_view, ComponentType>& All();
    static bool Register(std::string_view name, ComponentType type);

    template <class T>
    static bool Register(std::string_view name) {
        return Register(name, {[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); }, Inject<T>});
    }

    template <class T>
    static void Inject(Container& container, Component& component) {
        container.Inject(static_cast<T&>(component));
    }
};

} // namespace engine

/// Lets content use the component under its class name. Goes into its .cpp file, inside its namespace.
#define REGISTER_COMPONENT(Type) \
    [[maybe_unused]] static const bool isRegistered##Type = ::engine::ComponentType::Register<Type>(#Type)
