#pragma once

#include "engine/content/DataValue.h"
#include "game/core/content/ContentRules.h"

/// What the files of the content rules share: where a fault is reported, and how a scene's parts are found.
namespace game::ContentRules {

/// What is being checked, and where its faults are reported.
struct Context {
    const Report& report;
    /// The scene as written, whose lines name the places of faults.
    const DataValue& definition;
    const Node& scene;
};

/// The definition in the scene's file of the node, or of the nearest of its parents that the file names.
const DataValue* Written(const Context& context, const Node& node);

/// Reports at the line that wrote the component, or at the scene's when none did.
void Fault(const Context& context, const Component* at, std::string_view reason);
void Fault(const Context& context, const Component& at, std::string_view reason);

template <class T>
std::vector<Ref<T>> All(const Node& scene) {
    return scene.GetComponentsInChildren<T>(Search::IncludeInactive);
}

/// The story's own rules: its zones, its events, its enemies and its carts.
void CheckStoryZones(const Node& scene, const Context& context);
void CheckStoryEvents(const Node& scene, const Context& context);
void CheckIntroEnemies(const Node& scene, const Context& context);
void CheckCarts(const Node& scene, const Context& context);

} // namespace game::ContentRules
