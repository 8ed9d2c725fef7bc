/*
 * Keeps a single map from component names to the functions that make and inject them, and refuses
 * a second entry under a name.
 */
#include "engine/scene/ComponentType.h"

#include <stdexcept>

namespace engine {

std::map<std::string_view, ComponentType>& ComponentType::All() {
    // Made on the first call, so static initialisers in other files can register types in whatever
    // order they run.
    static std::map<std::string_view, ComponentType> types;
    return types;
}

bool ComponentType::Register(std::string_view name, ComponentType type) {
    if (!All().emplace(name, type).second) throw std::logic_error("two components are named " + std::string(name));
    return true;
}

} // namespace engine
